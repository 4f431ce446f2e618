#pragma once
// One cell of the bag grid. It shows the item of its cell (icon, count,
// enhancement level, grade label, tinted by grade) and, when tapped, opens
// the popup that fits the panel the menu hub has open: the gear's
// information and comparison, the use popup of a consumable, the sale
// popups of the two gold shops, the jeweler popup and the placement popups
// of the smithy and the essence smithy (ItemPopups, which also holds their
// actions).
#include "items/model/Item.h"
#include "platform/runtime/component.h"
#include "platform/runtime/game_object.h"
#include "platform/runtime/ref.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace game {

class ItemPopups;

class Slot : public engine::Component {
 public:
  static void Methods(engine::MethodTable& t);

  int slotnum = 0;       // the cell's index: it shows Inventory.items[slotnum]
  Item* item = nullptr;  // the database entry shown, or none

  // The panel the hub has open (set on every cell by its openers).
  bool isEquipMode = false, isShopMode = false, isShopMode2 = false, isFusionMode = false, isMpMode = false,
       isGemMode = false;
  // Marked for the shop's bulk sale (InventoryUI.SellBtn).
  bool isSell = false;

  // ---- scene references ----
  engine::Ref<engine::Image> frame;  // the cell's own image, tinted by grade
  engine::Ref<engine::Image> itemIcon;
  engine::Ref<engine::Text> itemGrade, count1, lev;
  engine::Ref<engine::GameObject> chkSell;  // the sale mark
  engine::Ref<ItemPopups> popups;

  // Shows `item`; empties the cell.
  void UpdateSlotUI();
  void RemoveSlot();
  // The tap released on the cell.
  void Tap();

  void OnDisable() override;
};

}  // namespace game
