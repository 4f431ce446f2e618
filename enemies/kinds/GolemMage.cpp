/*
 * Sets up a boss-tier ranged kind whose bolt starts near the hero instead of at the golem.
 */
#include "enemies/kinds/GolemMage.h"

#include "core/pool/ObjectPooler.h"
#include "platform/world/animator.h"

namespace game {

namespace {

KindProfile GolemMageProfile() {
  KindProfile s;
  s.enemyClass = EnemyClass::GolemMage;
  s.tier = KindTier::Boss;
  s.attackRange = 5;
  s.stoppingDistance = 5;
  s.realizeRange = 6;
  s.bossArtifacts = true;
  s.meleePush = 10;
  s.firstWait = true;
  return s;
}

}  // namespace

GolemMage::GolemMage() : EnemyKind(GolemMageProfile()) {}

void GolemMage::Shoot() {
  // Triggered before the hero is looked up, so the animation plays even when no bolt follows.
  if (engine::Animator* anim = Anim.get()) anim->SetTrigger(attackHash);
  // No hero found: no shot this time.
  engine::GameObject* hero = Player.get();
  if (hero == nullptr) return;
  // A hero at (2, 0, 3) gets the bolt at (7, 15, 3).
  engine::GameObject* bolt = ObjectPooler::SpawnFromPool(
      "GolemBolt", hero->transform.position() + engine::Vec3{5, 15, 0}, transform().rotation());
  if (bolt != nullptr) bolt->SendMessage("Damage", dmg);
}

}  // namespace game
