#pragma once
// One entry of the item database. The database entry is the only record of an
// item at run time: the bag, the equipped list and the smithy slots all point
// at it, and it carries the owned count, the enhancement level and the grade.
//
// Two identifiers: the entry's position in the database (its save keys, the
// picks of draws and drops) and `itemNumber`, its identity, which also carries
// its tier (last digit: 6 myth, else number % 5) and, for gear, its type
// (hundreds digit).
#include <string>

#include "items/model/ItemGrade.h"
#include "items/model/ItemType.h"

namespace game {

struct Item {
  ItemType itemType = ItemType::Equipment;
  std::string itemName;     // Korean; never overwritten (see Name)
  std::string itemNameEng;  // English
  int itemCost = 0;
  std::string itemImage;  // icon name (data/item_icons.tsv)
  int itemNumber = 0;     // identity; tier and gear type are read from it
  ItemGrade itemGrade = ItemGrade::Normal;
  int weight = 0;

  // Gear bonuses while equipped.
  int Damage = 0;
  int AttackSpeed = 0;
  int Critical = 0;
  int HP = 0;
  int MovingSpeed = 0;
  int Avoidability = 0;
  int CriticalPower = 0;
  int bullet = 0;
  int control = 0;

  int lev = 0;    // enhancement level
  int grade = 0;  // transcendence grade of a myth item
  std::string func;
  std::string funcEng;
  int count = 0;  // owned units; meaningful on the database entry
  int list = 0;

  // Hero skill options granted in slots 1 to 7 while equipped.
  int skill = 0, level = 0;
  int skill2 = 0, level2 = 0;
  int skill3 = 0, level3 = 0;
  int skill4 = 0, level4 = 0;
  int skill5 = 0, level5 = 0;
  int skill6 = 0, level6 = 0;
  int skill7 = 0, level7 = 0;

  // ---- what the player reads: chosen by language when shown ----
  const std::string& Name(int language) const { return language == 0 ? itemName : itemNameEng; }
  const std::string& Func(int language) const { return language == 0 ? func : funcEng; }
  // The grade's colour tag, the name and "</color>".
  std::string ColoredName(int language) const {
    return std::string(ColorTag(itemGrade)) + Name(language) + "</color>";
  }

  // ---- rules read from the item number ----
  bool IsMyth() const { return itemNumber % 10 == 6; }
  // 0 normal, 1 advanced, 2 rare, 3 special, 4 legend; 5 myth.
  int Tier() const { return IsMyth() ? 5 : ((itemNumber % 5) + 5) % 5; }
  // Consumables and the special items: never a synthesis ingredient.
  bool IsSpecialNumber() const { return itemNumber < 10 || itemNumber == 1000; }
  // What every bonus is scaled by at the current enhancement level.
  float LevelFactor() const { return 1 + static_cast<float>(lev) * 0.01f; }
  // Enhancement stones for one level: 64 for myth, else 2 to the tier + 1.
  int EnhanceCost() const { return IsMyth() ? 64 : 1 << (Tier() + 1); }
  // Gold a sale pays.
  int SalePrice() const {
    static constexpr int kByTier[] = {700, 2100, 6300, 18900, 56700};
    return IsMyth() ? 170000 : kByTier[Tier()];
  }
};

}  // namespace game
