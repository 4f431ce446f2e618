#pragma once

namespace game {

// Which gear slot an item fits, or that it is used up.
enum class ItemType {
  Equipment = 0,
  Weapon = 1,
  Shoes = 2,
  Glove = 3,
  Armor = 4,
  Helmet = 5,
  Trouser = 6,
  Consumables = 7,
  Spell = 8,
  Ring = 9,
  Neck = 10,
};

}  // namespace game
