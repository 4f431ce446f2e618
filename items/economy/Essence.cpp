/*
 * Runs the essence slot. MpData restores at most one item from a stored item number, and MpSlot
 * copies that pointer and the two essence counts whenever it is enabled. The actions work on those
 * copies, store a changed count at once under its own key, and end in Finish, which empties the
 * slot, redraws and saves. A refused action returns before Finish, so the item stays in the slot.
 */
#include "items/economy/Essence.h"

#include <algorithm>
#include <string>

#include "core/hud/EffectSet.h"
#include "core/language/DisplayLanguage.h"
#include "core/language/Texts.h"
#include "core/record/PlayerData.h"
#include "core/sound/SoundClips.h"
#include "core/sound/SoundManager.h"
#include "items/economy/Synthesis.h"
#include "items/hub/InventoryUI.h"
#include "items/model/Inventory.h"
#include "items/model/ItemDatabase.h"
#include "platform/runtime/engine.h"
#include "platform/runtime/format.h"
#include "state/SaveStore.h"
#include "state/StoredValue.h"

namespace game {

namespace {

void Toast(const std::string& text) { EffectSet::Instance().TextSet(text); }
void Toast(const TextPair& text) { Toast(text.In(DisplayLanguage())); }

// Text that does not parse counts as 0 and a negative number is raised to 0, so the slot starts
// with counts of at least 0.
int StoredCount(const char* key) {
  const int value = ParseStoredInt(SaveStore::GetString(key, "0")).value_or(0);
  return std::max(value, 0);
}

void StoreCount(const char* key, int value) { SaveStore::SetString(key, FormatStoredInt(value)); }

}  // namespace

MpData& MpData::Instance() { return engine::FindOrCreate<MpData>(); }

void MpData::Start() {
  stocks.clear();
  // The key holds an item number, not a database index, and 0 marks an empty slot, the value
  // Finish writes. A number the table lacks leaves the list empty and the stored key as it was.
  const int number = ParseStoredInt(SaveStore::GetString("mpSlot", "0")).value_or(0);
  if (number == 0) return;
  ItemDatabase* db = ItemDatabase::instance;
  if (Item* entry = db ? db->FindByNumber(number) : nullptr) {
    stocks.push_back(entry);
  } else {
    engine::log::Warning("MpData: the essence slot holds item number " + std::to_string(number) +
                         ", which the item table lacks; the slot is empty");
  }
}

void MpSlot::Methods(engine::MethodTable& t) {
  t.Method("Split", &MpSlot::Split);
  t.Method("Fusion", &MpSlot::Fusion);
  t.Method("GradeUp", &MpSlot::GradeUp);
  t.Method("Back", &MpSlot::Back);
}

void MpSlot::OnEnable() {
  const MpData& data = MpData::Instance();
  item = data.stocks.empty() ? nullptr : data.stocks.front();
  if (item != nullptr) {
    UpdateSlotUI();
  } else {
    RemoveSlot();
  }
  basicMp = StoredCount("basicMp");
  supMp = StoredCount("supMp");
  ShowCounts();
}

void MpSlot::ShowCounts() {
  if (engine::Text* t = basicTxt.get()) t->text = engine::Format::N0(basicMp);
  if (engine::Text* t = supTxt.get()) t->text = engine::Format::N0(supMp);
}

void MpSlot::UpdateSlotUI() {
  if (engine::Image* icon = itemIcon.get()) {
    if (item != nullptr) icon->sprite = item->itemImage;
    icon->gameObject().SetActive(item != nullptr);
  }
}

void MpSlot::RemoveSlot() {
  item = nullptr;
  engine::ShowIfAlive(itemIcon, false);
}

// Needs `item` still set, since it looks the pointer up in the list; RemoveSlot clears it only
// afterwards. The record is saved last, once the key, the list and the bag order have settled.
void MpSlot::Finish() {
  std::vector<Item*>& stocks = MpData::Instance().stocks;
  if (auto it = std::find(stocks.begin(), stocks.end(), item); it != stocks.end()) stocks.erase(it);
  SaveStore::SetString("mpSlot", "0");
  if (Inventory* bag = Inventory::instance) InventoryUI::Arrange(bag->items, InventoryUI::kByGrade);
  InventoryUI::Instance().RedrawSlotUI();
  RemoveSlot();
  ShowCounts();
  PlayerData::Instance().Save();
}

void MpSlot::Split() {
  if (item == nullptr) return;
  // The last digit of the item number decides the yield: 3 gives 1 basic essence, 4 gives 5, and 6
  // gives 1 greater. The item is not put back in the bag, so it is used up. Any other digit is
  // refused and the item stays.
  switch (item->itemNumber % 10) {
    case 3:
      basicMp += 1;
      StoreCount("basicMp", basicMp);
      Finish();
      Toast("essence.split.special"_text);
      break;
    case 4:
      basicMp += 5;
      StoreCount("basicMp", basicMp);
      Finish();
      Toast("essence.split.legend"_text);
      break;
    case 6:
      supMp += 1;
      StoreCount("supMp", supMp);
      Finish();
      Toast("essence.split.myth"_text);
      break;
    default:
      Toast("essence.split.refused"_text);
      break;
  }
}

void MpSlot::Fusion() {
  if (item == nullptr) return;
  ItemDatabase* db = ItemDatabase::instance;
  Inventory* bag = Inventory::instance;
  if (db == nullptr || bag == nullptr) return;
  const int digit = item->itemNumber % 10;
  if (digit != 3 && digit != 4 && digit != 6) {
    Toast("essence.no_material"_text);
    return;
  }
  const bool greater = digit == 6;
  // Digit 3 costs 15 basic essence, digit 4 costs 45 basic, and digit 6 costs 3 greater.
  const int cost = digit == 3 ? kLegendCraft : digit == 4 ? kMythCraft : kMythRecraft;
  if ((greater ? supMp : basicMp) < cost) {
    Toast(greater ? "essence.short.greater"_text : "essence.short.basic"_text);
    return;
  }
  // The result is known, and its room in the bag checked, before any
  // essence is spent.
  Item* made = digit == 3 ? db->FindByNumber(item->itemNumber + 1) : Synthesis::DrawMyth(*db);
  // For digit 3 the result is the entry one number higher, so 123 makes 124; the other digits draw
  // a myth item. A null from either way ends here with nothing spent.
  if (made == nullptr) {
    Toast("essence.no_material"_text);
    return;
  }
  if (!bag->canAccept(*made, 1)) {
    Toast("bag.full"_text);
    return;
  }
  bag->AddItem(made, 1);
  const int language = DisplayLanguage();
  const TextPair& head =
      digit == 3 ? "essence.craft.legend"_text : digit == 4 ? "essence.craft.myth"_text : "essence.craft.remyth"_text;
  Toast(head.In(language) + made->Name(language) + "essence.craft.tail"_text.In(language));
  if (greater) {
    supMp -= cost;
    StoreCount("supMp", supMp);
  } else {
    basicMp -= cost;
    StoreCount("basicMp", basicMp);
  }
  // The material was never returned to the bag, so emptying the slot consumes it.
  Finish();
}

void MpSlot::GradeUp() {
  if (item == nullptr) return;
  if (!item->IsMyth()) {
    Toast("essence.no_material"_text);
    return;
  }
  // Taken before the grade rises, because the price follows the current grade: 1 at grade 0, 3 at
  // grade 1, 5 at grade 2.
  const int cost = GradeCost(item->grade);
  const int language = DisplayLanguage();
  if (supMp < cost) {
    Toast("essence.grade.short.head"_text.In(language) + std::to_string(cost) +
          "essence.grade.short.tail"_text.In(language));
    return;
  }
  // The item goes back to the bag: its room first.
  Inventory* bag = Inventory::instance;
  ItemDatabase* db = ItemDatabase::instance;
  if (bag == nullptr || db == nullptr) return;
  if (!bag->canAccept(*item, 1)) {
    Toast("bag.full"_text);
    return;
  }
  supMp -= cost;
  StoreCount("supMp", supMp);
  item->grade += 1;
  // The grade is stored under the entry's database index, unlike "mpSlot", which holds an item
  // number.
  const int index = db->IndexOf(*item);
  if (index >= 0) SaveStore::SetString("grade" + std::to_string(index), FormatStoredInt(item->grade));
  bag->AddItem(item, 1);
  // The message comes before Finish, which sets `item` to null.
  Toast("essence.grade.head"_text.In(language) + item->Name(language) + "essence.grade.tail"_text.In(language));
  Finish();
}

void MpSlot::Back() {
  if (item == nullptr) return;
  PlayClip("skill", SoundClips::Shipped().Clip("menuClick"));
  Inventory* bag = Inventory::instance;
  // With a full bag the item stays in the slot, and nothing is stored or saved.
  if (bag == nullptr || bag->Full()) return;
  bag->AddItem(item, 1);
  Finish();
}

}  // namespace game
