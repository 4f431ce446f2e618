// World callbacks that throw fail alone: the object's other components still
// get the contact, other tweens still report their end.
#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/runtime/engine.h"
#include "platform/runtime/log.h"
#include "platform/world/collider.h"
#include "platform/world/physics_world.h"
#include "platform/world/rigid_body.h"
#include "platform/world/tween_system.h"

namespace engine {
namespace {

struct ThrowOnEnter : Component {
  void OnTriggerEnter(Collider&) override { throw std::runtime_error("enter broke"); }
};
struct CountContacts : Component {
  int enters = 0, exits = 0;
  void OnTriggerEnter(Collider&) override { ++enters; }
  void OnTriggerExit(Collider&) override { ++exits; }
};

// At 6 units a second for 2 seconds the visitor covers 12 units, passing right through the zone at
// z = 3, which yields one enter and one exit. The counter can only see the enter if the exception
// is caught for each component and not around the whole contact.
TEST(ContactGuard, AThrowingEnterLeavesTheOtherComponentsTheirContacts) {
  log::Capture log;
  Engine engine;
  PhysicsWorld world{engine};
  GameObject& zone = engine.CreateObject("Zone");
  zone.transform.SetPosition({0, 0, 3});
  zone.AddComponent<Collider>().SetTrigger(true);
  // Added before the counter, so in order of adding the throw comes first and would cut off the
  // counter's call if it escaped.
  zone.AddComponent<ThrowOnEnter>();
  auto& counter = zone.AddComponent<CountContacts>();
  GameObject& visitor = engine.CreateObject("Visitor");
  visitor.AddComponent<Collider>().SetSphere(0.5f);
  visitor.AddComponent<RigidBody>().SetVelocity({0, 0, 6});
  engine.Run(2.0f);
  EXPECT_EQ(counter.enters, 1);
  EXPECT_EQ(counter.exits, 1);
  EXPECT_TRUE(log.Contains("trigger contact on 'Zone' failed: enter broke"));
}

// Both tweens last 0.1 s and start together, so they are due in the same frame, the throwing one
// having been started first. The run of 0.5 s leaves ample time, so a missing finish means the
// callback was lost, not late.
TEST(TweenGuard, AThrowingFinishLeavesTheOtherTweensTheirs) {
  log::Capture log;
  Engine engine;
  TweenSystem tweens{engine};
  GameObject& a = engine.CreateObject("A");
  GameObject& b = engine.CreateObject("B");
  int finished = 0;
  tweens.MoveX(a, 1, 0.1f, Ease::Linear, [] { throw std::runtime_error("finish broke"); });
  tweens.MoveX(b, 1, 0.1f, Ease::Linear, [&finished] { ++finished; });
  engine.Run(0.5f);
  EXPECT_EQ(finished, 1);
  EXPECT_FLOAT_EQ(b.transform.position().x, 1);
  EXPECT_TRUE(log.Contains("tween finished failed: finish broke"));
}

}  // namespace
}  // namespace engine
