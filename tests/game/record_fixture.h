#pragma once
// A game world for the player record's tests: the real save store in a
// temporary folder, and the components the record loads into.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "artifacts/Character.h"
#include "core/record/AreaRecords.h"
#include "core/record/PlayerData.h"
#include "state/SaveStore.h"
#include "items/EquipData.h"
#include "items/FusionData.h"
#include "items/Inventory.h"
#include "items/ItemDatabase.h"
#include "platform/runtime/engine.h"
#include "rewards/Miner.h"
#include "spirits/ElementDatabase.h"
#include "spirits/ElementInventory.h"

namespace game::testing {

// A temporary save folder, removed at the end.
class TempSaveFolder {
 public:
  TempSaveFolder();
  ~TempSaveFolder();
  engine::StoreOptions options() const;
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

// One scene of the game world with the player record and what it loads into.
// The record loads 0.3 s after it starts; Boot() steps past that.
class RecordWorld {
 public:
  RecordWorld();
  ~RecordWorld();

  // Creates the components (the record has not started yet).
  void Create();
  // Creates them if needed and runs the frames until the load has run.
  void Boot();

  engine::Engine engine;
  AreaRecords records;
  RuneLevels runes;
  PlayerData* player = nullptr;
  ItemDatabase* items = nullptr;
  Inventory* bag = nullptr;
  EquipData* equipped = nullptr;
  FusionData* fusion = nullptr;
  ElementDatabase* spirits = nullptr;
  ElementInventory* storage = nullptr;
  Character* artifacts = nullptr;
  // Cells the record showed equipped items in, by hub cell.
  std::array<Item*, 8> cells{};
  float agentSpeedChange = 0;
};

// Opens the real store in a fresh folder before each test and drops it after.
class RecordTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;
  // Closes and reopens the store from its file.
  void Reopen();

  std::unique_ptr<TempSaveFolder> folder_;
};

}  // namespace game::testing
