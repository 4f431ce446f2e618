/*
 * Assembles the campaign in the scene: the stage map first, then the hero and the bag's popups are
 * tied to it, then come the run's widgets and the labyrinth's areas. The MapScore that
 * MapPanel::Build returns is what they share: later steps store into it or are handed it, so it
 * has to be built before them.
 */
#include "campaign/CampaignPart.h"

#include "campaign/labyrinth/AreaBuilder.h"
#include "campaign/labyrinth/Labyrinth.h"
#include "campaign/map/MapPanel.h"
#include "campaign/map/MapScore.h"
#include "campaign/run/RunPanel.h"
#include "campaign/run/StageMgr.h"
#include "campaign/run/WayOn.h"
#include "core/record/PlayerData.h"
#include "enemies/EnemySpawn.h"
#include "enemies/summoner/EnemySummon.h"
#include "hero/PlayerTargeting.h"
#include "items/cells/ItemPopups.h"

namespace game {

void BuildCampaignPart(engine::Engine& e) {
  const Labyrinth& labyrinth = Labyrinth::Shipped();
  MapScore& map = MapPanel::Build(e, labyrinth);
  if (engine::GameObject* hero = e.FindObjectWithTag("Player")) {
    map.player = hero;
    // His auto-move walks on through the areas' rooms.
    if (PlayerTargeting* targeting = hero->GetComponent<PlayerTargeting>()) targeting->wayOnSpot = WayOnSpot;
  }
  MapPanel::BuildTrigger(e, map);
  // The bag's magic key and experience potion start the map's boosts.
  if (ItemPopups* popups = e.FindObjectOfType<ItemPopups>(true)) {
    // The callbacks hold a Ref and test it at each call, so a press does nothing once get() yields
    // null.
    engine::Ref<MapScore> mapRef = &map;
    popups->magicStart = [mapRef] {
      if (MapScore* m = mapRef.get()) m->magicStart();
    };
    popups->expStart = [mapRef] {
      if (MapScore* m = mapRef.get()) m->expStart();
    };
  }
  RunPanel::Build(e, map);
  for (const LabyrinthArea& area : labyrinth.areas) {
    // area.index picks the slot in startPoint, so it has to stay inside that array whatever order
    // the areas are listed in.
    map.startPoint[static_cast<size_t>(area.index)] = &AreaBuilder::Build(e, area, [](int kind, engine::GameObject& room, engine::Vec3 position) {
      SpawnEnemy(kind, room, position);
    }, [](int summonee, engine::GameObject& room, engine::Vec3 position) {
      SpawnSummoner(room, position, summonee);
    });
  }
}

}  // namespace game
