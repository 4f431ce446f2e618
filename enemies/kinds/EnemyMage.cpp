/*
 * Sets up a ranged kind whose bolt starts one unit above its own position and carries the damage
 * fixed at start.
 */
#include "enemies/kinds/EnemyMage.h"

#include "core/pool/ObjectPooler.h"

namespace game {

namespace {

KindProfile MageProfile() {
  KindProfile s;
  s.enemyClass = EnemyClass::EnemyMage;
  s.tier = KindTier::Raisable;
  s.attackRange = 5;
  s.stoppingDistance = 5;
  s.realizeRange = 6;
  s.meleePush = 10;
  s.meleeStyleFromWho = true;
  s.bulletPush = true;
  return s;
}

}  // namespace

EnemyMage::EnemyMage() : EnemyKind(MageProfile()) {}

void EnemyMage::Shoot() {
  engine::GameObject* bolt = ObjectPooler::SpawnFromPool("MageBolt", transform().position() + engine::Vec3{0, 1, 0},
                                                         transform().rotation());
  // The pool may return nothing, in which case this shot is skipped; otherwise the bolt gets its
  // damage by message.
  if (bolt != nullptr) bolt->SendMessage("Damage", dmg);
}

}  // namespace game
