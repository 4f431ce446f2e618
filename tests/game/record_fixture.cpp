/*
 * Builds the player record's scene and ties the record's callbacks to the fixture, so that tests
 * supply rune levels and read back shown cells and speed changes. Boot calls Create only when no
 * player exists, which lets a test create the scene first and set it up before the load.
 */
#include "record_fixture.h"

namespace game::testing {

RecordWorld::RecordWorld() = default;
RecordWorld::~RecordWorld() = default;

void RecordWorld::Create() {
  {
    engine::Engine::Batch batch(engine);
    items = &engine.CreateObject("ItemDatabase").AddComponent<ItemDatabase>();
    bag = &engine.CreateObject("Inventory").AddComponent<Inventory>();
    equipped = &engine.CreateObject("EquipBtn").AddComponent<EquipData>();
    fusion = &engine.CreateObject("FusionBtn").AddComponent<FusionData>();
    spirits = &engine.CreateObject("ElementDatabase").AddComponent<ElementDatabase>();
    storage = &engine.CreateObject("ElementInventory").AddComponent<ElementInventory>();
    artifacts = &engine.CreateObject("Character").AddComponent<Character>();
    engine.CreateObject("Miner").AddComponent<Miner>();
    player = &engine.CreateObject("PlayerData").AddComponent<PlayerData>();
  }
  // The callback reads runes at each call, so a test can still change them after Create.
  player->runeLevels = [this] { return runes; };
  equipped->showCell = [this](int cell, Item* item) { cells[static_cast<size_t>(cell)] = item; };
  player->changeAgentSpeed = [this](float amount) { agentSpeedChange += amount; };
}

void RecordWorld::Boot() {
  if (!player) Create();
  engine.Run(0.5f);
}

}  // namespace game::testing
