#include "campaign/run/WayOn.h"

#include "campaign/map/MapScore.h"
#include "campaign/run/NextStage.h"
#include "campaign/run/RoomCondition.h"
#include "platform/runtime/engine.h"

namespace game {

engine::GameObject* WayOnSpot() {
  const MapScore* map = engine::FindExisting<MapScore>();
  if (map == nullptr || map->GoingStage < 0 || map->GoingStage >= static_cast<int>(map->startPoint.size())) return nullptr;
  const engine::GameObject* area = map->startPoint[static_cast<size_t>(map->GoingStage)].get();
  if (area == nullptr || area->transform.childCount() <= 2) return nullptr;
  engine::GameObject& marked = area->transform.GetChild(2)->gameObject();
  // The areas hold their rooms there: go on to the way-on spot of the first
  // room still ahead and not cleared (through the open doors of those
  // behind); once all are clear, on to the area's exit. A room switched off
  // has been left behind.
  for (engine::GameObject* room : marked.children()) {
    if (!room->activeSelf()) continue;
    const RoomCondition* condition = room->GetComponent<RoomCondition>();
    if (condition == nullptr || room->transform.childCount() <= RoomCondition::kGateChild) continue;
    if (!condition->isClearRoom) return &room->transform.GetChild(RoomCondition::kGateChild)->gameObject();
  }
  if (NextStage* exit = area->GetComponentInChildren<NextStage>(true)) return &exit->gameObject();
  return &marked;
}

}  // namespace game
