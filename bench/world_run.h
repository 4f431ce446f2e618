#pragma once
// For the benchmarks of the whole program: the headless game on a fresh save
// folder, booted and taken past the title's start button into the game world.
#include <stdlib.h>

#include <filesystem>
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>

#include <benchmark/benchmark.h>

#include "app/game_host.h"
#include "core/record/PlayerData.h"
#include "state/SaveStore.h"
#include "hero/PlayerTargeting.h"
#include "platform/device/services.h"
#include "platform/ui/ui_find.h"

namespace bench {

class WorldRun {
 public:
  static constexpr float kFrame = 1.0f / 60.0f;

  // `stored`: save values written before the start button, as a save that
  // has them would hold.
  explicit WorldRun(std::initializer_list<std::pair<const char*, const char*>> stored = {}) {
    // A save of its own: the store stays open from an earlier run otherwise.
    game::SaveStore::Close();
    engine::Services::Reset();
    char pattern[] = "/tmp/vq-bench-XXXXXX";
    dir_ = mkdtemp(pattern);
    app::Options options;
    options.headless = true;
    options.saveDir = dir_;
    options.seed = 1;  // the same fight on every run, so instruction counts repeat
    host_ = std::make_unique<app::GameHost>(options);
    host_->Boot(false, nullptr);
    for (int i = 0; i < 30; ++i) host_->Step(kFrame);
    // The story's opening already seen: the run starts in the town after it.
    game::SaveStore::SetString("tut0", "1");
    for (const auto& [key, value] : stored) game::SaveStore::SetString(key, value);
    engine::ui::Click(host_->engine(), "StartBtn");
    for (int i = 0; i < 600; ++i) host_->Step(kFrame);  // into the town, past the camera's fade
  }
  ~WorldRun() {
    host_->Quit();
    host_.reset();
    game::SaveStore::Close();
    std::filesystem::remove_all(dir_);
  }
  WorldRun(const WorldRun&) = delete;
  WorldRun& operator=(const WorldRun&) = delete;

  app::GameHost& host() { return *host_; }
  bool inWorld() { return host_->engine().activeScene() == 1; }

  // The hero at the origin, alone in the room registry; nullptr without one.
  engine::GameObject* HeroAloneAtOrigin() {
    engine::GameObject* hero = host_->engine().FindObjectWithTag("Player");
    if (!hero) return nullptr;
    hero->transform.SetPosition({0, 0, 0});
    game::PlayerTargeting& targeting = game::PlayerTargeting::Instance();
    targeting.PlayerListInRoom.clear();
    targeting.PlayerListInRoom.emplace_back(hero);
    return hero;
  }

  // Lets the fight settle for `warmUpFrames`, then times one frame per
  // iteration; the hero never falls. Reports game seconds per wall second;
  // fails when the time stood still or the physics did not step.
  void TimeFrames(benchmark::State& state, int warmUpFrames) {
    game::PlayerData& player = game::PlayerData::Instance();
    engine::TimeState& time = host_->engine().time();
    for (int i = 0; i < warmUpFrames; ++i) {
      player.currentHp = 1e9f;
      host_->Step(kFrame);
    }
    const int64_t steps = time.physicsStepCount;
    int64_t frames = 0, paused = 0;
    for (auto _ : state) {
      player.currentHp = 1e9f;
      host_->BeginFrame();
      host_->Step(kFrame);
      ++frames;
      if (time.timeScale != 1) ++paused;
    }
    if (paused > 0) {
      state.SkipWithError("the time stood still");
      return;
    }
    if (time.physicsStepCount - steps + 2 < frames * 5 / 6) {
      state.SkipWithError("the physics did not step");
      return;
    }
    state.counters["game_s_per_wall_s"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * kFrame, benchmark::Counter::kIsRate);
  }

 private:
  std::string dir_;
  std::unique_ptr<app::GameHost> host_;
};

}  // namespace bench
