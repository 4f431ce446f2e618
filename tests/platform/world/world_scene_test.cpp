// The services together, as the hero uses them: walking on the mesh with a
// body, bouncing back from a wall, tapping the floor through the camera.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/runtime/engine.h"
#include "platform/runtime/log.h"
#include "platform/world/camera.h"
#include "platform/world/collider.h"
#include "platform/world/collision.h"
#include "platform/world/nav_agent.h"
#include "platform/world/rigid_body.h"
#include "platform/world/screen.h"
#include "platform/world/world_services.h"

namespace engine {
namespace {

// Pushed straight back and off the mesh when it walks into a wall.
struct WallBounce : Component {
  int bounces = 0;
  void OnCollisionEnter(const Collision& c) override {
    if (!c.CompareTag("Wall")) return;
    ++bounces;
    // The agent is switched off before the push, so that it doesn't go on steering towards its
    // destination against the new velocity. Both components are used without a null check: the
    // object must carry a NavAgent and a RigidBody.
    GetComponent<NavAgent>()->SetEnabled(false);
    GetComponent<RigidBody>()->SetVelocity(transform().forward() * -10.0f);
  }
};

class WorldSceneTest : public ::testing::Test {
 protected:
  WorldSceneTest() {
    // Physics steps are as long as the 1/60 s frames the tests step by hand, so the two advance
    // together.
    engine.time().fixedDelta = 1.0f / 60.0f;
    world.navigation.AddFloorRect(0, 0, 20, 20);
    world.navigation.Build();
    hero = &engine.CreateObject("Hero");
    hero->SetTag("Player");
    hero->transform.SetPosition({2, 0, 10});
    // Radius 0.5, height 2, along y. The centre is raised by 1, half the height, so the capsule's
    // foot rests at the object's own position on the floor.
    hero->AddComponent<Collider>().SetCapsule(0.5f, 2, 1, {0, 1, 0});
    auto& rb = hero->AddComponent<RigidBody>();
    rb.SetFreezeRotation(true);
    rb.SetDrag(5);
    agent = &hero->AddComponent<NavAgent>();
    agent->speed = 6;
  }
  Engine engine;
  // Built from engine, so it must stay declared after it.
  WorldServices world{engine};
  GameObject* hero = nullptr;
  NavAgent* agent = nullptr;
};

TEST_F(WorldSceneTest, HeroWalkingIntoAWallIsPushedBack) {
  // A pillar standing on the floor, which the mesh knows nothing of.
  GameObject& wall = engine.CreateObject("Pillar");
  wall.SetTag("Wall");
  wall.transform.SetPosition({10, 0, 10});
  wall.AddComponent<Collider>().SetBox({1, 4, 6});
  auto& bounce = hero->AddComponent<WallBounce>();

  ASSERT_TRUE(agent->SetDestination({18, 0, 10}));
  // From x = 2 to the contact near 9 is 7 units, about 70 frames at speed 6. The loop stops at the
  // first bounce so that hitAt is read at the moment of contact, and 120 frames bound it if no
  // contact comes.
  for (int i = 0; i < 120 && bounce.bounces == 0; ++i) engine.Step(1.0f / 60.0f);
  ASSERT_EQ(bounce.bounces, 1);
  const float hitAt = hero->transform.position().x;
  // The pillar is 1 thick around x = 10, so its face is at 9.5. Less the capsule's radius of 0.5,
  // the hero's centre stops at 9.0.
  EXPECT_NEAR(hitAt, 9.0f, 0.3f);  // touching the pillar's face
  EXPECT_GT(hero->transform.forward().x, 0.9f);
  engine.StepFrames(30);
  EXPECT_LT(hero->transform.position().x, hitAt - 1.0f);  // pushed back, slowing down
  EXPECT_FALSE(agent->enabled());
  EXPECT_EQ(bounce.bounces, 1);
}

TEST_F(WorldSceneTest, WalkingAlongTheRoomWallsNeverTouchesThem) {
  // Walls standing just outside the floor's edges.
  const struct {
    // Each wall is 1 thick and centred 0.5 outside the floor, which puts its inner face exactly on
    // the floor's edge: -0.5 + 0.5 = 0.
    Vec3 at, size;
  } walls[] = {{{10, 0, -0.5f}, {22, 4, 1}}, {{10, 0, 20.5f}, {22, 4, 1}}, {{-0.5f, 0, 10}, {1, 4, 22}},
               {{20.5f, 0, 10}, {1, 4, 22}}};
  for (const auto& w : walls) {
    GameObject& o = engine.CreateObject("Wall");
    o.SetTag("Wall");
    o.transform.SetPosition(w.at);
    o.AddComponent<Collider>().SetBox(w.size);
  }
  auto& bounce = hero->AddComponent<WallBounce>();
  // Corner to corner, hugging the walls.
  for (Vec3 corner : {Vec3{0, 0, 0}, Vec3{20, 0, 0}, Vec3{20, 0, 20}, Vec3{0, 0, 20}, Vec3{0, 0, 0}}) {
    ASSERT_TRUE(agent->SetDestination(corner));
    // 300 frames at speed 6 allow 30 units, more than any side of the 20 by 20 floor, so each leg
    // can end before the next corner is set.
    for (int i = 0; i < 300 && agent->remainingDistance() > 0; ++i) engine.Step(1.0f / 60.0f);
  }
  EXPECT_EQ(bounce.bounces, 0);
  // The corner asked for is (0, 0, 0), but the walkable mesh ends 0.6 inside the edge. With a body
  // radius of 0.5 that leaves a gap of 0.1 to the wall, which is why no contact occurs.
  EXPECT_NEAR(hero->transform.position().x, 0.6f, 0.05f);
  EXPECT_NEAR(hero->transform.position().z, 0.6f, 0.05f);
}

TEST_F(WorldSceneTest, TapOnTheFloorSendsTheHeroThere) {
  Screen::SetSize(1080, 1920);
  GameObject& camObject = engine.CreateObject("Main Camera");
  auto& camera = camObject.AddComponent<Camera>();
  camera.orthographicSize = 20;
  camObject.transform.SetPosition({10, 40, -30});
  // Has to follow SetPosition, since the direction to look in depends on where the camera stands.
  camObject.transform.LookAt({10, 0, 10});

  // Where is (15, 0, 12) on the screen? Tap there.
  const Vec3 screen = camera.WorldToScreenPoint({15, 0, 12});
  RaycastHit hit;
  ASSERT_TRUE(world.physics.RaycastFromScreen(camera, {screen.x, screen.y}, hit));
  // The ray reports a hit without a collider: it met the floor, not a body.
  EXPECT_EQ(hit.collider, nullptr);
  NavMeshHit onMesh;
  ASSERT_TRUE(world.navigation.SamplePosition(hit.point, 3, onMesh));
  ASSERT_TRUE(agent->SetDestination(onMesh.position));
  // The way from (2, 10) to (15, 12) is about 13.2 units, some 132 frames at speed 6.
  for (int i = 0; i < 240 && agent->remainingDistance() > agent->stoppingDistance; ++i) engine.Step(1.0f / 60.0f);
  EXPECT_NEAR(hero->transform.position().x, 15.0f, 0.05f);
  EXPECT_NEAR(hero->transform.position().z, 12.0f, 0.05f);
  EXPECT_EQ(hero->transform.position().y, 0.0f);
}

TEST_F(WorldSceneTest, NonFiniteMovesOfAWalkingHeroAreRefused) {
  log::Capture capture;
  ASSERT_TRUE(agent->SetDestination({18, 0, 10}));
  engine.StepFrames(10);
  // The bad position is written in the middle of a walk. It must be refused with a warning, and
  // the walk must then go on to its old destination: 16 units take about 160 frames, well within
  // those that follow.
  hero->transform.SetPosition({NAN, 0, 10});
  engine.StepFrames(10);
  EXPECT_TRUE(hero->transform.position().IsFinite());
  EXPECT_GE(capture.Count(LogLevel::Warning), 1);
  engine.StepFrames(240);
  EXPECT_NEAR(hero->transform.position().x, 18.0f, 0.05f);
}

}  // namespace
}  // namespace engine
