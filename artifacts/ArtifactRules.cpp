/*
 * Turns artifact openings and level-ups into additions to the player record's stats. One switch
 * says what an artifact gives by itself, the other what its collection bonus gives, and Add writes
 * the product into the record. The stats are running sums, so a caller must apply an opening or a
 * level-up exactly once. An effect a switch does not list yields a blank share that changes
 * nothing, so callers need not check the kind first.
 */
#include "artifacts/ArtifactRules.h"

#include <algorithm>

namespace game::artifacts {

namespace {

using E = ArtifactEffect;
using Stat = float PlayerRecord::*;

// A stat and its base (none: the amount is added as it stands); command
// points raise the maximum and what is left alike.
struct Share {
  Stat stat = nullptr;
  Stat also = nullptr;
  Stat base = nullptr;
  float amount = 0;
};

Share AppliedShare(E effect) {
  switch (effect) {
    case E::kSkillSlot2: return {&PlayerRecord::level2, nullptr, nullptr, 0.05f};
    case E::kSkillSlot3: return {&PlayerRecord::level3, nullptr, nullptr, 0.05f};
    case E::kSkillSlot4: return {&PlayerRecord::level4, nullptr, nullptr, 0.05f};
    case E::kSkillSlot5: return {&PlayerRecord::level5, nullptr, nullptr, 0.05f};
    case E::kSkillSlot6: return {&PlayerRecord::level6, nullptr, nullptr, 0.05f};
    case E::kHitPoints: return {&PlayerRecord::maxHp, nullptr, &PlayerRecord::maxHpBasic, 0.1f};
    case E::kMana: return {&PlayerRecord::bullet, nullptr, &PlayerRecord::bulletBasic, 0.08f};
    case E::kAttack: return {&PlayerRecord::dmg, nullptr, &PlayerRecord::dmgBasic, 0.1f};
    case E::kEvasion: return {&PlayerRecord::avoid, nullptr, nullptr, 0.002f};
    case E::kCriticalChance: return {&PlayerRecord::critical, nullptr, nullptr, 0.2f};
    case E::kCriticalDamage: return {&PlayerRecord::criticalPower, nullptr, &PlayerRecord::criticalPowerBasic, 0.009f};
    case E::kCommand:
      return {&PlayerRecord::control, &PlayerRecord::currentControl, &PlayerRecord::controlBasic, 0.08f};
    default: return {};
  }
}

// c of each collection bonus, per opened artifact and level.
Share CollectionShare(E effect) {
  switch (effect) {
    case E::kSetHitPoints: return {&PlayerRecord::maxHp, nullptr, &PlayerRecord::maxHpBasic, 0.002f};
    case E::kSetMana: return {&PlayerRecord::bullet, nullptr, &PlayerRecord::bulletBasic, 0.0015f};
    case E::kSetAttack: return {&PlayerRecord::dmg, nullptr, &PlayerRecord::dmgBasic, 0.002f};
    case E::kSetCriticalChance: return {&PlayerRecord::critical, nullptr, nullptr, 0.003f};
    case E::kSetCriticalDamage:
      return {&PlayerRecord::criticalPower, nullptr, &PlayerRecord::criticalPowerBasic, 0.00018f};
    case E::kSetCommand:
      return {&PlayerRecord::control, &PlayerRecord::currentControl, &PlayerRecord::controlBasic, 0.0015f};
    default: return {};
  }
}

// ApplyOpening walks this list, since a higher opened count raises each bonus. An effect added to
// CollectionShare must be listed here too, or openings would skip it while level-ups still applied
// it.
constexpr E kCollection[] = {E::kSetHitPoints,      E::kSetMana,           E::kSetAttack,
                             E::kSetCriticalChance, E::kSetCriticalDamage, E::kSetCommand};

// Adds `times` x the share's amount (x its base) to its stat(s).
void Add(PlayerRecord& player, const Share& share, float times) {
  if (share.stat == nullptr) return;
  // The base is a separate field from the stat being raised, so repeated additions do not
  // compound: with a maxHpBasic of 200, each applied level adds 0.1 x 200 = 20.
  const float amount = times * share.amount * (share.base != nullptr ? player.*share.base : 1.0f);
  player.*share.stat += amount;
  if (share.also != nullptr) player.*share.also += amount;
}

}  // namespace

// Grades outside the range use the nearest one, so grade 0 has the cap of grade 1.
int Cap(int grade) { return ArtifactRecord::kLevelCap * std::clamp(grade, 1, kArtifactGrades); }

int LevelUpFactor(int grade) {
  constexpr int kFactor[kArtifactGrades] = {1, 1, 2, 2, 3};
  return kFactor[std::clamp(grade, 1, kArtifactGrades) - 1];
}

int Opened(const std::vector<int>& grade) {
  return static_cast<int>(std::count_if(grade.begin(), grade.end(), [](int level) { return level != 0; }));
}

// An opening counts as the first level, so Activate and upgrade both call this.
void ApplyLevel(PlayerRecord& player, ArtifactEffect effect) { Add(player, AppliedShare(effect), 1); }

void ApplyOpening(PlayerRecord& player, const ArtifactRecord& record, ArtifactEffect opened) {
  const auto S = static_cast<float>(record.artifactSum);
  for (E bonus : kCollection) {
    const auto levels = static_cast<float>(ArtifactLevels(record, bonus));
    // The effect just opened had one level fewer before. With S = 3 and L = 4, its bonus gains 3 x
    // 4 - 2 x 3 = 6 shares, any other bonus with four levels 3 x 4 - 2 x 4 = 4.
    const float before = bonus == opened ? levels - 1 : levels;
    // From (S - 1) x c x L' x base held before the opening to S x c x L x base.
    Add(player, CollectionShare(bonus), S * levels - (S - 1) * before);
  }
}

void ApplyCollectionLevel(PlayerRecord& player, ArtifactEffect effect, int opened) {
  // One more level at an unchanged opened count S adds S x (L + 1) - S x L = S shares.
  Add(player, CollectionShare(effect), static_cast<float>(opened));
}

}  // namespace game::artifacts
