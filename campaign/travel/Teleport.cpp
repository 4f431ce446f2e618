/*
 * Moves the hero between places for the portals and the travel panel alike. Arrive finds the
 * spot's root through PlaceOf, so a spot may sit at any depth below its place.
 */
#include "campaign/travel/Teleport.h"

#include "army/altar/Summon.h"
#include "hero/PlayerMovement.h"
#include "hero/PlayerTargeting.h"
#include "platform/runtime/game_object.h"
#include "platform/world/nav_agent.h"

namespace game::travel {

engine::GameObject* PlaceOf(engine::GameObject* spot) {
  engine::GameObject* place = spot;
  while (place != nullptr && place->parent() != nullptr) place = place->parent();
  return place;
}

void Arrive(engine::GameObject* spot) {
  PlayerMovement& hero = PlayerMovement::Instance();
  // Done even for a null spot, which leaves the place, the registry and the hero's position alone.
  if (engine::NavAgent* agent = hero.agent.get()) agent->SetEnabled(false);
  if (spot == nullptr) return;
  if (engine::GameObject* place = PlaceOf(spot)) place->SetActive(true);
  PlayerTargeting::Instance().PlayerListInRoom.clear();
  hero.gameObject().transform.SetPosition(spot->transform.position());
}

bool ShowAltar(Summon* altar) {
  if (altar == nullptr) return false;
  altar->SetGo(0);
  return true;
}

}  // namespace game::travel
