#include "items/ItemsPart.h"

#include "items/EquipData.h"
#include "items/FusionData.h"
#include "items/Inventory.h"
#include "items/ItemDatabase.h"

namespace game {

void BuildItemsPart(engine::Engine& e) {
  e.CreateObject("ItemDatabase").AddComponent<ItemDatabase>();
  e.CreateObject("Inventory").AddComponent<Inventory>();
  e.CreateObject("EquipBtn").AddComponent<EquipData>();
  e.CreateObject("FusionBtn").AddComponent<FusionData>();
}

}  // namespace game
