#include "campaign/hub/BasicShop3.h"

#include "campaign/TutorialMgr.h"
#include "campaign/hub/HubPanels.h"
#include "campaign/hub/StationSteps.h"
#include "hero/PlayerMovement.h"
#include "platform/world/nav_agent.h"

namespace game {

namespace {
void Show(engine::Ref<engine::GameObject>& o, bool shown) {
  if (engine::GameObject* object = o.get()) object->SetActive(shown);
}
void FreezeHero() {
  PlayerMovement& hero = PlayerMovement::Instance();
  hero.dontMove = true;
  if (engine::NavAgent* agent = hero.agent.get()) agent->SetEnabled(false);
}
}  // namespace

void BasicShop3::Methods(engine::MethodTable& t) { t.Method("First", &BasicShop3::First); }

void BasicShop3::OnTriggerEnter(engine::Collider& other) {
  if (!station::IsHero(other)) return;
  Show(on1, true);
  Show(on2, true);
  Show(npcPop, true);
  Show(off1, false);
  Show(startPop, false);
  if (TutorialMgr::Instance().tut[3] == 2) {
    station::StartStory(*this, "MinTut");
    return;
  }
  FreezeHero();
  station::LookThenOpen(*this);
}

void BasicShop3::First() {
  FreezeHero();
  station::OpenPanel(HubPanels::kMine);
}

}  // namespace game
