/*
 * Sets the run manager's isGate flag as the hero enters and leaves the trigger, and the grade
 * countdown stands still while it is true.
 */
#include "campaign/run/Gate.h"

#include "campaign/run/StageMgr.h"
#include "platform/world/collider.h"

namespace game {

void Gate::OnEnable() { stageMgr = &StageMgr::Instance(); }

void Gate::OnTriggerEnter(engine::Collider& other) {
  if (other.CompareTag("Player") && stageMgr) stageMgr->isGate = true;
}

void Gate::OnTriggerExit(engine::Collider& other) {
  if (other.CompareTag("Player") && stageMgr) stageMgr->isGate = false;
}

}  // namespace game
