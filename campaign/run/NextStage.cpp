#include "campaign/run/NextStage.h"

#include "campaign/run/StageMgr.h"
#include "core/camera/CameraMovement.h"
#include "core/sound/SoundManager.h"
#include "hero/PlayerMovement.h"
#include "hero/PlayerTargeting.h"
#include "platform/runtime/engine.h"
#include "platform/world/animator.h"
#include "platform/world/collider.h"
#include "platform/world/nav_agent.h"

namespace game {

void NextStage::OnTriggerEnter(engine::Collider& other) {
  if (!other.CompareTag("Player") || end || CameraMovement::Instance().already) return;
  end = true;
  EndRun();
}

void NextStage::EndRun() {
  // The run is over: no exit of the area finishes it a second time (the
  // story's last scene ends it before the hero reaches the exit).
  for (NextStage* exit : engine::Engine::Current().FindObjectsOfType<NextStage>()) exit->end = true;
  PlayerMovement& movement = PlayerMovement::Instance();
  if (engine::NavAgent* agent = movement.agent.get()) agent->SetEnabled(false);
  StageMgr::Instance().Finish();
  SoundManager& sound = SoundManager::instance();
  sound.SFXPlay("teleport", sound.teleport);
  PlayerTargeting::Instance().PlayerListInRoom.clear();
  if (engine::Animator* anim = movement.Anim.get()) {
    anim->SetBool("Walk", false);
    anim->SetBool("Idle", true);
  }
}

}  // namespace game
