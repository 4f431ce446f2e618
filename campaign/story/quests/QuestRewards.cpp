/*
 * Carries out the paying and progress steps of the quest scripts: a step raises a PlayerData total
 * or grants an item or spirit, and most steps also move a story slot through StoreSlot. The grants
 * answer true or false, and PaySmithQuest and PayForest pass that answer on so the script can skip
 * its announcement. The steps differ in when their values are flushed, so a caller must know which
 * ones leave that to a later step.
 */
#include "campaign/story/quests/QuestRewards.h"

#include <string>

#include "core/hud/EffectSet.h"
#include "core/language/Texts.h"
#include "core/record/PlayerData.h"
#include "state/SaveStore.h"
#include "state/StoredValue.h"
#include "hero/PlayerMovement.h"
#include "items/model/Inventory.h"
#include "items/model/ItemDatabase.h"
#include "platform/runtime/random.h"
#include "spirits/ElementDatabase.h"
#include "spirits/ElementInventory.h"
#include "state/GameState.h"

namespace game::quests {

void StoreSlot(int slot, int value) { State().story.Set(slot, value); }

void StoreSlotNow(int slot, int value) {
  StoreSlot(slot, value);
  SaveStore::Flush();
}

void BagFullToast() {
  EffectSet::Instance().TextSet(PlayerData::Instance().Pick("bag.full"_text));
}

bool GrantItem(Item* item, int count) {
  Inventory* bag = Inventory::instance;
  // The tests run left to right, so AddItem is reached only with a bag and an item. A missing one
  // is reported exactly like a full bag.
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
  PlayerData& record = PlayerData::Instance();
  record.auto3 = 1;
  record.Store(&PlayerRecord::auto3);
  PlayerMovement::Instance().AutoStart();
  SaveStore::Flush();
}

void MeetMiners() { StoreSlotNow(StoryProgress::kMine, StoryProgress::kMinersMet); }

void PayMiners() {
  // The slot goes into the store first: the gold grant saves the record and
  // flushes, carrying both in the same write.
  StoreSlot(StoryProgress::kMine, StoryProgress::kMinersPaid);
  PlayerData::Instance().GoldGet(kMinersGold);
  SaveStore::Flush();
}

void PayGrave() {
  PlayerData& record = PlayerData::Instance();
  record.monPt += kGraveStones;
  StoreSlot(StoryProgress::kMine, StoryProgress::kOldManPaid);
  record.Save();
}

void MeetSmith() { StoreSlotNow(StoryProgress::kSmith, StoryProgress::kSmithMet); }

bool PaySmithQuest() {
  PlayerData& record = PlayerData::Instance();
  ItemDatabase* db = ItemDatabase::instance;
  const int k = engine::Random::RangeInclusive(kSmithDrawLow, kSmithDrawHigh);
  // k from 2 to 30 gives items 11, 16, 21 and so on up to 151. Without a database the null item is
  // refused like a full bag.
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
  // SoulFirst calls this before its second line, and MeetSoul flushes after the talk.
  record.Store(&PlayerRecord::deadPoint);
}

void MeetSoul() { StoreSlotNow(StoryProgress::kSoul, StoryProgress::kSoulMet); }

void MeetCollector() { StoreSlotNow(StoryProgress::kCollector, StoryProgress::kCollectorMet); }

void PayCollector() {
  PlayerData& record = PlayerData::Instance();
  record.energySoon += kArtiFragments;
  record.Store(&PlayerRecord::energySoon);
  // The flush in here comes after the fragments are stored, so it covers them as well as the slot.
  StoreSlotNow(StoryProgress::kCollector, StoryProgress::kCollectorPaid);
}

bool PayForest() {
  ElementDatabase* db = ElementDatabase::instance;
  Element* spirit = nullptr;
  // Index 5 needs at least six entries. With fewer, the spirit stays null and GrantSpirit refuses
  // it.
  if (db != nullptr && db->elementDB.size() > static_cast<size_t>(kForestSpirit))
    spirit = &db->elementDB[static_cast<size_t>(kForestSpirit)];
  if (!GrantSpirit(spirit, 1)) return false;
  // Stored only: the slot stays 2 in memory until the first spirit is worn.
  State().story.StoreForNextLoad(StoryProgress::kForest, StoryProgress::kForestPaid);
  PlayerData::Instance().Save();
  return true;
}

}  // namespace game::quests
