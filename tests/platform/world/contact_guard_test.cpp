// A contact hook that throws fails alone: the object's other components still
// get the contact and the physics world keeps stepping.
#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/runtime/engine.h"
#include "platform/runtime/log.h"
#include "platform/world/collider.h"
#include "platform/world/physics_world.h"
#include "platform/world/rigid_body.h"

namespace engine {
namespace {

// Sends a moving body through a trigger zone that holds a throwing component and a counting one,
// then checks the counts and the captured log, where the exception's text must reappear after the
// zone's name.
struct ThrowOnEnter : Component {
  void OnTriggerEnter(Collider&) override { throw std::runtime_error("enter broke"); }
};
struct CountContacts : Component {
  int enters = 0, exits = 0;
  void OnTriggerEnter(Collider&) override { ++enters; }
  void OnTriggerExit(Collider&) override { ++exits; }
};

TEST(ContactGuard, AThrowingEnterLeavesTheOtherComponentsTheirContacts) {
  log::Capture log;
  Engine engine;
  PhysicsWorld world{engine};
  GameObject& zone = engine.CreateObject("Zone");
  zone.transform.SetPosition({0, 0, 3});
  zone.AddComponent<Collider>().SetTrigger(true);
  // Added before the counter, so a throw that ended hooks run in the order of adding would leave
  // enters at 0.
  zone.AddComponent<ThrowOnEnter>();
  auto& counter = zone.AddComponent<CountContacts>();
  GameObject& visitor = engine.CreateObject("Visitor");
  visitor.AddComponent<Collider>().SetSphere(0.5f);
  visitor.AddComponent<RigidBody>().SetVelocity({0, 0, 6});
  // At 6 units a second, 2 seconds carry the visitor about 12 units along z, well past the zone at
  // 3.
  engine.Run(2.0f);
  EXPECT_EQ(counter.enters, 1);
  // The exit comes after the throw, so it shows that stepping went on.
  EXPECT_EQ(counter.exits, 1);
  EXPECT_TRUE(log.Contains("trigger contact on 'Zone' failed: enter broke"));
}

}  // namespace
}  // namespace engine
