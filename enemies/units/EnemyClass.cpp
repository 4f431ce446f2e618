/*
 * Maps enemy classes to their names and back through one table, and sorts them into raisable,
 * boss-tier and ranged kinds.
 */
#include "enemies/units/EnemyClass.h"

#include <array>
#include <utility>

namespace game {

namespace {

// A class without a row here is named "?" and cannot be read back from text.
constexpr std::array<std::pair<EnemyClass, std::string_view>, 9> kNames = {{
    {EnemyClass::EnemyBeginner, "EnemyBeginner"},
    {EnemyClass::EnemyDuck, "EnemyDuck"},
    {EnemyClass::EnemyDuckBoss, "EnemyDuckBoss"},
    {EnemyClass::EnemyGolem, "EnemyGolem"},
    {EnemyClass::EnemyMage, "EnemyMage"},
    {EnemyClass::GolemMage, "GolemMage"},
    {EnemyClass::BossBetrayer, "BossBetrayer"},
    {EnemyClass::BossDark, "BossDark"},
    {EnemyClass::BossDwarf, "BossDwarf"},
}};

}  // namespace

std::string_view EnemyClassName(EnemyClass c) {
  for (const auto& [value, name] : kNames) {
    if (value == c) return name;
  }
  return "?";
}

std::optional<EnemyClass> EnemyClassFromName(std::string_view name) {
  for (const auto& [value, text] : kNames) {
    if (text == name) return value;
  }
  return std::nullopt;
}

bool IsRaisable(EnemyClass c) {
  return c == EnemyClass::EnemyBeginner || c == EnemyClass::EnemyDuck || c == EnemyClass::EnemyMage;
}

// Whatever is not raisable is boss tier, so EnemyGolem counts too, as would a newly added class.
bool IsBossTier(EnemyClass c) { return !IsRaisable(c); }

// Independent of the tier: EnemyMage is raisable and ranged, EnemyGolem neither.
bool IsRanged(EnemyClass c) {
  switch (c) {
    case EnemyClass::EnemyMage:
    case EnemyClass::GolemMage:
    case EnemyClass::BossBetrayer:
    case EnemyClass::BossDark:
    case EnemyClass::BossDwarf:
      return true;
    default:
      return false;
  }
}

}  // namespace game
