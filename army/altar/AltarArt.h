#pragma once
// The pictures of the army's windows by name: a kind's portrait is the look
// of the enemy it comes from (data/art.tsv, "look:" + its name), the others
// are rows of data/ui_art.tsv.
#include <string>

#include "platform/runtime/math.h"

namespace game::altar {

// "look:" + the enemy class the kind's unit is drawn as.
std::string PortraitSprite(int kind);
// The awakening pictures by value (0 none, 1..5).
std::string EvoSprite(int value);
// The lock of an awakening, shut or open.
std::string LockSprite(bool locked);
// The symbol of a summon stat point's kind (0 melee attack .. 4 attack speed).
std::string StatSprite(int kind);
// A best grade's letter (1 D .. 5 S) and its badge colour.
std::string GradeLetter(int grade);
engine::Color GradeColour(int grade);

}  // namespace game::altar
