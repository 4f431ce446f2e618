#pragma once
// The rune state the player record needs to take the rune shares out of the
// stats it saves and to add them back when it loads: per rune 0 to 4 the
// active flag (0 or 1), the level and the experience, as the rune manager
// holds them.
#include <array>

namespace game {

struct RuneLevels {
  std::array<int, 5> buffActive{};
  std::array<int, 5> buffLv{};
  std::array<int, 5> buffExp{};

  // The level at which rune k applied its share.
  int AppliedLevel(int k) const { return buffExp[k] == 0 ? buffLv[k] - 1 : buffLv[k]; }
};

// A rune's share inside one stat, as it went in: the amount, and the stat's
// value just before and just after. Float addition rounds, so taking the
// amount off again need not give back the value it had; while nothing else
// moved the stat, its value without the share is the one from before.
struct RuneShareIn {
  bool in = false;
  float share = 0, before = 0, after = 0;

  void Add(float& stat, float amount) {
    in = true;
    share = amount;
    before = stat;
    stat += amount;
    after = stat;
  }
  // `stat` without the share `amount` it holds now.
  float Without(float stat, float amount) const {
    return in && stat == after && amount == share ? before : stat - amount;
  }
  void Take(float& stat, float amount) {
    stat = Without(stat, amount);
    *this = {};
  }
};

}  // namespace game
