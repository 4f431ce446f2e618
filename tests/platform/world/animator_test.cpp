#include <gtest/gtest.h>

#include <memory>

#include "platform/runtime/engine.h"
#include "platform/runtime/log.h"
#include "platform/world/animator.h"

namespace engine {
namespace {

using Mode = AnimatorCondition::Mode;
using Type = AnimatorParameterType;

std::shared_ptr<const AnimatorController> EnemyController() {
  auto c = std::make_shared<AnimatorController>();
  c->name = "Enemy";
  c->parameters = {{"Walk", Type::Trigger},  {"Idle", Type::Trigger},  {"Attack", Type::Trigger},
                   {"Death", Type::Trigger}, {"Revive", Type::Trigger}, {"Speed", Type::Float, 1},
                   {"Combo", Type::Int}};
  c->states = {{"walk"}, {"idle"}, {"attack"}, {"stun"}, {"run"}, {"combo"}};
  c->transitions = {
      {"", "stun", {{"Death", Mode::If}}},
      {"stun", "idle", {{"Revive", Mode::If}}},
      {"walk", "idle", {{"Idle", Mode::If}}},
      {"idle", "walk", {{"Walk", Mode::If}}},
      {"idle", "attack", {{"Attack", Mode::If}}},
      {"attack", "idle", {}, 0.5f},
      {"walk", "run", {{"Speed", Mode::Greater, 5}}},
      {"idle", "combo", {{"Combo", Mode::Equals, 2}}},
  };
  return c;
}

class AnimatorTest : public ::testing::Test {
 protected:
  AnimatorTest() : anim(engine.CreateObject("Enemy").AddComponent<Animator>(EnemyController())) {}
  void Frame() { engine.Step(1.0f / 60.0f); }
  Engine engine;
  Animator& anim;
};

TEST_F(AnimatorTest, TriggersMoveTheMachineOnceAndAreConsumed) {
  EXPECT_EQ(anim.currentState(), "walk");
  anim.SetTrigger("Idle");
  EXPECT_EQ(anim.currentState(), "walk");  // the machine moves once a frame
  Frame();
  EXPECT_EQ(anim.currentState(), "idle");
  EXPECT_FALSE(anim.IsTriggerSet("Idle"));

  // A trigger no transition uses from here stays set until one does.
  anim.SetTrigger("Revive");
  Frame();
  EXPECT_EQ(anim.currentState(), "idle");
  EXPECT_TRUE(anim.IsTriggerSet("Revive"));
  anim.SetTrigger("Death");
  Frame();
  EXPECT_EQ(anim.currentState(), "stun");
  Frame();
  EXPECT_EQ(anim.currentState(), "idle");  // the waiting Revive fires now
  EXPECT_FALSE(anim.IsTriggerSet("Revive"));

  // Any state may restart the state it leads to.
  anim.SetTrigger("Death");
  Frame();
  anim.SetTrigger("Death");
  Frame();
  EXPECT_EQ(anim.currentState(), "stun");
  EXPECT_LT(anim.stateTime(), 0.02f);
}

TEST_F(AnimatorTest, ExitTimeFollowsPlaybackSpeedAndGameTime) {
  anim.Play("idle");
  anim.SetTrigger("Attack");
  Frame();
  ASSERT_EQ(anim.currentState(), "attack");
  anim.SetSpeed(2);
  engine.StepFrames(14);  // 14/60 s at double speed: 0.47 s of the clip
  EXPECT_EQ(anim.currentState(), "attack");
  engine.StepFrames(2);
  EXPECT_EQ(anim.currentState(), "idle");

  anim.SetTrigger("Attack");
  Frame();
  engine.time().timeScale = 0;
  engine.StepFrames(60);
  EXPECT_EQ(anim.currentState(), "attack");
}

TEST_F(AnimatorTest, NumberConditionsAndParametersByHash) {
  EXPECT_EQ(anim.GetFloat("Speed"), 1.0f);  // authored default
  anim.SetFloat("Speed", 5);
  Frame();
  EXPECT_EQ(anim.currentState(), "walk");  // 5 is not greater than 5
  anim.SetFloat("Speed", 6);
  Frame();
  EXPECT_EQ(anim.currentState(), "run");

  anim.Play("idle");
  anim.SetInteger("Combo", 2);
  EXPECT_EQ(anim.GetInteger("Combo"), 2);
  Frame();
  EXPECT_EQ(anim.currentState(), "combo");

  anim.SetTrigger(Animator::StringToHash("Death"));
  EXPECT_TRUE(anim.IsTriggerSet("Death"));
}

TEST_F(AnimatorTest, UnknownNamesWarnAndReadAsNothing) {
  log::Capture capture;
  anim.SetBool("Fly", true);
  EXPECT_FALSE(anim.GetBool("Fly"));
  EXPECT_FALSE(anim.Play("fly"));
  EXPECT_EQ(anim.currentState(), "walk");
  EXPECT_EQ(capture.Count(LogLevel::Warning), 2);
  EXPECT_TRUE(capture.Contains("Fly"));
  // A machine asks every frame: each unknown name is said once per object.
  for (int i = 0; i < 10; ++i) {
    anim.SetBool("Fly", true);
    anim.Play("fly");
  }
  anim.SetBool("Swim", true);
  EXPECT_EQ(capture.Count(LogLevel::Warning), 3);
  EXPECT_TRUE(capture.Contains("Swim"));

  AnimatorController broken{"Broken", {}, {{"a"}}, {{"a", "b", {{"x", Mode::If}}}}};
  EXPECT_EQ(broken.Check().size(), 2u);
}

// A machine that found nothing to do tests again only when something can
// have changed: a parameter, the state, or its time reaching an exit time
// (of a transition from its state or from any state, at any speed).
TEST(AnimatorWaiting, ExitTimesParametersAndStatesWakeAWaitingMachine) {
  auto c = std::make_shared<AnimatorController>();
  c->parameters = {{"Go", Type::Bool}, {"Level", Type::Float}};
  c->states = {{"a"}, {"b"}, {"c"}};
  c->transitions = {{"", "c", {}, 1.0f, false},
                    {"a", "b", {{"Go", Mode::If}}},
                    {"b", "a", {{"Level", Mode::Less, -1}}}};
  Engine engine;
  auto& anim = engine.CreateObject("Machine").AddComponent<Animator>(c);
  engine.StepFrames(30);
  EXPECT_EQ(anim.currentState(), "a");
  anim.SetBool("Go", false);  // the same value
  anim.SetBool("Go", true);
  engine.StepFrames(1);
  EXPECT_EQ(anim.currentState(), "b");
  engine.StepFrames(30);
  anim.SetFloat("Level", -2);
  engine.StepFrames(1);
  EXPECT_EQ(anim.currentState(), "a");
  anim.SetBool("Go", false);
  // Backwards, the time never reaches the exit time; forwards again it does.
  anim.SetSpeed(-1);
  engine.StepFrames(90);
  EXPECT_EQ(anim.currentState(), "a");
  anim.SetSpeed(1);
  engine.StepFrames(140);
  EXPECT_EQ(anim.currentState(), "a");
  engine.StepFrames(15);
  EXPECT_EQ(anim.currentState(), "c");  // from any state, once played a second
  anim.Play("b");
  anim.SetFloat("Level", 0);
  engine.StepFrames(59);
  EXPECT_EQ(anim.currentState(), "b");
  engine.StepFrames(2);
  EXPECT_EQ(anim.currentState(), "c");
}

TEST(AnimatorBools, HeroWalkAndIdleBools) {
  auto c = std::make_shared<AnimatorController>();
  c->parameters = {{"Walk", Type::Bool}, {"Idle", Type::Bool, 1}};
  c->states = {{"Idle"}, {"Walk"}};
  c->transitions = {{"Idle", "Walk", {{"Walk", Mode::If}, {"Idle", Mode::IfNot}}},
                    {"Walk", "Idle", {{"Idle", Mode::If}}}};
  Engine engine;
  auto& anim = engine.CreateObject("Hero").AddComponent<Animator>(c);
  anim.SetBool("Walk", true);
  engine.Step(1.0f / 60.0f);
  EXPECT_EQ(anim.currentState(), "Idle");  // Idle still true
  anim.SetBool("Idle", false);
  engine.Step(1.0f / 60.0f);
  EXPECT_EQ(anim.currentState(), "Walk");
  EXPECT_TRUE(anim.GetBool("Walk"));  // bools are not consumed
  anim.SetBool("Walk", false);
  anim.SetBool("Idle", true);
  engine.Step(1.0f / 60.0f);
  EXPECT_TRUE(anim.IsInState("Idle"));
}

}  // namespace
}  // namespace engine
