#pragma once
// What one collection of the mine pays: the amounts for the minutes away, the
// shares and the hero's level, by the equipment in use. Pure numbers, so that
// the mine's panel and its tests share them.
#include <string>

namespace game::mine {

inline constexpr double kCapMinutes = 480;  // 8 hours

// The reward tier of the stored equipment value: the found but not handed over
// axe (1) and any unknown value pay as the basic equipment (0).
int Tier(int axe);
// The picture index of the equipment in use (0 to 4), or -1 for a value that
// shows none.
int Picture(int axe);
// The price in gems of the next miner.
float HirePrice(int miners);

struct Pay {
  bool atCap = false;
  double gold = 0;
  bool goldDirect = false;  // added without the grant's mark, sound and check
  double stones = 0;        // summon stones
  int enhance = 0;
  int awaken = 0;
  double gems = 0;
  int tier = 0;
};

// One collection after `minutes` away (clamped to 0..480: a clock set back
// pays nothing), for `miners` hired miners and a hero of `level`.
Pay Collect(double minutes, int miners, float level, int axe, bool doubled);

}  // namespace game::mine
