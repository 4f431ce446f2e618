/*
 * Maps every artifact, given by grade and index, to the effect it carries, and adds up levels the
 * other way round, from effect to artifacts. The grade lists are the single source: the holders of
 * each effect are derived from them once, on first use. Level queries then walk those holders and
 * read the levels from an ArtifactRecord, either one passed in or the running world's. Names and
 * kinds depend on the numeric order of the ArtifactEffect values.
 */
#include "state/ArtifactEffects.h"

#include <vector>

#include "state/GameState.h"

namespace game {

namespace {

using E = ArtifactEffect;

// Grade by grade, index by index. Grade 4 repeats grade 1.
constexpr E kGrade1[ArtifactRecord::kGrade1] = {
    E::kSkillSlot2,       E::kSkillSlot3,      E::kSkillSlot4,      E::kHitPoints,         E::kMana,
    E::kAttack,           E::kEvasion,         E::kCommand,         E::kAllyHitPoints,     E::kRaisingCost,
    E::kAllyAttackSpeed,  E::kAllyMoveSpeed,   E::kRunGold,         E::kTicketCountdown,   E::kReincarnationBonus,
    E::kRuneFragments,    E::kLargeEnemies,    E::kOtherEnemies,    E::kSetHitPoints,      E::kSetMana,
    E::kSetAttack,        E::kSetCriticalChance, E::kSetCriticalDamage, E::kSetCommand,    E::kSpiritProc,
};
// The position in a list is the artifact's index in its grade, so an entry put in the middle
// shifts every later artifact to another effect. Index 16 carries no effect, but its kNone must
// stay to keep kForestEmblems at 17.
constexpr E kGrade2[ArtifactRecord::kGrade2] = {
    E::kSkillSlot5,    E::kSkillSlot6,    E::kCriticalChance,        E::kCriticalDamage, E::kAllyDamage,
    E::kGradeClock,    E::kItemDrop,      E::kReincarnationCooldown, E::kSkillOption1,   E::kSkillOption2,
    E::kSkillOption3,  E::kSkillOption4,  E::kStun,                  E::kCardReroll,     E::kDoubleStrike,
    E::kFragmentSaving, E::kNone,         E::kForestEmblems,
};
constexpr E kGrade3[ArtifactRecord::kGrade3] = {
    E::kSkillSlot2,     E::kSkillSlot3,    E::kSkillSlot4,     E::kSkillSlot5,    E::kSkillSlot6,
    E::kHitPoints,      E::kMana,          E::kAttack,         E::kCriticalChance, E::kCriticalDamage,
    E::kCommand,        E::kAllyHitPoints, E::kAllyDamage,     E::kGradeClock,    E::kRunGold,
    E::kItemDrop,       E::kReincarnationCooldown, E::kTicketCountdown, E::kSkillOption1, E::kSkillOption2,
    E::kSkillOption3,   E::kSkillOption4,  E::kStun,           E::kCardReroll,    E::kDoubleStrike,
    E::kFragmentSaving, E::kNone,          E::kForestEmblems,
};
// The two kNone entries hold indexes 29 and 30, which keeps kSpiritProc at 31 and kForestEmblems
// at 32.
constexpr E kGrade5[ArtifactRecord::kGrade5] = {
    E::kSkillSlot5,        E::kSkillSlot6,        E::kCriticalChance,  E::kCriticalDamage, E::kEvasion,
    E::kAllyDamage,        E::kRaisingCost,       E::kAllyAttackSpeed, E::kAllyMoveSpeed,  E::kGradeClock,
    E::kItemDrop,          E::kReincarnationCooldown, E::kSkillOption1, E::kSkillOption2,  E::kSkillOption3,
    E::kSkillOption4,      E::kStun,              E::kCardReroll,      E::kReincarnationBonus, E::kDoubleStrike,
    E::kRuneFragments,     E::kLargeEnemies,      E::kOtherEnemies,    E::kSetHitPoints,   E::kSetMana,
    E::kSetAttack,         E::kSetCriticalChance, E::kSetCriticalDamage, E::kSetCommand,   E::kNone,
    E::kNone,              E::kSpiritProc,        E::kForestEmblems,
};

// A grade outside 1 to 5 gives an empty list, so callers get a size of 0 or no effect without
// checking the grade themselves.
std::span<const E> Grade(int grade) {
  switch (grade) {
    case 1: return kGrade1;
    case 2: return kGrade2;
    case 3: return kGrade3;
    case 4: return kGrade1;
    case 5: return kGrade5;
    default: return {};
  }
}

// Indexed by the effect's numeric value, so this order must follow the enum; a new effect needs
// its name at the same position.
constexpr std::string_view kNames[kArtifactEffects] = {
    "skillSlot2",     "skillSlot3",        "skillSlot4",        "skillSlot5",       "skillSlot6",
    "hitPoints",      "mana",              "attack",            "evasion",          "criticalChance",
    "criticalDamage", "command",           "setHitPoints",      "setMana",          "setAttack",
    "setCriticalChance", "setCriticalDamage", "setCommand",     "allyHitPoints",    "raisingCost",
    "allyAttackSpeed", "allyMoveSpeed",    "runGold",           "ticketCountdown",  "reincarnationBonus",
    "runeFragments",  "largeEnemies",      "otherEnemies",      "spiritProc",       "allyDamage",
    "gradeClock",     "itemDrop",          "reincarnationCooldown", "skillOption1", "skillOption2",
    "skillOption3",   "skillOption4",      "stun",              "cardReroll",       "doubleStrike",
    "fragmentSaving", "forestEmblems",     "none",
};

// The holders of every effect, made once from the grade lists.
const std::array<std::vector<ArtifactSlot>, kArtifactEffects>& Holders() {
  // Filled by grade and then by index, and not changed afterwards, so spans handed out by
  // ArtifactHolders stay valid. For kHitPoints it holds {1, 3}, {3, 5} and {4, 3}, the last
  // because grade 4 uses the list of grade 1.
  static const auto holders = [] {
    std::array<std::vector<ArtifactSlot>, kArtifactEffects> h;
    for (int g = 1; g <= kArtifactGrades; ++g) {
      std::span<const E> list = Grade(g);
      for (size_t i = 0; i < list.size(); ++i) h[static_cast<size_t>(list[i])].push_back({g, static_cast<int>(i)});
    }
    return h;
  }();
  return holders;
}

}  // namespace

int ArtifactsOfGrade(int grade) { return static_cast<int>(Grade(grade).size()); }

// Grade 2 with index 2 gives kCriticalChance. An unknown grade or an index out of range gives
// nullopt, which differs from kNone, an artifact that exists without an effect.
std::optional<ArtifactEffect> ArtifactEffectAt(int grade, int index) {
  std::span<const E> list = Grade(grade);
  if (index < 0 || static_cast<size_t>(index) >= list.size()) return std::nullopt;
  return list[static_cast<size_t>(index)];
}

std::span<const ArtifactSlot> ArtifactHolders(ArtifactEffect effect) { return Holders()[static_cast<size_t>(effect)]; }

// Sorts by ranges of the enum, so the tests must run in this order and a new effect must be placed
// within the range of its kind. kNone lies past both ranges and is picked out before the rest
// count as read.
ArtifactEffectKind KindOf(ArtifactEffect effect) {
  if (effect <= E::kCommand) return ArtifactEffectKind::kApplied;
  if (effect <= E::kSetCommand) return ArtifactEffectKind::kCollection;
  if (effect == E::kNone) return ArtifactEffectKind::kNone;
  return ArtifactEffectKind::kRead;
}

std::string_view ArtifactEffectName(ArtifactEffect effect) { return kNames[static_cast<size_t>(effect)]; }

// Compares the exact text, capitals included; an unknown name gives nullopt. The name "none" is
// found like the others and gives kNone.
std::optional<ArtifactEffect> ArtifactEffectNamed(std::string_view name) {
  for (int e = 0; e < kArtifactEffects; ++e) {
    if (kNames[e] == name) return static_cast<ArtifactEffect>(e);
  }
  return std::nullopt;
}

// Adds the levels of all holders across the grades. With kHitPoints at levels 2, 0 and 5 in grades
// 1, 3 and 4, the sum is 7. An effect that no artifact holds gives 0.
int ArtifactLevels(const ArtifactRecord& record, ArtifactEffect effect) {
  int sum = 0;
  for (const ArtifactSlot& s : ArtifactHolders(effect)) {
    sum += ArtifactRecord::Level(record.Grade(s.grade), static_cast<size_t>(s.index));
  }
  return sum;
}

int ArtifactLevels(ArtifactEffect effect) { return ArtifactLevels(State().artifacts, effect); }

// Takes the first holder in the grade, which is enough because no effect but kNone appears twice
// in one list. A result of 0 can mean level 0 or no holder in that grade.
int ArtifactLevelIn(const ArtifactRecord& record, ArtifactEffect effect, int grade) {
  for (const ArtifactSlot& s : ArtifactHolders(effect)) {
    if (s.grade == grade) return ArtifactRecord::Level(record.Grade(s.grade), static_cast<size_t>(s.index));
  }
  return 0;
}

int ArtifactLevelIn(ArtifactEffect effect, int grade) { return ArtifactLevelIn(State().artifacts, effect, grade); }

}  // namespace game
