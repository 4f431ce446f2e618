/*
 * Keeps two lists in step: stocks, the items worn, and applied_, the bonus each one gave the hero.
 * Wear and TakeOff change both lists, the stats and the bag together, then have Show bring the
 * hero model, the slot and the showCell listener up to date. Items are matched by pointer, so
 * callers must pass the same database entry throughout.
 */
#include "items/cells/EquipData.h"

#include <algorithm>

#include "core/record/PlayerData.h"
#include "items/cells/EquipSlot.h"
#include "items/model/Inventory.h"
#include "items/model/ItemGrade.h"
#include "items/model/ItemDatabase.h"
#include "platform/render/look.h"
#include "platform/runtime/engine.h"

namespace game {

EquipData& EquipData::Instance() { return engine::FindOrCreate<EquipData>(); }

// Empties both lists, so anything worn or restored before Start runs is forgotten.
void EquipData::Start() {
  stocks.clear();
  applied_.clear();
}

// Finds the item by the slot its type belongs to; nothing stores a position, so stocks must hold
// at most one item per slot.
Item* EquipData::Worn(int position) const {
  for (Item* item : stocks)
    if (item && static_cast<int>(GearSlotForType(item->itemType)) == position) return item;
  return nullptr;
}

bool EquipData::IsWorn(const Item* item) const {
  return item && std::find(stocks.begin(), stocks.end(), item) != stocks.end();
}

const GearBonus* EquipData::Applied(const Item* item) const {
  for (const auto& [worn, bonus] : applied_)
    if (worn == item) return &bonus;
  return nullptr;
}

void EquipData::EquipItem(Item& item) {
  // The game:: prefix is needed, as the member of the same name hides the free function. The bonus
  // it returns is kept for DeEquipItem to take off again.
  GearBonus bonus = game::EquipItem(PlayerData::Instance(), item);
  applied_.emplace_back(&item, bonus);
}

void EquipData::DeEquipItem(Item& item) {
  PlayerData& p = PlayerData::Instance();
  auto it = std::find_if(applied_.begin(), applied_.end(), [&](const auto& a) { return a.first == &item; });
  // An item put on by no rule of this list (an older caller): its bonus at
  // its level, as it would have been applied.
  const GearBonus applied = it != applied_.end() ? it->second : BonusAt(p, item, item.LevelFactor());
  if (it != applied_.end()) applied_.erase(it);
  game::DeEquipItem(p, item, applied);
}

// Raises the hero by the added levels only and adds the same share to the item's record, so that
// taking the item off later removes the grown bonus too.
void EquipData::Grow(Item& item, int levels) {
  auto it = std::find_if(applied_.begin(), applied_.end(), [&](const auto& a) { return a.first == &item; });
  if (it == applied_.end() || levels <= 0) return;
  PlayerData& p = PlayerData::Instance();
  // One level counts 0.01, so 3 levels give a factor of 0.03.
  GearBonus share = BonusAt(p, item, 0.01f * static_cast<float>(levels));
  // Cleared before both uses, so neither the hero's current command nor the record gets it.
  share.currentControl = 0;
  ApplyBonus(p, share, 1);
  it->second += share;
}

void EquipData::Restore(Item& item) {
  // Restoring the same item twice would record its bonus twice.
  if (IsWorn(&item)) return;
  stocks.push_back(&item);
  PlayerData& p = PlayerData::Instance();
  // The load fills the current command to the maximum, which holds the whole
  // bonus at the item's level.
  applied_.emplace_back(&item, BonusAt(p, item, item.LevelFactor()));
  Show(static_cast<int>(GearSlotForType(item.itemType)), &item);
}

// Brings one position's display in line with item, where nullptr means empty. The range test
// guards both array lookups, and a part or slot that is unset is passed over.
void EquipData::Show(int position, Item* item) {
  if (position < 0 || position >= kWornSlots) return;
  if (engine::GameObject* part = parts[static_cast<size_t>(position)].get()) {
    part->SetActive(item != nullptr);
    if (part->transform.childCount() > 0) {
      engine::GameObject& piece = part->transform.GetChild(0)->gameObject();
      piece.SetActive(item != nullptr);
      if (engine::Look* look = piece.GetComponent<engine::Look>(); look && item) look->color = GradeTint(item->itemGrade);
    }
  }
  if (EquipSlot* slot = slots[static_cast<size_t>(position)].get()) {
    if (item) {
      // UpdateSlotUI without an argument draws the slot's own item, so this must be set first.
      slot->item = item;
      slot->UpdateSlotUI();
    } else {
      slot->RemoveSlot();
    }
  }
  if (showCell) showCell(position, item);
}

bool EquipData::Wear(int cell) {
  PlayerData& p = PlayerData::Instance();
  Inventory* bag = Inventory::instance;
  ItemDatabase* db = ItemDatabase::instance;
  bool worn = false;
  Item* item = (bag && cell >= 0 && cell < static_cast<int>(bag->items.size())) ? bag->items[static_cast<size_t>(cell)]
                                                                               : nullptr;
  // No item gives -1, so one test below covers both an empty cell and a type without a slot.
  const int position = item ? static_cast<int>(GearSlotForType(item->itemType)) : -1;
  if (item && db && position >= 0) {
    const int index = db->IndexOf(*item);
    Item* old = Worn(position);
    if (!old) {
      stocks.push_back(item);
      EquipItem(*item);
      bag->RemoveItem(cell, index);
      Show(position, item);
      worn = true;
    } else if (!bag->Full() && bag->canAccept(*old, 1)) {
      // old came out of stocks through Worn, so find cannot return end(), which erase does not
      // accept. The old item leaves the list and the stats before the new one enters, so the slot
      // never counts two.
      stocks.erase(std::find(stocks.begin(), stocks.end(), old));
      DeEquipItem(*old);
      stocks.push_back(item);
      EquipItem(*item);
      bag->RemoveItem(cell, index);
      // A free cell was there before the unit left, so the old one fits.
      bag->AddItem(old, 1);
      Show(position, item);
      worn = true;
    }
  }
  p.Save();
  return worn;
}

bool EquipData::TakeOff(int position) {
  PlayerData& p = PlayerData::Instance();
  Inventory* bag = Inventory::instance;
  Item* item = Worn(position);
  bool moved = false;
  // Only where the bag takes it back: a unit taken off is never lost.
  if (item && bag && !bag->Full() && bag->canAccept(*item, 1)) {
    // The stats change only after the bag is known to have room, so a refusal leaves the item worn
    // and its bonus in place.
    stocks.erase(std::find(stocks.begin(), stocks.end(), item));
    DeEquipItem(*item);
    bag->AddItem(item, 1);
    Show(position, nullptr);
    moved = true;
  }
  p.Save();
  return moved;
}

}  // namespace game
