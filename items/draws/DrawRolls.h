#pragma once
// The item draws' rolls: the basic and superior tiers from a roll of 0 to
// 999 (the basic one raised at the harder difficulties), the legend the
// guarantee counter gives, and the gear entry of a kind and a tier.
namespace game {

struct DrawRolls {
  // Tier 0 to 3 of a basic draw for the roll r (0 to 999) at difficulty `hard`
  // (1 normal, 10, 40, 160): r + int(hard x 0.2) above normal.
  static int BasicTier(int r, int hard);
  // Tier 1 to 4 of a superior draw.
  static int SuperiorTier(int r);
  // A gear entry of a random kind (2 to 30) at `tier`.
  static int Entry(int tier);
  static int BasicEntry(int hard);
  static int SuperiorEntry();
  static int LegendEntry() { return Entry(4); }

  // The guarantee counter of the single superior draw: the stored count, the
  // entry it gives and the count after it. Below 2 the draw is a legend and
  // the count starts again at 10; else a superior roll, one fewer.
  static constexpr int kCounterStart = 10;
};

}  // namespace game
