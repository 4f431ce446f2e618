#include "campaign/story/quests/QuestRewards.h"

#include <string>

#include "core/hud/EffectSet.h"
#include "core/language/Texts.h"
#include "core/record/PlayerData.h"
#include "state/SaveStore.h"
#include "state/StoredValue.h"
#include "hero/PlayerMovement.h"
#include "items/Inventory.h"
#include "items/ItemDatabase.h"
#include "platform/runtime/random.h"
#include "spirits/ElementDatabase.h"
#include "spirits/ElementInventory.h"

namespace game::quests {

void StoreSlot(TutorialMgr& director, int slot, int value) {
  SaveStore::SetString("tut" + std::to_string(slot), std::to_string(value));
  director.tut[static_cast<size_t>(slot)] = value;
}

void StoreSlotNow(TutorialMgr& director, int slot, int value) {
  StoreSlot(director, slot, value);
  SaveStore::Flush();
}

void BagFullToast() {
  EffectSet::Instance().TextSet(PlayerData::Instance().Pick("bag.full"_text));
}

bool GrantItem(Item* item, int count) {
  Inventory* bag = Inventory::instance;
  if (bag == nullptr || item == nullptr || !bag->AddItem(item, count)) {
    BagFullToast();
    return false;
  }
  return true;
}

bool GrantSpirit(Element* spirit, int count) {
  ElementInventory* storage = ElementInventory::instance;
  if (storage == nullptr || spirit == nullptr || !storage->AddItem(spirit, count)) {
    BagFullToast();
    return false;
  }
  return true;
}

void UnlockAutoDash() {
  SaveStore::SetString("auto3", "1");
  PlayerData::Instance().auto3 = 1;
  PlayerMovement::Instance().AutoStart();
  SaveStore::Flush();
}

void MeetMiners(TutorialMgr& director) { StoreSlotNow(director, kMineSlot, 2); }

void PayMiners(TutorialMgr& director) {
  // The slot goes into the store first: the gold grant saves the record and
  // flushes, carrying both in the same write.
  StoreSlot(director, kMineSlot, 4);
  PlayerData::Instance().GoldGet(kMinersGold);
  SaveStore::Flush();
}

void PayGrave(TutorialMgr& director) {
  PlayerData& record = PlayerData::Instance();
  record.monPt += kGraveStones;
  StoreSlot(director, kMineSlot, 6);
  record.Save();
}

void MeetSmith(TutorialMgr& director) { StoreSlotNow(director, kSmithSlot, 3); }

bool PaySmithQuest() {
  PlayerData& record = PlayerData::Instance();
  ItemDatabase* db = ItemDatabase::instance;
  const int k = engine::Random::RangeInclusive(kSmithDrawLow, kSmithDrawHigh);
  if (!GrantItem(db != nullptr ? db->At(5 * k + 1) : nullptr, 1)) {
    record.fusionQ = 0;
    record.Save();
    return false;
  }
  record.Save();
  return true;
}

void PaySoulTokens() {
  PlayerData& record = PlayerData::Instance();
  record.deadPoint += kSoulTokens;
  SaveStore::SetString("deadPoint", std::to_string(record.deadPoint));
}

void MeetSoul(TutorialMgr& director) { StoreSlotNow(director, kSoulSlot, 3); }

void MeetCollector(TutorialMgr& director) { StoreSlotNow(director, kArtiSlot, 2); }

void PayCollector(TutorialMgr& director) {
  PlayerData& record = PlayerData::Instance();
  record.energySoon += kArtiFragments;
  SaveStore::SetString("energySoon", FormatStoredFloat(record.energySoon));
  StoreSlotNow(director, kArtiSlot, 3);
}

bool PayForest() {
  ElementDatabase* db = ElementDatabase::instance;
  Element* spirit = nullptr;
  if (db != nullptr && db->elementDB.size() > static_cast<size_t>(kForestSpirit))
    spirit = &db->elementDB[static_cast<size_t>(kForestSpirit)];
  if (!GrantSpirit(spirit, 1)) return false;
  // Stored only: the slot stays 2 in memory until the first spirit is worn.
  SaveStore::SetString("tut" + std::to_string(kForestSlot), "3");
  PlayerData::Instance().Save();
  return true;
}

}  // namespace game::quests
