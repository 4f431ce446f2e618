#pragma once
// The game as a program runs it: the engine with its world and UI services,
// the device services, the scenes, and one frame at a time. The window and
// the headless runner both drive a GameHost.
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "app/ad_panel.h"
#include "app/options.h"
#include "platform/runtime/engine.h"
#include "platform/ui/ui_system.h"
#include "platform/world/camera.h"
#include "platform/world/world_services.h"

namespace app {

class GameHost {
 public:
  explicit GameHost(Options options);
  ~GameHost();
  GameHost(const GameHost&) = delete;
  GameHost& operator=(const GameHost&) = delete;

  // Applies the settings and flags and loads and checks every shipped table
  // (game::CheckShippedTables and the window's art tables). False with the
  // reason in `error`: a bad setting, or every broken table's "file:line:
  // ..." problem, one a line. Once it passed, later calls do nothing.
  bool Prepare(std::string* error);
  // Prepares, registers the scenes and builds the title; false, building
  // nothing, when Prepare fails. `desktop` wires the device services to the
  // machine.
  bool Boot(bool desktop, std::string* error);
  // What the table check found when Prepare failed on it.
  const std::vector<std::string>& tableProblems() const { return tableProblems_; }
  // Each scene that failed to build since the boot, with its cause: "scene 1
  // failed to build: building scene 1 failed: items.tsv:4: ...". The game
  // shows its screen over such a scene and plays on; a runner must not take
  // the run for a sound one.
  const std::vector<std::string>& sceneFailures() const { return sceneFailures_; }

  // The window size in pixels; the game view is its 9:16 letterbox.
  void SetScreen(int width, int height);
  int screenWidth() const { return width_; }
  int screenHeight() const { return height_; }

  // Starts a frame: input edges from the last frame end here; feed this
  // frame's input after it.
  void BeginFrame();
  // Runs the frame of `realDelta` seconds and the device services after it.
  void Step(float realDelta);
  // Quit handlers, then the last service update.
  void Quit();
  bool quitRequested() const;

  engine::Engine& engine() { return engine_; }
  engine::UiSystem& ui() { return ui_; }
  const AdPanel& adPanel() const { return adPanel_; }
  // The camera drawing the world: the first enabled camera that is not a UI
  // camera, or nullptr.
  engine::Camera* WorldCamera() const;
  const Options& options() const { return options_; }

 private:
  Options options_;
  engine::Engine engine_;
  engine::WorldServices world_{engine_};
  engine::UiSystem ui_{engine_};
  AdPanel adPanel_{engine_};  // the simulated ad's full-screen panel
  int width_ = 540;
  int height_ = 960;
  bool prepared_ = false;
  std::vector<std::string> tableProblems_;
  std::vector<std::string> sceneFailures_;
};

// --check-data: the settings and every shipped table's load and check, then
// out. 0 when every table is sound; 1 with each problem on `err`; 2 for a bad
// setting.
int RunCheckData(const Options& options, std::ostream& out, std::ostream& err);

}  // namespace app
