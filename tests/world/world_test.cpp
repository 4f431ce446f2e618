/*
 * Builds and takes down the surroundings of a world test: a temporary save folder, the store,
 * clock, random numbers and device services, and on request an engine with its scenes. Much of
 * this is global state, so SetUp resets it before a test and TearDown again after it. Tests then
 * advance time frame by frame, with input placed between the start of the device frame and the
 * engine's step. With World::Host no engine is made here, and the functions that step engine_ must
 * not be used.
 */
#include "world/world_test.h"

#include <stdlib.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "scenes/Scenes.h"
#include "state/SaveStore.h"
#include "platform/device/services.h"
#include "platform/runtime/journal.h"
#include "platform/runtime/main_queue.h"
#include "platform/runtime/random.h"
#include "platform/world/screen.h"

namespace game::testing {

TempFolder::TempFolder() {
  std::string pattern = (std::filesystem::temp_directory_path() / "vq-test-XXXXXX").string();
  std::vector<char> buffer(pattern.begin(), pattern.end());
  // mkdtemp writes the final name over the X's, so it needs a writable buffer with a terminating
  // zero.
  buffer.push_back('\0');
  if (!mkdtemp(buffer.data())) throw std::runtime_error("mkdtemp failed");
  path_ = buffer.data();
}

TempFolder::~TempFolder() {
  std::error_code ec;
  // The overload with an error code reports a failed removal without throwing, which a destructor
  // must not do.
  std::filesystem::remove_all(path_, ec);
}

engine::StoreOptions TempFolder::options() const {
  engine::StoreOptions options;
  options.folder = path_.string();
  return options;
}

engine::DateTime TestDay() { return engine::DateTime::FromParts(2026, 12, 30, 9, 0, 0); }

// The host opens its own saves, so SetUp is told to leave the store closed and the clock as it is.
WorldOptions WorldOptions::Program() {
  WorldOptions o;
  o.world = World::Host;
  o.store = Store::None;
  o.clock.reset();
  return o;
}

WorldTest::~WorldTest() = default;

void WorldTest::SetUp() {
  engine::Services::Reset();
  engine::Journal::Clear();
  engine::MainQueue::Get().Clear();
  engine::Random::ClearScript();
  if (options_.seed) engine::Random::Seed(*options_.seed);
  if (options_.clock) engine::Clock::SetFixed(*options_.clock, options_.utcOffsetMinutes);
  SaveStore::Close();
  folder_ = std::make_unique<TempFolder>();
  if (options_.store != WorldOptions::Store::None) {
    SaveStore::Configure(folder_->options());
    std::map<std::string, std::string> values;
    if (options_.openingSeen) values = {{"tut0", "1"}, {"tut1", "2"}};
    // A closed store's folder stays empty unless there is something to seed.
    if (options_.store == WorldOptions::Store::Open) {
      ASSERT_TRUE(SaveStore::Open(folder_->options()));
    }
    // With a closed store, Seed opens it, writes and closes it again, so the test finds the values
    // on disk and the store still closed.
    if (!values.empty() || options_.language) Seed(values, options_.language);
  }
  if (options_.world == WorldOptions::World::Scenes) {
    engine::Screen::SetSize(1080, 1920);
    engine_ = std::make_unique<engine::Engine>();
    world_ = std::make_unique<engine::WorldServices>(*engine_);
    ui_ = std::make_unique<engine::UiSystem>(*engine_);
    ui_->UseWorldCamera();
    RegisterScenes(*engine_);
  }
}

void WorldTest::TearDown() {
  // The world and the interface were built on the engine, so they go before it. The store is
  // closed before its folder is deleted.
  host_.reset();
  ui_.reset();
  world_.reset();
  engine_.reset();
  SaveStore::Close();
  folder_.reset();
  engine::Random::ClearScript();
  engine::MainQueue::Get().Clear();
  engine::Services::Reset();
  engine::Clock::UseSystem();
}

void WorldTest::Seed(const std::map<std::string, std::string>& values, std::optional<int> language) {
  // Remembers the state found, so that a store that was open stays open.
  const bool closed = !SaveStore::IsLoaded();
  if (closed) {
    ASSERT_TRUE(SaveStore::Open(folder_->options()));
  }
  for (const auto& [key, value] : values) SaveStore::SetString(key, value);
  if (language) SaveStore::SetInt("language", *language);
  ASSERT_TRUE(SaveStore::Flush());
  if (closed) SaveStore::Close();
}

void WorldTest::Reopen() {
  SaveStore::Close();
  ASSERT_TRUE(SaveStore::Open(folder_->options()));
}

void WorldTest::StartWorld(int scene) {
  engine_->LoadSceneNow(scene);
  Run(options_.boot);
}

void WorldTest::Frame() {
  // Device input begins its frame before the engine's step, and the services update after it. Tap,
  // Click and PressBack keep this order too, whatever deviceFrames says.
  if (options_.deviceFrames) engine::Services::Get().input->BeginFrame();
  engine_->Step(options_.frame);
  if (options_.deviceFrames) engine::Services::Get().Update(options_.frame);
}

void WorldTest::Frames(int n) {
  for (int i = 0; i < n; ++i) Frame();
}

void WorldTest::Run(float seconds) {
  // Relative to now, unlike RunHostTo. The slack of 1e-6 stops rounding from adding a frame: at
  // 1/60 s, half a second stays 30 frames. The frame length must be above zero or the loop never
  // ends.
  const double end = engine_->time().unscaledTime + seconds - 1e-6;
  while (engine_->time().unscaledTime < end) Frame();
}

void WorldTest::Tap(float x, float y) {
  engine::Input& input = *engine::Services::Get().input;
  // The tap goes in after BeginFrame and before Step, so it belongs to the frame being stepped.
  // One call advances exactly one frame.
  input.BeginFrame();
  input.Tap(x, y);
  engine_->Step(options_.frame);
  engine::Services::Get().Update(options_.frame);
}

void WorldTest::Click(float x, float y) {
  engine::Input& input = *engine::Services::Get().input;
  input.BeginFrame();
  input.Click(x, y);
  engine_->Step(options_.frame);
  engine::Services::Get().Update(options_.frame);
}

void WorldTest::PressBack() {
  engine::Input& input = *engine::Services::Get().input;
  input.BeginFrame();
  input.PressBack();
  engine_->Step(options_.frame);
  engine::Services::Get().Update(options_.frame);
}

}  // namespace game::testing
