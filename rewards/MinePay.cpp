/*
 * Turns minutes away into amounts without touching game state. Collect maps the equipment to a
 * tier, clamps the time, then pays fixed amounts at the cap or rates per minute below it. Tier
 * never returns 1, so the zeros at index 1 of the tables only fill the place.
 */
#include "rewards/MinePay.h"

#include <algorithm>
#include <cmath>

namespace game::mine {

int Tier(int axe) { return axe >= 2 && axe <= 5 ? axe : 0; }

int Picture(int axe) {
  if (axe == 0 || axe == 1) return 0;
  if (axe >= 2 && axe <= 5) return axe - 1;
  return -1;
}

// The price doubles with each miner: 400 at 0 miners, 800 at 1.
float HirePrice(int miners) { return 200.0f * std::pow(2.0f, static_cast<float>(miners + 1)); }

Pay Collect(double minutes, int miners, float level, int axe, bool doubled) {
  Pay p;
  p.tier = Tier(axe);
  const double t = std::clamp(minutes, 0.0, kCapMinutes);
  const double h = t / 60;
  p.atCap = t >= kCapMinutes;
  const int twice = doubled ? 2 : 1;
  const float n = static_cast<float>(miners + 1);
  const float k = level / 10 + 1;
  if (p.atCap) {
    // The cap's amounts are single precision.
    static constexpr float kCapGold[] = {480, 0, 960, 1440, 1440, 1440};
    p.gold = static_cast<float>(kCapGold[p.tier] * static_cast<float>(twice) * n * k);
    p.goldDirect = doubled && (p.tier == 0 || p.tier == 2);
    static constexpr int kCapEnhance[] = {0, 0, 0, 480, 480, 960};
    static constexpr int kCapAwaken[] = {0, 0, 0, 8, 8, 16};
    static constexpr int kCapGems[] = {0, 0, 0, 0, 120, 240};
    p.enhance = kCapEnhance[p.tier] * twice;
    p.awaken = kCapAwaken[p.tier] * twice;
    p.gems = kCapGems[p.tier] * twice;
  } else {
    static constexpr int kRate[] = {1, 0, 2, 2, 3, 3};
    // One hour at tier 0 with 1 miner and level 10 gives 1 * 60 * 2 * 2 = 240 gold, hence 24
    // stones.
    p.gold = static_cast<double>(kRate[p.tier]) * twice * t * n * k;
    if (p.tier >= 3) {
      const int more = p.tier == 5 ? 2 : 1;
      p.enhance = static_cast<int>(more * twice * t);
      // Doubling comes before the cut to a whole number: 45 minutes at tier 3 pay 0, doubled 1
      // (from 1.5).
      p.awaken = static_cast<int>(more * twice * h);
    }
    if (p.tier == 4) p.gems = 0.25 * twice * t;
    if (p.tier == 5) p.gems = 0.5 * twice * t;
  }
  p.gold = static_cast<float>(p.gold);  // handed over as a float
  p.stones = p.gold / 10;
  return p;
}

}  // namespace game::mine
