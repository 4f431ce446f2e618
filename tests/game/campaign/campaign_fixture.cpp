/*
 * Finds the labyrinth's objects by their place among the children of an area, and brings the hero
 * through it by placing or walking him. The lookups read live objects without checking indices, so
 * the world must be started first. Choose only sets the map's selection, while WalkToExit runs
 * frames and fells enemies.
 */
#include "campaign_fixture.h"

#include "campaign/labyrinth/AreaBuilder.h"
#include "campaign/labyrinth/Labyrinth.h"
#include "enemies/bars/HpBar.h"
#include "platform/world/nav_agent.h"

namespace game::testing {

engine::GameObject& CampaignTest::Area(int area) { return *Map().startPoint[static_cast<size_t>(area)].get(); }

engine::GameObject& CampaignTest::Room(int area, int room) {
  engine::Transform& rooms = *Area(area).transform.GetChild(AreaBuilder::kRoomsChild);
  return rooms.GetChild(room)->gameObject();
}

RoomCondition& CampaignTest::Condition(int area, int room) { return *Room(area, room).GetComponent<RoomCondition>(); }

// Takes the last child of the ways as the exit, so it has to stay last there.
engine::GameObject& CampaignTest::Exit(int area) {
  engine::Transform& ways = *Area(area).transform.GetChild(AreaBuilder::kWaysChild);
  return ways.GetChild(ways.childCount() - 1)->gameObject();
}

void CampaignTest::Choose(int area) {
  Map().page = area / MapScore::kSlots;
  Map().go = area % MapScore::kSlots;
}

void CampaignTest::PutHero(engine::Vec3 at) {
  engine::NavAgent* agent = PlayerMovement::Instance().agent.get();
  const bool on = agent && agent->enabled();
  // Off while the transform moves, and back on only if it was on before, so a frozen hero stays
  // frozen.
  if (agent) agent->SetEnabled(false);
  Hero().transform.SetPosition(at);
  if (agent && on) agent->SetEnabled(true);
}

bool CampaignTest::WalkToExit(int area, float seconds) {
  const LabyrinthRect exit = Labyrinth::Shipped().areas[static_cast<size_t>(area)].Exit().floor;
  const engine::Vec3 target{exit.CenterX(), 0, exit.CenterZ()};
  for (float t = 0; t < seconds; t += 0.5f) {
    if (Stage().finishPanel->activeSelf()) return true;
    // The hero's fight is not what these tests are about: every awake
    // enemy of the area falls at once and dies by its own watch.
    for (HpBar* bar : Area(area).GetComponentsInChildren<HpBar>()) bar->currentHp = 0;
    PlayerMovement& movement = PlayerMovement::Instance();
    if (!movement.dontMove) movement.WalkTo(target, target);
    Run(0.5f);
  }
  // Catches a panel shown during the last half second.
  return Stage().finishPanel->activeSelf();
}

}  // namespace game::testing
