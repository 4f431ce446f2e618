// Places on the tiled mesh: built on request, rebuilt alone, barriers that
// open and close, paths longer than one corridor, and agents walking together.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/runtime/engine.h"
#include "platform/runtime/log.h"
#include "platform/world/nav_agent.h"
#include "platform/world/navigation_world.h"
#include "platform/world/physics_world.h"
#include "platform/world/rigid_body.h"

namespace engine {
namespace {

float Flat(Vec3 a, Vec3 b) { return std::hypot(a.x - b.x, a.z - b.z); }

class NavPlacesTest : public ::testing::Test {
 protected:
  NavAgent& Agent(Vec3 at, float speed = 5) {
    GameObject& o = engine.CreateObject("Walker");
    o.transform.SetPosition(at);
    auto& a = o.AddComponent<NavAgent>();
    a.speed = speed;
    return a;
  }
  // Steps until the agent is within `near` of `to`; false after `frames`.
  bool WalkTo(NavAgent& a, Vec3 to, float near, int frames) {
    for (int i = 0; i < frames; ++i) {
      if (Flat(a.transform().position(), to) <= near) return true;
      engine.Step(1.0f / 60.0f);
    }
    return Flat(a.transform().position(), to) <= near;
  }

  Engine engine;
  NavigationWorld nav{engine};
};

TEST_F(NavPlacesTest, PlacesAreBuiltWhenAskedAndOnlyWhereThereIsFloor) {
  // The town at the origin, built at load; an area far away, built on request.
  engine.RegisterScene(1, "World", [](Engine&) {
    NavigationWorld* n = NavigationWorld::Current();
    n->AddPlace("Town", {{{-10, 0, -10}, {10, 0, -10}, {10, 0, 10}, {-10, 0, 10}}}, {}, true);
    n->AddPlaceFloorRect("Area0", 1000, 0, 1020, 20);
    n->AddPlaceFloorRect("Area0", 1020, 8, 1040, 12);
  });
  engine.LoadSceneNow(1);
  EXPECT_TRUE(nav.IsPlaceBuilt("Town"));
  EXPECT_FALSE(nav.IsPlaceBuilt("Area0"));
  // The town spans four tiles of 24 units around the origin, and no more.
  EXPECT_EQ(nav.tileCount(), 4);
  NavMeshHit hit;
  EXPECT_TRUE(nav.SamplePosition({0, 0, 0}, 1, hit));
  EXPECT_FALSE(nav.SamplePosition({1010, 0, 10}, 1, hit));

  ASSERT_TRUE(nav.BuildPlace("Area0"));
  EXPECT_TRUE(nav.IsPlaceBuilt("Area0"));
  EXPECT_TRUE(nav.SamplePosition({1010, 0, 10}, 1, hit));
  const int tiles = nav.tileCount();
  EXPECT_GT(tiles, 4);
  EXPECT_LE(tiles, 4 + 4);  // x 1000..1040 is tiles 41..43, z 0..20 tile 0

  // Rebuilding one tile leaves the rest, and an agent on it walks on.
  NavAgent& a = Agent({1002, 0, 10});
  ASSERT_TRUE(a.isOnNavMesh());
  ASSERT_TRUE(a.SetDestination({1038, 0, 10}));
  engine.StepFrames(30);
  EXPECT_TRUE(nav.RebuildTileAt({1010, 0, 10}));
  EXPECT_EQ(nav.tileCount(), tiles);
  EXPECT_TRUE(WalkTo(a, {1038, 0, 10}, 0.05f, 600));

  // Another place is not joined to this one: refused.
  EXPECT_FALSE(a.SetDestination({0, 0, 0}));

  log::Capture capture;
  EXPECT_FALSE(nav.BuildPlace("Nowhere"));
  EXPECT_EQ(capture.Count(LogLevel::Warning), 1);
}

// Two rooms joined by two corridors; the near one has a gate.
//   room A x 0..10, room B x 20..30 (z 0..20); corridor N z 14..18 (gated at
//   x 14..16), corridor S z 2..6 (no gate).
class GateTest : public NavPlacesTest {
 protected:
  void SetUp() override {
    nav.AddPlaceFloorRect("Area", 0, 0, 10, 20);
    nav.AddPlaceFloorRect("Area", 20, 0, 30, 20);
    nav.AddPlaceFloorRect("Area", 10, 14, 20, 18);
    if (withSouth) nav.AddPlaceFloorRect("Area", 10, 2, 20, 6);
    gate = nav.AddBarrierRect("Area", 14, 14, 16, 18, true);
    ASSERT_NE(gate, 0);
    ASSERT_TRUE(nav.BuildPlace("Area"));
  }
  bool withSouth = true;
  NavBarrier gate = 0;
};

TEST_F(GateTest, AClosedGateIsWalkedAroundAndAnOpenOneThrough) {
  NavAgent& a = Agent({8, 0, 16});
  ASSERT_TRUE(a.SetDestination({22, 0, 16}));
  // Around by the south corridor: much longer than the straight 14.
  EXPECT_GT(a.remainingDistance(), 20.0f);
  float highestInCorridor = 0;
  for (int i = 0; i < 600 && a.remainingDistance() > 0.01f; ++i) {
    engine.Step(1.0f / 60.0f);
    const Vec3 p = a.transform().position();
    if (p.x > 13 && p.x < 17) highestInCorridor = std::fmax(highestInCorridor, p.z);
  }
  EXPECT_LT(highestInCorridor, 10.0f);
  EXPECT_NEAR(Flat(a.transform().position(), {22, 0, 16}), 0.0f, 0.05f);

  nav.SetBlocked(gate, false);
  EXPECT_FALSE(nav.IsBlocked(gate));
  ASSERT_TRUE(a.SetDestination({8, 0, 16}));
  EXPECT_LT(a.remainingDistance(), 15.0f);
  EXPECT_TRUE(WalkTo(a, {8, 0, 16}, 0.05f, 300));
}

// The point nearest a destination on the gate is the gate's edge while it is
// closed and the point itself once it is open; a tile built anew under it
// holds new polygons. Asked for again, the destination is found anew.
TEST_F(GateTest, ADestinationAskedAgainIsFoundOnTheMeshAsItIsNow) {
  NavAgent& a = Agent({8, 0, 16});
  const Vec3 onGate{15, 0, 16};
  ASSERT_TRUE(a.SetDestination(onGate));
  EXPECT_LE(a.destination().x, 14.01f);
  nav.SetBlocked(gate, false);
  ASSERT_TRUE(a.SetDestination(onGate));
  EXPECT_NEAR(Flat(a.destination(), onGate), 0.0f, 0.01f);
  ASSERT_TRUE(nav.RebuildTileAt(onGate));
  ASSERT_TRUE(a.SetDestination(onGate));
  EXPECT_TRUE(WalkTo(a, onGate, 0.05f, 300));
}

class OnlyGateTest : public GateTest {
 protected:
  OnlyGateTest() { withSouth = false; }
};

TEST_F(OnlyGateTest, BehindAClosedGateTheAgentWalksUpToItAndThroughOnceOpen) {
  NavAgent& a = Agent({5, 0, 16});
  // Joined, but only through the gate: the path ends before it.
  ASSERT_TRUE(a.SetDestination({25, 0, 16}));
  EXPECT_LE(a.destination().x, 14.01f);
  engine.StepFrames(240);
  const Vec3 stopped = a.transform().position();
  EXPECT_GT(stopped.x, 12.0f);
  EXPECT_LE(stopped.x, 14.01f);

  nav.SetBlocked(gate, false);
  ASSERT_TRUE(a.SetDestination({25, 0, 16}));
  EXPECT_TRUE(WalkTo(a, {25, 0, 16}, 0.05f, 300));
  // Closed again behind it: the way back ends at the gate.
  nav.SetBlocked(gate, true);
  ASSERT_TRUE(a.SetDestination({5, 0, 16}));
  EXPECT_GE(a.destination().x, 15.99f);

  log::Capture capture;
  nav.SetBlocked(99, true);
  EXPECT_EQ(capture.Count(LogLevel::Warning), 1);
}

// The crowd finds the way anew when the gate closes in front of the agent:
// its walk now ends at the gate, far short of the point it was sent to, and
// it stops its stopping distance before the gate as it would at any end.
TEST_F(OnlyGateTest, AGateClosingAheadEndsTheWalkItsStoppingDistanceBeforeTheGate) {
  nav.SetBlocked(gate, false);
  NavAgent& a = Agent({4, 0, 16});
  a.stoppingDistance = 1;
  ASSERT_TRUE(a.SetDestination({25, 0, 16}));
  engine.StepFrames(20);
  ASSERT_LT(a.transform().position().x, 10.0f);
  nav.SetBlocked(gate, true);
  engine.StepFrames(240);
  const Vec3 stopped = a.transform().position();
  EXPECT_NEAR(stopped.x, 13.0f, 0.1f);
  EXPECT_NEAR(a.remainingDistance(), 1.0f, 0.1f);
  EXPECT_EQ(a.velocity().SqrLength(), 0.0f);
}

TEST_F(NavPlacesTest, APathOfMoreThanACorridorOfPolygonsIsFollowedToTheEnd) {
  // Small tiles make a long corridor of many polygons.
  nav.settings().tileSize = 4;
  nav.AddPlaceFloorRect("Long", 0, 0, 1200, 4);
  ASSERT_TRUE(nav.BuildPlace("Long"));
  ASSERT_GT(nav.mesh().polygonCount(), 256);
  NavAgent& a = Agent({1, 0, 2}, 60);
  ASSERT_TRUE(a.SetDestination({1199, 0, 2}));
  EXPECT_GT(a.remainingDistance(), 1100.0f);
  EXPECT_TRUE(WalkTo(a, {1199, 0, 2}, 0.7f, 60 * 30));
}

TEST_F(NavPlacesTest, AgentsChasingOnePointKeepApart) {
  nav.AddFloorRect(0, 0, 30, 30);
  ASSERT_TRUE(nav.Build());
  std::vector<NavAgent*> agents;
  for (int i = 0; i < 30; ++i) {
    NavAgent& a = Agent({2.0f + static_cast<float>(i % 6) * 4.5f, 0, 2.0f + static_cast<float>(i / 6) * 2.0f}, 4);
    a.radius = 0.5f;
    a.stoppingDistance = 1.0f;
    agents.push_back(&a);
  }
  for (NavAgent* a : agents) ASSERT_TRUE(a->SetDestination({15, 0, 25}));
  float worst = 0;
  for (int f = 0; f < 600; ++f) {
    engine.Step(1.0f / 60.0f);
    if (f % 10 == 0) {
      for (NavAgent* a : agents) a->SetDestination({15, 0, 25});
    }
    if (f < 300) continue;  // settled for the last five seconds
    for (size_t i = 0; i < agents.size(); ++i) {
      for (size_t j = i + 1; j < agents.size(); ++j) {
        const float d = Flat(agents[i]->transform().position(), agents[j]->transform().position());
        worst = std::fmax(worst, 1.0f - d);  // overlap of two radii of 0.5
      }
    }
  }
  EXPECT_LT(worst, 0.15f);
}

TEST_F(NavPlacesTest, AKnockBackOnAStandingAgentDiesAway) {
  PhysicsWorld physics(engine);
  nav.AddFloorRect(0, 0, 30, 30);
  ASSERT_TRUE(nav.Build());
  NavAgent& a = Agent({10, 0, 15});
  auto& body = a.gameObject().AddComponent<RigidBody>();
  body.SetFreezeRotation(true);
  body.SetVelocity({5, 0, 0});
  engine.StepFrames(60);
  const Vec3 after1s = a.transform().position();
  EXPECT_GT(after1s.x, 10.3f);  // it was pushed
  EXPECT_LT(body.velocity().Length(), 0.05f);
  engine.StepFrames(180);
  EXPECT_EQ(body.velocity(), Vec3());
  EXPECT_NEAR(a.transform().position().x, after1s.x, 0.01f);

  // A body given to the agent in place of the first: its push dies away too.
  engine.Destroy(&body);
  engine.StepFrames(1);
  auto& second = a.gameObject().AddComponent<RigidBody>();
  second.SetFreezeRotation(true);
  second.SetVelocity({0, 0, 5});
  engine.StepFrames(60);
  EXPECT_GT(a.transform().position().z, 15.3f);
  EXPECT_LT(second.velocity().Length(), 0.05f);
}

TEST_F(NavPlacesTest, ManyAgentsGrowTheCrowd) {
  nav.AddFloorRect(0, 0, 100, 100);
  ASSERT_TRUE(nav.Build());
  std::vector<NavAgent*> agents;
  for (int i = 0; i < 300; ++i) {
    agents.push_back(&Agent({1.5f + static_cast<float>(i % 30) * 3, 0, 1.5f + static_cast<float>(i / 30) * 3}));
  }
  ASSERT_TRUE(agents.front()->SetDestination({90, 0, 90}));
  for (NavAgent* a : agents) EXPECT_TRUE(a->isOnNavMesh());
  EXPECT_TRUE(agents.back()->SetDestination({50, 0, 50}));
  EXPECT_TRUE(agents.front()->hasPath());
  engine.StepFrames(10);
  EXPECT_GT(agents.front()->transform().position().x, 1.6f);
}

}  // namespace
}  // namespace engine
