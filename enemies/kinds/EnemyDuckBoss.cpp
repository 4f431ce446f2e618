/*
 * Gives the boss-tier profile and replaces the base's landed-blow step with one that also shows an
 * effect and shakes the camera.
 */
#include "enemies/kinds/EnemyDuckBoss.h"

#include "core/camera/CameraMovement.h"
#include "platform/world/animator.h"

namespace game {

namespace {

KindProfile DuckBossProfile() {
  KindProfile s;
  s.enemyClass = EnemyClass::EnemyDuckBoss;
  s.tier = KindTier::Boss;
  s.bossArtifacts = true;
  s.firstWait = true;
  return s;
}

}  // namespace

EnemyDuckBoss::EnemyDuckBoss() : EnemyKind(DuckBossProfile()) {}

void EnemyDuckBoss::Methods(engine::MethodTable& t) { EnemyKind::Methods(t); }

void EnemyDuckBoss::Start() {
  EnemyKind::Start();
  boss = true;
}

void EnemyDuckBoss::MeleeOff() {
  if (engine::Animator* anim = Anim.get()) anim->SetTrigger(attackHash);
  // Hiding the hitbox is what lets the base's ResetAtkArea loop show it again for the next blow.
  engine::ShowIfAlive(meleeAtkArea, false);
  engine::ShowIfAlive(atkEff, true);
  CameraMovement::Instance().OnShakeCamera(0.1f, 0.1f);
}

void EnemyDuckBoss::OnCopied(const engine::CopyMap& map) {
  EnemyKind::OnCopied(map);
  // The one reference this class adds; the base call remaps the shared ones.
  map.Remap(atkEff);
}

}  // namespace game
