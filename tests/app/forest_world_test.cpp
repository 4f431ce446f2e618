// The spirit forest through the program itself, in both languages: the town's
// zone opens its popup, its start takes the hero to the forest where the
// enemies march on the spirit tree, the tree's fall pays the emblems into the
// store and the world comes back to the town; each screen readable.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "app/game_host.h"
#include "app/renderer.h"
#include "app/screen_check.h"
#include "core/camera/CameraMovement.h"
#include "core/record/PlayerData.h"
#include "state/GameState.h"
#include "platform/runtime/journal.h"
#include "platform/ui/ui_find.h"
#include "spirits/forest/EnemyForest.h"
#include "spirits/forest/Forest.h"
#include "spirits/forest/ForestScore.h"
#include "spirits/forest/RevForestHpBar.h"
#include "state/SaveStore.h"
#include "world/world_test.h"

namespace {

class ForestWorldTest : public game::testing::WorldTest {
 protected:
  ForestWorldTest() : WorldTest(game::testing::WorldOptions::Program()) {}
  engine::Engine& Engine() { return Host().engine(); }
  bool Click(const std::string& path) { return engine::ui::Click(Engine(), path); }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) {
      Host().BeginFrame();
      Host().Step(kFrame);
    }
  }
};

TEST_F(ForestWorldTest, FromTheTownZoneToTheTreesFallAndBackToTown) {
  for (int language : {0, 1}) {
    SCOPED_TRACE(language);
    app::Options options = HostOptions();
    options.language = language;
    options.saveDir = folder_->path().string();
    // The forest opened by the story, its first run played: the popup opens.
    Seed({{"tut15", "3"}, {"energyForest", "1.1"}, {"elementCnt", "0"}}, language);
    ASSERT_TRUE(StartHost(options));
    EnterTown(7);
    game::Forest* gate = Engine().FindObjectOfType<game::Forest>(true);
    ASSERT_NE(gate, nullptr);
    engine::GameObject* hero = Engine().FindObjectWithTag("Player");
    ASSERT_NE(hero, nullptr);
    hero->transform.SetPosition(gate->transform().position());
    Frames(30);
    ASSERT_TRUE(gate->Shown()) << game::State().story.Slot(15) << " " << game::CameraMovement::Instance().already << " "
                               << hero->transform.position().x << "," << hero->transform.position().z;
    for (const std::string& p : Unreadable("forest_popup_" + std::to_string(language))) ADD_FAILURE() << p;
    ASSERT_TRUE(Click("ForestEnter"));
    Frames(2);
    for (const std::string& p : Unreadable("forest_confirm_" + std::to_string(language))) ADD_FAILURE() << p;
    ASSERT_TRUE(Click("ForestStart"));
    EXPECT_NEAR(std::stof(game::SaveStore::GetString("energyForest", "")), 0.1f, 1e-5f);
    Frames(60 * 25);
    EXPECT_EQ(Engine().FindObjectsOfType<game::EnemyForest>().size(), 10u);
    for (const std::string& p : Unreadable("forest_run_" + std::to_string(language))) ADD_FAILURE() << p;
    game::RevForestHpBar* bar = Engine().FindObjectOfType<game::RevForestHpBar>();
    ASSERT_NE(bar, nullptr);
    EXPECT_LT(bar->currentHp, bar->maxHp);
    bar->currentHp = 0;
    Frames(30);
    EXPECT_EQ(game::SaveStore::GetString("elementCnt", ""), "100");
    EXPECT_EQ(game::SaveStore::GetString("maxCnt", ""), "0");
    for (const std::string& p : Unreadable("forest_end_" + std::to_string(language))) ADD_FAILURE() << p;
    Frames(60 * 3);
    EXPECT_TRUE(engine::Journal::Contains("scene", "World"));
    EXPECT_EQ(Engine().FindObjectsOfType<game::EnemyForest>().size(), 0u);
  }
}

}  // namespace
