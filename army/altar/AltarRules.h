#pragma once
// The summon altar's numbers, apart from any scene: what a unit kind costs in
// command points and summoning stones, how strong the pages say it is, how far
// it may be levelled at each difficulty, the awakening rolls, and how many
// kills the next summon stat point needs.
//
// A kind k (0..44) is zone k / 5 and role k % 5; role 4 is the zone's captain.
#include <string>

#include "state/UnitProgress.h"

namespace game {
struct ArtifactRecord;
}

namespace game::altar {

inline constexpr int kSlots = 5;     // kinds a page shows
inline constexpr int kZones = 9;
inline constexpr int kBatch = 20;    // the most units one batch places
inline constexpr int kOpenCap = 200;  // the levels every difficulty opens
inline constexpr int kRefundGems = 100;
inline constexpr int kRedealGold = 200;  // a summon stat point dealt again
inline constexpr int kAwakenings = 3;    // hit points, attack, attack speed
inline constexpr int kTopAwakening = 5;

constexpr int ZoneOf(int kind) { return kind / 5; }
constexpr int RoleOf(int kind) { return kind % 5; }
constexpr bool IsCaptain(int kind) { return kind % 5 == 4; }
constexpr bool IsKind(int kind) { return kind >= 0 && kind < kUnitKinds; }

// The command factor of a kind (what a unit of grade 0 costs before the
// artifacts' discount): 10 x 1.4^z, + z + 1 for role 2, + z + 2 for role 3; a
// captain 30 x 1.4^z + z + 1.
float CostFactor(int kind);
// What one unit costs: the factor x (2 x grade + 1) x the discount.
float UnitCost(int kind, int grade, float discount);
// How many units a batch places with `command` points left: units are added
// one at a time while the command covers them all, at most kBatch.
int BatchSize(float command, int kind, int grade, float discount);

// Summoning stones one level costs, the same at every level: 2^z x 10 + r,
// a captain 2^z x 30 + r.
int LevelCost(int kind);
// The level cap of a difficulty above the open 200 (1 normal 200, 10 hard 400,
// 40 hell 800, 160 nightmare 1200); 0 for a difficulty that opens none.
int LevelCap(int hard);
// Levels a batch buys from `level` towards `cap` with `stones`: as many as the
// stones pay for, at most up to the cap.
int LevelsAffordable(float stones, int cost, int level, int cap);

// The strength the pages show for a kind (the unit's own stats follow the
// raised-unit recipe): hit points and attack by the best grade ever cleared in
// the kind's area, its level and grade; move and attack-speed factors by the
// summon stat points and the artifacts.
struct Preview {
  float hp = 0, atk = 0, move = 0, speed = 0;
};
Preview PreviewOf(int kind, int bestGrade, int level, int grade, const SummonStatArray& points,
                  const ArtifactRecord& artifacts);

// The label of an awakening value: the pages' "<color=green>(X 1.4)", the
// slot's plain "(X 1.4)", or the roll's "<color=green>(X1.4)"; an empty text
// for a value outside 1..5 (the caller shows "none" from its own text).
enum class LabelForm { Page, Plain, Roll };
std::string AwakeningLabel(int value, LabelForm form);
// A value outside 1..5 counts as none (0) where pictures are chosen.
constexpr int ShownAwakening(int value) { return value >= 1 && value <= kTopAwakening ? value : 0; }

// The roll table: r drawn from 0..99 gives 1 (0-74), 2 (75-89), 3 (90-95),
// 4 (96-98) or 5 (99).
int RollValue(int r);
// Awakening stones one roll costs: one more than the locks set.
constexpr int RollCost(int lock0, int lock1, int lock2) { return lock0 + lock1 + lock2 + 1; }
// The level at which awakening j (0 hit points, 1 attack, 2 attack speed) opens.
constexpr int AwakeningLevel(int j) { return 50 * (j + 1); }
// True when the locks leave nothing the level opens to roll.
bool NothingToRoll(int lock0, int lock1, int lock2, int level);

// Kills the next summon stat point needs with `points` dealt in all:
// 3 x (0 + 1 + ... + (points - 1)).
int KillsNeeded(int points);

// The altar bonuses of a zone, in percent: hit points per kind, attack per zone.
constexpr int KindBonusPercent(int zone) { return 25 * (zone + 1); }
constexpr int ZoneBonusPercent(int zone) { return 50 * (zone + 1); }

}  // namespace game::altar
