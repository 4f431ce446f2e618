#include <DetourNavMeshQuery.h>
#include <gtest/gtest.h>

#include <cmath>
#include <utility>
#include <vector>

#include "platform/runtime/engine.h"
#include "platform/runtime/log.h"
#include "platform/world/nav_agent.h"
#include "platform/world/navigation_world.h"

namespace engine {
namespace {

float Flat(Vec3 a, Vec3 b) { return std::hypot(a.x - b.x, a.z - b.z); }

// Two rooms joined by a 2-unit corridor:
//   room A x 0..10, z 0..10; corridor x 10..20, z 4..6; room B x 20..30.
class NavigationTest : public ::testing::Test {
 protected:
  NavigationTest() {
    nav.AddFloorRect(0, 0, 10, 10);
    nav.AddFloorRect(10, 4, 20, 6);
    nav.AddFloorRect(20, 0, 30, 10);
    built = nav.Build();
  }
  NavAgent& Agent(Vec3 at, float speed = 5) {
    GameObject& o = engine.CreateObject("Walker");
    o.transform.SetPosition(at);
    auto& a = o.AddComponent<NavAgent>();
    a.speed = speed;
    return a;
  }

  Engine engine;
  NavigationWorld nav{engine};
  bool built = false;
};

TEST_F(NavigationTest, AgentWalksToTheOtherRoomThroughTheCorridorAndArrives) {
  ASSERT_TRUE(built);
  NavAgent& agent = Agent({2, 0, 1});
  agent.stoppingDistance = 0.5f;
  ASSERT_TRUE(agent.isOnNavMesh());
  ASSERT_TRUE(agent.SetDestination({28, 0, 9}));
  EXPECT_FALSE(agent.pathPending());
  EXPECT_GT(agent.remainingDistance(), 26.0f);

  Transform& t = agent.transform();
  float worstCorridorOffset = 0;
  float top = 0;
  int frames = 0;
  while (agent.remainingDistance() > agent.stoppingDistance && frames < 600) {
    engine.Step(1.0f / 60.0f);
    ++frames;
    const Vec3 p = t.position();
    if (p.x > 11 && p.x < 19) worstCorridorOffset = std::fmax(worstCorridorOffset, std::fabs(p.z - 5));
    top = std::fmax(top, agent.velocity().Length());
    EXPECT_EQ(p.y, 0.0f);
  }
  EXPECT_LT(frames, 600);
  EXPECT_LE(worstCorridorOffset, 1.0f);
  EXPECT_LE(top, 5.0f + 1e-3f);
  EXPECT_NEAR(Flat(t.position(), {28, 0, 9}), 0.5f, 0.05f);
  // Arrived agents stand still and face where they went.
  const Vec3 there = t.position();
  engine.StepFrames(10);
  EXPECT_EQ(t.position(), there);
  EXPECT_EQ(agent.velocity(), Vec3());
  EXPECT_GT(t.forward().x, 0.0f);
}

TEST_F(NavigationTest, SamplingNeverReturnsAPointFartherThanTheRadius) {
  ASSERT_TRUE(built);
  struct Case {
    Vec3 at;
    float radius;
    bool found;
  };
  const Case cases[] = {
      {{5, 0, 5}, 1, true},     // inside a room
      {{15, 0, 8}, 1, false},   // beside the corridor, too far
      {{15, 0, 8}, 3, true},
      {{-2, 0, 5}, 3, true},    // outside room A's wall
      {{50, 0, 50}, 3, false},  // nowhere near
      {{5, 0, 5}, 0, true},     // on the mesh itself
  };
  for (const Case& c : cases) {
    NavMeshHit hit;
    EXPECT_EQ(nav.SamplePosition(c.at, c.radius, hit), c.found) << c.at.x << "," << c.at.z << " r" << c.radius;
    if (c.found) {
      EXPECT_LE(Flat(hit.position, c.at), c.radius);
    }
  }
  // Everywhere on a grid around the floor.
  for (float x = -4; x <= 34; x += 0.7f) {
    for (float z = -4; z <= 14; z += 0.7f) {
      for (float r : {0.5f, 1.0f, 3.0f}) {
        NavMeshHit hit;
        if (nav.SamplePosition({x, 0, z}, r, hit)) {
          ASSERT_LE(Flat(hit.position, {x, 0, z}), r + 1e-4f) << x << "," << z;
          ASSERT_EQ(hit.hit, true);
        }
      }
    }
  }
}

// Whole-unit floors wherever they lie: the walkable area keeps the agent's
// radius and a little more from every edge, on each side alike (a floor edge
// lying on a cell boundary gave the floor a cell more on one side or the
// other as rounding fell, and bodies of the agent's radius touched walls
// standing there).
TEST(NavigationClearance, TheMeshKeepsMoreThanTheRadiusFromEveryEdgeOfAWholeUnitFloor) {
  const struct {
    float x, z;
  } corners[] = {{0, 0}, {168, 396}, {167, 403}, {-37, 12}, {189, 332}, {1003, -611}};
  for (const auto& c : corners) {
    Engine engine;
    NavigationWorld nav{engine};
    nav.AddFloorRect(c.x, c.z, c.x + 5, c.z + 7);
    ASSERT_TRUE(nav.Build());
    const float least = nav.settings().agentRadius + 0.05f;
    // The first and last points on the mesh along a line across the middle.
    auto span = [&nav](Vec3 from, Vec3 step, int n) {
      float first = -1, last = -1;
      for (int i = 0; i <= n; ++i) {
        NavMeshHit hit;
        if (!nav.SamplePosition(from + step * static_cast<float>(i), 0.005f, hit)) continue;
        if (first < 0) first = static_cast<float>(i);
        last = static_cast<float>(i);
      }
      return std::pair<float, float>{first, last};
    };
    const auto [x0, x1] = span({c.x, 0, c.z + 3.5f}, {0.01f, 0, 0}, 500);
    ASSERT_GE(x0, 0) << "no mesh on the floor at " << c.x << "," << c.z;
    EXPECT_GE(x0 * 0.01f, least) << "west edge of the floor at " << c.x << "," << c.z;
    EXPECT_GE(5 - x1 * 0.01f, least) << "east edge of the floor at " << c.x << "," << c.z;
    const auto [z0, z1] = span({c.x + 2.5f, 0, c.z}, {0, 0, 0.01f}, 700);
    ASSERT_GE(z0, 0);
    EXPECT_GE(z0 * 0.01f, least) << "south edge of the floor at " << c.x << "," << c.z;
    EXPECT_GE(7 - z1 * 0.01f, least) << "north edge of the floor at " << c.x << "," << c.z;
  }
}

TEST_F(NavigationTest, BadDestinationsAreRefusedAndTheWalkGoesOn) {
  log::Capture capture;
  NavAgent& agent = Agent({2, 0, 5});
  ASSERT_TRUE(agent.SetDestination({8, 0, 5}));
  EXPECT_FALSE(agent.SetDestination({50, 0, 50}));
  EXPECT_FALSE(agent.SetDestination({NAN, 0, 5}));
  EXPECT_FALSE(agent.Warp({INFINITY, 0, 0}));
  EXPECT_FALSE(agent.Warp({50, 0, 50}));
  EXPECT_GE(capture.Count(LogLevel::Warning), 3);
  // Told again every frame, an agent is warned once per kind of refusal.
  const int said = capture.Count(LogLevel::Warning);
  for (int i = 0; i < 5; ++i) {
    agent.SetDestination({50, 0, 50});
    agent.SetDestination({NAN, 0, 5});
  }
  EXPECT_EQ(capture.Count(LogLevel::Warning), said);
  engine.StepFrames(120);
  EXPECT_NEAR(agent.transform().position().x, 8.0f, 1e-3f);
  EXPECT_EQ(agent.remainingDistance(), 0.0f);
}

TEST_F(NavigationTest, DisabledOrStoppedAgentsLeaveTheirObjectWhereItIs) {
  NavAgent& agent = Agent({2, 0, 5});
  ASSERT_TRUE(agent.SetDestination({8, 0, 5}));
  engine.StepFrames(12);
  const Vec3 mid = agent.transform().position();
  EXPECT_GT(mid.x, 2.5f);

  agent.isStopped = true;
  engine.StepFrames(12);
  EXPECT_EQ(agent.transform().position(), mid);
  EXPECT_TRUE(agent.hasPath());
  agent.isStopped = false;

  agent.SetEnabled(false);
  EXPECT_FALSE(agent.SetDestination({8, 0, 5}));
  agent.transform().SetPosition({1, 0, 1});
  engine.StepFrames(12);
  EXPECT_EQ(agent.transform().position(), Vec3(1, 0, 1));

  // Back on: on the mesh where it stands, with no path until given one.
  agent.SetEnabled(true);
  EXPECT_TRUE(agent.isOnNavMesh());
  EXPECT_FALSE(agent.hasPath());
  engine.StepFrames(12);
  EXPECT_NEAR(Flat(agent.transform().position(), {1, 0, 1}), 0.0f, 1e-4f);
}

// A stopped agent that is not to be pushed (a fallen body) is still walked
// round: a walker whose way runs through it steers past without shoving it,
// and once released it walks to its destination as any agent. A stopped agent
// that may be pushed is shoved aside, as before.
TEST_F(NavigationTest, AStoppedAgentIsWalkedRoundAndPushedOnlyWhenItMayBe) {
  for (const bool pushed : {false, true}) {
    SCOPED_TRACE(pushed ? "pushed when stopped" : "stands firm");
    NavAgent& lying = Agent({5, 0, 5});
    ASSERT_TRUE(lying.SetDestination({8, 0, 8}));
    lying.isStopped = true;
    lying.pushedWhenStopped = pushed;
    engine.Step(1.0f / 60.0f);
    const Vec3 there = lying.transform().position();

    NavAgent& walker = Agent({1, 0, 5.2f}, 3);
    ASSERT_TRUE(walker.SetDestination({9, 0, 5}));
    float nearest = 100, aside = 0;
    for (int i = 0; i < 600 && walker.remainingDistance() > 0; ++i) {
      engine.Step(1.0f / 60.0f);
      nearest = std::fmin(nearest, Flat(walker.transform().position(), lying.transform().position()));
      aside = std::fmax(aside, std::fabs(walker.transform().position().z - 5));
    }
    EXPECT_NEAR(Flat(walker.transform().position(), {9, 0, 5}), 0.0f, 0.05f);
    EXPECT_GT(nearest, 0.6f);
    const float shoved = Flat(lying.transform().position(), there);
    if (pushed) {
      EXPECT_GT(shoved, 0.1f);
    } else {
      EXPECT_EQ(lying.transform().position(), there);
      EXPECT_GT(aside, 0.6f);  // the walker went round it
    }
    EXPECT_TRUE(lying.hasPath());

    lying.isStopped = false;
    for (int i = 0; i < 600 && lying.remainingDistance() > 0; ++i) engine.Step(1.0f / 60.0f);
    EXPECT_NEAR(Flat(lying.transform().position(), {8, 0, 8}), 0.0f, 0.05f);
    lying.gameObject().SetActive(false);
    walker.gameObject().SetActive(false);
  }
}

TEST_F(NavigationTest, MovedByOthersTheAgentFollowsAndWarpsStayOnTheMesh) {
  NavAgent& agent = Agent({2, 0, 5}, 2);
  ASSERT_TRUE(agent.SetDestination({8, 0, 5}));
  // Pushed sideways a little (a contact): walks on from there.
  agent.transform().SetPosition({2, 0, 6});
  engine.StepFrames(30);
  EXPECT_GT(agent.transform().position().x, 2.5f);
  // Pushed into the wall: kept on the mesh.
  agent.transform().SetPosition({agent.transform().position().x, 0, 10.4f});
  engine.Step(1.0f / 60.0f);
  EXPECT_LE(agent.transform().position().z, 10.0f);

  // Warp lands on the nearest mesh point within a unit and drops the path.
  ASSERT_TRUE(agent.Warp({25, 0, 10.5f}));
  EXPECT_FALSE(agent.hasPath());
  EXPECT_NEAR(agent.transform().position().x, 25.0f, 1e-3f);
  EXPECT_LT(agent.transform().position().z, 10.0f);
}

// Shoved every frame as a crowd's contacts shove it, an agent keeps each shove,
// walks on from where it was shoved and still stops at its stopping distance,
// never nearer (the last bit is measured from where the shove left it).
TEST_F(NavigationTest, ShovedEveryFrameTheAgentKeepsTheShovesAndStopsAtItsStoppingDistance) {
  const float shoves[] = {0.0f, 0.01f, 0.03f};
  std::vector<NavAgent*> agents;
  for (int i = 0; i < 3; ++i) {
    const float z = 1.0f + 2.5f * static_cast<float>(i);
    NavAgent& agent = Agent({2, 0, z});
    agent.stoppingDistance = 1.0f;
    ASSERT_TRUE(agent.SetDestination({8, 0, z}));
    agents.push_back(&agent);
  }
  float nearest[3] = {INFINITY, INFINITY, INFINITY};
  for (int frame = 0; frame < 150; ++frame) {
    float shovedTo[3];
    for (int i = 0; i < 3; ++i) {
      Transform& t = agents[static_cast<size_t>(i)]->transform();
      if (frame < 90) t.SetPosition(t.position() + Vec3{0, 0, shoves[i]});
      shovedTo[i] = t.position().z;
    }
    engine.Step(1.0f / 60.0f);
    for (int i = 0; i < 3; ++i) {
      const NavAgent& agent = *agents[static_cast<size_t>(i)];
      const Vec3 p = agent.transform().position();
      // Mid-walk it walks on from where it was shoved, not from where it was.
      if (frame == 10) {
        EXPECT_NEAR(p.z, shovedTo[i], 0.01f) << i;
      }
      nearest[i] = std::fmin(nearest[i], Flat(p, agent.destination()));
    }
  }
  for (int i = 0; i < 3; ++i) {
    const NavAgent& agent = *agents[static_cast<size_t>(i)];
    EXPECT_NEAR(agent.remainingDistance(), 1.0f, 2e-3f) << i;
    EXPECT_GE(nearest[i], 1.0f - 2e-3f) << i;
    EXPECT_LT(agent.transform().position().z, 10.0f) << i;
  }
  EXPECT_GT(agents[2]->transform().position().z, 6.0f + 0.5f);  // kept part of 2.7 units of shoves
}

TEST_F(NavigationTest, APointNoWayReachesIsRefusedAndTheAgentStays) {
  nav.AddFloorRect(40, 0, 50, 10);  // an island with no way in
  ASSERT_TRUE(nav.Build());
  NavAgent& agent = Agent({28, 0, 5});
  EXPECT_FALSE(agent.SetDestination({45, 0, 5}));
  EXPECT_FALSE(agent.hasPath());
  engine.StepFrames(60);
  EXPECT_NEAR(agent.transform().position().x, 28.0f, 1e-3f);
  // The island itself is on the mesh: an agent there walks on it.
  NavAgent& islander = Agent({42, 0, 5});
  EXPECT_TRUE(islander.SetDestination({48, 0, 5}));
}

// A long search over a field of pillars needs more nodes than the short
// query holds: the path found is still the full query's, whole, and a short
// search gives the full query's answer too.
TEST(NavigationLongSearch, APathNeedingMoreNodesThanTheShortQueryIsTheFullQuerys) {
  Engine engine;
  NavigationWorld nav{engine};
  nav.AddPlaceFloorRect("field", 0, 0, 74, 74);
  for (int i = 0; i < 24; ++i) {
    for (int j = 0; j < 24; ++j) {
      const float x = 3.0f * static_cast<float>(i) + 2, z = 3.0f * static_cast<float>(j) + 2;
      nav.AddPlaceWallRect("field", x, z, x + 1, z + 1);
    }
  }
  ASSERT_TRUE(nav.BuildPlace("field"));
  const NavMesh& mesh = nav.mesh();
  struct Case {
    Vec3 from, to;
    bool outgrowsShortQuery;
  };
  const Case cases[] = {
      {{1, 0, 1}, {73, 0, 73}, true},
      {{73, 0, 1}, {1, 0, 73}, true},
      {{1, 0, 1}, {7, 0, 4}, false},
  };
  for (const Case& c : cases) {
    uint32_t start = 0, end = 0;
    Vec3 a, b;
    ASSERT_TRUE(mesh.FindNearest(c.from, {1, 2, 1}, start, a));
    ASSERT_TRUE(mesh.FindNearest(c.to, {1, 2, 1}, end, b));
    const float pa[3] = {a.x, a.y, a.z}, pb[3] = {b.x, b.y, b.z};
    std::vector<dtPolyRef> full(4096), got(4096), alone(4096);
    int fullCount = 0, gotCount = 0, aloneCount = 0;
    const dtStatus fullStatus =
        mesh.query()->findPath(start, end, pa, pb, &mesh.filter(), full.data(), &fullCount, 4096);
    const dtStatus aloneStatus =
        mesh.shortQuery()->findPath(start, end, pa, pb, &mesh.filter(), alone.data(), &aloneCount, 4096);
    ASSERT_EQ(dtStatusDetail(aloneStatus, DT_OUT_OF_NODES), c.outgrowsShortQuery);
    const dtStatus gotStatus = mesh.FindPath(start, end, pa, pb, mesh.filter(), got.data(), &gotCount, 4096);
    EXPECT_EQ(gotStatus, fullStatus);
    ASSERT_EQ(gotCount, fullCount);
    full.resize(static_cast<size_t>(fullCount));
    got.resize(static_cast<size_t>(gotCount));
    EXPECT_EQ(got, full);
    ASSERT_GT(gotCount, 0);
    EXPECT_EQ(got.back(), end);
  }
}

TEST(NavigationScene, FloorRegisteredByTheSceneIsBuiltWhenTheSceneIsLoaded) {
  Engine engine;
  NavigationWorld nav(engine);
  NavAgent* agent = nullptr;
  engine.RegisterScene(1, "World", [&](Engine& e) {
    NavigationWorld::Current()->AddFloorRect(0, 0, 10, 10);
    GameObject& hero = e.CreateObject("Hero");
    hero.transform.SetPosition({5, 0, 5});
    agent = &hero.AddComponent<NavAgent>();
  });
  engine.RegisterScene(2, "Empty", [](Engine&) {});
  engine.LoadSceneNow(1);
  ASSERT_TRUE(nav.mesh().built());
  EXPECT_TRUE(agent->isOnNavMesh());
  EXPECT_TRUE(agent->SetDestination({9, 0, 9}));
  engine.LoadSceneNow(2);
  EXPECT_FALSE(nav.mesh().built());
  EXPECT_EQ(nav.floorCount(), 0);
}

}  // namespace
}  // namespace engine
