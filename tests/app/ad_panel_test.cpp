// The simulated ad provider as the program runs it: its settings reach it in
// a headless run, and a shown ad covers the view with its panel until it ends.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "app/game_host.h"
#include "platform/device/services.h"
#include "platform/runtime/journal.h"
#include "platform/ui/graphic.h"
#include "platform/ui/ui_find.h"
#include "world/world_test.h"

namespace {

class AdPanelTest : public game::testing::WorldTest {
 protected:
  AdPanelTest() : WorldTest(game::testing::WorldOptions::Program()) {}
  // Boots the host with these settings flags.
  bool Start(std::initializer_list<std::string> settings) {
    app::Options o = HostOptions();
    o.settingsArgs = settings;
    return StartHost(o);
  }
};

TEST_F(AdPanelTest, HeadlessRunTakesTheAdSettings) {
  ASSERT_TRUE(Start({"--set", "ads.fill=never", "--set", "ads.video_seconds=2.5"}));
  engine::SimulatedAdProvider& ads = *engine::Services::Get().simulatedAds;
  EXPECT_EQ(ads.Fill(), engine::AdFill::Never);
  EXPECT_DOUBLE_EQ(ads.VideoSeconds(), 2.5);
}

TEST_F(AdPanelTest, ShownAdCoversTheViewUntilItRewards) {
  ASSERT_TRUE(Start({"--set", "ads.video_seconds=3"}));
  app::GameHost& host = Host();
  engine::Engine& engine = host.engine();
  const float dt = 1.0f / 60;
  for (int i = 0; i < 30; ++i) host.Step(dt);
  EXPECT_EQ(host.adPanel().panel(), nullptr);

  engine::AdService& ads = *engine::Services::Get().ads;
  ads.Initialize(nullptr);
  engine::AdId ad = 0;
  ads.Load(engine::AdFormat::Rewarded, "local-rewarded", [&](engine::AdId id, const std::string&) { ad = id; });
  host.Step(dt);
  ASSERT_GT(ad, 0);
  int rewards = 0;
  ads.Show(ad, {[&](const engine::AdReward&) { ++rewards; }, nullptr, nullptr});
  host.Step(dt);
  ASSERT_NE(host.adPanel().panel(), nullptr);
  EXPECT_EQ(host.adPanel().Label(), "AD  3");
  EXPECT_TRUE(engine::Journal::Contains("panel", "ad"));

  // The start button lies under the panel: a tap on it reaches the panel only.
  engine::GameObject* start = engine::ui::FindWidget(engine, "StartBtn");
  ASSERT_NE(start, nullptr);
  engine::Vec2 point = engine::ui::ScreenPointOf(*start);
  engine::Graphic* top = host.ui().Raycast(point);
  ASSERT_NE(top, nullptr);
  EXPECT_EQ(&top->gameObject(), host.adPanel().panel());
  engine::ui::TapAt(engine, point);
  for (int i = 0; i < 60; ++i) host.Step(dt);
  EXPECT_EQ(engine.activeScene(), 0);
  EXPECT_EQ(host.adPanel().Label(), "AD  2");

  // A scene load under the ad does not take the panel away for good.
  engine.LoadSceneNow(0);
  host.Step(dt);
  ASSERT_NE(host.adPanel().panel(), nullptr);

  for (int i = 0; i < 150 && rewards == 0; ++i) host.Step(dt);
  EXPECT_EQ(rewards, 1);
  host.Step(dt);
  EXPECT_EQ(host.adPanel().panel(), nullptr);
  EXPECT_EQ(engine.FindObject("SimulatedAd"), nullptr);
  EXPECT_NE(host.ui().Raycast(point), nullptr);  // the title's own widgets again
}

}  // namespace
