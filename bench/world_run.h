#pragma once
// For the benchmarks of the whole program: the headless game on a fresh save
// folder, booted and taken past the title's start button into the game world.
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>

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

  WorldRun() {
    engine::Services::Reset();
    char pattern[] = "/tmp/vq-bench-XXXXXX";
    dir_ = mkdtemp(pattern);
    app::Options options;
    options.headless = true;
    options.saveDir = dir_;
    host_ = std::make_unique<app::GameHost>(options);
    host_->Boot(false, nullptr);
    for (int i = 0; i < 30; ++i) host_->Step(kFrame);
    // The story's opening already seen: the run starts in the town after it.
    game::SaveStore::SetString("tut0", "1");
    engine::ui::Click(host_->engine(), "StartBtn");
    for (int i = 0; i < 600; ++i) host_->Step(kFrame);  // into the town, past the camera's fade
  }
  ~WorldRun() {
    host_->Quit();
    host_.reset();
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
  // iteration; the hero never falls. Reports game seconds per wall second.
  void TimeFrames(benchmark::State& state, int warmUpFrames) {
    game::PlayerData& player = game::PlayerData::Instance();
    for (int i = 0; i < warmUpFrames; ++i) {
      player.currentHp = 1e9f;
      host_->Step(kFrame);
    }
    for (auto _ : state) {
      player.currentHp = 1e9f;
      host_->BeginFrame();
      host_->Step(kFrame);
    }
    state.counters["game_s_per_wall_s"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * kFrame, benchmark::Counter::kIsRate);
  }

 private:
  std::string dir_;
  std::unique_ptr<app::GameHost> host_;
};

}  // namespace bench
