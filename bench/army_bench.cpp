// Raised units in the shipped world: one frame of the town with N units
// following the hero and fighting a target beside him (their state loops,
// life routines, agents, bodies and shots). allocs_per_frame counts heap
// allocations in the timed frames once the units have settled.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "army/AlliedTwin.h"
#include "hero/UnitHolder.h"
#include "army/units/RaisedUnit.h"
#include "bench/alloc_counter.h"
#include "scenes/Scenes.h"
#include "state/SaveStore.h"
#include "hero/PlayerTargeting.h"
#include "platform/runtime/engine.h"
#include "platform/runtime/log.h"
#include "platform/world/collider.h"
#include "platform/world/rigid_body.h"
#include "platform/world/world_services.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

void BM_RaisedUnitsFrame(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  std::string folder = (std::filesystem::temp_directory_path() / "army-bench-XXXXXX").string();
  if (mkdtemp(folder.data()) == nullptr) {
    state.SkipWithError("no temporary folder");
    return;
  }
  engine::StoreOptions options;
  options.folder = folder;
  game::SaveStore::Close();
  game::SaveStore::Open(options);
  {
    engine::Engine e;
    engine::WorldServices world(e);
    game::RegisterScenes(e);
    e.LoadSceneNow(1);
    e.Run(0.5f, kFrame);
    game::PlayerTargeting& targeting = game::PlayerTargeting::Instance();
    engine::GameObject* hero = e.FindObjectWithTag("Player");
    const engine::Vec3 at = hero->transform.position();

    // A target that never dies: an enemy root whose child 1 is the body.
    engine::GameObject& root = e.CreateObject("EnemyRoot");
    e.CreateObject("Twin", &root).SetActive(false);
    engine::GameObject& body = e.CreateObject("Body", &root);
    body.SetTag("Monster");
    body.transform.SetPosition(at + engine::Vec3{0, 0, 6});
    body.AddComponent<engine::RigidBody>().SetKinematic(true);
    body.AddComponent<engine::Collider>().SetSphere(0.5f);
    targeting.MonsterList.push_back(&root);
    targeting.idxAtk = 0;

    // Kinds of every class: zombies, mages, golems, mage golems and captains.
    for (int i = 0; i < count; ++i) {
      engine::GameObject* group = game::MakeUnitGroup(e, game::UnitHolder(), i % 20);
      engine::GameObject& unit = *group->children()[0];
      unit.transform.SetPosition(at + engine::Vec3{static_cast<float>(i % 8) - 4, 0, -2.0f - static_cast<float>(i / 8)});
      unit.SetActive(true);
      targeting.PlayerListInRoom.push_back(&unit);
      game::UnitOf(unit)->currentHp = 1e9f;  // they live through the run
    }
    e.Run(3, kFrame);
    const long long before = bench::AllocationCount();
    int64_t frames = 0;
    for (auto _ : state) {
      e.Step(kFrame);
      ++frames;
    }
    state.counters["allocs_per_frame"] =
        static_cast<double>(bench::AllocationCount() - before) / static_cast<double>(frames ? frames : 1);
  }
  game::SaveStore::Close();
  std::filesystem::remove_all(folder);
}
BENCHMARK(BM_RaisedUnitsFrame)->Arg(10)->Arg(40)->Unit(benchmark::kMicrosecond);

}  // namespace
