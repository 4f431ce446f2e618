#pragma once
// The shipped world for the campaign's tests (the one world fixture), in the
// town after the opening, booted past the record's load and the units'
// return (4.5 s), with the campaign's own ways in: the areas, rooms and exits
// of the labyrinth, the map's choice and the hero's walk.
#include "campaign/map/MapScore.h"
#include "campaign/run/RoomCondition.h"
#include "campaign/run/StageMgr.h"
#include "core/record/PlayerData.h"
#include "hero/PlayerMovement.h"
#include "hero/PlayerTargeting.h"
#include "world/world_test.h"

namespace game::testing {

class CampaignTest : public WorldTest {
 protected:
  CampaignTest() {
    options_.openingSeen = true;
    options_.boot = 4.5f;
  }

  MapScore& Map() { return MapScore::Instance(); }
  StageMgr& Stage() { return StageMgr::Instance(); }
  PlayerData& Record() { return PlayerData::Instance(); }
  PlayerTargeting& Registry() { return PlayerTargeting::Instance(); }
  engine::GameObject& Hero() { return PlayerMovement::Instance().gameObject(); }
  // The area object, a room object and its condition, the exit object.
  engine::GameObject& Area(int area);
  engine::GameObject& Room(int area, int room);
  RoomCondition& Condition(int area, int room);
  engine::GameObject& Exit(int area);
  // Picks area `area` on the map as the slot buttons do.
  void Choose(int area);
  // Puts the hero at a point (his agent follows him there).
  void PutHero(engine::Vec3 at);
  // Walks the hero towards the area's exit as taps would, for at most
  // `seconds`; true once the finish panel is shown.
  bool WalkToExit(int area, float seconds = 20);
};

}  // namespace game::testing
