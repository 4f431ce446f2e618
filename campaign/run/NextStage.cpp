#include "campaign/run/NextStage.h"

#include "campaign/run/StageMgr.h"
#include "core/camera/CameraMovement.h"
#include "core/sound/SoundManager.h"
#include "hero/PlayerMovement.h"
#include "hero/PlayerTargeting.h"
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
