#pragma once
// The smithy's recipes: what three items placed in the synthesis cells make,
// for what fee and with what chance, and the batch's rule for stacks of the
// bag. Pure rules over the item database; the smithy (Smithy) pays, rolls and
// grants.
#include <array>

#include "items/model/Item.h"

namespace game {

class ItemDatabase;

struct Recipe {
  enum class Kind {
    None,        // no recipe matches: "check the formula"
    MythEqual,   // three equal myth items: not supported
    Equal,       // three equal items of tier 0 to 2
    Tier,        // three items of one tier 0 to 2
    Neighbours,  // three special items of neighbouring kinds
    Fixed,       // the two fixed necklace recipes
    Legend,      // three legend items: a myth item
  };
  Kind kind = Kind::None;
  int fee = 0;         // gold
  int below = 0;       // success when the roll 0..99 is below this
  int source = 0;      // the cell whose item number the success remembers
  Item* result = nullptr;  // the item made (Legend: drawn at the attempt)

  bool Paid() const { return kind != Kind::None && kind != Kind::MythEqual; }
};

class Synthesis {
 public:
  static constexpr int kCells = 3;
  // Fees and chances of the tier recipes, by tier 0 to 2.
  static constexpr int TierFee(int tier) { return (2 * tier + 1) * 300; }
  static constexpr int TierBelow(int tier) { return 50 - 10 * tier; }
  static constexpr int kNeighbourFee = 5000, kFixedFee = 5000, kLegendFee = 15000;
  // A failed attempt's second roll at or below this destroys cell 2's item.
  static constexpr int kDestroyedAtOrBelow = 33;
  // The batch tries the gear of these database indices.
  static constexpr int kFirstBatchIndex = 10, kLastBatchIndex = 154;

  // The first recipe the three cells match, in the smithy's order. The
  // Legend recipe's result is left for DrawMyth.
  static Recipe Match(const std::array<const Item*, kCells>& cells, ItemDatabase& db);
  // A myth item: number 10 x k + 6 with k uniform from 2 to 9, one of the
  // eight myth gear entries of the table (the essence craft's draw too).
  static Item* DrawMyth(ItemDatabase& db);
};

}  // namespace game
