#pragma once
// The player record's own scene for its tests: the components the record
// loads into, on the real save store in a temporary folder (the one world
// fixture with no world of its own).
#include <array>

#include "artifacts/Character.h"
#include "core/record/PlayerData.h"
#include "state/GameState.h"
#include "state/SaveStore.h"
#include "items/cells/EquipData.h"
#include "items/economy/FusionData.h"
#include "items/model/Inventory.h"
#include "items/model/ItemDatabase.h"
#include "platform/runtime/engine.h"
#include "rewards/Miner.h"
#include "spirits/ElementDatabase.h"
#include "spirits/ElementInventory.h"
#include "world/world_test.h"

namespace game::testing {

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
  // The labyrinth's records of this world's state.
  LabyrinthRecord& records = engine.Local<GameState>().labyrinth;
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

// The store open in a fresh folder, the clock on the test day, no world:
// each test builds the scene it needs.
class RecordTest : public WorldTest {
 protected:
  RecordTest() { options_.world = WorldOptions::World::None; }
};

}  // namespace game::testing
