#pragma once
// What a claimed entry of the collection book gives: by page, the stat it
// raises and by how much at the item's tier, and the step it adds to the
// page's shown total.
#include <string>

namespace game {

struct PlayerRecord;

struct BookRules {
  // The share of the stat's base a claim adds on pages 1 to 5 (P) at tier 0
  // to 4; pages 6 to 8 add a fixed amount whatever the tier.
  static float Share(int P, int tier);
  // The step a claim adds to the page's total.
  static float Step(int P, int tier);
  // Applies one claim of page P at `tier` to the record. The command page
  // adds the same amount to the current command as to the maximum, so
  // that neither drifts from the other.
  static void Apply(PlayerRecord& record, int P, int tier);
  // The total as the page shows it: pages 1 to 3 twice the sum (the
  // percentage granted), 4 and 5 the sum, 6 to 8 with one decimal.
  static std::string Shown(int P, float total);
};

}  // namespace game
