// World services under load: the physics step with a crowded room, agents
// crossing a room, and the navigation mesh build.
#include <benchmark/benchmark.h>

#include <DetourCrowd.h>

#include <random>
#include <string>
#include <vector>

#include "platform/runtime/engine.h"
#include "platform/runtime/log.h"
#include "platform/world/collider.h"
#include "platform/world/collision.h"
#include "platform/world/nav_agent.h"
#include "platform/world/navigation_world.h"
#include "platform/world/physics_world.h"
#include "platform/world/rigid_body.h"

namespace {

using namespace engine;

// A component that listens to every contact, as game objects do.
struct Listener : Component {
  int hits = 0;
  void OnCollisionEnter(const Collision&) override { ++hits; }
  void OnCollisionStay(const Collision&) override { ++hits; }
  void OnTriggerEnter(Collider&) override { ++hits; }
  void OnTriggerStay(Collider&) override { ++hits; }
  void OnTriggerExit(Collider&) override { ++hits; }
};

void Wall(Engine& e, Vec3 at, Vec3 size) {
  GameObject& w = e.CreateObject("Wall");
  w.SetTag("Wall");
  w.transform.SetPosition(at);
  w.AddComponent<Collider>().SetBox(size);
}

// 200 bodies in a 30 x 30 room with walls and a room trigger over all of it.
void BM_PhysicsStep200Bodies(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  Engine engine;
  PhysicsWorld world(engine);
  Wall(engine, {0, 0, 15.5f}, {32, 3, 1});
  Wall(engine, {0, 0, -15.5f}, {32, 3, 1});
  Wall(engine, {15.5f, 0, 0}, {1, 3, 32});
  Wall(engine, {-15.5f, 0, 0}, {1, 3, 32});
  GameObject& room = engine.CreateObject("Room");
  auto& roomVolume = room.AddComponent<Collider>();
  roomVolume.SetBox({30, 4, 30});
  roomVolume.SetTrigger(true);
  room.AddComponent<Listener>();

  std::mt19937 rng(7);
  std::uniform_real_distribution<float> place(-14, 14), speed(-8, 8);
  std::vector<RigidBody*> bodies;
  for (int i = 0; i < count; ++i) {
    GameObject& o = engine.CreateObject("Unit");
    o.SetTag(i % 2 ? "Monster" : "Potato");
    o.transform.SetPosition({place(rng), 0, place(rng)});
    o.AddComponent<Collider>().SetSphere(0.5f);
    auto& rb = o.AddComponent<RigidBody>();
    rb.SetFreezeRotation(true);
    o.AddComponent<Listener>();
    bodies.push_back(&rb);
  }
  auto stir = [&] {
    for (RigidBody* rb : bodies) rb->SetVelocity({speed(rng), 0, speed(rng)});
  };
  stir();
  for (int i = 0; i < 50; ++i) world.OnPhysicsStep(0.02f);  // settle into a crowd
  int64_t steps = 0, pairs = 0;
  for (auto _ : state) {
    if (++steps % 25 == 0) {
      state.PauseTiming();
      stir();
      state.ResumeTiming();
    }
    world.OnPhysicsStep(0.02f);
    pairs += world.pairCount();
  }
  state.counters["bodies"] = count;
  state.counters["touching_pairs"] = static_cast<double>(pairs) / static_cast<double>(steps);
}
BENCHMARK(BM_PhysicsStep200Bodies)->Arg(200)->Unit(benchmark::kMicrosecond);

// The cost of walls: 1,500 static colliders that never move, 50 bodies among
// them. What is ours here is finding that none of the walls moved.
void BM_PhysicsStep1500Walls(benchmark::State& state) {
  Engine engine;
  PhysicsWorld world(engine);
  for (int i = 0; i < 1500; ++i) {
    Wall(engine, {static_cast<float>(i % 50) * 4.0f, 0, static_cast<float>(i / 50) * 4.0f}, {1, 3, 1});
  }
  std::mt19937 rng(3);
  std::uniform_real_distribution<float> place(0, 196), speed(-4, 4);
  for (int i = 0; i < 50; ++i) {
    GameObject& o = engine.CreateObject("Unit");
    o.transform.SetPosition({place(rng) + 2, 0, 2});
    o.AddComponent<Collider>().SetSphere(0.5f);
    auto& rb = o.AddComponent<RigidBody>();
    rb.SetFreezeRotation(true);
    rb.SetVelocity({speed(rng), 0, speed(rng)});
  }
  for (auto _ : state) world.OnPhysicsStep(0.02f);
  state.counters["colliders"] = world.colliderCount();
}
BENCHMARK(BM_PhysicsStep1500Walls)->Unit(benchmark::kMicrosecond);

// A 40 x 40 room; agents walk from one side to the other and back.
struct CrossingRoom {
  Engine engine;
  NavigationWorld nav{engine};
  std::vector<NavAgent*> agents;
  std::mt19937 rng{11};

  explicit CrossingRoom(int count) {
    nav.AddFloorRect(0, 0, 40, 40);
    nav.Build();
    std::uniform_real_distribution<float> along(1, 39);
    for (int i = 0; i < count; ++i) {
      GameObject& o = engine.CreateObject("Walker");
      o.transform.SetPosition({i % 2 ? 1.0f : 39.0f, 0, along(rng)});
      auto& a = o.AddComponent<NavAgent>();
      a.speed = 5;
      a.stoppingDistance = 0.3f;
      agents.push_back(&a);
    }
    for (NavAgent* a : agents) Retarget(*a);
  }
  void Retarget(NavAgent& a) {
    std::uniform_real_distribution<float> along(1, 39);
    const float x = a.transform().position().x < 20 ? 39.0f : 1.0f;
    a.SetDestination({x, 0, along(rng)});
  }
};

void BM_Agents100CrossingARoom(benchmark::State& state) {
  CrossingRoom room(static_cast<int>(state.range(0)));
  int64_t frames = 0;
  for (auto _ : state) {
    if (++frames % 60 == 0) {
      state.PauseTiming();
      for (NavAgent* a : room.agents) {
        if (a->remainingDistance() <= a->stoppingDistance) room.Retarget(*a);
      }
      state.ResumeTiming();
    }
    room.nav.OnUpdate(1.0f / 60.0f);
  }
  state.counters["agents"] = static_cast<double>(room.agents.size());
}
BENCHMARK(BM_Agents100CrossingARoom)->Arg(100)->Unit(benchmark::kMicrosecond);

// The same crossing with DetourCrowd doing the walking (steering, avoidance),
// for comparison with the plain path following above.
void BM_DetourCrowd100CrossingARoom(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  CrossingRoom room(0);
  dtCrowd* crowd = dtAllocCrowd();
  crowd->init(count, 0.5f, room.nav.mesh().detourMesh());
  std::mt19937 rng(11);
  std::uniform_real_distribution<float> along(1, 39);
  const dtQueryFilter* filter = crowd->getFilter(0);
  const float ext[3] = {2, 4, 2};
  std::vector<int> ids;
  for (int i = 0; i < count; ++i) {
    dtCrowdAgentParams p{};
    p.radius = 0.3f;
    p.height = 2;
    p.maxAcceleration = 50;
    p.maxSpeed = 5;
    p.collisionQueryRange = 3;
    p.pathOptimizationRange = 9;
    p.separationWeight = 1;
    p.updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OPTIMIZE_VIS | DT_CROWD_SEPARATION;
    const float start[3] = {i % 2 ? 1.0f : 39.0f, 0, along(rng)};
    ids.push_back(crowd->addAgent(start, &p));
  }
  auto target = [&](int id) {
    const dtCrowdAgent* ag = crowd->getAgent(id);
    const float want[3] = {ag->npos[0] < 20 ? 39.0f : 1.0f, 0, along(rng)};
    dtPolyRef ref = 0;
    float nearest[3];
    crowd->getNavMeshQuery()->findNearestPoly(want, ext, filter, &ref, nearest);
    crowd->requestMoveTarget(id, ref, nearest);
  };
  for (int id : ids) target(id);
  int64_t frames = 0;
  for (auto _ : state) {
    if (++frames % 240 == 0) {
      state.PauseTiming();
      for (int id : ids) target(id);
      state.ResumeTiming();
    }
    crowd->update(1.0f / 60.0f, nullptr);
  }
  dtFreeCrowd(crowd);
  state.counters["agents"] = count;
}
BENCHMARK(BM_DetourCrowd100CrossingARoom)->Arg(100)->Unit(benchmark::kMicrosecond);

// A labyrinth stage: a row of ten 20 x 20 rooms joined by 4-unit corridors.
void AddTenRoomStage(NavigationWorld& nav) {
  for (int i = 0; i < 10; ++i) {
    const float x = i * 30.0f;
    nav.AddFloorRect(x, 0, x + 20, 20);
    if (i < 9) nav.AddFloorRect(x + 20, 8, x + 30, 12);
  }
}

void BM_NavMeshBuildTenRooms(benchmark::State& state) {
  Engine engine;
  NavigationWorld nav(engine);
  AddTenRoomStage(nav);
  for (auto _ : state) benchmark::DoNotOptimize(nav.Build());
  state.counters["polygons"] = nav.mesh().polygonCount();
}
BENCHMARK(BM_NavMeshBuildTenRooms)->Unit(benchmark::kMillisecond);

// The world scene's floor: the town and 45 areas of eight 20 x 20 rooms in a
// chain along +z, joined by 4-unit corridors, each area a place of its own.
std::string AreaName(int k) { return "Area" + std::to_string(k); }

void AddWorld(NavigationWorld& nav) {
  nav.AddPlace("Town", {}, {}, true);
  nav.AddPlaceFloorRect("Town", -14, -22, 14, 22);
  nav.AddPlaceFloorRect("Town", -3, 22, 3, 30);
  for (int k = 0; k < 45; ++k) {
    const float x0 = 100.0f + static_cast<float>(k % 9) * 60.0f, z0 = static_cast<float>(k / 9) * 300.0f;
    for (int r = 0; r < 8; ++r) {
      const float z = z0 + static_cast<float>(r) * 30.0f;
      nav.AddPlaceFloorRect(AreaName(k), x0, z, x0 + 20, z + 20);
      if (r < 7) {
        nav.AddPlaceFloorRect(AreaName(k), x0 + 8, z + 20, x0 + 12, z + 30);
        nav.AddBarrierRect(AreaName(k), x0 + 8, z + 24, x0 + 12, z + 26, true);
      }
    }
  }
}

// Every place of the world at once.
void BM_NavBuildWholeWorld(benchmark::State& state) {
  Engine engine;
  NavigationWorld nav(engine);
  AddWorld(nav);
  for (auto _ : state) benchmark::DoNotOptimize(nav.Build());
  state.counters["tiles"] = nav.tileCount();
  state.counters["polygons"] = nav.mesh().polygonCount();
}
BENCHMARK(BM_NavBuildWholeWorld)->Unit(benchmark::kMillisecond);

// The world scene's load: the town only, the areas when entered.
void BM_NavBuildTownAtLoad(benchmark::State& state) {
  Engine engine;
  NavigationWorld nav(engine);
  AddWorld(nav);
  for (auto _ : state) {
    state.PauseTiming();
    nav.ClearFloors();
    AddWorld(nav);
    state.ResumeTiming();
    benchmark::DoNotOptimize(nav.BuildPlace("Town"));
  }
  state.counters["tiles"] = nav.tileCount();
}
BENCHMARK(BM_NavBuildTownAtLoad)->Unit(benchmark::kMillisecond);

// One area of eight rooms (area 0 of the world above), built as the hero's
// first entry builds it: each iteration starts from the world with the town
// built and the area not, so every build is a first one of the same area.
void BM_NavBuildAreaOfEightRoomsOnEntry(benchmark::State& state) {
  Engine engine;
  NavigationWorld nav(engine);
  int tiles = 0;
  for (auto _ : state) {
    state.PauseTiming();
    nav.ClearFloors();
    AddWorld(nav);
    nav.BuildPlace("Town");
    const int town = nav.tileCount();
    state.ResumeTiming();
    benchmark::DoNotOptimize(nav.BuildPlace(AreaName(0)));
    tiles = nav.tileCount() - town;
  }
  state.counters["tiles"] = tiles;
}
BENCHMARK(BM_NavBuildAreaOfEightRoomsOnEntry)->Unit(benchmark::kMillisecond);

// One tile of a room rebuilt alone.
void BM_NavRebuildOneTile(benchmark::State& state) {
  Engine engine;
  NavigationWorld nav(engine);
  AddWorld(nav);
  nav.BuildPlace("Area0");
  for (auto _ : state) benchmark::DoNotOptimize(nav.RebuildTileAt({110, 0, 40}));
}
BENCHMARK(BM_NavRebuildOneTile)->Unit(benchmark::kMillisecond);

// One tap: a path across the stage above.
void BM_SetDestinationAcrossTenRooms(benchmark::State& state) {
  Engine engine;
  NavigationWorld nav(engine);
  AddTenRoomStage(nav);
  nav.Build();
  GameObject& o = engine.CreateObject("Hero");
  o.transform.SetPosition({2, 0, 2});
  auto& agent = o.AddComponent<NavAgent>();
  bool far = true;
  for (auto _ : state) {
    benchmark::DoNotOptimize(agent.SetDestination(far ? Vec3{288, 0, 18} : Vec3{3, 0, 18}));
    far = !far;
  }
}
BENCHMARK(BM_SetDestinationAcrossTenRooms)->Unit(benchmark::kMicrosecond);

}  // namespace
