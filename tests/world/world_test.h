#pragma once
// The one fixture of the tests that build the shipped world. Each test gets
// fresh headless device services, an empty journal and frame-thread queue,
// the device clock fixed on the test day and the real save store in a
// temporary folder; then the world as the program builds it: the real scene
// builders on an engine with the world services and the UI, or, for the
// app's tests, the program's own host. A fixture of a subsystem derives from
// it, says in its constructor what differs (`options_`), and adds only its
// own helpers:
//
//   class ShopTest : public WorldTest {
//    protected:
//     ShopTest() { options_.openingSeen = true; }
//   };
//   TEST_F(ShopTest, ...) { StartWorld(); ... }
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/runtime/clock.h"
#include "platform/runtime/engine.h"
#include "platform/store/encrypted_store.h"
#include "platform/ui/ui_box.h"
#include "platform/ui/ui_system.h"
#include "platform/world/world_services.h"

struct SDL_Surface;

namespace app {
class GameHost;
struct Options;
}  // namespace app

namespace game::testing {

// A temporary folder, removed with what it holds at the end.
class TempFolder {
 public:
  TempFolder();
  ~TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  const std::filesystem::path& path() const { return path_; }
  // The save store in this folder.
  engine::StoreOptions options() const;

 private:
  std::filesystem::path path_;
};

// The day the tests' device clock shows unless a test says otherwise.
engine::DateTime TestDay();

struct WorldOptions {
  // ---- what runs ----
  enum class World {
    Scenes,  // the shipped scene builders on the fixture's engine, world services and UI
    Host,    // the program's host (app tests): StartHost
    None,    // nothing: the test builds its own scene of a few components
  };
  World world = World::Scenes;
  // ---- the save ----
  enum class Store {
    Open,    // opened in the folder before the test
    Closed,  // only configured there: the title opens it, as in the program
    None,    // left alone (the program's host opens its own)
  };
  Store store = Store::Open;
  // "tut0" 1 and "tut1" 2: the opening and the thought at area 0's entrance
  // seen, so that the world starts in the town after them.
  bool openingSeen = false;
  // The saved language (0 Korean, 1 English); unset: none saved. For the
  // program's host: the language flag of a first start.
  std::optional<int> language;
  // ---- the device clock: fixed at this local time, or the machine's ----
  std::optional<engine::DateTime> clock = TestDay();
  int utcOffsetMinutes = 0;
  // ---- the game's random source: seeded, or left as it is ----
  std::optional<uint32_t> seed;
  // ---- frames ----
  float frame = 1.0f / 60.0f;
  // Each frame begins the input's frame and updates the device services
  // after the engine, as the program does; off: the engine's frames alone.
  bool deviceFrames = true;
  // Seconds StartWorld runs after the scene has loaded.
  float boot = 0.5f;

  // The program's host on a save folder of the test's own, the machine's clock.
  static WorldOptions Program();
};

class WorldTest : public ::testing::Test {
 protected:
  // The frame of the default options.
  static constexpr float kFrame = 1.0f / 60.0f;

  WorldTest() = default;
  explicit WorldTest(WorldOptions options) : options_(std::move(options)) {}
  ~WorldTest() override;

  void SetUp() override;
  void TearDown() override;

  // ---- the save ----
  // Stores these values (and the language, 0 Korean or 1 English, when
  // given) and flushes now; with the store closed, opens it for them and
  // closes it again.
  void Seed(const std::map<std::string, std::string>& values, std::optional<int> language = {});
  // Closes the store and opens it again from its file.
  void Reopen();

  // ---- the world: the shipped scene builders on the fixture's engine ----
  // Loads scene `scene` and runs `options_.boot` seconds.
  void StartWorld(int scene = 1);
  // One frame; `n` frames; frames for `seconds` of real time.
  void Frame();
  void Frames(int n);
  void Run(float seconds);
  // One frame that sees a tap of the finger, or a click of the mouse, at
  // (x, y) in screen pixels; or the back key.
  void Tap(float x, float y);
  void Click(float x, float y);
  void PressBack();

  // ---- the program's host (app tests: world_fixture_host) ----
  // The flags of a headless run with its save in folder_/save, the seed
  // and the first start's language from the options.
  app::Options HostOptions() const;
  // Boots the host to the title with these flags (HostOptions() by
  // default), in place of the one before; false when it refused to start.
  bool StartHost();
  bool StartHost(const app::Options& options);
  app::GameHost& Host();
  // Host frames (each begins the input's frame) until its real time
  // reaches `seconds`.
  void RunHostTo(double seconds);
  // From the title at 0.5 s through START into the town with the opening
  // seen; then on to `until` seconds (past the camera's opening fade).
  void EnterTown(double until = 6);
  // A first start in `language` (0 Korean, 1 English) on a fresh save, on
  // into the town (EnterTown(7)); false when the host refused to start.
  [[nodiscard]] bool StartInTown(int language);
  // What a player cannot read on the host's frame now (the screen check,
  // pictures too unless `art` is off); the frame is kept as `name`.png in
  // the folder SHOTS_DIR names, for review.
  std::vector<std::string> Unreadable(const std::string& name, bool art = true);

  WorldOptions options_;
  std::unique_ptr<TempFolder> folder_;
  std::unique_ptr<engine::Engine> engine_;
  std::unique_ptr<engine::WorldServices> world_;
  std::unique_ptr<engine::UiSystem> ui_;

 private:
  std::unique_ptr<app::GameHost, void (*)(app::GameHost*)> host_{nullptr, nullptr};
};

// A frame of the program's host rendered into memory by the window's
// renderer, for pixel checks (app tests).
struct Picture {
  SDL_Surface* surface = nullptr;
  Picture(app::GameHost& host, int w, int h);
  ~Picture();
  Picture(const Picture&) = delete;
  Picture& operator=(const Picture&) = delete;
  // Pixel at (x, y) counted from the top-left, as brightness 0..765.
  int Brightness(int x, int y) const;
  // How many pixels of a box (screen pixels, origin bottom-left) are bright.
  int BrightIn(const engine::UiBox& box, int threshold = 500) const;
};

}  // namespace game::testing
