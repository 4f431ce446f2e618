#pragma once
// The nine cards of the level-up card slot: what each adds to the hero when
// applied (and takes away when taken back), and its texts. Numbers 3, 5 and
// 7 are misfortune: nothing.
#include <array>

#include "core/language/Texts.h"

namespace game {

struct SlotCard {
  float hp = 0;       // maxHp and currentHp
  float dmg = 0;
  float bullet = 0;   // maximum mana
  float control = 0;  // control and currentControl
  float gold = 0;
  const TextPair* result = nullptr;       // under reels 2 and 3
  const TextPair* resultFirst = nullptr;  // under reel 1
  const TextPair* chosen = nullptr;       // the notice of a choice
};

class SlotCards {
 public:
  static constexpr int kCards = 9;
  static constexpr int kColossus = 1;
  static const SlotCard& Card(int number);
  // Whether the card grants anything.
  static bool Misfortune(int number) { return number == 3 || number == 5 || number == 7; }
};

}  // namespace game
