#pragma once
// What every artifact does: the one table of effects by grade and index that
// the collection applies and every subsystem reads. An effect is held by two
// to four artifacts (of different grades); L, the sum of their levels, is what
// a reader reads, at the moment it acts (nothing keeps a copy of a level).
//
//   applied    added to the player's stats when the artifact opens and at each
//              level-up (the collection does it; the stats keep it)
//   collection added to the stats too, scaled by the number of artifacts opened
//   read       read by its subsystem through ArtifactLevels (below)
//   none       read by nobody
//
// data/artifacts.tsv names every artifact's effect as this table has it; the
// check at start refuses a row that says otherwise.
#include <array>
#include <optional>
#include <span>
#include <string_view>

#include "state/ArtifactRecord.h"

namespace game {

enum class ArtifactEffect {
  // ---- applied ----
  kSkillSlot2, kSkillSlot3, kSkillSlot4, kSkillSlot5, kSkillSlot6,
  kHitPoints, kMana, kAttack, kEvasion, kCriticalChance, kCriticalDamage, kCommand,
  // ---- collection ----
  kSetHitPoints, kSetMana, kSetAttack, kSetCriticalChance, kSetCriticalDamage, kSetCommand,
  // ---- read by the subsystems ----
  kAllyHitPoints,          // army: a raised unit's hit points
  kRaisingCost,            // army and enemies: the command a raise costs
  kAllyAttackSpeed,        // army: a raised unit's attack cooldown
  kAllyMoveSpeed,          // army: a raised unit's speed
  kRunGold,                // campaign: the gold of an area's finish
  kTicketCountdown,        // core: the shown ticket countdown
  kReincarnationBonus,     // campaign: double tokens per area
  kRuneFragments,          // hero: the fifth rune's memory fragments
  kLargeEnemies,           // enemies: damage taken by the large kinds
  kOtherEnemies,           // enemies: damage taken by the others, the dummy, the forest's
  kSpiritProc,             // hero: a spirit's proc chance
  kAllyDamage,             // army: a raised unit's damage
  kGradeClock,             // campaign: how long a grade lasts in a run
  kItemDrop,               // enemies: a boss's or the summoner's field item
  kReincarnationCooldown,  // campaign: the wait between reincarnations
  kSkillOption1, kSkillOption2, kSkillOption3, kSkillOption4,  // hero: the weapon skill's chance
  kStun,                   // hero: the stun of the basic bullet
  kCardReroll,             // rewards: the level-up card's re-roll price
  kDoubleStrike,           // hero: the melee swing armed twice
  kFragmentSaving,         // campaign: a replay's memory fragment given back
  kForestEmblems,          // spirits: the forest's emblems
  // ---- nothing ----
  kNone,
};

inline constexpr int kArtifactEffects = static_cast<int>(ArtifactEffect::kNone) + 1;
inline constexpr int kArtifactGrades = 5;

enum class ArtifactEffectKind { kApplied, kCollection, kRead, kNone };

// One artifact: grade 1 to 5, index in its grade's list.
struct ArtifactSlot {
  int grade = 0;
  int index = 0;
  friend bool operator==(const ArtifactSlot&, const ArtifactSlot&) = default;
};

// Artifacts per grade 1 to 5.
int ArtifactsOfGrade(int grade);
// The effect of artifact `index` of `grade`; nothing outside the collection.
std::optional<ArtifactEffect> ArtifactEffectAt(int grade, int index);
// The artifacts that hold `effect`, lowest grade first.
std::span<const ArtifactSlot> ArtifactHolders(ArtifactEffect effect);
ArtifactEffectKind KindOf(ArtifactEffect effect);

// The effect's name in data/artifacts.tsv ("runGold"), and back.
std::string_view ArtifactEffectName(ArtifactEffect effect);
std::optional<ArtifactEffect> ArtifactEffectNamed(std::string_view name);

// L: the sum of the levels of the artifacts that hold `effect`.
int ArtifactLevels(const ArtifactRecord& record, ArtifactEffect effect);
// The same in the running world (State().artifacts).
int ArtifactLevels(ArtifactEffect effect);
// The level of `effect`'s holder in `grade` alone (0 when the grade holds none
// of it): for the readers that read one grade's holder only.
int ArtifactLevelIn(const ArtifactRecord& record, ArtifactEffect effect, int grade);
int ArtifactLevelIn(ArtifactEffect effect, int grade);

}  // namespace game
