#pragma once
// The shipped game world, built by the real scene builders as the program
// builds it, on the real save store in a temporary folder, the device clock
// fixed. Seed() writes save values before the world loads.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "platform/runtime/engine.h"
#include "record_fixture.h"

namespace game::testing {

class WorldTest : public ::testing::Test {
 protected:
  static constexpr float kFrame = 1.0f / 60.0f;

  void SetUp() override;
  void TearDown() override;

  // Stores these values (and flushes) in the save the world will load.
  void Seed(const std::map<std::string, std::string>& values);
  // Loads scene 1 and runs until the record has loaded.
  void LoadWorld();
  // Frames of the engine with the device services beside it (real time).
  void Run(float seconds);
  void Frame();
  // Closes the store and opens it again from its file.
  void Reopen();

  engine::Engine engine_;
  std::unique_ptr<TempSaveFolder> folder_;
};

}  // namespace game::testing
