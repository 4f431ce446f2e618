// Calls scheduled by name and named messages.
#include <gtest/gtest.h>

#include <string>

#include "platform/runtime/engine.h"

namespace {

using engine::Engine;
constexpr float kFrame = 1.0f / 60.0f;

// A value type of the test's own, to show that messages can carry more than plain numbers.
struct Hit {
  float amount = 0;
  int style = 0;
};

class Target : public engine::Component {
 public:
  int attacks = 0, pings = 0, ints = 0;
  float lastFloat = 0;
  Hit lastHit;
  void Attack() { ++attacks; }
  void Ping() { ++pings; }
  void TakeFloat(float v) { lastFloat = v; }
  void TakeInt(int v) { ints += v; }
  void TakeHit(Hit h) { lastHit = h; }
  // Invoke and SendMessage find methods by the names given here, not by their C++ names: Freeze
  // runs TakeFloat. A method left out of the table cannot be reached by name.
  static void Methods(engine::MethodTable& t) {
    t.Method("Attack", &Target::Attack);
    t.Method("Ping", &Target::Ping);
    t.Method("Freeze", &Target::TakeFloat);
    t.Method("levSet", &Target::TakeInt);
    t.Method("DamageSet", &Target::TakeHit);
  }
};

class Other : public engine::Component {
 public:
  int pings = 0;
  void Ping() { ++pings; }
  static void Methods(engine::MethodTable& t) { t.Method("Ping", &Other::Ping); }
};

class CallTest : public ::testing::Test {
 protected:
  // The order of these members matters: the engine has to exist before the object is made in it,
  // and the object before its component.
  Engine engine;
  engine::GameObject& object = engine.CreateObject("Enemy");
  Target& target = object.AddComponent<Target>();
};

TEST_F(CallTest, DelayedCallRunsOnceAfterItsDelayInGameTime) {
  target.Invoke("Attack", 0.5f);
  EXPECT_TRUE(target.IsInvoking("Attack"));
  // The frames add up to about 0.45 s here and 0.55 s after the next run. The 0.05 s on either
  // side keeps rounding to whole frames from deciding the result.
  engine.Run(0.45f, kFrame);
  EXPECT_EQ(target.attacks, 0);
  engine.Run(0.1f, kFrame);
  EXPECT_EQ(target.attacks, 1);
  EXPECT_FALSE(target.IsInvoking("Attack"));
}

TEST_F(CallTest, RepeatingCallsHoldAtTimeScaleZeroAndCancelByName) {
  target.InvokeRepeating("Attack", 0.1f, 0.1f);
  target.Invoke("Ping", 5);
  // The first call comes at 0.1 s and then one every 0.1 s, so 0.52 s holds five of them.
  engine.Run(0.52f, kFrame);
  EXPECT_EQ(target.attacks, 5);
  // Delays count in scaled time, so the second that follows adds nothing. Ping, set for 5 s, is
  // still pending at the end, when only about 1.5 s of game time have passed.
  engine.time().timeScale = 0;
  engine.Run(1, kFrame);
  EXPECT_EQ(target.attacks, 5);
  engine.time().timeScale = 1;
  target.CancelInvoke("Attack");
  engine.Run(1, kFrame);
  EXPECT_EQ(target.attacks, 5);
  EXPECT_TRUE(target.IsInvoking("Ping"));
  target.CancelInvoke();
  EXPECT_FALSE(target.IsInvoking());
}

TEST_F(CallTest, PendingCallsSurviveSwitchOffAndDieWithTheObject) {
  target.Invoke("Attack", 0.1f);
  object.SetActive(false);
  engine.Run(0.2f, kFrame);
  EXPECT_EQ(target.attacks, 1);
  target.Invoke("Attack", 0.1f);
  engine.Destroy(&object);
  engine.Run(0.2f, kFrame);  // nothing to call into: no crash
}

TEST_F(CallTest, UnknownNameIsAWarning) {
  engine::log::Capture capture;
  // The name is looked up when the call is scheduled, so the warning comes at once and nothing is
  // queued.
  target.Invoke("Nothing", 0.1f);
  EXPECT_FALSE(target.IsInvoking());
  EXPECT_TRUE(capture.Contains("Nothing"));
}

TEST_F(CallTest, MessageReachesEveryAnsweringComponentEnabledOrNot) {
  auto& other = object.AddComponent<Other>();
  other.SetEnabled(false);
  // The result says whether at least one component answered. A disabled component still receives
  // messages, but an inactive object passes none on.
  EXPECT_TRUE(object.SendMessage("Ping"));
  EXPECT_EQ(target.pings, 1);
  EXPECT_EQ(other.pings, 1);
  EXPECT_FALSE(object.SendMessage("Nobody")) << "nobody answering is not an error";
  object.SetActive(false);
  EXPECT_FALSE(object.SendMessage("Ping"));
  EXPECT_EQ(target.pings, 1);
}

TEST_F(CallTest, MessageValuesReachTheirHandlers) {
  EXPECT_TRUE(object.SendMessage("DamageSet", Hit{12.5f, 2}));
  EXPECT_FLOAT_EQ(target.lastHit.amount, 12.5f);
  EXPECT_EQ(target.lastHit.style, 2);
  object.SendMessage("Freeze", 3);  // an int reaches a float handler
  EXPECT_FLOAT_EQ(target.lastFloat, 3.0f);
  object.SendMessage("levSet", 2);
  EXPECT_EQ(target.ints, 2);
  object.SendMessage("Ping", 1.5f);  // a handler without a value ignores it
  EXPECT_EQ(target.pings, 1);
  engine::log::Capture capture;
  // An int is converted for a float handler, but a string cannot become a Hit. The handler is not
  // run, and the message counts as unanswered.
  EXPECT_FALSE(object.SendMessage("DamageSet", std::string("wrong")));
  EXPECT_TRUE(capture.Contains("wrong type"));
}

TEST_F(CallTest, BroadcastAndUpwardsReachChildrenAndAncestors) {
  engine::GameObject& child = engine.CreateObject("Child", &object);
  auto& other = child.AddComponent<Other>();
  // A broadcast starts with the object itself and goes on to its children, so both components
  // count one Ping.
  EXPECT_TRUE(object.BroadcastMessage("Ping"));
  EXPECT_EQ(other.pings, 1);
  EXPECT_EQ(target.pings, 1);
  // The child's own component has no Attack, so the answer comes from the parent further up.
  EXPECT_TRUE(child.SendMessageUpwards("Attack"));
  EXPECT_EQ(target.attacks, 1);
}

}  // namespace
