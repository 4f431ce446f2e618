#include "items/economy/Synthesis.h"

#include "items/model/ItemDatabase.h"
#include "platform/runtime/random.h"

namespace game {

namespace {

// The order a neighbours recipe's indices x, y, z (cells 0, 1, 2) come in:
// the source cell and the chance (the ascending order is the likeliest).
struct Order {
  int first, second, third;  // cells in ascending kind order
  int below;
};
constexpr Order kOrders[] = {{0, 1, 2, 30}, {0, 2, 1, 20}, {1, 0, 2, 20},
                             {1, 2, 0, 20}, {2, 0, 1, 20}, {2, 1, 0, 20}};

}  // namespace

Item* Synthesis::DrawMyth(ItemDatabase& db) {
  const int k = engine::Random::RangeInclusive(2, 9);
  return db.FindByNumber(10 * k + 6);
}

Recipe Synthesis::Match(const std::array<const Item*, kCells>& cells, ItemDatabase& db) {
  Recipe r;
  if (cells[0] == nullptr || cells[1] == nullptr || cells[2] == nullptr) return r;
  const int a = cells[0]->itemNumber, b = cells[1]->itemNumber, c = cells[2]->itemNumber;
  const int t = a % 5;
  if (a == b && b == c && a % 10 == 6) {
    r.kind = Recipe::Kind::MythEqual;
    return r;
  }
  const bool lowTier = t >= 0 && t <= 2;
  // The remainder truncates toward zero, so it is 0 or negative below 100.
  const bool sameTier = (a - 100) % 5 == (b - 100) % 5 && (b - 100) % 5 == (c - 100) % 5;
  auto tierRecipe = [&](Recipe::Kind kind) {
    r.kind = kind;
    r.fee = TierFee(t);
    r.below = TierBelow(t);
    r.source = 0;
    r.result = db.FindByNumber(a + 1);
  };
  if (a == b && b == c && lowTier) {
    tierRecipe(Recipe::Kind::Equal);
  } else if (sameTier && lowTier) {
    tierRecipe(Recipe::Kind::Tier);
  }
  if (r.kind == Recipe::Kind::None && t == 3) {
    const int index[kCells] = {db.IndexOf(a), db.IndexOf(b), db.IndexOf(c)};
    for (const Order& o : kOrders) {
      if (index[o.first] < 0) break;
      if (index[o.second] == index[o.first] + 5 && index[o.third] == index[o.second] + 5) {
        r.kind = Recipe::Kind::Neighbours;
        r.fee = kNeighbourFee;
        r.below = o.below;
        r.source = o.first;
        r.result = db.FindByNumber(cells[static_cast<size_t>(o.first)]->itemNumber + 1);
        break;
      }
    }
  }
  if (r.kind == Recipe::Kind::None) {
    int fixed = 0;
    if (a == 833 && b == 103 && c == 113) fixed = 834;
    if (a == 823 && b == 833 && c == 103) fixed = 824;
    if (fixed != 0) {
      r.kind = Recipe::Kind::Fixed;
      r.fee = kFixedFee;
      r.below = 20;
      r.result = db.FindByNumber(fixed);
    }
  }
  if (r.kind == Recipe::Kind::None && a % 5 == 4 && b % 5 == 4 && c % 5 == 4) {
    r.kind = Recipe::Kind::Legend;
    r.fee = kLegendFee;
    r.below = 20;
  }
  // A recipe whose result the table lacks is no recipe: nothing is paid.
  if (r.Paid() && r.kind != Recipe::Kind::Legend && r.result == nullptr) r = Recipe{};
  return r;
}

}  // namespace game
