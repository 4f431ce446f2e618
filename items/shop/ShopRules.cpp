/*
 * Holds the figures of the two shops and turns random draws into database indices, where index / 5
 * is the kind of gear and index % 5 its tier.
 */
#include "items/shop/ShopRules.h"

#include "platform/runtime/random.h"

namespace game {

const ShopKind& ShopKind::First() {
  static const ShopKind kind{1, "giveLv1", "stocks", "SoldOut", 1000, 50, 500, 2};
  return kind;
}

const ShopKind& ShopKind::Second() {
  static const ShopKind kind{2, "giveLv2", "stocks2", "SoldOut2", 2000, 100, 1000, 3};
  return kind;
}

int ShopKind::StartTier(float r) const {
  if (number == 1) return r < 0.8f ? 0 : 1;
  if (r < 0.8f) return 1;
  return r < 0.98f ? 2 : 3;
}

// Each level shifts the odds by 0.01. At level 10 shop 1's normal share drops from 0.8 to 0.7; in
// shop 2 a draw of 0.9 counts as 1.0 and gives tier 3.
int ShopKind::ReRollTier(float r, int g) const {
  const float step = 0.01f * static_cast<float>(g);
  if (number == 1) return r < 0.8f - step ? 0 : 1;
  const float s = r + step;
  if (s < 0.8f) return 1;
  return s < 0.98f ? 2 : 3;
}

int ShopKind::PriceOf(int index) const {
  const int tier = index % 5;
  if (number == 1) return tier == 0 ? 1300 : 7800;
  if (tier == 1) return 8000;
  return tier == 2 ? 48000 : 288000;
}

// Integer division drops the tier: 37 becomes 35. The range covers 29 whole groups of five, so
// each kind is equally likely.
int ShopKind::RollKindFirst() { return engine::Random::RangeInclusive(kFirstGear, kLastGear) / 5 * 5; }

int ShopKind::Roll(bool startUp, int g) const {
  const int first = RollKindFirst();
  const float r = engine::Random::Value();
  return first + (startUp ? StartTier(r) : ReRollTier(r, g));
}

}  // namespace game
