// The player record loading whatever the save store holds: any keys, any
// kinds, any texts. The input is one stored value a line:
//
//   gold=1000.2      a text value
//   invco:=12        an int (decimal, wrapping to 32 bits)
//   SoldOut3?=1      a bool ("1" true, anything else false)
//
// Each input starts from an empty save, puts its values in, then starts the
// game world's record (which loads 0.3 s in, repairs and saves).
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>

#include "state/UnitProgress.h"
#include "artifacts/Character.h"
#include "core/record/PlayerData.h"
#include "state/SaveStore.h"
#include "fuzz/fuzz_support.h"
#include "items/cells/EquipData.h"
#include "items/economy/FusionData.h"
#include "items/model/Inventory.h"
#include "items/model/ItemDatabase.h"
#include "platform/runtime/clock.h"
#include "platform/runtime/engine.h"
#include "platform/runtime/log.h"
#include "rewards/Miner.h"
#include "spirits/ElementDatabase.h"
#include "spirits/ElementInventory.h"

namespace {

namespace fs = std::filesystem;

// A new empty save in the scratch folder, under a fixed key (no key file).
void OpenEmptySave() {
  game::SaveStore::Close();
  const fs::path folder = fuzz::ScratchFolder() / "save";
  std::error_code error;
  fs::remove_all(folder, error);
  engine::StoreOptions options;
  options.folder = folder.string();
  options.key = engine::StoreKey{};
  if (!game::SaveStore::Open(options)) std::abort();
}

void Put(std::string_view line) {
  const std::size_t equals = line.find('=');
  if (equals == std::string_view::npos || equals == 0) return;
  std::string key(line.substr(0, equals));
  const std::string value(line.substr(equals + 1));
  const char kind = key.back();
  if (kind == ':' || kind == '?') key.pop_back();
  if (kind == ':') {
    std::uint32_t number = 0;
    bool negative = !value.empty() && value.front() == '-';
    for (char c : value.substr(negative ? 1 : 0)) {
      if (c < '0' || c > '9') break;
      number = number * 10 + static_cast<std::uint32_t>(c - '0');
    }
    game::SaveStore::SetInt(key, static_cast<int>(negative ? 0u - number : number));
  } else if (kind == '?') {
    game::SaveStore::SetBool(key, value == "1");
  } else {
    game::SaveStore::SetString(key, value);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  engine::log::SetMinimumLevel(engine::LogLevel::Error);
  engine::Clock::SetFixed(engine::DateTime::FromParts(2026, 12, 30, 9, 0, 0));
  OpenEmptySave();
  std::string_view input = fuzz::Text(data, size);
  for (std::size_t start = 0; start < input.size();) {
    std::size_t end = input.find('\n', start);
    if (end == std::string_view::npos) end = input.size();
    Put(input.substr(start, end - start));
    start = end + 1;
  }

  // The world the record loads into, as the game builds it.
  engine::Engine engine;
  game::PlayerData* player = nullptr;
  {
    engine::Engine::Batch batch(engine);
    engine.CreateObject("ItemDatabase").AddComponent<game::ItemDatabase>();
    engine.CreateObject("Inventory").AddComponent<game::Inventory>();
    engine.CreateObject("EquipBtn").AddComponent<game::EquipData>();
    engine.CreateObject("FusionBtn").AddComponent<game::FusionData>();
    engine.CreateObject("ElementDatabase").AddComponent<game::ElementDatabase>();
    engine.CreateObject("ElementInventory").AddComponent<game::ElementInventory>();
    engine.CreateObject("Character").AddComponent<game::Character>();
    engine.CreateObject("Miner").AddComponent<game::Miner>();
    player = &engine.CreateObject("PlayerData").AddComponent<game::PlayerData>();
  }
  player->runeLevels = [] { return game::RuneLevels{}; };
  player->changeAgentSpeed = [](float) {};
  engine.Run(0.5f);
  player->Save();
  return 0;
}
