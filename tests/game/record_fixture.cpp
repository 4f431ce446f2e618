#include "record_fixture.h"

#include <cstdlib>
#include <vector>

#include "platform/runtime/clock.h"

namespace game::testing {

TempSaveFolder::TempSaveFolder() {
  std::string pattern = (std::filesystem::temp_directory_path() / "record-test-XXXXXX").string();
  std::vector<char> buffer(pattern.begin(), pattern.end());
  buffer.push_back('\0');
  if (!mkdtemp(buffer.data())) throw std::runtime_error("mkdtemp failed");
  path_ = buffer.data();
}

TempSaveFolder::~TempSaveFolder() {
  std::error_code ec;
  std::filesystem::remove_all(path_, ec);
}

engine::StoreOptions TempSaveFolder::options() const {
  engine::StoreOptions options;
  options.folder = path_.string();
  return options;
}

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
  player->mapScore = &records;
  player->runeLevels = [this] { return runes; };
  player->showEquipCell = [this](int cell, Item* item) { cells[static_cast<size_t>(cell)] = item; };
  player->changeAgentSpeed = [this](float amount) { agentSpeedChange += amount; };
}

void RecordWorld::Boot() {
  if (!player) Create();
  engine.Run(0.5f);
}

void RecordTest::SetUp() {
  engine::Clock::SetFixed(engine::DateTime::FromParts(2026, 12, 30, 9, 0, 0));
  folder_ = std::make_unique<TempSaveFolder>();
  SaveStore::Close();
  ASSERT_TRUE(SaveStore::Open(folder_->options()));
}

void RecordTest::TearDown() {
  SaveStore::Close();
  folder_.reset();
  engine::Clock::UseSystem();
}

void RecordTest::Reopen() {
  SaveStore::Close();
  ASSERT_TRUE(SaveStore::Open(folder_->options()));
}

}  // namespace game::testing
