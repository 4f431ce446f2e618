#pragma once
// One entry of the item database. The database entry is the only record of an
// item at run time: the bag, the equipped list and the smithy slots all point
// at it, and it carries the owned count, the enhancement level and the grade.
#include <string>

#include "items/ItemGrade.h"
#include "items/ItemType.h"

namespace game {

struct Item {
  ItemType itemType = ItemType::Equipment;
  std::string itemName;     // Korean
  std::string itemNameEng;  // English
  int itemCost = 0;
  std::string itemImage;  // icon name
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

  bool IsMyth() const { return itemNumber % 10 == 6; }
};

}  // namespace game
