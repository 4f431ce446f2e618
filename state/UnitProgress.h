#pragma once
// Sizes of the undead army's per-kind progress arrays kept in the player
// record (levels, grades, awakenings, altar bonuses and summon stat points).
#include <array>

namespace game {

inline constexpr int kUnitKinds = 45;          // kind = zone x 5 + role
inline constexpr int kSummonDoneEntries = 54;  // 0..44 per kind, 45..53 per zone
inline constexpr int kSummonStatEntries = 6;

using UnitKindArray = std::array<int, kUnitKinds>;
using SummonDoneArray = std::array<int, kSummonDoneEntries>;
using SummonStatArray = std::array<int, kSummonStatEntries>;

}  // namespace game
