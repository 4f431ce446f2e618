#pragma once
// One spirit or egg of the spirit database. As with items, the database entry
// is the only record at run time and carries the owned count.
#include <string>

#include "spirits/ElementGrade.h"

namespace game {

struct Element {
  std::string elementName;     // Korean
  std::string elementNameEng;  // English
  std::string elementImage;    // icon name
  int elementNumber = 0;       // identity, used in save keys and lookups
  ElementGrade elementGrade = ElementGrade::Normal;
  int weight = 0;
  std::string func;
  std::string funcEng;
  int count = 0;   // owned; meaningful on the database entry
  int skill7 = 0;  // ability code, one decimal digit (0 none)
  int level7 = 0;  // ability level, one decimal digit
  int myth = 0;    // myth value added while equipped

  // Eggs are numbered 55 to 60.
  bool IsEgg() const { return elementNumber >= 55 && elementNumber <= 60; }
};

}  // namespace game
