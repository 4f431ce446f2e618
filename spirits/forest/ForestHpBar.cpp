/*
 * Fills the bar from the run's kill count and holds it at a fixed offset from its enemy on each
 * physics step.
 */
#include "spirits/forest/ForestHpBar.h"

#include "spirits/forest/ForestRules.h"
#include "spirits/forest/ForestScore.h"

namespace game {

void ForestHpBar::Set() {
  maxHp = forest::EnemyHealth(ForestScore::Instance().killCnt);
  currentHp = maxHp;
}

void ForestHpBar::Start() {
  Set();
  StartRoutine(UpdateExc());
}

void ForestHpBar::PhysicsStep() {
  if (engine::GameObject* followed = enemy.get())
    transform().SetPosition(followed->transform.position() + engine::Vec3{0, 6, -3});
}

}  // namespace game
