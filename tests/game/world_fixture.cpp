/*
 * Gives world tests a known starting state and moves the engine on in fixed steps. Services,
 * journal, clock and save store are shared by the process, so SetUp and TearDown both reset state
 * there. The store is opened before any scene can load from it.
 */
#include "world_fixture.h"

#include "scenes/Scenes.h"
#include "state/SaveStore.h"
#include "platform/device/services.h"
#include "platform/runtime/clock.h"
#include "platform/runtime/journal.h"
#include "platform/runtime/time.h"

namespace game::testing {

void WorldTest::SetUp() {
  engine::Services::Reset();
  engine::Journal::Clear();
  engine::Clock::SetFixed(engine::DateTime::FromParts(2026, 12, 30, 9, 0, 0));
  SaveStore::Close();
  folder_ = std::make_unique<TempSaveFolder>();
  SaveStore::Configure(folder_->options());
  ASSERT_TRUE(SaveStore::Open(folder_->options()));
  RegisterScenes(engine_);
}

void WorldTest::TearDown() {
  // The store closes while its folder still exists; only then is the folder object destroyed.
  SaveStore::Close();
  folder_.reset();
  engine::Services::Reset();
  engine::Clock::UseSystem();
}

void WorldTest::Seed(const std::map<std::string, std::string>& values) {
  for (const auto& [key, value] : values) SaveStore::SetString(key, value);
  ASSERT_TRUE(SaveStore::Flush());
}

void WorldTest::LoadWorld() {
  engine_.LoadSceneNow(1);
  Run(0.5f);
}

void WorldTest::Frame() {
  engine::Services::Get().input->BeginFrame();
  engine_.Step(kFrame);
  engine::Services::Get().Update(kFrame);
}

void WorldTest::Run(float seconds) {
  // Rounds to the nearest frame: 0.5 s gives about 30.5, cut to 30. Plain truncation could lose a
  // frame.
  const int frames = static_cast<int>(seconds / kFrame + 0.5f);
  for (int i = 0; i < frames; ++i) Frame();
}

void WorldTest::Reopen() {
  SaveStore::Close();
  ASSERT_TRUE(SaveStore::Open(folder_->options()));
}

}  // namespace game::testing
