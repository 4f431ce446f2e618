// The training dummy through the shipped world: the town's portal opens the
// test panel, its start takes the hero to the arena, the arena's room wakes
// the dummy, the dummy counts its hits, ends with its toasts and "bestScore",
// and reloads the world.
#include "state/GameState.h"
#include "campaign/tester/TesterGo.h"
#include "campaign/tester/TesterPanel.h"
#include "state/SaveStore.h"
#include "enemies/tester/EnemyTester.h"
#include "enemy_fixture.h"
#include "platform/runtime/journal.h"

namespace game::testing {
namespace {

class TesterTest : public EnemyWorldTest {
 protected:
  // Walks the hero into the town's portal and presses the panel's start;
  // returns the dummy once the arena's room has woken it.
  EnemyTester* StartTest() {
    TesterGo* portal = engine_->FindObjectOfType<TesterGo>(true);
    EXPECT_NE(portal, nullptr);
    if (portal == nullptr) return nullptr;
    hero->transform.SetPosition(portal->transform().position());
    Run(0.3f);
    TesterPanel* panel = portal->panel.get();
    EXPECT_TRUE(panel && panel->panel->activeInHierarchy());
    portal->testStart();
    Run(1.5f);
    EXPECT_FALSE(panel->panel->activeInHierarchy());
    EXPECT_TRUE(targeting->isTown);
    EnemyTester* dummy = engine_->FindObjectOfType<EnemyTester>();
    EXPECT_NE(dummy, nullptr);
    return dummy;
  }
  int Toasts(const std::string& text) {
    int n = 0;
    for (const engine::JournalEntry& entry : engine::Journal::Entries()) n += entry.kind == "toast" && entry.text == text;
    return n;
  }
};

TEST_F(TesterTest, PortalArenaAndARecordStoredWithFourToastsThenTheWorldReloads) {
  player->language = 1;
  EnemyTester* dummy = StartTest();
  ASSERT_NE(dummy, nullptr);
  EXPECT_TRUE(dummy->bar->activeInHierarchy());
  EXPECT_EQ(dummy->bestScore->text, "최고 기록: 0");
  // A bullet of 100 with the three artifact levels summing to 50 adds 105.
  State().artifacts.artifact1[17] = 20;
  State().artifacts.artifact4[17] = 20;
  State().artifacts.artifact5[22] = 10;
  dummy->gameObject().SendMessage("DamageSet", DamageSetArgs{100, 0});
  EXPECT_NEAR(dummy->dmgTotal, 105, 0.001f);
  EXPECT_EQ(dummy->score->text, "105");
  engine::Journal::Clear();
  Run(34);
  EXPECT_EQ(Toasts("<color=green>Record!! 105"), 0);
  Run(4);
  EXPECT_EQ(Toasts("<color=green>Record!! 105"), 4);
  EXPECT_NEAR(EnemyTester::StoredBest(), 105, 0.001f);
  EXPECT_TRUE(engine::Journal::Contains("scene", "World"));
}

TEST_F(TesterTest, TotalEqualToTheBestIsNoRecordAndAnUnreadableBestCountsAsZero) {
  const std::pair<const char*, float> stored[] = {{"105", 105}, {"junk", 0}, {"nan", 0}, {"-3", 0}};
  for (const auto& [text, best] : stored) {
    SaveStore::SetString("bestScore", text);
    EXPECT_FLOAT_EQ(EnemyTester::StoredBest(), best) << text;
  }
  // The equal total, played out: one plain toast and no write.
  player->language = 1;
  SaveStore::SetString("bestScore", "105");
  EnemyTester* dummy = StartTest();
  ASSERT_NE(dummy, nullptr);
  dummy->dmgTotal = 105;
  dummy->timer = 0.1f;
  engine::Journal::Clear();
  Run(5.5f);
  EXPECT_EQ(Toasts("Record: 105"), 1);
  EXPECT_EQ(Toasts("<color=green>Record!! 105"), 0);
  EXPECT_EQ(SaveStore::GetString("bestScore", "0"), "105");
}

}  // namespace
}  // namespace game::testing
