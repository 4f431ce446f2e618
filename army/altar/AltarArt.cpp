/*
 * Turns numbers into picture names, letters and badge colours; except for portraits, whose kind
 * goes to AllyTable as it is, numbers out of range get a fallback.
 */
#include "army/altar/AltarArt.h"

#include "army/units/AllyTable.h"

namespace game::altar {

std::string PortraitSprite(int kind) { return "look:" + AllyTable::LookOf(kind); }

// 3 gives "army.evo3", while 0, -1 and 6 all give "army.evo0".
std::string EvoSprite(int value) { return "army.evo" + std::to_string(value >= 1 && value <= 5 ? value : 0); }

std::string LockSprite(bool locked) { return locked ? "army.locked" : "army.unlocked"; }

std::string StatSprite(int kind) { return "army.stat" + std::to_string(kind >= 0 && kind <= 4 ? kind : 0); }

std::string GradeLetter(int grade) {
  // The empty first entry lets a grade serve directly as the index.
  static const char* const kLetters[] = {"", "D", "C", "B", "A", "S"};
  return grade >= 1 && grade <= 5 ? kLetters[grade] : "";
}

engine::Color GradeColour(int grade) {
  switch (grade) {
    case 5: return {1.0f, 0.8f, 0.25f, 1};
    case 4: return {0.85f, 0.45f, 1.0f, 1};
    case 3: return {0.35f, 0.65f, 1.0f, 1};
    case 2: return {0.4f, 0.9f, 0.45f, 1};
    default: return {0.8f, 0.8f, 0.8f, 1};
  }
}

}  // namespace game::altar
