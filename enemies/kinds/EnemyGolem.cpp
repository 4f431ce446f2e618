/*
 * Drives a boss whose landed blow spawns a pooled attack chosen by `monNum`, and which answers an
 * empty health bar in its own way. The base's watch loop calls Empty; only variant 0 goes on to
 * the ordinary death.
 */
#include "enemies/kinds/EnemyGolem.h"

#include "core/camera/CameraMovement.h"
#include "core/pool/ObjectPooler.h"
#include "hero/PlayerTargeting.h"
#include "platform/runtime/engine.h"
#include "platform/world/animator.h"
#include "core/StoryHooks.h"
#include "state/GameState.h"

namespace game {

namespace {

KindProfile GolemProfile() {
  KindProfile s;
  s.enemyClass = EnemyClass::EnemyGolem;
  s.tier = KindTier::Boss;
  s.attackRange = 2.1f;
  s.stoppingDistance = 2;
  s.bossArtifacts = true;
  s.meleePush = 10;
  s.firstWait = true;
  // With the 0.1 s watch wait, one pass of the watch loop takes about 2.1 s, so an emptied bar can
  // go unnoticed that long.
  s.waitEveryTick = true;
  return s;
}

}  // namespace

EnemyGolem::EnemyGolem() : EnemyKind(GolemProfile()) {}

void EnemyGolem::Methods(engine::MethodTable& t) {
  EnemyKind::Methods(t);
  t.Method("Effect", &EnemyGolem::Effect);
}

void EnemyGolem::MeleeOff() {
  engine::Animator* anim = Anim.get();
  // A stunned golem makes no attack, yet its hitbox is still hidden below.
  if (anim == nullptr || !anim->IsInState("stun")) {
    if (anim) anim->SetTrigger(attackHash);
    const engine::Vec3 at = transform().position() + engine::Vec3{0, 1, 0};
    if (monNum == 1) {
      ObjectPooler::SpawnFromPool("EnemyLaserShot", at, transform().rotation());
      CameraMovement::Instance().OnShakeCamera(0.2f, 0.1f);
    } else if (monNum == 0) {
      ObjectPooler::SpawnFromPool("GolemExp", at);
      CameraMovement::Instance().OnShakeCamera(0.2f, 0.1f);
    }
  }
  engine::ShowIfAlive(meleeAtkArea, false);
}

void EnemyGolem::Effect() {
  ObjectPooler::SpawnFromPool("GolemExp", transform().position() + engine::Vec3{0, 1, 0});
  CameraMovement::Instance().OnShakeCamera(0.3f, 0.1f);
}

void EnemyGolem::Empty() {
  if (monNum == 0) {
    Die();
    return;
  }
  // The story golem: the story takes over while its slot is still open.
  if (!State().story.campaignEnded()) {
    // `dead` stays false here, so the watch loop calls Empty again on later passes while the bar
    // is empty.
    CallStoryHook("TutBoss3");
    return;
  }
  // This path skips Die, so there is no kill count, experience or drop.
  PlayerTargeting::Instance().RemoveMonster(Root());
  if (engine::GameObject* root = Root()) engine::Engine::Current().Destroy(root);
  dead = true;
}

}  // namespace game
