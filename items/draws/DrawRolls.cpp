/*
 * Turns random rolls into gear entries of the item database: a roll picks the tier, then Entry
 * picks a random kind.
 */
#include "items/draws/DrawRolls.h"

#include "items/model/ItemDatabase.h"
#include "platform/runtime/random.h"

namespace game {

int DrawRolls::BasicTier(int r, int hard) {
  // At 160 this adds 32, so rolls from 963 up reach tier 3: 37 in 1000 instead of 5.
  if (hard != 1) r += static_cast<int>(static_cast<float>(hard) * 0.2f);
  if (r < 920) return 0;
  if (r < 983) return 1;
  return r < 995 ? 2 : 3;
}

int DrawRolls::SuperiorTier(int r) {
  if (r < 900) return 1;
  if (r < 960) return 2;
  return r < 990 ? 3 : 4;
}

int DrawRolls::Entry(int tier) {
  const int kind = engine::Random::RangeInclusive(ItemDatabase::kFirstGearKind, ItemDatabase::kLastGearKind);
  return ItemDatabase::GearIndex(kind, tier);
}

int DrawRolls::BasicEntry(int hard) { return Entry(BasicTier(engine::Random::Range(0, 1000), hard)); }

int DrawRolls::SuperiorEntry() { return Entry(SuperiorTier(engine::Random::Range(0, 1000))); }

}  // namespace game
