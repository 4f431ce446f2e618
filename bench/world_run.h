#pragma once
// For the benchmarks of the whole program: the headless game on a fresh save
// folder, booted and taken past the title's start button into the game world.
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>

#include "app/game_host.h"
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
    engine::ui::Click(host_->engine(), "StartBtn");
    for (int i = 0; i < 600; ++i) host_->Step(kFrame);  // into the town, past its opening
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

 private:
  std::string dir_;
  std::unique_ptr<app::GameHost> host_;
};

}  // namespace bench
