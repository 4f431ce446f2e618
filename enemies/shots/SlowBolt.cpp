/*
 * Ends the flight early on a landed hit or a wall; both contact callbacks lead to Touch, whose
 * activeSelf check keeps a bolt that has already ended from striking again.
 */
#include "enemies/shots/SlowBolt.h"

#include "core/camera/CameraMovement.h"
#include "enemies/shots/EnemyShotRules.h"
#include "platform/world/collider.h"
#include "platform/world/collision.h"

namespace game {

void SlowBolt::Touch(engine::GameObject& other) {
  if (!gameObject().activeSelf()) return;
  if (enemy_shots::IsVictim(other)) {
    // An evaded bolt stays active, so it can still strike another victim or reach a wall.
    if (!enemy_shots::EvasionLands()) return;
    enemy_shots::Strike(other, dmg);
    CameraMovement::Instance().OnShakeCamera(0.1f, 0.04f);
    gameObject().SetActive(false);
  } else if (other.CompareTag("Wall")) {
    gameObject().SetActive(false);
  }
}

void SlowBolt::OnCollisionEnter(const engine::Collision& collision) {
  if (collision.gameObject != nullptr) Touch(*collision.gameObject);
}

void SlowBolt::OnTriggerEnter(engine::Collider& other) { Touch(other.gameObject()); }

}  // namespace game
