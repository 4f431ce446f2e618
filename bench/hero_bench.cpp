// The hero's fight under load: one target pass over a full room registry,
// and a room of enemies under a stream of hero shots.
#include <benchmark/benchmark.h>

#include <vector>

#include "alloc_counter.h"
#include "core/pool/ObjectPooler.h"
#include "core/pool/PoolList.h"
#include "core/record/PlayerData.h"
#include "hero/DamageSetArgs.h"
#include "hero/PlayerMovement.h"
#include "hero/PlayerTargeting.h"
#include "platform/runtime/engine.h"
#include "platform/runtime/log.h"
#include "platform/world/collider.h"
#include "platform/world/rigid_body.h"
#include "platform/world/world_services.h"
#include "scenes/Scenes.h"

namespace {

using engine::GameObject;
using engine::Vec3;

// Counts what reaches an enemy body.
struct Target : engine::Component {
  static void Methods(engine::MethodTable& t) { t.Method("DamageSet", &Target::DamageSet); }
  void DamageSet(game::DamageSetArgs args) { taken += args.amount; }
  float taken = 0;
};

// An enemy root laid out like the game's: child 0 the twin, child 1 the body.
GameObject& Enemy(engine::Engine& e, Vec3 at, bool body) {
  GameObject& root = e.CreateObject("Enemy");
  root.transform.SetPosition(at);
  e.CreateObject("Twin", &root).SetActive(false);
  GameObject& b = e.CreateObject("Body", &root);
  b.SetTag("Monster");
  if (body) {
    b.AddComponent<engine::RigidBody>().SetKinematic(true);
    b.AddComponent<engine::Collider>().SetSphere(1.0f);
    b.AddComponent<Target>();
  }
  return root;
}

// The damage the enemies of the registry have taken.
float Taken(const game::PlayerTargeting& targeting) {
  float taken = 0;
  for (const engine::Ref<GameObject>& root : targeting.MonsterList) {
    if (root) taken += root->children()[1]->GetComponent<Target>()->taken;
  }
  return taken;
}

// One target pass: 30 enemies in the room, 20 allies beside the hero, a
// previous target held. The pass scans both lists for destroyed entries
// and measures every enemy.
void BM_SetTargetPass(benchmark::State& state) {
  engine::Engine e;
  GameObject& hero = e.CreateObject("Player");
  game::PlayerMovement& movement = hero.AddComponent<game::PlayerMovement>();
  game::PlayerTargeting& targeting = hero.AddComponent<game::PlayerTargeting>();
  targeting.playerMovement = &movement;
  for (int i = 0; i < 30; ++i) {
    targeting.MonsterList.emplace_back(&Enemy(e, {static_cast<float>(i % 6) * 7, 0, static_cast<float>(i / 6) * 7 + 10}, false));
  }
  targeting.PlayerListInRoom.emplace_back(&hero);
  for (int i = 0; i < 19; ++i) targeting.PlayerListInRoom.emplace_back(&e.CreateObject("Ally"));
  const long long before = bench::AllocationCount();
  for (auto _ : state) {
    targeting.idxAtk = 7;
    targeting.SetTarget();
    benchmark::DoNotOptimize(targeting.idxAtk);
  }
  state.counters["allocs/pass"] =
      benchmark::Counter(static_cast<double>(bench::AllocationCount() - before), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_SetTargetPass);

// A 30 x 30 room of 30 enemies under 100 basic bullets in flight: each
// frame the bullets that ended (hit or lifetime) are fired again from the
// room's edge, the physics steps run, contacts deliver "DamageSet" and the
// copies return to the pool. Time per frame of 1/60 s.
void BM_HundredShotsThroughThirtyEnemies(benchmark::State& state) {
  engine::log::Capture quiet;
  engine::Engine e;
  engine::WorldServices world(e);
  GameObject& poolObject = e.CreateObject("ObjectPooler");
  game::ObjectPooler& pooler = poolObject.AddComponent<game::ObjectPooler>();
  game::RegisterSubsystems();
  pooler.pools = game::PoolList::Load(e, game::PoolList::DefaultFile());
  e.CreateObject("PlayerData").AddComponent<game::PlayerData>();
  GameObject& hero = e.CreateObject("Player");
  game::PlayerTargeting& targeting = hero.AddComponent<game::PlayerTargeting>();
  hero.transform.SetPosition({0, 0, -20});
  for (int i = 0; i < 30; ++i) {
    targeting.MonsterList.emplace_back(
        &Enemy(e, {static_cast<float>(i % 6) * 5 - 12.5f, 0, static_cast<float>(i / 6) * 5 - 10}, true));
  }
  e.Step(1.0f / 60);  // the pooler fills its queues

  constexpr int kShots = 100;
  std::vector<GameObject*> shots(kShots, nullptr);
  long long hits = 0;
  auto refill = [&] {
    for (int i = 0; i < kShots; ++i) {
      if (shots[i] != nullptr && shots[i]->activeSelf()) continue;
      if (shots[i] != nullptr) ++hits;
      const float x = static_cast<float>(i % 25) * 1.1f - 13;
      shots[i] = game::ObjectPooler::SpawnFromPool("Potato", {x, 1, -18}, engine::Quat::Identity());
    }
  };
  for (int i = 0; i < 120; ++i) {  // warm: every copy used and returned
    refill();
    e.Step(1.0f / 60);
  }
  hits = 0;
  const float takenBefore = Taken(targeting);
  const long long before = bench::AllocationCount();
  for (auto _ : state) {
    refill();
    e.Step(1.0f / 60);
  }
  state.counters["allocs/frame"] =
      benchmark::Counter(static_cast<double>(bench::AllocationCount() - before), benchmark::Counter::kAvgIterations);
  state.counters["ended/frame"] = benchmark::Counter(static_cast<double>(hits), benchmark::Counter::kAvgIterations);
  const float taken = Taken(targeting);
  // Some 4 shots end each frame: a run of a second or more without one stood still.
  if (state.iterations() >= 60 && (hits == 0 || taken <= takenBefore)) state.SkipWithError("no shot reached an enemy");
}
BENCHMARK(BM_HundredShotsThroughThirtyEnemies)->Unit(benchmark::kMicrosecond);

}  // namespace
