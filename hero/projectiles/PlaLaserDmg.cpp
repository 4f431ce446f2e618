/*
 * Moves one shared hit effect onto the monster whose collider has just entered, then messages that
 * monster, so a second entry pulls the effect away from the first; without an effect the message
 * still goes out.
 */
#include "hero/projectiles/PlaLaserDmg.h"

#include "hero/Messages.h"
#include "hero/projectiles/ShotRules.h"
#include "platform/runtime/engine.h"
#include "platform/world/collider.h"

namespace game {

PlaLaserDmg& PlaLaserDmg::Instance() { return engine::FindOrCreate<PlaLaserDmg>(); }

void PlaLaserDmg::Start() {
  engine::ShowIfAlive(HitEffect, false);
}

void PlaLaserDmg::OnTriggerEnter(engine::Collider& other) {
  if (!shots::IsMonster(other.gameObject())) return;
  if (engine::GameObject* fx = HitEffect.get()) {
    fx->transform.SetPosition(other.transform().position());
    fx->SetActive(true);
  }
  other.gameObject().SendMessage(msg::LaserDmg);
}

}  // namespace game
