// The heaviest fight of the game: 30 enemies, 20 raised allies and 100 of the
// hero's bullets in one authored room (the first room of area 0, entered from
// the stage map), with everything the world runs each frame: the machines,
// agents, bodies and contacts, the bars and the damage numbers. Reports the
// median and the 99th percentile of the frame and the allocations per frame.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "army/AlliedTwin.h"
#include "army/UnitHolder.h"
#include "bench/alloc_counter.h"
#include "bench/world_run.h"
#include "campaign/labyrinth/AreaBuilder.h"
#include "campaign/map/MapScore.h"
#include "core/pool/ObjectPooler.h"
#include "core/record/PlayerData.h"
#include "enemies/EnemySpawn.h"
#include "hero/PlayerTargeting.h"
#include "platform/runtime/log.h"

namespace {

engine::GameObject* Child(engine::GameObject* o, int i) {
  if (!o || i >= o->transform.childCount()) return nullptr;
  return &o->transform.GetChild(i)->gameObject();
}

// The fight goes on: the hero does not fall, and the kills' experience never
// reaches a level-up, whose panel would pause the game.
void Sustain(game::PlayerData& player) {
  player.currentHp = 1e9f;
  player.PlayerCurrentExp = 0;
  player.PlayerLvUpExp = 1e30f;
}

void BM_HeaviestRoom(benchmark::State& state) {
  engine::log::Capture quiet;
  bench::WorldRun run;
  app::GameHost& host = run.host();
  constexpr float kFrame = bench::WorldRun::kFrame;
  if (!run.inWorld()) state.SkipWithError("the world did not load");
  engine::Engine& e = host.engine();
  game::MapScore& map = game::MapScore::Instance();
  map.page = 0;
  map.go = 0;
  map.Go(0);
  for (int i = 0; i < 240; ++i) host.Step(kFrame);  // the fade, the room's wake
  engine::GameObject* hero = e.FindObjectWithTag("Player");
  engine::GameObject* area = e.FindObject("Area0");
  engine::GameObject* room = Child(Child(area, game::AreaBuilder::kRoomsChild), 0);
  if (!hero || !room) {
    state.SkipWithError("area 0 has no room");
    return;
  }
  game::PlayerData& player = game::PlayerData::Instance();
  game::PlayerTargeting& targeting = game::PlayerTargeting::Instance();
  const engine::Vec3 at = hero->transform.position();
  for (int i = 0; i < 30; ++i) {
    const engine::Vec3 p = at + engine::Vec3{-7.0f + static_cast<float>(i % 6) * 2.8f, 0, 3.0f + static_cast<float>(i / 6) * 1.6f};
    if (engine::GameObject* root = game::SpawnEnemy(i % 2, *room, p)) {
      root->SetActive(true);
      targeting.MonsterList.emplace_back(root);
    }
  }
  for (int i = 0; i < 20; ++i) {
    if (engine::GameObject* group = game::MakeUnitGroup(e, game::UnitHolder(), i % 2)) {
      group->transform.SetPosition(at + engine::Vec3{-5.0f + static_cast<float>(i % 5) * 2.5f, 0, -3.0f - static_cast<float>(i / 5)});
      if (engine::GameObject* unit = Child(group, 0)) {
        unit->transform.SetPosition(group->transform.position());
        unit->SetActive(true);
        targeting.PlayerListInRoom.emplace_back(unit);
      }
    }
  }
  constexpr int kShots = 100;
  std::vector<engine::GameObject*> shots(kShots, nullptr);
  auto refill = [&] {
    for (int i = 0; i < kShots; ++i) {
      if (shots[i] != nullptr && shots[i]->activeSelf()) continue;
      const engine::Vec3 from = at + engine::Vec3{static_cast<float>(i % 20) * 0.7f - 7, 1, -1};
      shots[i] = game::ObjectPooler::SpawnFromPool("Potato", from, engine::Quat::Identity());
    }
  };
  for (int i = 0; i < 120; ++i) {  // warm: the pools, the fight under way
    Sustain(player);
    refill();
    host.BeginFrame();
    host.Step(kFrame);
  }
  std::vector<double> frames;
  frames.reserve(4096);
  const long long before = bench::AllocationCount();
  for (auto _ : state) {
    Sustain(player);
    const auto start = std::chrono::steady_clock::now();
    refill();
    host.BeginFrame();
    host.Step(kFrame);
    frames.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
  }
  state.counters["allocs/frame"] =
      benchmark::Counter(static_cast<double>(bench::AllocationCount() - before), benchmark::Counter::kAvgIterations);
  std::sort(frames.begin(), frames.end());
  if (!frames.empty()) {
    state.counters["median_us"] = frames[frames.size() / 2];
    state.counters["p99_us"] = frames[std::min(frames.size() - 1, frames.size() * 99 / 100)];
  }
  state.counters["enemies_left"] = static_cast<double>(targeting.MonsterList.size());
}
BENCHMARK(BM_HeaviestRoom)->Iterations(1200)->Unit(benchmark::kMicrosecond);

}  // namespace
