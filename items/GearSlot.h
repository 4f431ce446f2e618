#pragma once
// Which equipment cell an equipped item number is shown in when the save is
// restored, and the trail colour it gives the hero.
#include "items/ItemGrade.h"
#include "platform/runtime/math.h"

namespace game {

// The cell's position among the hub's equipment cells.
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
};
inline constexpr int kGearSlotCount = 8;

// Regular gear carries its type in the hundreds; myth gear has its own numbers.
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
