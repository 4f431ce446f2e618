#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "platform/runtime/engine.h"
#include "platform/runtime/log.h"
#include "platform/world/camera.h"
#include "platform/world/collider.h"
#include "platform/world/collision.h"
#include "platform/world/physics_world.h"
#include "platform/world/rigid_body.h"
#include "platform/world/screen.h"

namespace engine {
namespace {

// Writes down every contact hook its object receives.
struct Recorder : Component {
  struct Entry {
    std::string hook;
    std::string other;
    int64_t step;
  };
  std::vector<Entry> log;
  Collision lastCollision;

  void Note(const char* hook, const Collider& other) {
    log.push_back({hook, other.name(), Engine::Current().time().physicsStepCount});
  }
  void OnCollisionEnter(const Collision& c) override {
    lastCollision = c;
    Note("CollisionEnter", *c.collider);
  }
  void OnCollisionStay(const Collision& c) override { Note("CollisionStay", *c.collider); }
  void OnCollisionExit(const Collision& c) override { Note("CollisionExit", *c.collider); }
  void OnTriggerEnter(Collider& other) override { Note("TriggerEnter", other); }
  void OnTriggerStay(Collider& other) override { Note("TriggerStay", other); }
  void OnTriggerExit(Collider& other) override { Note("TriggerExit", other); }

  int Count(const std::string& hook) const {
    int n = 0;
    for (const Entry& e : log) n += e.hook == hook;
    return n;
  }
  std::vector<int64_t> Steps(const std::string& hook) const {
    std::vector<int64_t> out;
    for (const Entry& e : log) {
      if (e.hook == hook) out.push_back(e.step);
    }
    return out;
  }
};

class PhysicsTest : public ::testing::Test {
 protected:
  PhysicsTest() { engine.time().fixedDelta = 1.0f / 60.0f; }  // one step per frame

  GameObject& Body(const std::string& name, Vec3 at, float radius, Vec3 velocity = {}) {
    GameObject& o = engine.CreateObject(name);
    o.transform.SetPosition(at);
    o.AddComponent<Collider>().SetSphere(radius);
    o.AddComponent<RigidBody>().SetVelocity(velocity);
    return o;
  }
  GameObject& Static(const std::string& name, Vec3 at, Vec3 size, bool trigger) {
    GameObject& o = engine.CreateObject(name);
    o.transform.SetPosition(at);
    auto& c = o.AddComponent<Collider>();
    c.SetBox(size);
    c.SetTrigger(trigger);
    return o;
  }
  void Frames(int n) { engine.StepFrames(n, 1.0f / 60.0f); }

  Engine engine;
  PhysicsWorld world{engine};
};

TEST_F(PhysicsTest, BulletHittingAMonsterGetsOneCollisionEnterOnBothSides) {
  GameObject& monster = engine.CreateObject("Monster");
  monster.SetTag("Monster");
  monster.transform.SetPosition({0, 0, 5});
  monster.AddComponent<Collider>().SetCapsule(0.5f, 2.0f);
  auto& monsterHooks = monster.AddComponent<Recorder>();
  auto& monsterBody = monster.AddComponent<RigidBody>();
  monsterBody.SetKinematic(true);

  GameObject& bullet = Body("Potato", {0, 1, 0}, 0.2f, {0, 0, 30});
  auto& bulletHooks = bullet.AddComponent<Recorder>();
  Frames(30);

  EXPECT_EQ(bulletHooks.Count("CollisionEnter"), 1);
  EXPECT_EQ(monsterHooks.Count("CollisionEnter"), 1);
  EXPECT_TRUE(bulletHooks.lastCollision.CompareTag("Monster"));
  EXPECT_EQ(bulletHooks.lastCollision.gameObject, &monster);
  EXPECT_EQ(bulletHooks.lastCollision.rigidbody, &monsterBody);
  // The normal points from the other side towards the receiver.
  EXPECT_LT(bulletHooks.lastCollision.normal.z, -0.9f);
  EXPECT_GT(monsterHooks.lastCollision.normal.z, 0.9f);
  EXPECT_NEAR(bulletHooks.lastCollision.point.z, 4.5f, 0.2f);
  EXPECT_EQ(bullet.transform.position().y, 1.0f);  // height is kept
}

TEST_F(PhysicsTest, TriggerPassedThroughGetsEnterAStayPerStepAndExit) {
  GameObject& room = Static("Room", {0, 0, 5}, {4, 2, 2}, true);
  auto& roomHooks = room.AddComponent<Recorder>();
  GameObject& hero = Body("Hero", {0, 0, 0}, 0.5f, {0, 0, 6});
  auto& heroHooks = hero.AddComponent<Recorder>();
  Frames(120);

  ASSERT_EQ(roomHooks.Count("TriggerEnter"), 1);
  ASSERT_EQ(roomHooks.Count("TriggerExit"), 1);
  const int64_t enter = roomHooks.Steps("TriggerEnter")[0];
  const int64_t exit = roomHooks.Steps("TriggerExit")[0];
  std::vector<int64_t> expected;
  for (int64_t s = enter; s < exit; ++s) expected.push_back(s);
  EXPECT_EQ(roomHooks.Steps("TriggerStay"), expected);
  // About (2 + 1) units at 6 units/s: 30 steps inside.
  EXPECT_NEAR(static_cast<double>(exit - enter), 30.0, 2.0);
  EXPECT_EQ(heroHooks.Count("TriggerEnter"), 1);
  EXPECT_EQ(heroHooks.Count("TriggerExit"), 1);
  EXPECT_EQ(heroHooks.log.front().other, "Room");
  EXPECT_EQ(roomHooks.Count("CollisionEnter"), 0);
}

// A turned volume holds a body wholly inside it at every step, and not one
// that stands within its bounding box but off its sides.
TEST_F(PhysicsTest, TurnedTriggerHoldsWhatIsInsideItAndNotWhatIsOnlyInItsBounds) {
  GameObject& room = Static("Room", {0, 0, 0}, {6, 2, 6}, true);
  room.transform.SetRotation(Quat::Euler(0, 45, 0));
  auto& roomHooks = room.AddComponent<Recorder>();
  Body("Inside", {0.5f, 0, -0.5f}, 0.5f);
  Body("Corner", {3.6f, 0, 3.6f}, 0.3f);  // within the bounds (4.24 each way), 1.8 off a side
  Body("Edge", {4.2f, 0, 0}, 0.5f);       // across the corner at +x
  Frames(10);

  int inside = 0, corner = 0, edge = 0;
  for (const Recorder::Entry& e : roomHooks.log) {
    if (e.hook != "TriggerStay") continue;
    inside += e.other == "Inside";
    corner += e.other == "Corner";
    edge += e.other == "Edge";
  }
  EXPECT_GE(inside, 9);
  EXPECT_EQ(corner, 0);
  EXPECT_GE(edge, 9);
}

// A room and the alcove beside it are one volume: a body walking from the
// room into the alcove and on out of it comes in once and leaves once, and
// is held at every step in between, on the seam too.
TEST_F(PhysicsTest, TriggerOfSeveralBoxesIsOneVolume) {
  GameObject& room = engine.CreateObject("Room");
  room.transform.SetPosition({0, 0, 5});
  auto& volume = room.AddComponent<Collider>();
  // The room 4 x 4 around its object, the alcove 2 deep east of it.
  volume.SetBoxes({{{4, 2, 4}, {}}, {{2, 2, 2}, {3, 0, 0}}});
  volume.SetTrigger(true);
  EXPECT_EQ(volume.moreBoxes().size(), 1u);
  auto& roomHooks = room.AddComponent<Recorder>();
  Body("Hero", {-4, 0, 5}, 0.4f, {6, 0, 0});
  Body("Beside", {3, 0, 6.8f}, 0.4f);  // north of the alcove, within the bounds of both boxes only
  Frames(120);

  ASSERT_EQ(roomHooks.Count("TriggerEnter"), 1);
  ASSERT_EQ(roomHooks.Count("TriggerExit"), 1);
  const int64_t enter = roomHooks.Steps("TriggerEnter")[0];
  const int64_t exit = roomHooks.Steps("TriggerExit")[0];
  EXPECT_EQ(static_cast<int64_t>(roomHooks.Steps("TriggerStay").size()), exit - enter);
  // From x = -2.4 to 4.4, 6.8 units at 6 units/s: the alcove's 2 units too.
  EXPECT_NEAR(static_cast<double>(exit - enter), 68.0, 2.0);
  for (const Recorder::Entry& e : roomHooks.log) EXPECT_EQ(e.other, "Hero");
  // SetBox makes it one box again.
  volume.SetBox({4, 2, 4});
  EXPECT_TRUE(volume.moreBoxes().empty());
}

TEST_F(PhysicsTest, KinematicBodiesMeetTriggersButNotStaticSolids) {
  GameObject& room = Static("Room", {0, 0, 5}, {4, 2, 2}, true);
  auto& roomHooks = room.AddComponent<Recorder>();
  GameObject& wall = Static("Wall", {0, 0, 12}, {4, 2, 1}, false);
  auto& wallHooks = wall.AddComponent<Recorder>();
  GameObject& walker = Body("Walker", {0, 0, 0}, 0.5f, {0, 0, 6});
  walker.GetComponent<RigidBody>()->SetKinematic(true);
  auto& walkerHooks = walker.AddComponent<Recorder>();
  Frames(150);
  EXPECT_EQ(roomHooks.Count("TriggerEnter"), 1);
  EXPECT_EQ(roomHooks.Count("TriggerExit"), 1);
  EXPECT_NEAR(roomHooks.Count("TriggerStay"), 30, 2);
  EXPECT_EQ(walkerHooks.Count("TriggerEnter"), 1);
  EXPECT_EQ(wallHooks.log.size(), 0u);        // kinematic against static: no contact
  EXPECT_GT(walker.transform.position().z, 13.0f);  // and nothing stops it

  // A kinematic trigger meets a kinematic body too, layers permitting.
  GameObject& blade = Body("Blade", {30, 0, 0}, 1.0f);
  blade.GetComponent<RigidBody>()->SetKinematic(true);
  blade.GetComponent<Collider>()->SetTrigger(true);
  auto& bladeHooks = blade.AddComponent<Recorder>();
  walker.transform.SetPosition({30, 0, 0});
  walker.GetComponent<RigidBody>()->SetVelocity({});
  Frames(2);
  EXPECT_EQ(bladeHooks.Count("TriggerEnter"), 1);
  walker.SetLayer(4);
  blade.SetLayer(5);
  world.layers().Set(4, 5, false);
  Frames(1);
  EXPECT_EQ(bladeHooks.Count("TriggerExit"), 1);
}

TEST_F(PhysicsTest, HooksReachEveryActiveEnabledComponentOfTheObject) {
  GameObject& room = Static("Room", {0, 0, 0}, {4, 2, 4}, true);
  auto& first = room.AddComponent<Recorder>();
  auto& off = room.AddComponent<Recorder>();
  off.SetEnabled(false);
  auto& last = room.AddComponent<Recorder>();
  Body("Hero", {0, 0, 0}, 0.5f);
  Frames(1);
  EXPECT_EQ(first.Count("TriggerEnter"), 1);
  EXPECT_EQ(last.Count("TriggerEnter"), 1);
  EXPECT_EQ(off.log.size(), 0u);
}

TEST(LayerMatrixTest, ALayerSetToTouchOnlySomeLayersTouchesThoseBothWaysAndNoOther) {
  LayerMatrix matrix;
  matrix.TouchOnly(5, (1u << 3) | (1u << 7));
  for (int other = 0; other < LayerMatrix::kLayers; ++other) {
    const bool touched = other == 3 || other == 7;
    EXPECT_EQ(matrix.Touches(5, other), touched) << other;
    EXPECT_EQ(matrix.Touches(other, 5), touched) << other;
  }
  EXPECT_TRUE(matrix.Touches(3, 7));  // the other rows keep what they had
  EXPECT_TRUE(matrix.TouchesAny(5));
  matrix.TouchOnly(5, 0);
  EXPECT_FALSE(matrix.TouchesAny(5));
  EXPECT_FALSE(matrix.Touches(3, 5));
}

TEST_F(PhysicsTest, LayerMatrixLetsTheDashingHeroPassThroughEnemies) {
  ASSERT_TRUE(world.layers().Load("# dash\n10 8\n10 9   # attacks\n"));
  EXPECT_FALSE(world.layers().Touches(8, 10));
  EXPECT_TRUE(world.layers().Touches(3, 8));

  GameObject& enemy = Body("Enemy", {0, 0, 3}, 0.5f);
  enemy.SetLayer(8);
  enemy.GetComponent<RigidBody>()->SetKinematic(true);
  auto& enemyHooks = enemy.AddComponent<Recorder>();
  GameObject& hero = Body("Hero", {0, 0, 0}, 0.5f, {0, 0, 10});
  hero.SetLayer(10);
  Frames(60);
  EXPECT_EQ(enemyHooks.log.size(), 0u);
  EXPECT_GT(hero.transform.position().z, 5.0f);  // went through

  // Back on layer 3 the same run is blocked and reported.
  hero.SetLayer(3);
  hero.transform.SetPosition({0, 0, 0});
  hero.GetComponent<RigidBody>()->SetVelocity({0, 0, 10});
  Frames(60);
  EXPECT_EQ(enemyHooks.Count("CollisionEnter"), 1);
  EXPECT_LT(hero.transform.position().z, 2.1f);
}

TEST_F(PhysicsTest, SwitchingLayersMidOverlapEndsThePairWithExit) {
  GameObject& enemyAttack = Static("Slash", {0, 0, 0}, {2, 2, 2}, true);
  enemyAttack.SetLayer(9);
  auto& hooks = enemyAttack.AddComponent<Recorder>();
  GameObject& hero = Body("Hero", {0, 0, 0}, 0.5f);
  hero.SetLayer(3);
  world.layers().Set(10, 9, false);
  Frames(2);
  hero.SetLayer(10);
  Frames(2);
  EXPECT_EQ(hooks.Count("TriggerEnter"), 1);
  EXPECT_EQ(hooks.Count("TriggerExit"), 1);
}

TEST_F(PhysicsTest, ColliderSwitchedOffOrDestroyedMidOverlapSendsTheOtherSideItsExit) {
  struct Case {
    const char* what;
    void (*end)(Engine&, GameObject&);
  };
  const Case cases[] = {
      {"collider disabled", [](Engine&, GameObject& o) { o.GetComponent<Collider>()->SetEnabled(false); }},
      {"object switched off", [](Engine&, GameObject& o) { o.SetActive(false); }},
      {"object destroyed", [](Engine& e, GameObject& o) { e.Destroy(&o); }},
      {"parent destroyed", [](Engine& e, GameObject& o) {
         GameObject& holder = e.CreateObject("Holder");
         o.transform.SetParent(&holder.transform);
         e.Destroy(&holder);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    GameObject& zone = Static("Zone", {20, 0, 0}, {4, 2, 4}, true);
    auto& zoneHooks = zone.AddComponent<Recorder>();
    GameObject& visitor = Body("Visitor", {20, 0, 0}, 0.5f);
    auto& visitorHooks = visitor.AddComponent<Recorder>();
    Frames(3);
    ASSERT_EQ(zoneHooks.Count("TriggerEnter"), 1);
    zoneHooks.log.clear();
    visitorHooks.log.clear();
    const Ref<GameObject> alive(&visitor);
    c.end(engine, visitor);
    Frames(3);
    // One exit, and no stay while a destroyed object waits for the frame's
    // end; the visitor itself, off by then, hears nothing.
    EXPECT_EQ(zoneHooks.Count("TriggerExit"), 1);
    EXPECT_EQ(zoneHooks.log.size(), 1u);
    if (alive) {
      EXPECT_EQ(visitorHooks.log.size(), 0u);
    }
    EXPECT_EQ(world.pairCount(), 0);
    engine.Destroy(&zone);
    engine.Destroy(alive.get());
    Frames(1);
  }
}

TEST_F(PhysicsTest, ColliderSwitchedOnAgainEntersAgain) {
  GameObject& zone = Static("Zone", {0, 0, 0}, {4, 2, 4}, true);
  auto& hooks = zone.AddComponent<Recorder>();
  GameObject& visitor = Body("Visitor", {0, 0, 0}, 0.5f);
  Frames(2);
  visitor.SetActive(false);
  Frames(2);
  visitor.SetActive(true);
  Frames(2);
  EXPECT_EQ(hooks.Count("TriggerEnter"), 2);
  EXPECT_EQ(hooks.Count("TriggerExit"), 1);
}

// A hook that switches its own object off: the other side still hears of the
// contact (and then of its end), and nothing more reaches the switched-off
// object.
struct SwitchOffOnHit : Component {
  int hits = 0;
  void OnCollisionEnter(const Collision&) override {
    ++hits;
    gameObject().SetActive(false);
  }
};

TEST_F(PhysicsTest, ObjectSwitchedOffByItsOwnHookGetsNoFurtherHooks) {
  GameObject& monster = Body("Monster", {0, 0, 2}, 0.5f);
  monster.GetComponent<RigidBody>()->SetKinematic(true);
  auto& monsterHooks = monster.AddComponent<Recorder>();
  GameObject& bullet = Body("Bullet", {0, 0, 0}, 0.2f, {0, 0, 20});
  auto& bulletHit = bullet.AddComponent<SwitchOffOnHit>();
  auto& bulletHooks = bullet.AddComponent<Recorder>();
  Frames(20);
  EXPECT_EQ(bulletHit.hits, 1);
  EXPECT_EQ(bulletHooks.log.size(), 0u);  // after the switch-off component in the list
  EXPECT_EQ(monsterHooks.Count("CollisionEnter"), 1);
  EXPECT_EQ(monsterHooks.Count("CollisionExit"), 1);
}

// A hook that loads another scene: everything is destroyed under the
// delivery, which must stop at once.
struct LoadOnEnter : Component {
  void OnTriggerEnter(Collider&) override { Engine::Current().LoadSceneNow(2); }
};
struct CountEnters : Component {
  static inline int calls = 0;
  void OnTriggerEnter(Collider&) override { ++calls; }
};

TEST_F(PhysicsTest, DeliveryStopsWhenTheObjectsDieUnderIt) {
  engine.RegisterScene(1, "Room", [&](Engine& e) {
    GameObject& zone = e.CreateObject("Zone");
    zone.AddComponent<Collider>().SetTrigger(true);
    zone.AddComponent<LoadOnEnter>();
    zone.AddComponent<CountEnters>();  // after the load: never called
    GameObject& visitor = e.CreateObject("Visitor");
    visitor.AddComponent<Collider>();
    visitor.AddComponent<RigidBody>();
    visitor.AddComponent<CountEnters>();  // the other side: gone too
  });
  engine.RegisterScene(2, "Empty", [](Engine&) {});
  engine.LoadSceneNow(1);
  CountEnters::calls = 0;
  Frames(3);
  EXPECT_EQ(engine.activeScene(), 2);
  EXPECT_EQ(CountEnters::calls, 0);
  EXPECT_EQ(world.colliderCount(), 0);
  EXPECT_EQ(world.pairCount(), 0);
}

TEST_F(PhysicsTest, BodiesAndCollidersComeAndGoInAnyOrder) {
  GameObject& o = Body("Crate", {0, 0, 0}, 0.5f);
  auto* collider = o.GetComponent<Collider>();
  auto* rb = o.GetComponent<RigidBody>();
  auto& second = o.AddComponent<Collider>();
  second.SetBox({1, 1, 1}, {2, 0, 0});
  EXPECT_EQ(collider->attachedRigidbody(), rb);

  // A collider being destroyed while its body goes away in the same frame.
  engine.Destroy(collider);
  rb->SetEnabled(false);
  EXPECT_EQ(second.attachedRigidbody(), nullptr);
  EXPECT_TRUE(second.inWorld());  // static now
  Frames(1);
  EXPECT_EQ(world.colliderCount(), 1);
  rb->SetEnabled(true);
  EXPECT_EQ(second.attachedRigidbody(), rb);
  engine.Destroy(rb);
  Frames(1);
  EXPECT_EQ(world.bodyCount(), 0);
  EXPECT_TRUE(second.inWorld());
  engine.Destroy(&o);
  Frames(1);
  EXPECT_EQ(world.colliderCount(), 0);
}

TEST_F(PhysicsTest, BodyFollowsCodeMovesAndObjectFollowsPhysics) {
  GameObject& ball = Body("Ball", {0, 2, 0}, 0.5f, {3, 7, 0});
  auto* rb = ball.GetComponent<RigidBody>();
  EXPECT_EQ(rb->velocity(), Vec3(3, 0, 0));
  Frames(60);
  EXPECT_NEAR(ball.transform.position().x, 3.0f, 0.01f);
  EXPECT_EQ(ball.transform.position().y, 2.0f);

  ball.transform.SetPosition({-10, 2, 4});  // teleported by code
  Frames(1);
  EXPECT_NEAR(ball.transform.position().x, -10.0f + 3.0f / 60.0f, 1e-3f);
  EXPECT_NEAR(ball.transform.position().z, 4.0f, 1e-4f);

  // A wall that code moves into the ball's way blocks it: its edge stops at
  // the wall's face (x -8.5), a hundredth of a unit at most beyond it (the
  // overlap Box2D leaves resting shapes); unblocked it would be at -6.95.
  GameObject& wall = Static("Wall", {50, 0, 0}, {1, 3, 10}, false);
  wall.transform.SetPosition({-8, 0, 4});
  Frames(60);
  EXPECT_LT(ball.transform.position().x, -8.99f);
}

// A trigger on a child of a moving body rides it, and when code moves or turns
// the child within the body, or scales the body's object, it is where the
// child now is: a long thin box meets the post only at its new pose.
TEST_F(PhysicsTest, AChildsTriggerMovedWithinItsMovingBodyIsWhereTheChildIs) {
  struct Case {
    const char* what;
    Vec3 post;  // relative to the walker
    void (*move)(Transform& walker, Transform& reach);
  };
  const Case cases[] = {
      {"moved", {0, 0, 4.5f}, [](Transform&, Transform& reach) { reach.SetLocalPosition({0, 0, 3}); }},
      {"turned", {1.5f, 0, 1}, [](Transform&, Transform& reach) { reach.SetLocalEulerAngles({0, 90, 0}); }},
      {"scaled", {0, 0, 4.5f}, [](Transform& walker, Transform&) { walker.SetLocalScale({3, 3, 3}); }},
      // Tipped forward (still facing ahead), the walker holds its reach half
      // a unit ahead instead of one.
      {"tipped", {0, 0, -1.35f}, [](Transform& walker, Transform&) { walker.SetLocalEulerAngles({60, 0, 0}); }},
  };
  float x = 0;
  for (const Case& c : cases) {
    GameObject& walker = Body(std::string("Walker ") + c.what, {x, 0, -20}, 0.3f, {0, 0, 3});
    walker.GetComponent<RigidBody>()->SetFreezeRotation(true);
    GameObject& reach = engine.CreateObject("Reach", &walker);
    reach.transform.SetLocalPosition({0, 0, 1});
    Collider& box = reach.AddComponent<Collider>();
    box.SetBox({0.2f, 1, 4});  // 4 units along z, thin across
    box.SetTrigger(true);
    auto& seen = reach.AddComponent<Recorder>();
    Frames(30);  // rides the body some way first
    const Vec3 at = walker.transform.position();
    GameObject& post = engine.CreateObject(std::string("Post ") + c.what);
    post.transform.SetPosition(at + c.post);
    post.AddComponent<Collider>().SetSphere(0.2f);
    post.AddComponent<RigidBody>().SetKinematic(true);
    walker.GetComponent<RigidBody>()->SetVelocity({});
    Frames(2);
    EXPECT_EQ(seen.Count("TriggerEnter"), 0) << c.what;
    c.move(walker.transform, reach.transform);
    Frames(2);
    EXPECT_EQ(seen.Count("TriggerEnter"), 1) << c.what;
    x += 20;
  }
}

TEST_F(PhysicsTest, FastBodiesKeepTheSpeedTheyWereGiven) {
  // Fast bolts (70 and more units a second) fly as fast as they were sent,
  // kinematic or not, and still stop at a wall.
  for (float speed : {70.0f, 140.0f, 400.0f}) {
    for (bool kinematic : {false, true}) {
      SCOPED_TRACE(std::to_string(speed) + (kinematic ? " kinematic" : " dynamic"));
      GameObject& bolt = Body("Bolt", {0, 0, 0}, 0.3f, {0, 0, speed});
      auto* rb = bolt.GetComponent<RigidBody>();
      rb->SetKinematic(kinematic);
      Frames(30);
      EXPECT_NEAR(bolt.transform.position().z, speed * 0.5f, speed * 1e-3f);
      EXPECT_NEAR(rb->velocity().z, speed, 1e-3f);
      engine.Destroy(&bolt);
      Frames(1);
    }
  }
  GameObject& wall = Static("Wall", {0, 0, 40}, {10, 2, 1}, false);
  GameObject& bolt = Body("Bolt", {0, 0, 0}, 0.3f, {0, 0, 400});
  auto& hooks = bolt.AddComponent<Recorder>();
  Frames(30);
  EXPECT_EQ(hooks.Count("CollisionEnter"), 1);
  EXPECT_LT(bolt.transform.position().z, 40.0f);
  engine.Destroy(&wall);
  engine.Destroy(&bolt);
  Frames(1);

  // A fast bolt passing through a row of enemies enters every one of them,
  // though it moves farther in a step than an enemy is wide.
  for (bool kinematic : {false, true}) {
    SCOPED_TRACE(kinematic ? "kinematic bolt" : "dynamic bolt");
    std::vector<Recorder*> row;
    std::vector<GameObject*> enemies;
    for (int i = 1; i <= 10; ++i) {
      GameObject& enemy = engine.CreateObject("Monster");
      enemy.transform.SetPosition({0, 0, 9.3f * static_cast<float>(i)});
      enemy.AddComponent<Collider>().SetSphere(0.5f);
      row.push_back(&enemy.AddComponent<Recorder>());
      enemies.push_back(&enemy);
    }
    GameObject& thunder = Body("Thunder", {0, 0, 0}, 0.3f, {0, 0, 400});
    thunder.GetComponent<Collider>()->SetTrigger(true);
    thunder.GetComponent<RigidBody>()->SetKinematic(kinematic);
    Frames(20);
    for (Recorder* r : row) {
      EXPECT_EQ(r->Count("TriggerEnter"), 1);
      EXPECT_EQ(r->Count("TriggerExit"), 1);
    }
    engine.Destroy(&thunder);
    for (GameObject* e : enemies) engine.Destroy(e);
    Frames(1);
  }

  // A fast body crossing a row of narrow static triggers (volumes) is seen
  // by every one of them, once, though it crosses several in one step; one
  // whose layer does not touch the body's sees nothing.
  world.layers().Set(4, 5, false);
  std::vector<Recorder*> volumes;
  std::vector<GameObject*> row;
  for (int i = 1; i <= 10; ++i) {
    GameObject& volume = Static("Volume", {0, 0, 9.3f * static_cast<float>(i)}, {4, 2, 1}, true);
    if (i == 4) volume.SetLayer(4);
    volumes.push_back(&volume.AddComponent<Recorder>());
    row.push_back(&volume);
  }
  GameObject& runner = Body("Runner", {0, 0, 0}, 0.3f, {0, 0, 400});
  runner.SetLayer(5);
  auto& runnerHooks = runner.AddComponent<Recorder>();
  Frames(20);
  for (size_t i = 0; i < volumes.size(); ++i) {
    SCOPED_TRACE("volume " + std::to_string(i + 1));
    EXPECT_EQ(volumes[i]->Count("TriggerEnter"), i == 3 ? 0 : 1);
    EXPECT_EQ(volumes[i]->Count("TriggerExit"), i == 3 ? 0 : 1);
  }
  EXPECT_EQ(runnerHooks.Count("TriggerEnter"), 9);
  EXPECT_EQ(runnerHooks.Count("CollisionEnter"), 0);
  for (GameObject* v : row) engine.Destroy(v);
  engine.Destroy(&runner);
  Frames(1);
}

TEST_F(PhysicsTest, TurnsTravelBothWaysUnlessFrozen) {
  GameObject& box = engine.CreateObject("Crate");
  box.AddComponent<Collider>().SetBox({4, 1, 0.5f});
  auto& rb = box.AddComponent<RigidBody>();
  rb.SetFreezeRotation(true);
  box.transform.SetEulerAngles({0, 90, 0});  // the long side now lies along z
  GameObject& probe = Static("Probe", {0, 0, 1.5f}, {0.2f, 1, 0.2f}, true);
  auto& hooks = probe.AddComponent<Recorder>();
  Frames(2);
  EXPECT_EQ(hooks.Count("TriggerEnter"), 1);
  EXPECT_NEAR(box.transform.eulerAngles().y, 90.0f, 0.01f);
}

TEST_F(PhysicsTest, RayFromTheCameraHitsTheFirstColliderOrTheFloor) {
  Screen::SetSize(1080, 1920);
  GameObject& camObject = engine.CreateObject("Camera");
  auto& camera = camObject.AddComponent<Camera>();
  camera.orthographicSize = 20;
  camObject.transform.SetPosition({0, 50, -45});
  camObject.transform.LookAt({0, 0, 0});

  RaycastHit hit;
  ASSERT_TRUE(world.RaycastFromScreen(camera, {540, 960}, hit));
  EXPECT_EQ(hit.collider, nullptr);
  EXPECT_NEAR(hit.point.x, 0, 1e-3f);
  EXPECT_NEAR(hit.point.z, 0, 1e-3f);
  EXPECT_EQ(hit.point.y, 0.0f);

  // An enemy standing on the floor in the way is hit first, on its side.
  GameObject& enemy = engine.CreateObject("Enemy");
  enemy.transform.SetPosition({0, 0, -1});
  enemy.AddComponent<Collider>().SetCapsule(0.5f, 2.0f, 1, {0, 1, 0});
  GameObject& zone = Static("Zone", {0, 0, -3}, {2, 2, 2}, true);  // triggers are skipped
  (void)zone;
  Frames(1);
  ASSERT_TRUE(world.RaycastFromScreen(camera, {540, 960}, hit));
  EXPECT_EQ(hit.collider, enemy.GetComponent<Collider>());
  EXPECT_NEAR(hit.point.z, -1.5f, 0.05f);
  EXPECT_GT(hit.point.y, 0.0f);
  EXPECT_LT(hit.normal.z, -0.9f);

  // Too short a ray reaches nothing.
  EXPECT_FALSE(world.RaycastFromScreen(camera, {540, 960}, hit, 10.0f));
  // A ray straight down onto a box lands on its top.
  Ray down{{0, 10, -1}, {0, -1, 0}};
  ASSERT_TRUE(world.Raycast(down, 100, hit));
  EXPECT_NEAR(hit.point.y, 2.0f, 1e-4f);
  EXPECT_EQ(hit.normal, Vec3::Up());
}

// A ray through a row of boxes stops at the nearest, at its true distance,
// whichever way it runs along the row (the boxes are then met in the other
// order).
TEST_F(PhysicsTest, RayThroughSeveralCollidersStopsAtTheNearestAtItsDistance) {
  for (float x : {2.0f, 5.0f, 8.0f, 11.0f}) Static("Box" + std::to_string(static_cast<int>(x)), {x, 0, 0}, {1, 2, 1}, false);
  struct Case {
    Vec3 from, dir;
    const char* nearest;
    float distance;
  };
  const Case cases[] = {{{0, 0, 0}, {1, 0, 0}, "Box2", 1.5f}, {{13, 0, 0}, {-1, 0, 0}, "Box11", 1.5f},
                        {{6.5f, 0, 0}, {1, 0, 0}, "Box8", 1.0f}, {{6.5f, 0, 0}, {-1, 0, 0}, "Box5", 1.0f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.nearest);
    RaycastHit hit;
    ASSERT_TRUE(world.Raycast({c.from, c.dir}, 20, hit));
    ASSERT_NE(hit.collider, nullptr);
    EXPECT_EQ(hit.collider->name(), c.nearest);
    EXPECT_NEAR(hit.distance, c.distance, 1e-3f);
  }
}

TEST_F(PhysicsTest, OverlapFindsFootprintsInTheCircle) {
  Static("Near", {1, 0, 0}, {1, 1, 1}, false);
  Static("Zone", {0, 0, 1}, {1, 1, 1}, true);
  Static("Far", {5, 0, 0}, {1, 1, 1}, false);
  auto found = world.OverlapCircle({0, 0, 0}, 1.0f);
  std::vector<std::string> names;
  for (Collider* c : found) names.push_back(c->name());
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"Near", "Zone"}));
  EXPECT_EQ(world.OverlapCircle({0, 0, 0}, 1.0f, kAllLayers, false).size(), 1u);
}

TEST_F(PhysicsTest, BadInputIsRefusedAndTheWorldKeepsRunning) {
  log::Capture capture;
  GameObject& ball = Body("Ball", {0, 0, 0}, 0.5f, {1, 0, 0});
  auto* rb = ball.GetComponent<RigidBody>();
  rb->SetVelocity({NAN, 0, 0});
  rb->SetVelocity({INFINITY, 0, 0});
  EXPECT_EQ(rb->velocity(), Vec3(1, 0, 0));

  ball.transform.SetPosition({NAN, 0, 0});
  Frames(1);
  EXPECT_TRUE(ball.transform.position().IsFinite());
  EXPECT_NEAR(ball.transform.position().x, 1.0f / 60.0f, 1e-4f);

  GameObject& flat = engine.CreateObject("Flat");
  flat.transform.SetPosition({0, 0, 30});
  auto& zero = flat.AddComponent<Collider>();
  zero.SetBox({0, 1, 1});
  EXPECT_FALSE(zero.inWorld());
  zero.SetSphere(-1);
  EXPECT_FALSE(zero.inWorld());
  zero.SetSphere(1);
  EXPECT_TRUE(zero.inWorld());

  EXPECT_FALSE(world.layers().Load("10\n3 40\n2 3\n"));
  EXPECT_FALSE(world.layers().Touches(2, 3));

  Frames(10);
  EXPECT_NEAR(ball.transform.position().x, 11.0f / 60.0f, 1e-3f);
  EXPECT_GE(capture.Count(LogLevel::Warning), 7);
}

TEST(PhysicsWorldAccess, CurrentIsTheNewestWorldAndPicksUpEnabledColliders) {
  Engine engine;
  EXPECT_EQ(PhysicsWorld::Current(), nullptr);
  GameObject& early = engine.CreateObject("Early");
  auto& c = early.AddComponent<Collider>();
  EXPECT_FALSE(c.inWorld());
  {
    PhysicsWorld world(engine);
    EXPECT_EQ(PhysicsWorld::Current(), &world);
    EXPECT_TRUE(c.inWorld());
    EXPECT_EQ(world.colliderCount(), 1);
  }
  EXPECT_EQ(PhysicsWorld::Current(), nullptr);
  EXPECT_FALSE(c.inWorld());
  engine.Step(0.1f);  // no world: nothing to do, nothing breaks
}

// A walker carries a trigger in front of it past a standing body, a kinematic
// post, a wall and a room's volume, and past a body on a layer its trigger
// does not touch; the trigger is switched off and on, the walker too, and
// the matrix moves the trigger's layer in and out of the query. Run with the
// trigger's layer touching itself (Box2D's contacts find its pairs) and not
// (it is kept out of the broad phase and found by query), every side hears
// the same hooks at the same steps.
// A room's volume holding most of the bodies compares its box with every
// moving shape instead of querying the broad phase; with the same walkers and
// many more bodies far off it queries. Both hear the same comings and goings
// at the same steps, bodies grazing its sides and corners among them.
TEST(CrowdedVolumeTest, AVolumeFullOfBodiesHearsWhatItsQueryHeard) {
  auto run = [](int farOff) {
    Engine engine;
    engine.time().fixedDelta = 1.0f / 60.0f;
    PhysicsWorld world{engine};
    GameObject& room = engine.CreateObject("Room");
    room.transform.SetPosition({0, 0, 0});
    Collider& volume = room.AddComponent<Collider>();
    volume.SetBox({8, 1, 6});
    volume.SetTrigger(true);
    auto& hooks = room.AddComponent<Recorder>();
    auto walker = [&](const std::string& name, Vec3 at, float radius, Vec3 velocity) {
      GameObject& o = engine.CreateObject(name);
      o.transform.SetPosition(at);
      o.AddComponent<Collider>().SetSphere(radius);
      o.AddComponent<RigidBody>().SetVelocity(velocity);
    };
    for (int i = 0; i < 6; ++i) {
      walker("Across" + std::to_string(i), {-6.0f + 0.1f * i, 0, -2.5f + i}, 0.3f, {3, 0, 0});
      walker("Along" + std::to_string(i), {-3.0f + i, 0, -5.0f - 0.3f * i}, 0.25f, {0, 0, 2.5f});
    }
    walker("Staying", {1, 0, 1}, 0.5f, {});
    walker("Grazing", {-6, 0, 3.34f}, 0.3f, {2, 0, 0});  // passes 0.04 off the far side
    walker("Corner", {-5, 0, -4}, 0.2f, {1.5f, 0, 1.5f});
    for (int i = 0; i < farOff; ++i) walker("Far" + std::to_string(i), {100.0f + 2 * i, 0, 100}, 0.5f, {});
    engine.StepFrames(360, 1.0f / 60.0f);
    std::vector<std::string> log;
    for (const Recorder::Entry& e : hooks.log) log.push_back(e.hook + " " + e.other + " " + std::to_string(e.step));
    return log;
  };
  const std::vector<std::string> crowded = run(0);
  const std::vector<std::string> queried = run(200);
  EXPECT_EQ(crowded, queried);
  auto heard = [&](const std::string& line) {
    return std::any_of(crowded.begin(), crowded.end(), [&](const std::string& l) { return l.rfind(line, 0) == 0; });
  };
  EXPECT_TRUE(heard("TriggerEnter Across5"));
  EXPECT_TRUE(heard("TriggerExit Along"));
  EXPECT_TRUE(heard("TriggerStay Staying"));
  EXPECT_TRUE(heard("TriggerEnter Corner"));
  EXPECT_FALSE(heard("TriggerEnter Grazing"));
  EXPECT_FALSE(heard("TriggerEnter Far"));
}

TEST(QueriedTriggerTest, MovingTriggerFoundByQueryMeetsWhatABox2DTriggerMet) {
  constexpr int kWalker = 8, kStrike = 9;
  struct Run {
    std::vector<std::string> log;
    int queriedAtStart = 0;
    int foundByCircle = 0;
    int hitByRay = 0;
  };
  auto run = [](bool strikeTouchesItself) {
    Run out;
    Engine engine;
    engine.time().fixedDelta = 1.0f / 60.0f;
    PhysicsWorld world{engine};
    world.layers().Set(kStrike, kWalker, false);
    world.layers().Set(kStrike, kStrike, strikeTouchesItself);
    std::vector<Recorder*> hooks;
    auto place = [&](const std::string& name, Vec3 at, int layer) -> GameObject& {
      GameObject& o = engine.CreateObject(name);
      o.transform.SetPosition(at);
      o.SetLayer(layer);
      hooks.push_back(&o.AddComponent<Recorder>());
      return o;
    };
    GameObject& walker = place("Walker", {0, 0, 0}, kWalker);
    walker.AddComponent<Collider>().SetSphere(0.5f);
    RigidBody& legs = walker.AddComponent<RigidBody>();
    legs.SetFreezeRotation(true);
    legs.SetVelocity({0, 0, 3});
    GameObject& strike = engine.CreateObject("Strike", &walker);
    strike.SetLayer(kStrike);
    strike.transform.SetLocalPosition({0, 0, 1});
    Collider& reach = strike.AddComponent<Collider>();
    reach.SetSphere(1.5f);
    reach.SetTrigger(true);
    hooks.push_back(&strike.AddComponent<Recorder>());
    place("Standing", {1.6f, 0, 5}, 0).AddComponent<Collider>().SetSphere(0.4f);
    hooks.back()->gameObject().AddComponent<RigidBody>().SetMass(50);
    GameObject& post = place("Post", {-1.7f, 0, 9}, 0);
    post.AddComponent<Collider>().SetSphere(0.3f);
    post.AddComponent<RigidBody>().SetKinematic(true);
    place("Wall", {1.8f, 0, 13}, 0).AddComponent<Collider>().SetBox({1, 1, 4});
    Collider& room = place("Room", {0, 0, 18}, 0).AddComponent<Collider>();
    room.SetBox({6, 1, 4});
    room.SetTrigger(true);
    place("Friend", {1.5f, 0, 7}, kWalker).AddComponent<Collider>().SetSphere(0.4f);
    hooks.back()->gameObject().AddComponent<RigidBody>();

    engine.StepFrames(1, 1.0f / 60.0f);
    out.queriedAtStart = world.queriedTriggerCount();
    for (int frame = 1; frame < 480; ++frame) {
      if (frame == 100) strike.SetActive(false);  // mid-overlap with Standing
      if (frame == 110) strike.SetActive(true);
      if (frame == 170) walker.SetActive(false);  // the whole walker, parked
      if (frame == 175) walker.SetActive(true);
      if (frame == 200) world.layers().Set(kStrike, kStrike, !strikeTouchesItself);
      if (frame == 230) world.layers().Set(kStrike, kStrike, strikeTouchesItself);
      if (frame == 250) reach.SetTrigger(false);  // solid for a while: no longer a trigger
      if (frame == 255) reach.SetTrigger(true);
      if (frame == 300) legs.SetKinematic(true);
      if (frame == 320) legs.SetKinematic(false);
      if (frame == 330) legs.SetVelocity({0, 0, -3});  // back through the room
      engine.StepFrames(1, 1.0f / 60.0f);
      const Vec3 at = strike.transform.position();
      for (Collider* c : world.OverlapCircle(at, 0.1f)) out.foundByCircle += c == &reach;
      RaycastHit hit;
      if (world.Raycast({at + Vec3{-5, 0, 0}, {1, 0, 0}}, 10, hit, kAllLayers, true) && hit.collider == &reach)
        ++out.hitByRay;
    }
    for (const Recorder* r : hooks) {
      for (const Recorder::Entry& e : r->log) {
        out.log.push_back(r->gameObject().name() + " " + e.hook + " " + e.other + " " + std::to_string(e.step));
      }
    }
    return out;
  };
  const Run box2d = run(true);
  const Run queried = run(false);
  EXPECT_EQ(box2d.queriedAtStart, 0);
  EXPECT_EQ(queried.queriedAtStart, 1);
  EXPECT_EQ(queried.log, box2d.log);
  // Each of them met every side it should, and the walker's friend never.
  for (const char* other : {"Standing", "Post", "Wall", "Room"}) {
    const std::string enter = std::string("Strike TriggerEnter ") + other;
    EXPECT_TRUE(std::any_of(box2d.log.begin(), box2d.log.end(),
                            [&](const std::string& line) { return line.rfind(enter, 0) == 0; }))
        << other;
  }
  for (const std::string& line : box2d.log) EXPECT_EQ(line.find("Friend"), std::string::npos) << line;
  // Ray casts and overlap queries that take triggers find it in both.
  EXPECT_GT(box2d.foundByCircle, 400);
  EXPECT_EQ(queried.foundByCircle, box2d.foundByCircle);
  EXPECT_GT(box2d.hitByRay, 400);
  EXPECT_EQ(queried.hitByRay, box2d.hitByRay);
}

}  // namespace
}  // namespace engine
