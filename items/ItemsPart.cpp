#include "items/ItemsPart.h"

#include "items/cells/EquipData.h"
#include "items/economy/FusionData.h"
#include "items/model/BookMarks.h"
#include "items/model/Inventory.h"
#include "items/model/ItemDatabase.h"

namespace game {

void BuildItemsPart(engine::Engine& e) {
  e.CreateObject("ItemDatabase").AddComponent<ItemDatabase>();
  e.CreateObject("Inventory").AddComponent<Inventory>();
  e.CreateObject("EquipBtn").AddComponent<EquipData>();
  e.CreateObject("FusionBtn").AddComponent<FusionData>();
  e.CreateObject("InvenList").AddComponent<InvenList>();
}

}  // namespace game
