#pragma once
// The smithy's synthesis panel: three input cells (FusionSlot), the
// synthesis of the three (FusionBtn), the batch over the bag's stacks of
// three (FusionBtnAll), the result panel and the recipe sheet. The first
// success of the game closes the smithy and starts the blacksmith's quest.
//
// Every attempt checks the bag's room for what it makes before it takes the
// fee, and ends in one save of the player record: the fee, the ingredients
// used up and the result granted reach the store together.
#include <array>

#include "items/economy/Synthesis.h"
#include "items/model/Item.h"
#include "platform/runtime/component.h"
#include "platform/runtime/game_object.h"
#include "platform/runtime/ref.h"
#include "platform/ui/image.h"

namespace game {

// One input cell of the smithy: shows the item placed there; a tap gives it
// back to the bag while the bag has room.
class FusionSlot : public engine::Component {
 public:
  static void Methods(engine::MethodTable& t);

  int slotnum = 0;
  Item* item = nullptr;
  engine::Ref<engine::Image> itemIcon;
  engine::Ref<engine::GameObject> fusionBtn;  // the synthesis button, hidden when an item goes back

  void UpdateSlotUI();
  void RemoveSlot();
  // The tap released on the cell: the item back into the bag.
  void Tap();

 protected:
  void OnDisable() override { engine::ShowIfAlive(fusionBtn, false); }
};

class Smithy : public engine::Component {
 public:
  static void Methods(engine::MethodTable& t);

  std::array<engine::Ref<FusionSlot>, Synthesis::kCells> fusionSlots;
  engine::Ref<engine::Image> result;  // the new item's picture on the result panel

  // One synthesis attempt on the three cells.
  void FusionBtn();
  // One attempt for every stack of three or more of tier 0 to 2.
  void FusionBtnAll();
  // The cells drawn from the smithy's list.
  void RedrawFusionSlotUI();

 protected:
  void Start() override;

 private:
  // The first success of the game: the smithy closes, the camera looks at
  // the blacksmith and his quest begins.
  void FirstSuccess();
  void Show(bool shake);
};

}  // namespace game
