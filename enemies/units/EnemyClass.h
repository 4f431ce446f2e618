#pragma once
// The enemy classes that can stand in a labyrinth area, by the names the
// authored unit table uses.
#include <optional>
#include <string_view>

namespace game {

enum class EnemyClass {
  EnemyBeginner,
  EnemyDuck,
  EnemyDuckBoss,
  EnemyGolem,
  EnemyMage,
  GolemMage,
  BossBetrayer,
  BossDark,
  BossDwarf,
};

std::string_view EnemyClassName(EnemyClass c);
std::optional<EnemyClass> EnemyClassFromName(std::string_view name);

// Raisable kinds leave a body to raise; boss-tier kinds vanish at death.
bool IsRaisable(EnemyClass c);
bool IsBossTier(EnemyClass c);
// Ranged kinds run on the ranged state machine.
bool IsRanged(EnemyClass c);

}  // namespace game
