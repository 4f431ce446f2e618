/*
 * Builds the profile that sets this melee kind apart; the rest of its behaviour comes from the
 * shared base.
 */
#include "enemies/kinds/EnemyDuck.h"

namespace game {

namespace {

KindProfile DuckProfile() {
  KindProfile s;
  s.enemyClass = EnemyClass::EnemyDuck;
  s.tier = KindTier::Raisable;
  s.meleeStyleFromWho = true;
  s.bulletPush = true;
  s.fullSpeedAtStart = true;
  return s;
}

}  // namespace

EnemyDuck::EnemyDuck() : EnemyKind(DuckProfile()) {}

}  // namespace game
