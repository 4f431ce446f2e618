/*
 * Entry switches the marks first, then either starts the story or freezes the hero and goes on to
 * the mine panel.
 */
#include "campaign/hub/BasicShop3.h"

#include "campaign/hub/HubPanels.h"
#include "campaign/hub/StationSteps.h"
#include "hero/PlayerMovement.h"
#include "platform/world/nav_agent.h"
#include "state/GameState.h"

namespace game {

namespace {
void FreezeHero() {
  PlayerMovement& hero = PlayerMovement::Instance();
  hero.dontMove = true;
  if (engine::NavAgent* agent = hero.agent.get()) agent->SetEnabled(false);
}
}  // namespace

void BasicShop3::Methods(engine::MethodTable& t) { t.Method("First", &BasicShop3::First); }

void BasicShop3::OnTriggerEnter(engine::Collider& other) {
  if (!station::IsHero(other)) return;
  engine::ShowIfAlive(on1, true);
  engine::ShowIfAlive(on2, true);
  engine::ShowIfAlive(npcPop, true);
  engine::ShowIfAlive(off1, false);
  engine::ShowIfAlive(startPop, false);
  // This branch returns before FreezeHero, so the station itself does not stop the hero for the
  // story.
  if (State().story.minersMet()) {
    station::StartStory(*this, "MinTut");
    return;
  }
  FreezeHero();
  station::LookThenOpen(*this);
}

void BasicShop3::First() {
  // Repeats the freeze made on entry, so the hero stands still even if something released him
  // during the wait.
  FreezeHero();
  station::OpenPanel(HubPanels::kMine);
}

}  // namespace game
