// The spirit forest: its numbers, and runs through the shipped world from the
// town's zone: the ticket, the waves and their growth, the tree's fall with
// its emblems and best record, the sweep.
#include <string>

#include "../enemies/enemy_fixture.h"
#include "platform/runtime/engine.h"
#include "platform/runtime/journal.h"
#include "platform/ui/button.h"
#include "spirits/forest/EnemyForest.h"
#include "spirits/forest/Forest.h"
#include "spirits/forest/ForestHpBar.h"
#include "spirits/forest/ForestRules.h"
#include "spirits/forest/ForestScore.h"
#include "spirits/forest/RevForestHpBar.h"
#include "spirits/forest/RevivedForest.h"
#include "state/GameState.h"
#include "state/SaveStore.h"
#include "state/StoredValue.h"
#include "platform/runtime/clock.h"
#include "hero/PlayerMovement.h"
#include "spirits/ElementDatabase.h"

namespace game::testing {
namespace {

TEST(ForestRulesTest, RewardAndGrowthByKills) {
  struct Case {
    int kills, levels;
    float reward;
  };
  for (const Case& c : {Case{0, 0, 100}, Case{9, 0, 100}, Case{10, 0, 101}, Case{57, 0, 105}, Case{57, 10, 110.25f},
                        Case{250, 0, 125}}) {
    EXPECT_FLOAT_EQ(forest::Reward(c.kills, c.levels), c.reward) << c.kills << " " << c.levels;
  }
  struct Growth {
    int kills;
    float health, damage, speed;
    int templ;
  };
  for (const Growth& g : {Growth{0, 100, 10, 0.25f, 0}, Growth{2, 100, 10, 0.26f, 0}, Growth{3, 100, 20, 0.265f, 0},
                          Growth{5, 100, 20, 0.275f, 0}, Growth{10, 200, 40, 0.30f, 1}, Growth{89, 900, 300, 0.695f, 8},
                          Growth{90, 1000, 310, 0.70f, 0}, Growth{300, 3100, 1010, 1.75f, 3}}) {
    EXPECT_FLOAT_EQ(forest::EnemyHealth(g.kills), g.health) << g.kills;
    EXPECT_FLOAT_EQ(forest::EnemyDamage(g.kills), g.damage) << g.kills;
    EXPECT_NEAR(forest::SpeedFactor(g.kills), g.speed, 1e-5f) << g.kills;
    EXPECT_EQ(forest::TemplateFor(g.kills), g.templ) << g.kills;
  }
}

class ForestTest : public EnemyWorldTest {
 protected:
  ForestTest() { options_.openingSeen = true; }
  void SetUp() override {
    EnemyWorldTest::SetUp();
    State().story.Set(StoryProgress::kForest, StoryProgress::kForestRewardWaits);
    score = &ForestScore::Instance();
    gate = engine_->FindObjectOfType<Forest>(true);
    ASSERT_NE(gate, nullptr);
  }
  // Walks the hero into the town's zone; the entry popup opens.
  void WalkIn() {
    hero->transform.SetPosition(gate->transform().position());
    Run(0.5f);
  }
  // Presses a button of the popups by its object's name.
  void Press(const char* name) {
    engine::GameObject* o = engine_->FindObject(name);
    ASSERT_NE(o, nullptr) << name;
    EXPECT_TRUE(o->GetComponent<engine::Button>()->Press()) << name;
  }
  std::vector<EnemyForest*> Enemies() { return engine_->FindObjectsOfType<EnemyForest>(); }
  RevForestHpBar* TreeBar() { return engine_->FindObjectOfType<RevForestHpBar>(); }
  int Toasts(const std::string& text) {
    int n = 0;
    for (const engine::JournalEntry& entry : engine::Journal::Entries()) n += entry.kind == "toast" && entry.text == text;
    return n;
  }
  // Enters the forest from the town's zone through the popup's buttons.
  void EnterForest() {
    WalkIn();
    ASSERT_TRUE(gate->Shown());
    Press("ForestEnter");
    Press("ForestStart");
    Run(0.1f);
  }
  ForestScore* score = nullptr;
  Forest* gate = nullptr;
};

TEST_F(ForestTest, ARunFromTheTownZoneToItsEndPaysTheEmblemsAndKeepsTheBest) {
  player->energyForest = 1.1f;
  player->elementCnt = 0;
  player->language = 1;
  EnterForest();
  EXPECT_FALSE(gate->Shown());
  EXPECT_NEAR(player->energyForest, 0.1f, 1e-5f);
  ASSERT_FALSE(targeting->PlayerListInRoom.empty());
  EXPECT_EQ(targeting->PlayerListInRoom[0].get(), score->tree.get());
  EXPECT_EQ(Enemies().size(), 10u);
  // The hero arrives, the room wakes; the enemies march on the tree.
  Run(4);
  EnemyForest* first = Enemies()[0];
  ASSERT_NE(first->forestHpBar.get(), nullptr);
  EXPECT_FLOAT_EQ(first->forestHpBar->maxHp, 100);
  EXPECT_TRUE(first->statsSet);
  // Left alone they reach the tree and strike it.
  Run(20);
  EXPECT_LT(TreeBar()->currentHp, TreeBar()->maxHp);
  EXPECT_GT(TreeBar()->maxHp, 0);
  // Each of 10 kills replaced at once; the tenth brings template 1 with 200.
  for (int i = 0; i < 10; ++i) {
    EnemyForest* e = Enemies()[0];
    e->gameObject().SendMessage("DamageSet", DamageSetArgs{100000, 0});
    Run(0.3f);
  }
  EXPECT_EQ(score->killCnt, 10);
  EXPECT_EQ(score->cnt->text, "10");
  EXPECT_EQ(Enemies().size(), 10u);
  int second = 0;
  for (EnemyForest* e : Enemies()) {
    if (e->gameObject().name() == "ForestAntlion") {
      ++second;
      EXPECT_FLOAT_EQ(e->forestHpBar->maxHp, 200);
    }
  }
  EXPECT_EQ(second, 1);
  // The tree falls: the best record, 101 emblems saved, the toasts, the town.
  engine::Journal::Clear();
  TreeBar()->currentHp = 0;
  Run(0.2f);
  EXPECT_EQ(SaveStore::GetString("maxCnt", ""), "10");
  EXPECT_FLOAT_EQ(player->elementCnt, 101);
  EXPECT_EQ(Toasts("10명의 적을 방어했습니다. 정령의 증표 101개를 보상으로 획득하였습니다."), 1);
  EXPECT_EQ(Toasts("잠시 후 마을로 귀환합니다."), 1);
  Reopen();
  EXPECT_EQ(SaveStore::GetString("elementCnt", ""), "101");
  Run(2.5f);
  EXPECT_TRUE(engine::Journal::Contains("scene", "World"));
}

TEST_F(ForestTest, TheTicketTakenStaysTakenWhenTheProgramIsKilledAtOnce) {
  player->energyForest = 1.1f;
  SaveStore::SetString("tut15", "1");
  State().story.Set(StoryProgress::kForest, 1);
  State().story.Set(StoryProgress::kForest, 2);
  score->Go();
  Reopen();  // the program killed: what was not flushed is gone
  EXPECT_NEAR(std::stof(SaveStore::GetString("energyForest", "")), 0.1f, 1e-5f);
  EXPECT_EQ(ParseStoredDate(SaveStore::GetString("energyTimeForest", "")), engine::Clock::Now());
  // The refill: 0.1 stays until 120 minutes have passed, then 1.1.
  engine::Clock::Advance(engine::TimeSpan::FromMinutes(119));
  Run(5.5f);
  EXPECT_NEAR(player->energyForest, 0.1f, 1e-5f);
  engine::Clock::Advance(engine::TimeSpan::FromMinutes(1));
  Run(5.5f);
  EXPECT_NEAR(player->energyForest, 1.1f, 1e-5f);
}

TEST_F(ForestTest, ARunThatEndsLowerKeepsTheStoredBestWithoutTheShopOpened) {
  SaveStore::SetString("maxCnt", "50");
  // A new world: the forest reads the best when it starts.
  StartWorld();
  score = &ForestScore::Instance();
  player = &PlayerData::Instance();
  player->energyForest = 2;
  score->Go();
  Run(3);
  score->killCnt = 3;
  TreeBar()->currentHp = -5;
  Run(0.3f);
  EXPECT_EQ(SaveStore::GetString("maxCnt", ""), "50");
  EXPECT_EQ(score->maxCnt, 50);
}

TEST_F(ForestTest, SweepPaysTheBestForATicketAndRefusesWithoutOne) {
  player->language = 1;
  score->maxCnt = 250;
  player->elementCnt = 0;
  player->energyForest = 0.9f;
  engine::Journal::Clear();
  score->GoSoon();
  EXPECT_EQ(Toasts("Not enough tickets"), 1);
  EXPECT_FLOAT_EQ(player->elementCnt, 0);
  player->energyForest = 1.1f;
  score->GoSoon();
  EXPECT_FLOAT_EQ(player->elementCnt, 125);
  EXPECT_NEAR(player->energyForest, 0.1f, 1e-5f);
  EXPECT_EQ(score->maxCnt, 250);
  score->maxCnt = 0;
  player->energyForest = 1;
  score->GoSoon();
  EXPECT_EQ(Toasts("There is no previous record."), 1);
  EXPECT_FLOAT_EQ(player->energyForest, 1);
}

TEST_F(ForestTest, TheZoneByStorySlot) {
  player->language = 1;
  State().story.Set(StoryProgress::kForest, 0);
  engine::Journal::Clear();
  WalkIn();
  EXPECT_FALSE(gate->Shown());
  EXPECT_EQ(Toasts("Cannot enter yet. <color=red>(Need to clear 3-5)</color>"), 1);
}

// The story from the zone: at the first visit the tree spirit's story plays
// (no popup, the slot left at 1); a run started then stores "tut15" = "2",
// and the next start of the world plays the forest's finish, which gives
// spirit 5 and stores the slot as 3.
TEST_F(ForestTest, TheFirstVisitsStoryThenTheRunThenTheFinishAtTheNextStart) {
  State().story.Set(StoryProgress::kForest, StoryProgress::kOpen);
  WalkIn();
  Run(1);
  EXPECT_FALSE(gate->Shown());
  EXPECT_TRUE(PlayerMovement::Instance().dontMove);
  for (int i = 0; i < 5; ++i) {
    Run(1);
    Tap(540, 1300);
  }
  Run(2);
  EXPECT_FALSE(PlayerMovement::Instance().dontMove);
  EXPECT_EQ(State().story.Slot(StoryProgress::kForest), StoryProgress::kOpen);
  player->energyForest = 1;
  score->Go();
  EXPECT_EQ(SaveStore::GetString("tut15", ""), "2");
  EXPECT_EQ(State().story.Slot(StoryProgress::kForest), StoryProgress::kOpen);
  const int before = ElementDatabase::instance->elementDB[5].count;
  // A save past the start steps the director takes before the forest.
  SaveStore::SetString("tut0", "3");
  SaveStore::SetString("tut1", "0");
  StartWorld();
  for (int i = 0; i < 6; ++i) {
    Run(1.5f);
    Tap(540, 1300);
  }
  Run(2);
  EXPECT_EQ(ElementDatabase::instance->elementDB[5].count, before + 1);
  EXPECT_EQ(SaveStore::GetString("tut15", ""), "3");
}

TEST_F(ForestTest, TheNinetiethKillBringsTemplateZeroWithAThousand) {
  player->energyForest = 1;
  score->Go();
  Run(4);
  score->killCnt = 89;
  EnemyForest* e = Enemies()[0];
  e->forestHpBar->currentHp = 0;
  // A hit after the health ran out still lands; the enemy dies at the next test.
  e->gameObject().SendMessage("DamageSet", DamageSetArgs{50, 0});
  EXPECT_LT(e->forestHpBar->currentHp, 0);
  Run(0.3f);
  // Dead once: one kill, one replacement, however the bar is hit after.
  EXPECT_EQ(score->killCnt, 90);
  EXPECT_EQ(Enemies().size(), 10u);
  int fresh = 0;
  for (EnemyForest* other : Enemies()) fresh += other->forestHpBar->maxHp == 1000;
  EXPECT_EQ(fresh, 1);
}

TEST_F(ForestTest, FreezeOnceClampedAndAStunnedEnemyStrikesAgainAfterItGetsUp) {
  player->energyForest = 1;
  score->Go();
  Run(4);
  EnemyForest* e = Enemies()[0];
  const float speed = e->moveSpeed, cool = e->attackCoolTime;
  e->Freeze(12);
  EXPECT_GT(e->moveSpeed, 0);
  EXPECT_NEAR(e->moveSpeed, speed * 0.1f, 1e-4f);
  EXPECT_NEAR(e->attackCoolTime, cool * 2.2f, 1e-4f);
  e->Freeze(3);
  EXPECT_NEAR(e->moveSpeed, speed * 0.1f, 1e-4f);
  e->Stun();
  Run(0.1f);
  EXPECT_FALSE(e->meleeAtkArea->activeSelf());
  Run(3.5f);
  EXPECT_FALSE(e->stun);
  bool armed = false;
  for (int i = 0; i < 600 && !armed; ++i) {
    Frame();
    armed = e->meleeAtkArea->activeSelf();
  }
  EXPECT_TRUE(armed);
}

}  // namespace
}  // namespace game::testing
