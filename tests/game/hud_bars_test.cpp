// The hero's overhead bars and the experience bar against the player record,
// and the HUD's self-hiding and VIP popups.
#include <gtest/gtest.h>

#include "core/camera/CameraMovement.h"
#include "core/hud/Dialogue.h"
#include "core/hud/PlayerHpBar.h"
#include "core/hud/UiController.h"
#include "core/hud/VIP.h"
#include "platform/runtime/time.h"
#include "platform/ui/slider.h"
#include "record_fixture.h"

namespace game::testing {
namespace {

using engine::GameObject;
using engine::Slider;

// Builds the bars and the HUD controller by hand on a booted record world and wires their sliders
// directly. The raw pointers own nothing: the objects belong to the engine inside world.
class HudBarsTest : public RecordTest {
 protected:
  void SetUp() override {
    RecordTest::SetUp();
    world.Boot();
    engine::Engine& e = world.engine;
    hero = &e.CreateObject("Player");
    GameObject& overhead = e.CreateObject("PlayerHpBar");
    bars = &overhead.AddComponent<PlayerHpBar>();
    bars->hpBar = &e.CreateObject("hpBar", &overhead).AddComponent<Slider>();
    bars->bulletBar = &e.CreateObject("bulletBar", &overhead).AddComponent<Slider>();
    bars->controlBar = &e.CreateObject("controlBar", &overhead).AddComponent<Slider>();
    bars->player = hero;
    GameObject& hud = e.CreateObject("UiController");
    controller = &hud.AddComponent<UiController>();
    controller->PlayerExpBar = &e.CreateObject("PlayerExpBar", &hud).AddComponent<Slider>();
  }
  void TearDown() override {
    // The time scale is global. Restoring it here keeps a test that stops while paused from
    // freezing the tests after it.
    engine::Time::SetTimeScale(1);
    RecordTest::TearDown();
  }
  // Takes fractions of each maximum, the same scale the sliders show, so one set of numbers serves
  // both Set and ExpectBars.
  void Set(float hp, float mana, float command, float exp) {
    PlayerData& p = *world.player;
    p.currentHp = hp * p.maxHp;
    p.currentBullet = mana * p.bullet;
    p.currentControl = command * p.control;
    p.PlayerCurrentExp = exp * p.PlayerLvUpExp;
  }
  void ExpectBars(float hp, float mana, float command, float exp) {
    EXPECT_NEAR(bars->hpBar->value(), hp, 1e-4);
    EXPECT_NEAR(bars->bulletBar->value(), mana, 1e-4);
    EXPECT_NEAR(bars->controlBar->value(), command, 1e-4);
    EXPECT_NEAR(controller->PlayerExpBar->value(), exp, 1e-4);
  }

  RecordWorld world;
  GameObject* hero = nullptr;
  PlayerHpBar* bars = nullptr;
  UiController* controller = nullptr;
};

TEST_F(HudBarsTest, BarsFollowTheRecordEveryHalfSecondAndHoldStillWhilePaused) {
  world.engine.Step(1.0f / 60);  // the bars start and fill at once
  ExpectBars(1, 1, 1, 0);
  EXPECT_EQ(bars->playerData.get(), world.player);

  Set(0.5f, 0.25f, 0.1f, 0.2f);
  // At 0.3 s the refresh is not yet due and the bars keep their old values; 0.25 s more makes 0.55
  // s, just past the half second.
  world.engine.Run(0.3f);
  ExpectBars(1, 1, 1, 0);
  world.engine.Run(0.25f);
  ExpectBars(0.5f, 0.25f, 0.1f, 0.2f);

  engine::Time::SetTimeScale(0);  // the death screen
  Set(0, 0, 0, 0.9f);
  // Six refresh intervals' worth of running changes nothing at scale 0, so the refresh waits in
  // scaled time. Once time flows again, 0.55 s covers a whole interval wherever the wait had
  // stopped.
  world.engine.Run(3.0f);
  ExpectBars(0.5f, 0.25f, 0.1f, 0.2f);
  engine::Time::SetTimeScale(1);
  world.engine.Run(0.55f);
  ExpectBars(0, 0, 0, 0.9f);
}

TEST_F(HudBarsTest, OverheadCanvasFollowsTheHero) {
  world.engine.Step(1.0f / 60);
  hero->transform.SetPosition({12, 0, -4});
  world.engine.Run(0.1f);
  EXPECT_EQ(bars->transform().position(), (engine::Vec3{12, 0, -4}));
  EXPECT_EQ(&PlayerHpBar::Instance(), bars);
  EXPECT_EQ(&UiController::Instance(), controller);
}

TEST(HudPopupTest, DialogueHidesThreeSecondsAfterEachShow) {
  engine::Engine e;
  GameObject& popup = e.CreateObject("Dialogue");
  popup.AddComponent<Dialogue>();
  e.Run(2.0f);
  // Hiding and showing at 2.0 s must restart the wait. At 4.5 s the first show's end, 3.0 s, is
  // long past and the popup is still up; at 5.1 s it is past the second end, 5.0 s, and hidden.
  popup.SetActive(false);
  popup.SetActive(true);
  e.Run(2.5f);
  EXPECT_TRUE(popup.activeSelf());
  e.Run(0.6f);
  EXPECT_FALSE(popup.activeSelf());
}

TEST(HudPopupTest, VipPopupRunsInPanelMode) {
  engine::Engine e;
  GameObject& holder = e.CreateObject("VIP");
  VIP& vip = holder.AddComponent<VIP>();
  GameObject& panel = e.CreateObject("VipPop", &holder);
  panel.SetActive(false);
  vip.VipPop = &panel;
  vip.Pop();
  EXPECT_TRUE(panel.activeSelf());
  // Pop and close must change the panel and the camera's flag together; a flag left set would tell
  // the camera that a panel is still open.
  EXPECT_TRUE(CameraMovement::Instance().already);
  vip.close();
  EXPECT_FALSE(panel.activeSelf());
  EXPECT_FALSE(CameraMovement::Instance().already);
}

}  // namespace
}  // namespace game::testing
