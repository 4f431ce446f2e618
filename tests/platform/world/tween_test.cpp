/*
 * Runs tweens on a real engine and reads the moved object's position after a counted number of
 * frames. The fixture gives each test an engine, a tween system and one object, and the tests
 * check easing values, scaled time, early ends and callbacks. The expected values rest on a frame
 * of 1/60 s, so 30 frames are half of a one second tween.
 */
#include <gtest/gtest.h>

#include "platform/runtime/engine.h"
#include "platform/world/tween_system.h"

namespace engine {
namespace {

class TweenTest : public ::testing::Test {
 protected:
  TweenTest() : object(engine.CreateObject("Door")) { object.transform.SetPosition({1, 2, 3}); }
  // The order of these members matters: tweens and object are both built from engine, so it has to
  // be constructed first.
  Engine engine;
  TweenSystem tweens{engine};
  GameObject& object;
};

TEST_F(TweenTest, EasingsAtHalfwayAndTheEnd) {
  struct Case {
    Ease ease;
    float half;
  };
  for (const Case& c : {Case{Ease::Linear, 0.5f}, Case{Ease::InQuad, 0.25f}, Case{Ease::OutQuad, 0.75f}}) {
    EXPECT_FLOAT_EQ(TweenSystem::Evaluate(c.ease, 0.5f), c.half);
    EXPECT_FLOAT_EQ(TweenSystem::Evaluate(c.ease, 0), 0);
    EXPECT_FLOAT_EQ(TweenSystem::Evaluate(c.ease, 1), 1);
  }
}

// At half time OutQuad gives 0.75, so y is 2 + 10 * 0.75 = 9.5. The 30 frames at scale 0 must add
// nothing, and 30 + 40 frames then pass the end at 60.
TEST_F(TweenTest, MovesOneAxisOnScaledTimeAndCallsBackOnceAtTheEnd) {
  int done = 0;
  TweenHandle h = tweens.MoveY(object, 12, 1.0f, Ease::OutQuad, [&] { ++done; });
  engine.StepFrames(30);
  EXPECT_NEAR(object.transform.position().y, 2 + 10 * 0.75f, 0.05f);
  EXPECT_EQ(object.transform.position().x, 1.0f);
  EXPECT_EQ(object.transform.position().z, 3.0f);
  engine.time().timeScale = 0;
  engine.StepFrames(30);
  EXPECT_NEAR(object.transform.position().y, 9.5f, 0.05f);
  engine.time().timeScale = 1;
  engine.StepFrames(40);
  EXPECT_EQ(object.transform.position().y, 12.0f);
  EXPECT_EQ(done, 1);
  EXPECT_FALSE(tweens.IsRunning(h));
}

TEST_F(TweenTest, DestroyedObjectsAndKilledTweensEndSilently) {
  int done = 0;
  TweenHandle h = tweens.MoveX(object, 10, 1.0f, Ease::Linear, [&] { ++done; });
  GameObject& other = engine.CreateObject("Other");
  tweens.MoveZ(other, 10, 1.0f, Ease::Linear, [&] { ++done; });
  engine.StepFrames(6);
  tweens.Kill(h);
  const float x = object.transform.position().x;
  engine.Destroy(&other);
  // With the 6 frames before, this passes the full second, so a tween still alive would have
  // finished and raised done.
  engine.StepFrames(90);
  EXPECT_EQ(object.transform.position().x, x);
  EXPECT_EQ(done, 0);
  EXPECT_EQ(tweens.runningCount(), 0);
}

// No frame is stepped here: the position and the callback must both be settled before the call
// returns.
TEST_F(TweenTest, ZeroOrNegativeDurationLandsAtOnce) {
  int done = 0;
  tweens.MoveX(object, -4, 0, Ease::InQuad, [&] { ++done; });
  EXPECT_EQ(object.transform.position().x, -4.0f);
  tweens.MoveZ(object, 7, -1);
  EXPECT_EQ(object.transform.position().z, 7.0f);
  EXPECT_EQ(done, 1);
  EXPECT_EQ(tweens.runningCount(), 0);
}

// The callback adds a tween while the system is still finishing the first one. Each lasts about 6
// frames, so 20 cover both.
TEST_F(TweenTest, FinishedCallbackMayStartTheNextTween) {
  float atFirstEnd = 0;
  tweens.MoveX(object, 5, 0.1f, Ease::Linear, [&] {
    atFirstEnd = object.transform.position().x;
    tweens.MoveX(object, 0, 0.1f);
  });
  engine.StepFrames(20);
  EXPECT_EQ(atFirstEnd, 5.0f);
  EXPECT_EQ(object.transform.position().x, 0.0f);
}

}  // namespace
}  // namespace engine
