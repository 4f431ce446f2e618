#include "campaign/hub/Grave.h"

#include "campaign/TutorialMgr.h"
#include "campaign/hub/StationSteps.h"
#include "core/hud/EffectSet.h"
#include "core/record/PlayerData.h"
#include "core/sound/SoundManager.h"
#include "hero/PlayerMovement.h"
#include "hero/PlayerTargeting.h"
#include "platform/world/nav_agent.h"

namespace game {

void Grave::OnTriggerEnter(engine::Collider& other) {
  if (!station::IsHero(other)) return;
  const TutorialMgr& story = TutorialMgr::Instance();
  if (story.tut[3] == 4) {
    if (engine::GameObject* mark = alarmTut.get()) mark->SetActive(true);
  } else if (story.tut[3] < 3) {
    EffectSet::Instance().TextSet(PlayerData::Instance().Pick(kLockedKo, kLockedEn));
    return;
  }
  PlayerMovement& hero = PlayerMovement::Instance();
  hero.dontMove = true;
  engine::NavAgent* agent = hero.agent.get();
  if (agent != nullptr) agent->SetEnabled(false);
  engine::GameObject* arrival = goal.get();
  if (arrival != nullptr && arrival->parent() != nullptr) {
    engine::GameObject* place = arrival->parent();
    while (place->parent() != nullptr) place = place->parent();
    place->SetActive(true);
  }
  SoundManager& sound = SoundManager::instance();
  sound.SFXPlay("teleport", sound.teleport);
  PlayerTargeting::Instance().PlayerListInRoom.clear();
  if (engine::GameObject* altar = mon.get()) altar->SendMessage("SetGo", 0);
  if (arrival != nullptr) hero.gameObject().transform.SetPosition(arrival->transform.position());
  if (story.tut[40] > 0) {
    if (engine::GameObject* keeper = old.get()) keeper->SetActive(false);
  }
}

}  // namespace game
