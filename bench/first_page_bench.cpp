// The whole first page of the labyrinth played headless: areas 0 to 4 (the
// boss area last) one after the other by auto battle, entered from the stage
// map and then from each finish panel's NEXT, with an army of raised units
// following the hero, as fast as the machine goes. The story's scenes and the
// level-up panels are tapped away as a player would. The hero's hit points are
// refilled each frame, so the run always reaches the end; everything else is
// the game's own (kills, raises, drops, the grade clock).
//
// Reports game seconds per wall second over the run, from the entry into
// area 0 to the finish panel of area 4. Fails when an area is not cleared
// with a grade within ten minutes of game time, or when the army is gone.
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

#include "army/AlliedTwin.h"
#include "hero/UnitHolder.h"
#include "army/units/RaisedUnit.h"
#include "bench/world_run.h"
#include "campaign/map/MapScore.h"
#include "core/record/PlayerData.h"
#include "hero/PlayerTargeting.h"
#include "platform/device/input.h"
#include "platform/device/services.h"
#include "platform/runtime/log.h"
#include "platform/runtime/ref.h"
#include "platform/ui/ui_find.h"

namespace {

constexpr float kFrame = bench::WorldRun::kFrame;
constexpr int kAreas = 5;
// Four raised units from the start (auto raising adds more); the hero walks
// through his own army, so a larger one no longer jams a narrow gate.
constexpr int kArmy = 4;
constexpr double kAreaLimit = 600;  // game seconds

bool Shown(app::GameHost& host, const char* name) {
  engine::GameObject* o = engine::ui::FindWidget(host.engine(), name);
  return o && o->activeInHierarchy();
}

// Raised units that stand with the hero (the army's holder's live units).
int ArmyStanding() {
  int standing = 0;
  if (engine::GameObject* holder = game::UnitHolder()) {
    for (engine::GameObject* group : holder->children()) {
      if (group->children().empty()) continue;
      engine::GameObject* unit = group->children()[0];
      const game::RaisedUnit* u = game::UnitOf(*unit);
      if (u && unit->activeInHierarchy() && !u->dead) ++standing;
    }
  }
  return standing;
}

void BM_FirstPageAutoBattleWithArmy(benchmark::State& state) {
  engine::log::Capture quiet;
  double gameSeconds = 0, wallSeconds = 0;
  int cleared = 0, army = 0, kills = 0, paused = 0;
  std::string failed;
  for (auto _ : state) {
    state.PauseTiming();
    // Auto battle opened (the story's word in the town) and auto raising on.
    bench::WorldRun run({{"auto", "1"}, {"auto2", "1"}});
    app::GameHost& host = run.host();
    engine::Engine& e = host.engine();
    engine::GameObject* hero = e.FindObjectWithTag("Player");
    if (!run.inWorld() || !hero) {
      failed = "the world did not load";
      break;
    }
    for (int i = 0; i < kArmy; ++i) {
      engine::GameObject* group = game::MakeUnitGroup(e, game::UnitHolder(), i % 2);
      engine::GameObject* unit = group ? group->children()[0] : nullptr;
      if (!unit) continue;
      const engine::Vec3 at = hero->transform.position() +
                              engine::Vec3{static_cast<float>(i % 3) - 1, 0, -1.5f - static_cast<float>(i / 3)};
      group->transform.SetPosition(at);
      unit->transform.SetPosition(at);
      unit->SetActive(true);
    }
    for (int i = 0; i < 60; ++i) host.Step(kFrame);
    game::PlayerData& player = game::PlayerData::Instance();
    game::MapScore& map = game::MapScore::Instance();
    const int kills0 = player.monsterKill;
    state.ResumeTiming();

    const double game0 = e.time().time;
    const auto start = std::chrono::steady_clock::now();
    map.page = 0;
    map.go = 0;
    map.Go(0);
    engine::Input& input = *engine::Services::Get().input;
    int area = 0, pausedFrames = 0;
    engine::Ref<engine::GameObject> next;
    double areaStart = e.time().time;
    while (failed.empty()) {
      player.currentHp = player.maxHp;
      host.BeginFrame();
      if (e.time().timeScale == 0) {
        // A story line, answered after half a second, or the level-up
        // panel, which closes with a card once its default has come (3 s).
        if (++pausedFrames % 30 == 0) {
          if (Shown(host, "levelUp")) {
            if (pausedFrames % 210 == 0) engine::ui::Click(e, "levelUp/Reel0");
          } else {
            const engine::Vec2 p = host.ui().view().ToScreen({540, 960}, {1080, 1920});
            input.Tap(p.x, p.y);
          }
        }
      }
      host.Step(kFrame);
      // The finish panel's button, found once and kept: a search of the
      // interface by name every frame was a tenth of the run's instructions,
      // the benchmark's own and not the game's.
      if (!next) next = engine::ui::FindWidget(e, "NextStageBtn");
      const bool finished = next && next->activeInHierarchy();
      if (finished && map.GoingStage == area && map.Score[static_cast<size_t>(area)] > 0) {
        ++cleared;
        if (++area == kAreas) break;
        engine::ui::Click(e, "NextStageBtn");
        areaStart = e.time().time;
      }
      if (e.time().time - areaStart > kAreaLimit) failed = "area " + std::to_string(area) + " was not cleared";
      if (pausedFrames > 36000) failed = "the game stood still";
    }
    wallSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    gameSeconds += e.time().time - game0;
    state.PauseTiming();
    army = ArmyStanding();
    kills = player.monsterKill - kills0;
    paused = pausedFrames;
    if (failed.empty() && army == 0) failed = "no raised unit stands with the hero";
    state.ResumeTiming();
  }
  if (!failed.empty()) {
    state.SkipWithError(failed.c_str());
    return;
  }
  state.counters["areas"] = cleared;
  state.counters["kills"] = kills;
  state.counters["army_at_end"] = army;
  state.counters["paused_frames"] = paused;
  state.counters["game_s"] = gameSeconds;
  state.counters["wall_s"] = wallSeconds;
  state.counters["x_real_time"] = wallSeconds > 0 ? gameSeconds / wallSeconds : 0;
}
BENCHMARK(BM_FirstPageAutoBattleWithArmy)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
