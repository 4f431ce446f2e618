// The opening on a fresh save, played to its end through the shipped world.
#include <gtest/gtest.h>

#include <algorithm>

#include "campaign/story/scripts/StoryLines.h"
#include "core/camera/CameraMovement.h"
#include "state/SaveStore.h"
#include "hero/PlayerMovement.h"
#include "platform/device/services.h"
#include "platform/world/nav_agent.h"
#include "story_fixture.h"
#include "state/GameState.h"

namespace game::testing {
namespace {

using OpeningTest = StoryTest;

int Played(std::string_view clip) {
  const auto& log = engine::Services::Get().playback->Log();
  return static_cast<int>(
      std::count_if(log.begin(), log.end(), [&](const engine::PlaybackEntry& e) { return e.clip == clip; }));
}

TEST_F(OpeningTest, AFreshSavePlaysTheOpeningLineByLineToItsEndAndStoresIt) {
  SaveStore::SetString("tut0", "0");  // a fresh save
  engine_->LoadSceneNow(1);
  Run(2.2f);  // 1.6 s, the first line, its pause
  TutorialMgr& d = Director();
  const StoryLines& lines = StoryLines::Shipped();
  PlayerMovement& hero = PlayerMovement::Instance();
  ASSERT_TRUE(Shown(d.self));
  EXPECT_EQ(MonoText(), lines.Line("ment", 0).korean);
  EXPECT_TRUE(Shown(d.mine));
  EXPECT_FALSE(Shown(d.options));
  EXPECT_FALSE(Shown(d.buttons));
  EXPECT_FALSE(Shown(d.golds));
  EXPECT_FALSE(Shown(d.lowers));
  EXPECT_FALSE(Shown(d.boy));

  // Line 1: the monsters and the fire; then every light goes out by itself.
  Tap();
  EXPECT_EQ(MonoText(), lines.Line("ment", 1).korean);
  EXPECT_TRUE(Shown(d.tutMons));
  EXPECT_TRUE(Shown(d.fire));
  EXPECT_TRUE(Shown(d.lights.front()));
  Run(7);
  for (const TutorialMgr::Object& light : d.lights) EXPECT_FALSE(Shown(light));

  // Line 2: the hero at the start point, the lamps out too.
  Tap();
  EXPECT_EQ(MonoText(), lines.Line("ment", 2).korean);
  for (const TutorialMgr::Object& lamp : d.lights2) EXPECT_FALSE(Shown(lamp));
  EXPECT_FALSE(Shown(d.fire));
  EXPECT_NEAR(hero.gameObject().transform.position().x, d.startpoint->transform.position().x, 0.01f);
  EXPECT_NEAR(hero.gameObject().transform.position().z, d.startpoint->transform.position().z, 0.01f);
  EXPECT_EQ(CameraMovement::Instance().Player.get(), &hero.gameObject());

  // Lines 3 to 12, in the boxes the scene gives them.
  for (int line = 3; line <= 12; ++line) {
    Run(line == 5 ? 3.0f : 0.6f);  // after line 4 the lamps come back one by one
    Tap();
    const bool dialogue = line == 5 || line == 7 || line == 9;
    EXPECT_EQ(dialogue ? DiaText() : MonoText(), lines.Line("ment", line).korean) << "line " << line;
    if (line == 5) {
      EXPECT_TRUE(Shown(d.oldman));
    }
    if (line == 6) {
      EXPECT_TRUE(Shown(d.boy));
    }
    EXPECT_TRUE(hero.dontMove);
  }
  EXPECT_TRUE(Shown(d.power));
  for (const TutorialMgr::Object& lamp : d.lights2) EXPECT_TRUE(Shown(lamp));
  EXPECT_EQ(SaveStore::GetString("tut0", "0"), "0");  // nothing kept before the end

  Run(0.6f);
  Tap();
  EXPECT_FALSE(Shown(d.self));
  EXPECT_FALSE(d.mono->activeSelf());  // not left on for the next scene
  EXPECT_FALSE(Shown(d.oldman));
  EXPECT_FALSE(Shown(d.tutMons));
  EXPECT_TRUE(Shown(d.up));
  EXPECT_TRUE(Shown(d.startAlarm[0]));
  EXPECT_TRUE(Shown(d.startAlarm[1]));
  EXPECT_TRUE(Shown(d.options));
  EXPECT_TRUE(Shown(d.buttons));
  EXPECT_TRUE(Shown(d.golds));
  EXPECT_TRUE(Shown(d.lowers));
  EXPECT_EQ(SaveStore::GetString("tut0", "0"), "1");
  EXPECT_EQ(State().story.Slot(0), 1);
  // Every advancing tap clicks but the one that shows the boy's answer (line 6).
  EXPECT_EQ(Played("story_click"), 12);
  EXPECT_EQ(Played("light_off"), static_cast<int>(d.lights.size()));
  EXPECT_EQ(Played("light_on"), static_cast<int>(d.lights2.size()));
  EXPECT_TRUE(hero.dontMove);  // until the last pause is over
  Run(0.6f);
  EXPECT_FALSE(hero.dontMove);
}

}  // namespace
}  // namespace game::testing
