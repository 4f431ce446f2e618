// The shipped world scene as the program builds it: the links between its
// parts, the hero's overhead bars, the toasts' rows and the options panel.
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "campaign/map/MapScore.h"
#include "core/PhysicsLayers.h"
#include "core/camera/CameraMovement.h"
#include "core/death/GameOver.h"
#include "core/hud/EffectSet.h"
#include "core/hud/PlayerHpBar.h"
#include "core/hud/UiController.h"
#include "core/progression/LevelUpPanel.h"
#include "core/record/PlayerData.h"
#include "core/record/SaveErrorPanel.h"
#include "state/GameState.h"
#include "state/SaveStore.h"
#include "core/title/Main.h"
#include "core/title/camera.h"
#include "hero/PlayerMovement.h"
#include "platform/ui/canvas.h"
#include "platform/world/physics_world.h"
#include "platform/ui/ui_find.h"
#include "platform/ui/ui_rect.h"
#include "platform/ui/ui_view.h"
#include "world/world_test.h"

namespace game::testing {
namespace {

using engine::GameObject;

// The sort order of the canvas an object is drawn on.
int SortOrderOf(const GameObject& object) {
  for (const GameObject* o = &object; o != nullptr; o = o->parent()) {
    if (const engine::Canvas* canvas = o->GetComponent<engine::Canvas>()) return canvas->sortOrder;
  }
  return -1;
}

class ShippedWorldTest : public WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    StartWorld();
    hero = engine_->FindObjectWithTag("Player");
    ASSERT_NE(hero, nullptr);
  }
  GameObject* hero = nullptr;
};

TEST_F(ShippedWorldTest, PartsAreLinkedByTheSceneBuilders) {
  PlayerData& record = PlayerData::Instance();
  EXPECT_EQ(record.Player.get(), hero);
  EXPECT_EQ(PlayerHpBar::Instance().player.get(), hero);
  CameraMovement& camera = CameraMovement::Instance();
  EXPECT_EQ(camera.soldier.get(), hero);
  EXPECT_NE(camera.FadeInOutImg.get(), nullptr);
  EXPECT_EQ(camera.options.get(), engine::ui::FindWidget(*engine_, "OptionBtn"));

  UiController& hud = UiController::Instance();
  EXPECT_EQ(hud.playerData.get(), &record);
  EXPECT_NE(hud.PlayerExpBar.get(), nullptr);
  EXPECT_NE(hud.GameoverClip, nullptr);
  ASSERT_NE(hud.EndGameGO.get(), nullptr);
  EXPECT_EQ(hud.EndGameGO->GetComponent<GameOver>(), &GameOver::Instance());
  EXPECT_FALSE(hud.EndGameGO->activeSelf());

  ASSERT_NE(record.levelUp.get(), nullptr);
  EXPECT_NE(record.levelUp->GetComponent<LevelUpPanel>(), nullptr);
  for (const HudText* text : {&record.ShowGold, &record.ShowGem, &record.ShowEnergy, &record.ShowEnergyForest,
                              &record.energyTxt, &record.energyTxtForest, &record.PlayerLvTxt, &record.totalTxt,
                              &record.soonTxt, &record.levGem, &record.levGold, &record.levEnergy}) {
    EXPECT_NE(text->widget.get(), nullptr);
  }
  EffectSet& notices = EffectSet::Instance();
  ASSERT_NE(notices.textParent.get(), nullptr);
  // Notices show above the pausing panels ("Not enough gold" on the death
  // panel), the panels above the HUD.
  EXPECT_GT(SortOrderOf(*notices.textParent.get()), SortOrderOf(*hud.EndGameGO.get()));
  EXPECT_GT(SortOrderOf(*record.levelUp.get()), SortOrderOf(*hud.PlayerExpBar->gameObject().parent()));
  EXPECT_NE(notices.goldGet.get(), nullptr);
  EXPECT_NE(notices.gemGet.get(), nullptr);
  // The hero's targeting re-reads the equipped spirits for the record, and
  // the stage map shows the labyrinth records the record loads and saves.
  EXPECT_TRUE(static_cast<bool>(record.elementReset));
  EXPECT_EQ(&MapScore::Instance().Score, &State().labyrinth.Score);
  // The parts' layer pairs: the enemies' attacks meet the hero and his
  // units, not the enemies; the dashing hero passes the enemies; the units
  // pass the hero and the shots.
  const engine::LayerMatrix& physics = engine::PhysicsWorld::Current()->layers();
  EXPECT_TRUE(physics.Touches(layers::kEnemyAttack, layers::kHero));
  EXPECT_TRUE(physics.Touches(layers::kEnemyAttack, layers::kUnit));
  EXPECT_FALSE(physics.Touches(layers::kEnemyAttack, layers::kEnemy));
  EXPECT_FALSE(physics.Touches(layers::kEnemyAttack, layers::kEnemyAttack));
  EXPECT_FALSE(physics.Touches(layers::kHeroDash, layers::kEnemy));
  EXPECT_FALSE(physics.Touches(layers::kUnit, layers::kHero));
  EXPECT_TRUE(physics.Touches(layers::kEnemy, layers::kHero));
}

TEST_F(ShippedWorldTest, OverheadBarsFollowTheHero) {
  const engine::Vec3 to{12, 0, -7};
  hero->transform.SetPosition(to);
  Run(0.1f);
  const engine::Vec3 bars = PlayerHpBar::Instance().transform().position();
  EXPECT_NEAR(bars.x, hero->transform.position().x, 1e-3);
  EXPECT_NEAR(bars.z, hero->transform.position().z, 1e-3);
}

TEST_F(ShippedWorldTest, HudShowsTheRecordOnceTheHudRoutineHasRun) {
  // The opening already seen: it hides the currencies while it plays.
  SaveStore::SetString("tut0", "1");
  engine_->LoadSceneNow(1);
  // From the load on, not only once the routine has waited its 5 s; the hit
  // points and mana with their numbers.
  Run(1);
  EXPECT_EQ(engine::ui::TextOf(*engine_, "ShowGold"), "1,000");
  EXPECT_EQ(engine::ui::TextOf(*engine_, "ShowEnergy"), "20");
  EXPECT_EQ(engine::ui::TextOf(*engine_, "HudHpTxt"), "1,000 / 1,000");
  EXPECT_EQ(engine::ui::TextOf(*engine_, "HudMpTxt"), "125 / 125");
  PlayerData::Instance().currentHp = 640.4f;
  Run(5);
  EXPECT_EQ(engine::ui::TextOf(*engine_, "HudHpTxt"), "640 / 1,000");
  EXPECT_EQ(engine::ui::TextOf(*engine_, "ShowGold"), "1,000");
  EXPECT_EQ(engine::ui::TextOf(*engine_, "ShowGem"), "30");
  EXPECT_EQ(engine::ui::TextOf(*engine_, "ShowEnergy"), "20");
  EXPECT_EQ(engine::ui::TextOf(*engine_, "ShowEnergyForest"), "1");
  EXPECT_EQ(engine::ui::TextOf(*engine_, "PlayerLvTxt"), "0");
  PlayerData::Instance().gold += 250;
  Run(0.6f);
  EXPECT_EQ(engine::ui::TextOf(*engine_, "ShowGold"), "1,250");
}

TEST_F(WorldTest, TitlePartsAreLinkedByTheSceneBuilder) {
  engine_->LoadSceneNow(0);
  Run(0.1f);
  Main* main = engine_->FindObjectOfType<Main>();
  ASSERT_NE(main, nullptr);
  EXPECT_NE(main->alarm.get(), nullptr);
  EXPECT_NE(main->lang.get(), nullptr);
  EXPECT_NE(main->thanks.get(), nullptr);
  EXPECT_NE(main->loading.get(), nullptr);
  EXPECT_NE(main->sky.get(), nullptr);
  EXPECT_NE(main->StartClip.clip, nullptr);
  ASSERT_NE(main->saveError.get(), nullptr);
  EXPECT_NE(main->saveError->message.get(), nullptr);
  EXPECT_NE(main->saveError->freshLabel.get(), nullptr);
  EXPECT_NE(main->saveError->quitLabel.get(), nullptr);
  camera* view = engine_->FindObjectOfType<camera>();
  ASSERT_NE(view, nullptr);
  EXPECT_NE(view->uiCamera.get(), nullptr);
  EXPECT_EQ(view->sky.get(), main->sky.get());
}

// The rows of the toasts showing now, from the top.
std::vector<int> ShowingRows(const GameObject& area) {
  std::vector<int> rows;
  for (const GameObject* toast : area.children()) {
    if (!toast->activeSelf()) continue;
    const engine::UiRect* rect = toast->GetComponent<engine::UiRect>();
    rows.push_back(static_cast<int>((-rect->anchoredPosition.y - rect->sizeDelta.y * 0.5f) / EffectSet::kToastSpacing + 0.5f));
  }
  return rows;
}

TEST_F(ShippedWorldTest, ToastsTakeTheFirstFreeRowAndStayInsideTheNoticeArea) {
  EffectSet& notices = EffectSet::Instance();
  GameObject& area = *notices.textParent.get();
  notices.TextSet("first");
  Run(2);
  notices.TextSet("second");
  Run(1.5f);  // the first has gone (3 s), the second still shows
  notices.TextSet("third");
  std::vector<int> rows = ShowingRows(area);
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(std::set<int>(rows.begin(), rows.end()), (std::set<int>{0, 1}));

  Run(4);  // all gone
  for (int i = 0; i < 6; ++i) notices.TextSet("many");
  engine::UiView view;
  engine::UiBox inside;
  ASSERT_TRUE(engine::ReferenceRectOf(area, view, inside));
  std::vector<engine::UiBox> boxes;
  for (const GameObject* toast : area.children()) {
    if (!toast->activeSelf()) continue;
    engine::UiBox b;
    ASSERT_TRUE(engine::ReferenceRectOf(*toast, view, b));
    EXPECT_GE(b.y, inside.y - 0.5f);
    EXPECT_LE(b.yMax(), inside.yMax() + 0.5f);
    boxes.push_back(b);
  }
  EXPECT_EQ(boxes.size(), 6u);
}

TEST_F(ShippedWorldTest, OptionsPanelOpensFromTheHudWithLabelledButtons) {
  GameObject* options = engine_->FindObjectWithTag("Sound");
  ASSERT_NE(options, nullptr);
  GameObject* panel = &options->transform.GetChild(0)->gameObject();
  ASSERT_EQ(panel->name(), "OptionPanel");
  EXPECT_FALSE(panel->activeSelf());
  ASSERT_TRUE(engine::ui::Click(*engine_, "OptionBtn"));
  EXPECT_TRUE(panel->activeSelf());
  EXPECT_TRUE(PlayerMovement::Instance().dontMove);
  for (const char* button : {"JoyLow", "JoyHigh", "Quit", "Close"}) {
    EXPECT_FALSE(engine::ui::TextOf(*engine_, std::string("OptionPanel/") + button + "/Label").empty()) << button;
  }
  ASSERT_TRUE(engine::ui::Click(*engine_, "OptionPanel/Close"));
  EXPECT_FALSE(panel->activeSelf());
  EXPECT_FALSE(PlayerMovement::Instance().dontMove);
}

}  // namespace
}  // namespace game::testing
