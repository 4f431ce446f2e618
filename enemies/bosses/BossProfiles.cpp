/*
 * Fills one KindProfile with the values the bosses share; class, attack range and artifacts come
 * from the caller.
 */
#include "enemies/bosses/BossProfiles.h"

namespace game {

KindProfile BossProfile(EnemyClass c, float attackRange, bool bossArtifacts) {
  KindProfile s;
  s.enemyClass = c;
  s.tier = KindTier::Boss;
  s.attackRange = attackRange;
  // Not above the ranges passed in (5 for the dwarf, 6 for the others).
  s.stoppingDistance = 5;
  s.realizeRange = 6;
  s.bossArtifacts = bossArtifacts;
  s.meleePush = 10;
  s.meleeStyleFromWho = false;
  s.bulletPush = false;
  s.firstWait = true;
  return s;
}

}  // namespace game
