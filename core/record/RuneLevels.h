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

}  // namespace game
