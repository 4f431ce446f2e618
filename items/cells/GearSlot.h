#pragma once
// The hero's nine gear slots: their order (the position in the hub's
// equipment cells and in the save's restore), the scene names of their slot
// objects, which item type each takes, and which item numbers a stored worn
// item is restored into.
#include <string_view>

#include "items/model/ItemGrade.h"
#include "items/model/ItemType.h"
#include "platform/runtime/math.h"

namespace game {

// The slot's position among the hub's equipment cells.
enum class GearSlot {
  None = -1,
  Weapon = 0,
  Armor = 1,
  Shoes = 2,
  Glove = 3,
  Helmet = 4,
  Trouser = 5,
  Ring = 6,
  Neck = 7,
  Spell = 8,
};
inline constexpr int kGearSlotCount = 8;  // the slots with a cell restored by number
inline constexpr int kWornSlots = 9;      // with the spell book

// The scene names of the slot objects, by position.
inline constexpr std::string_view kGearSlotNames[kWornSlots] = {
    "WeaponSlot", "ArmorSlot", "ShoesSlot", "GloveSlot", "HelmetSlot", "TrouserSlot", "RingSlot", "NeckSlot", "SpellBook"};

// The slot an item type is worn in; None for what is not worn.
inline GearSlot GearSlotForType(ItemType type) {
  switch (type) {
    case ItemType::Weapon: return GearSlot::Weapon;
    case ItemType::Armor: return GearSlot::Armor;
    case ItemType::Shoes: return GearSlot::Shoes;
    case ItemType::Glove: return GearSlot::Glove;
    case ItemType::Helmet: return GearSlot::Helmet;
    case ItemType::Trouser: return GearSlot::Trouser;
    case ItemType::Ring: return GearSlot::Ring;
    case ItemType::Neck: return GearSlot::Neck;
    case ItemType::Spell: return GearSlot::Spell;
    case ItemType::Equipment:
    case ItemType::Consumables: break;
  }
  return GearSlot::None;
}

// Regular gear carries its type in the hundreds; myth gear has its own
// numbers. Anything else (a spell book) has no cell of its own at a restore.
inline GearSlot GearSlotForNumber(int number) {
  auto in = [number](int low, int myth) { return (number >= low && number <= low + 99) || number == myth; };
  if (in(200, 36)) return GearSlot::Armor;
  if (in(300, 56)) return GearSlot::Glove;
  if (in(400, 66)) return GearSlot::Shoes;
  if (in(500, 46)) return GearSlot::Helmet;
  if (in(600, 76)) return GearSlot::Trouser;
  if (in(700, 86)) return GearSlot::Ring;
  if (in(800, 96)) return GearSlot::Neck;
  if (in(100, 26)) return GearSlot::Weapon;
  return GearSlot::None;
}

// Armour, glove, shoes, helmet and trousers leave a trail behind the hero.
inline bool GearSlotHasTrail(GearSlot slot) {
  return slot == GearSlot::Armor || slot == GearSlot::Glove || slot == GearSlot::Shoes ||
         slot == GearSlot::Helmet || slot == GearSlot::Trouser;
}

// Trail start colour of restored gear (legend and myth red).
inline engine::Color RestoredTrailColor(ItemGrade grade) {
  switch (grade) {
    case ItemGrade::Legend: return {1, 0, 0, 1};
    case ItemGrade::Special: return {1, 235.0f / 255.0f, 4.0f / 255.0f, 1};
    case ItemGrade::Rare: return {1, 0, 1, 1};
    case ItemGrade::Advance: return {0, 1, 0, 1};
    case ItemGrade::Normal: return {1, 1, 1, 1};
    case ItemGrade::Myth: return {1, 0, 0, 1};
  }
  return {1, 1, 1, 1};
}

}  // namespace game
