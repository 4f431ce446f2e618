// A spirit forest run at its heaviest: the ten enemies the run keeps standing,
// every one that dies replaced by the next of the kill count, marching on the
// spirit tree with 20 raised units of the army's first two kinds round it, in
// the shipped world entered through the forest's own start. The tree and the
// units are kept alive, so the run never ends. The benchmark fails when the
// world stood still: time paused, no physics steps, enemies not moving, none
// hurt or killed, or fewer than ten standing.
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>
#include <vector>

#include "army/AlliedTwin.h"
#include "bench/world_run.h"
#include "core/record/PlayerData.h"
#include "hero/PlayerTargeting.h"
#include "hero/UnitHolder.h"
#include "platform/runtime/log.h"
#include "spirits/forest/EnemyForest.h"
#include "spirits/forest/ForestHpBar.h"
#include "spirits/forest/ForestScore.h"
#include "spirits/forest/RevForestHpBar.h"

namespace {

constexpr int kAllies = 20;

__attribute__((noinline)) void ForestFrame(app::GameHost& host) { host.Step(bench::WorldRun::kFrame); }

void BM_ForestRunTenEnemiesTwentyAllies(benchmark::State& state) {
  engine::log::Capture quiet;
  bench::WorldRun run({{"tut15", "3"}, {"energyForest", "1"}});
  app::GameHost& host = run.host();
  engine::Engine& e = host.engine();
  if (!run.inWorld()) {
    state.SkipWithError("the world did not load");
    return;
  }
  game::ForestScore& score = game::ForestScore::Instance();
  score.Go();
  game::PlayerTargeting& targeting = game::PlayerTargeting::Instance();
  if (targeting.PlayerListInRoom.empty() || targeting.PlayerListInRoom[0].get() != score.tree.get()) {
    state.SkipWithError("the run did not start");
    return;
  }
  const engine::Vec3 tree = score.tree->transform.position();
  std::vector<engine::Ref<engine::GameObject>> allies;
  for (int i = 0; i < kAllies; ++i) {
    engine::GameObject* group = game::MakeUnitGroup(e, game::UnitHolder(), i % 2);
    engine::GameObject* unit = group && group->transform.childCount() > 0 ? &group->transform.GetChild(0)->gameObject() : nullptr;
    if (unit == nullptr) {
      state.SkipWithError("no raised unit");
      return;
    }
    const engine::Vec3 at{tree.x - 6 + static_cast<float>(i % 5) * 3, 0, tree.z - 4 - static_cast<float>(i / 5) * 2};
    group->transform.SetPosition(at);
    unit->transform.SetPosition(at);
    unit->SetActive(true);
    allies.emplace_back(unit);
  }
  game::PlayerData& player = game::PlayerData::Instance();
  game::RevForestHpBar* treeBar = e.FindObjectOfType<game::RevForestHpBar>();
  auto keepAlive = [&] {
    player.currentHp = player.maxHp;
    if (treeBar != nullptr) treeBar->currentHp = treeBar->maxHp;
  };
  for (int i = 0; i < 300; ++i) {  // the room awake, the enemies marching
    ForestFrame(host);
    keepAlive();
  }
  const int kills0 = score.killCnt;
  const long long steps0 = e.time().physicsStepCount;
  int frames = 0, hurt = 0, fewer = 0;
  for (auto _ : state) {
    const auto t0 = std::chrono::steady_clock::now();
    ForestFrame(host);
    const auto t1 = std::chrono::steady_clock::now();
    state.SetIterationTime(std::chrono::duration<double>(t1 - t0).count());
    keepAlive();
    ++frames;
    if (frames % 60 == 0) {
      std::vector<game::EnemyForest*> standing = e.FindObjectsOfType<game::EnemyForest>();
      fewer += standing.size() < 10;
      for (game::EnemyForest* enemy : standing) {
        const game::ForestHpBar* bar = enemy->forestHpBar.get();
        hurt += bar != nullptr && bar->currentHp < bar->maxHp;
      }
    }
  }
  std::string why;
  if (e.time().timeScale != 1) why = "time paused";
  else if (e.time().physicsStepCount == steps0) why = "no physics steps";
  else if (score.killCnt == kills0 && hurt == 0) why = "no enemy hurt";
  else if (fewer > 0) why = "fewer than ten enemies stood";
  if (!why.empty()) state.SkipWithError(why.c_str());
  state.counters["kills"] = static_cast<double>(score.killCnt - kills0);
  state.counters["allies"] = static_cast<double>(allies.size());
}
BENCHMARK(BM_ForestRunTenEnemiesTwentyAllies)->Iterations(1800)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
