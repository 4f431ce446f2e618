/*
 * Carries the hero from the town to the field when he walks into the portal. Other colliders are
 * ignored, and while the story keeps the field closed he gets a notice and stays where he is.
 * Otherwise camera, sound and arrival follow in one pass, with the move left to travel::Arrive.
 */
#include "campaign/travel/NextStage1.h"

#include "campaign/hub/StationSteps.h"
#include "campaign/travel/Teleport.h"
#include "core/camera/CameraMovement.h"
#include "core/hud/EffectSet.h"
#include "core/language/Texts.h"
#include "core/record/PlayerData.h"
#include "core/sound/SoundManager.h"
#include "hero/PlayerMovement.h"
#include "platform/world/animator.h"
#include "state/GameState.h"

namespace game {

void NextStage1::OnTriggerEnter(engine::Collider& other) {
  if (!station::IsHero(other)) return;
  if (!State().story.fieldOpen()) {
    EffectSet::Instance().TextSet(PlayerData::Instance().Pick("travel.field.locked"_text));
    return;
  }
  CameraMovement& camera = CameraMovement::Instance();
  camera.Far();
  if (engine::GameObject* place = travel::PlaceOf(goal.get())) place->SetActive(true);
  SoundManager& sound = SoundManager::instance();
  sound.SFXPlay("teleport", sound.teleport);
  camera.birthEffect();
  travel::Arrive(goal.get());
  // Arrive does not touch the animator, so the walk that brought him in is ended here.
  if (engine::Animator* anim = PlayerMovement::Instance().Anim.get()) {
    anim->SetBool("Walk", false);
    anim->SetBool("Idle", true);
  }
}

}  // namespace game
