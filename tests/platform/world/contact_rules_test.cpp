// Who hears of a contact: sides that leave in the middle of a step, colliders
// riding an ancestor's body, pooled objects, and frames with no physics step
// or several.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/runtime/engine.h"
#include "platform/world/collider.h"
#include "platform/world/collision.h"
#include "platform/world/nav_agent.h"
#include "platform/world/navigation_world.h"
#include "platform/world/physics_world.h"
#include "platform/world/rigid_body.h"

namespace engine {
namespace {

struct Hooks : Component {
  int enters = 0, stays = 0, exits = 0;
  std::vector<std::string> from;
  void OnTriggerEnter(Collider& other) override {
    ++enters;
    from.push_back(other.name());
  }
  void OnTriggerStay(Collider&) override { ++stays; }
  void OnTriggerExit(Collider&) override { ++exits; }
};

// Listens for enters only, as most game components do.
struct EnterOnly : Component {
  int enters = 0;
  void OnTriggerEnter(Collider&) override { ++enters; }
};

// A single-target bolt: destroys itself on its first hit.
struct SingleTarget : Component {
  int hits = 0;
  void OnTriggerEnter(Collider&) override {
    ++hits;
    Engine::Current().Destroy(&gameObject());
  }
};

class ContactRulesTest : public ::testing::Test {
 protected:
  GameObject& Unit(const std::string& name, Vec3 at, bool kinematic = false) {
    GameObject& o = engine.CreateObject(name);
    o.transform.SetPosition(at);
    auto& rb = o.AddComponent<RigidBody>();
    rb.SetKinematic(kinematic);
    rb.SetFreezeRotation(true);
    o.AddComponent<Collider>().SetSphere(0.5f);
    return o;
  }
  GameObject& Zone(const std::string& name, Vec3 at, Vec3 size) {
    GameObject& o = engine.CreateObject(name);
    o.transform.SetPosition(at);
    auto& c = o.AddComponent<Collider>();
    c.SetBox(size);
    c.SetTrigger(true);
    return o;
  }

  Engine engine;
  PhysicsWorld world{engine};
};

TEST_F(ContactRulesTest, ABoltThatDestroysItselfHitsOneOfTheTwoEnemiesItOverlaps) {
  for (bool boltFirst : {true, false}) {
    SCOPED_TRACE(boltFirst ? "bolt made first" : "enemies made first");
    GameObject* bolt = nullptr;
    auto makeBolt = [&] {
      bolt = &Unit("Bolt", {0, 0, 0}, true);
      bolt->GetComponent<Collider>()->SetTrigger(true);
      bolt->AddComponent<SingleTarget>();
    };
    if (boltFirst) makeBolt();
    GameObject& a = Unit("EnemyA", {0.4f, 0, 0});
    GameObject& b = Unit("EnemyB", {-0.4f, 0, 0});
    if (!boltFirst) makeBolt();
    auto& boltHooks = bolt->AddComponent<Hooks>();  // after the destroyer
    auto& aHooks = a.AddComponent<Hooks>();
    auto& bHooks = b.AddComponent<Hooks>();
    const Ref<GameObject> boltAlive(bolt);
    engine.StepFrames(3);
    EXPECT_FALSE(boltAlive);
    EXPECT_EQ(aHooks.enters + bHooks.enters, 1);
    EXPECT_EQ(aHooks.stays + bHooks.stays, 0);
    // The one hit hears the bolt leave; the other never met it.
    EXPECT_EQ(aHooks.exits + bHooks.exits, 1);
    EXPECT_EQ(aHooks.enters, aHooks.exits);
    (void)boltHooks;
    engine.Destroy(&a);
    engine.Destroy(&b);
    engine.StepFrames(1);
  }
}

// Its exit hook made protected: still its own, and still heard.
struct ProtectedExit : Component {
  int exits = 0;

 protected:
  void OnTriggerExit(Collider&) override { ++exits; }
};

TEST_F(ContactRulesTest, AComponentAddedOrSwitchedOnAfterThePairBeganHearsItsStaysAndExit) {
  GameObject& room = Zone("Room", {0, 0, 0}, {4, 2, 4});
  auto& first = room.AddComponent<EnterOnly>();  // nobody there listens to stays or exits yet
  GameObject& visitor = Unit("Visitor", {0, 0, 0});
  engine.StepFrames(3);
  ASSERT_EQ(first.enters, 1);

  auto& late = room.AddComponent<Hooks>();
  auto& hidden = room.AddComponent<ProtectedExit>();
  auto& off = room.AddComponent<Hooks>();
  off.SetEnabled(false);
  int64_t steps0 = engine.time().physicsStepCount;
  engine.StepFrames(6);
  const int steps = static_cast<int>(engine.time().physicsStepCount - steps0);
  ASSERT_GT(steps, 0);
  EXPECT_EQ(late.enters, 0);  // the pair began before it was there
  EXPECT_EQ(late.stays, steps);
  EXPECT_EQ(off.stays, 0);

  off.SetEnabled(true);
  steps0 = engine.time().physicsStepCount;
  engine.StepFrames(6);
  EXPECT_EQ(off.stays, engine.time().physicsStepCount - steps0);
  visitor.transform.SetPosition({20, 0, 0});
  engine.StepFrames(3);
  for (const Hooks* h : {&late, &off}) {
    EXPECT_EQ(h->enters, 0);
    EXPECT_EQ(h->exits, 1);
  }
  EXPECT_EQ(hidden.exits, 1);
  EXPECT_EQ(first.enters, 1);
}

TEST_F(ContactRulesTest, RoomVolumeCountsOccupantsByEnterAndExit) {
  GameObject& room = Zone("Room", {0, 0, 0}, {10, 2, 10});
  auto& hooks = room.AddComponent<Hooks>();
  std::vector<GameObject*> units;
  for (int i = 0; i < 6; ++i) units.push_back(&Unit("U" + std::to_string(i), {-3.0f + i, 0, 0}));
  engine.StepFrames(3);
  EXPECT_EQ(hooks.enters - hooks.exits, 6);
  units[0]->SetActive(false);                         // pooled
  units[1]->GetComponent<Collider>()->SetEnabled(false);
  engine.Destroy(units[2]);                           // died
  units[3]->transform.SetPosition({30, 0, 0});        // walked out
  engine.StepFrames(3);
  EXPECT_EQ(hooks.enters - hooks.exits, 2);
  units[0]->SetActive(true);
  engine.StepFrames(3);
  EXPECT_EQ(hooks.enters - hooks.exits, 3);
}

TEST_F(ContactRulesTest, AVolumeHoldsWhatLiesInsideItsSidesAndNothingJustOutside) {
  // Units a tenth of a unit inside and outside each side of a volume, unturned
  // and turned: those inside enter, those outside (their boxes in reach of
  // the volume's) never do.
  for (float yaw : {0.0f, 30.0f}) {
    SCOPED_TRACE(yaw);
    const Quat turn = Quat::AngleAxis(yaw, Vec3::Up());
    const Vec3 center{5, 0, 5};
    GameObject& volume = Zone("Volume", center, {4, 2, 4});
    volume.transform.SetRotation(turn);
    auto& hooks = volume.AddComponent<Hooks>();
    std::vector<GameObject*> units;
    for (float reach : {1.4f, 2.6f}) {  // edges 0.1 inside, 0.1 outside
      const char* where = reach < 2 ? "In" : "Out";
      for (Vec3 side : {Vec3(1, 0, 0), Vec3(-1, 0, 0), Vec3(0, 0, 1), Vec3(0, 0, -1)}) {
        units.push_back(&Unit(where, center + turn * (side * reach)));
      }
    }
    engine.StepFrames(3);
    std::vector<std::string> expected(4, "In");
    EXPECT_EQ(hooks.from, expected);
    EXPECT_EQ(hooks.exits, 0);
    engine.Destroy(&volume);
    for (GameObject* u : units) engine.Destroy(u);
    engine.StepFrames(1);
  }
}

TEST_F(ContactRulesTest, AChildColliderRidesItsParentsBodyAndNeverTouchesIt) {
  GameObject& enemy = Unit("Enemy", {0, 0, 0});
  GameObject& hitbox = engine.CreateObject("Hitbox", &enemy);
  hitbox.transform.SetLocalPosition({0, 1, 1.5f});
  auto& box = hitbox.AddComponent<Collider>();
  box.SetBox({1, 1, 1});
  box.SetTrigger(true);
  auto& hitboxHooks = hitbox.AddComponent<Hooks>();
  GameObject& dummy = Zone("Dummy", {6, 0, 1.5f}, {1, 2, 1});
  auto& dummyHooks = dummy.AddComponent<Hooks>();

  EXPECT_EQ(box.attachedRigidbody(), enemy.GetComponent<RigidBody>());
  engine.StepFrames(3);
  EXPECT_EQ(world.pairCount(), 0);  // the enemy and its own hitbox
  EXPECT_EQ(hitboxHooks.enters, 0);

  // The enemy walks past the dummy: its hitbox, beside it, meets the dummy
  // when it comes level with it.
  enemy.GetComponent<RigidBody>()->SetVelocity({10, 0, 0});
  for (int i = 0; i < 60 && dummyHooks.enters == 0; ++i) engine.Step(1.0f / 60.0f);
  EXPECT_EQ(dummyHooks.enters, 1);
  EXPECT_EQ(dummyHooks.from, std::vector<std::string>{"Hitbox"});
  EXPECT_NEAR(enemy.transform.position().x, 5.0f, 0.3f);
  enemy.GetComponent<RigidBody>()->SetVelocity({});

  // Code moves the hitbox within the enemy (behind it): it leaves the dummy.
  hitbox.transform.SetLocalPosition({0, 1, -3});
  engine.StepFrames(3);
  EXPECT_EQ(dummyHooks.exits, 1);
  // Switched off alone, then on again: rides the same body.
  hitbox.SetActive(false);
  hitbox.transform.SetLocalPosition({0, 1, 1.5f});
  hitbox.SetActive(true);
  engine.StepFrames(3);
  EXPECT_EQ(dummyHooks.enters, 2);
  EXPECT_EQ(box.attachedRigidbody(), enemy.GetComponent<RigidBody>());
}

TEST_F(ContactRulesTest, APooledShotSwitchedOffAndOnElsewhereMeetsOnlyWhereItIs) {
  GameObject& left = Zone("Left", {-10, 0, 0}, {4, 2, 4});
  GameObject& right = Zone("Right", {10, 0, 0}, {4, 2, 4});
  auto& l = left.AddComponent<EnterOnly>();
  auto& r = right.AddComponent<Hooks>();
  GameObject& shot = Unit("Shot", {-10, 0, 0}, true);
  shot.GetComponent<Collider>()->SetTrigger(true);
  for (int round = 0; round < 3; ++round) {
    engine.StepFrames(2);
    shot.SetActive(false);
    shot.transform.SetPosition({round % 2 ? -10.0f : 10.0f, 0, 0});
    shot.SetActive(true);
  }
  engine.StepFrames(2);
  // Left, right, left, right: two visits each, every one ended but the last.
  EXPECT_EQ(l.enters, 2);
  EXPECT_EQ(r.enters, 2);
  EXPECT_EQ(r.exits, 1);
  EXPECT_EQ(world.bodyCount(), 1);
}

TEST_F(ContactRulesTest, StaysFollowPhysicsStepsNotFrames) {
  // The default step of 0.02 s: at 60 frames a second some frames have no
  // step; at 10 a second each has five.
  struct Case {
    float frame;
    int frames;
  };
  for (const Case c : {Case{1.0f / 60.0f, 60}, Case{0.1f, 10}}) {
    SCOPED_TRACE(c.frame);
    GameObject& room = Zone("Room", {0, 0, 0}, {10, 2, 10});
    auto& hooks = room.AddComponent<Hooks>();
    GameObject& visitor = Unit("Visitor", {0, 0, 0});
    const int64_t steps0 = engine.time().physicsStepCount;
    engine.StepFrames(c.frames, c.frame);
    const int64_t steps = engine.time().physicsStepCount - steps0;
    EXPECT_NEAR(static_cast<double>(steps), 50, 1);
    EXPECT_EQ(hooks.enters, 1);
    EXPECT_EQ(hooks.stays, steps);
    engine.Destroy(&room);
    engine.Destroy(&visitor);
    engine.StepFrames(1);
  }
}

TEST_F(ContactRulesTest, AgentsWalkTheSameWayWhateverTheFrameLength) {
  NavigationWorld nav(engine);
  nav.AddFloorRect(0, 0, 40, 10);
  ASSERT_TRUE(nav.Build());
  for (float frame : {1.0f / 60.0f, 0.1f}) {
    SCOPED_TRACE(frame);
    GameObject& o = Unit("Walker", {2, 0, 5});
    auto& agent = o.AddComponent<NavAgent>();
    agent.speed = 4;
    ASSERT_TRUE(agent.SetDestination({30, 0, 5}));
    engine.StepFrames(static_cast<int>(std::lround(3.0f / frame)), frame);  // 3 s
    EXPECT_NEAR(o.transform.position().x, 14.0f, 0.6f);
    engine.StepFrames(static_cast<int>(std::lround(5.0f / frame)), frame);
    EXPECT_NEAR(o.transform.position().x, 30.0f, 0.01f);
    EXPECT_EQ(agent.velocity(), Vec3());
    engine.Destroy(&o);
    engine.StepFrames(1);
  }
}

TEST_F(ContactRulesTest, BodiesAddedOrTakenAwayUnderACollidersFeetKeepItsPairs) {
  GameObject& room = Zone("Room", {0, 0, 0}, {10, 2, 10});
  auto& hooks = room.AddComponent<Hooks>();
  // A collider first, its body later: it moves onto the body, still inside.
  GameObject& u = engine.CreateObject("Unit");
  u.AddComponent<Collider>().SetSphere(0.5f);
  engine.StepFrames(2);
  EXPECT_EQ(hooks.enters, 0);  // two colliders without a body never touch
  auto& rb = u.AddComponent<RigidBody>();
  engine.StepFrames(2);
  EXPECT_EQ(hooks.enters, 1);
  EXPECT_EQ(u.GetComponent<Collider>()->attachedRigidbody(), &rb);
  // The body component switched off alone: the collider is static again and
  // the pair ends as two static colliders do not touch.
  rb.SetEnabled(false);
  engine.StepFrames(2);
  EXPECT_EQ(hooks.exits, 1);
  EXPECT_EQ(u.GetComponent<Collider>()->attachedRigidbody(), nullptr);  // rides nothing now
  rb.SetEnabled(true);
  engine.StepFrames(2);
  EXPECT_EQ(hooks.enters, 2);
  EXPECT_EQ(world.bodyCount(), 1);
}

// Writes the exits it hears; hearing that `trigger` left, it switches
// `victim` off from inside the hook.
struct ExitLog : Component {
  std::vector<std::string>* log = nullptr;
  std::string trigger;
  GameObject* victim = nullptr;
  void OnTriggerExit(Collider& other) override {
    log->push_back(gameObject().name() + " " + other.name());
    if (victim && other.name() == trigger) victim->SetActive(false);
  }
};

TEST_F(ContactRulesTest, ACollidersExitsGoInPairOrderWithExitsItsHooksCauseInBetween) {
  std::vector<std::string> log;
  auto logged = [&](GameObject& o) -> ExitLog& {
    auto& l = o.AddComponent<ExitLog>();
    l.log = &log;
    return l;
  };
  GameObject& z1 = Zone("Z1", {0, 0, 0}, {10, 2, 10});
  GameObject& z2 = Zone("Z2", {0, 0, 0}, {10, 2, 10});
  GameObject& z3 = Zone("Z3", {-3, 0, 0}, {2, 2, 2});
  GameObject& z4 = Zone("Z4", {30, 0, 0}, {4, 2, 4});
  GameObject& b = Unit("B", {-3, 0, 0});
  GameObject& c = Unit("C", {3, 0, 0});
  Unit("D", {30, 0, 0});  // a pair of others beside theirs
  GameObject& z5 = Zone("Z5", {-3, 0, 0}, {2, 2, 2});  // made after B
  ExitLog& first = logged(z1);
  first.trigger = "B";
  first.victim = &c;
  logged(z2);
  logged(z3);
  logged(z4);
  logged(z5);
  logged(b);
  engine.StepFrames(2);
  ASSERT_EQ(world.pairCount(), 7);
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    log.clear();
    b.SetActive(false);
    const std::vector<std::string> expected = {"Z1 B", "Z1 C", "Z2 C", "Z2 B", "Z3 B", "Z5 B"};
    EXPECT_EQ(log, expected);
    engine.StepFrames(2);
    EXPECT_EQ(world.pairCount(), 1);
    b.SetActive(true);
    c.SetActive(true);
    engine.StepFrames(2);
    EXPECT_EQ(world.pairCount(), 7);
  }
  // Z3 leaving, the older side of its one pair (made again since B came
  // back, elsewhere in the list now that C is gone), ends that pair alone.
  c.SetActive(false);
  engine.StepFrames(2);
  ASSERT_EQ(world.pairCount(), 5);
  log.clear();
  z3.SetActive(false);
  EXPECT_EQ(log, std::vector<std::string>{"B Z3"});
  engine.StepFrames(2);
  EXPECT_EQ(world.pairCount(), 4);
  EXPECT_EQ(log, std::vector<std::string>{"B Z3"});
}

TEST_F(ContactRulesTest, ObjectsDestroyedWhileSwitchedOffLeaveNothingBehind) {
  GameObject& room = Zone("Room", {0, 0, 0}, {10, 2, 10});
  auto& hooks = room.AddComponent<Hooks>();
  for (bool bodyFirst : {true, false}) {
    GameObject& o = engine.CreateObject("Pooled");
    GameObject& child = engine.CreateObject("Hitbox", &o);
    if (bodyFirst) o.AddComponent<RigidBody>();
    o.AddComponent<Collider>().SetSphere(0.5f);
    child.AddComponent<Collider>().SetTrigger(true);
    if (!bodyFirst) o.AddComponent<RigidBody>();
    engine.StepFrames(2);
    o.SetActive(false);
    engine.StepFrames(2);
    engine.Destroy(&o);
    engine.StepFrames(2);
  }
  EXPECT_EQ(hooks.enters, 4);  // each object's collider and its hitbox
  EXPECT_EQ(hooks.exits, 4);
  EXPECT_EQ(world.bodyCount(), 0);
  EXPECT_EQ(world.colliderCount(), 1);
  EXPECT_EQ(world.pairCount(), 0);
}

TEST_F(ContactRulesTest, StaticCollidersFollowTheirObjectAndItsAncestorsWhenMoved) {
  GameObject& place = engine.CreateObject("Place");
  GameObject& room = Zone("Room", {0, 0, 0}, {4, 2, 4});
  room.transform.SetParent(&place.transform);
  auto& hooks = room.AddComponent<Hooks>();
  GameObject& visitor = Unit("Visitor", {20, 0, 0});
  engine.StepFrames(3);
  EXPECT_EQ(hooks.enters, 0);
  place.transform.SetPosition({20, 0, 0});  // the place moves, the room with it
  engine.StepFrames(3);
  EXPECT_EQ(hooks.enters, 1);
  room.transform.SetLocalPosition({-20, 0, 0});  // back to the origin alone
  engine.StepFrames(3);
  EXPECT_EQ(hooks.exits, 1);
  room.transform.SetLocalRotation(Quat::Euler({0, 45, 0}));
  visitor.transform.SetPosition({0, 0, 2.6f});  // inside the turned square's corner only
  engine.StepFrames(3);
  EXPECT_EQ(hooks.enters, 2);
  room.SetLayer(5);
  world.layers().Set(5, 0, false);
  engine.StepFrames(3);
  EXPECT_EQ(hooks.exits, 2);
}

// A layer whose row of the matrix is empty takes its colliders out of the
// pair finding: their pairs end, queries miss them, their bodies move on; a
// layer or matrix change, also while switched off, brings them back.
TEST_F(ContactRulesTest, AColliderOnALayerThatTouchesNothingTakesNoPartUntilItsLayerTouchesAgain) {
  constexpr int kNowhere = 7;
  world.layers().TouchOnly(kNowhere, 0);
  GameObject& body = Unit("Body", {0, 0, 0});
  Collider& shape = *body.GetComponent<Collider>();
  GameObject& volume = Unit("Volume", {0.4f, 0, 0}, true);
  volume.GetComponent<Collider>()->SetTrigger(true);
  auto& hooks = volume.AddComponent<Hooks>();
  engine.StepFrames(2);
  ASSERT_EQ(hooks.enters, 1);

  body.SetLayer(kNowhere);
  body.GetComponent<RigidBody>()->SetVelocity({0.5f, 0, 0});
  engine.StepFrames(3);
  EXPECT_EQ(hooks.exits, 1);
  EXPECT_EQ(world.pairCount(), 0);
  EXPECT_FALSE(shape.inWorld());
  EXPECT_GT(body.transform.position().x, 0.0f) << "its body moves on";
  const std::vector<Collider*> found = world.OverlapCircle(body.transform.position(), 1);
  EXPECT_EQ(std::count(found.begin(), found.end(), &shape), 0);
  body.GetComponent<RigidBody>()->SetVelocity({});

  body.SetLayer(0);
  engine.StepFrames(2);
  EXPECT_EQ(hooks.enters, 2);
  EXPECT_TRUE(shape.inWorld());

  // The matrix lets its layer touch the volume's again.
  body.SetLayer(kNowhere);
  engine.StepFrames(2);
  EXPECT_EQ(hooks.exits, 2);
  world.layers().Set(kNowhere, 0, true);
  engine.StepFrames(2);
  EXPECT_EQ(hooks.enters, 3);
  world.layers().Set(kNowhere, 0, false);
  engine.StepFrames(2);
  EXPECT_EQ(hooks.exits, 3);

  // Its layer changed back while it was switched off (a pooled object).
  body.SetActive(false);
  engine.StepFrames(1);
  body.SetLayer(0);
  body.SetActive(true);
  engine.StepFrames(2);
  EXPECT_EQ(hooks.enters, 4);
  EXPECT_TRUE(shape.inWorld());
}

TEST(ContactRulesWorld, AWorldGoneBeforeItsSwitchedOffObjectsLeavesThemSafe) {
  // Also one whose layer touches nothing, so that it has no shape in Box2D.
  for (const bool shapeless : {false, true}) {
    Engine engine;
    GameObject* o = nullptr;
    {
      PhysicsWorld world(engine);
      if (shapeless)
        world.layers().TouchOnly(5, 0);
      o = &engine.CreateObject("Pooled");
      o->SetLayer(shapeless ? 5 : 0);
      o->AddComponent<RigidBody>();
      o->AddComponent<Collider>();
      engine.StepFrames(2);
      o->SetActive(false);
    }
    engine.Destroy(o);
    engine.StepFrames(1);
  }
  SUCCEED();
}

}  // namespace
}  // namespace engine
