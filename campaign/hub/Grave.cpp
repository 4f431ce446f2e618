#include "campaign/hub/Grave.h"

#include "campaign/hub/StationSteps.h"
#include "campaign/travel/Teleport.h"
#include "core/hud/EffectSet.h"
#include "core/language/Texts.h"
#include "core/record/PlayerData.h"
#include "core/sound/SoundManager.h"
#include "hero/PlayerMovement.h"
#include "state/GameState.h"

namespace game {

void Grave::OnTriggerEnter(engine::Collider& other) {
  if (!station::IsHero(other)) return;
  const StoryProgress& story = State().story;
  if (story.graveStoryPending()) {
    engine::ShowIfAlive(alarmTut, true);
  } else if (story.graveLocked()) {
    EffectSet::Instance().TextSet(PlayerData::Instance().Pick("hub.grave.locked"_text));
    return;
  }
  PlayerMovement& hero = PlayerMovement::Instance();
  hero.dontMove = true;
  if (engine::GameObject* place = travel::PlaceOf(goal.get())) place->SetActive(true);
  SoundManager& sound = SoundManager::instance();
  sound.SFXPlay("teleport", sound.teleport);
  travel::Arrive(goal.get());
  // The altar's view lets the hero go again when it ends; with no altar in
  // the grave he is free at once.
  if (!travel::ShowAltar(mon.get())) hero.dontMove = false;
  if (story.oldManLeftGrave()) {
    engine::ShowIfAlive(old, false);
  }
}

}  // namespace game
