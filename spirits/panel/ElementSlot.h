#pragma once
// A cell of the spirit storage's grid. The storage panel redraws the grid
// from the storage's cells; a tap on a filled cell opens the use popup for an
// egg (its button places the egg on a free altar) or the equip popup for a
// spirit (equip it, or fuse three into the next grade). The first cell
// (`slotnum` 0) holds the panel's own references and state: the popups'
// buttons, the tabs and the second altar's purchase act on it.
#include <array>

#include "platform/runtime/component.h"
#include "platform/runtime/game_object.h"
#include "platform/runtime/ref.h"
#include "platform/runtime/routine.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "spirits/Element.h"

namespace engine {
struct AudioClip;
}

namespace game {

class ElementEquipData;
class ElementEquipSlot;
class ElementFusionData;
class ElementFusionSlot;

class ElementSlot : public engine::Component {
 public:
  static void Methods(engine::MethodTable& t);
  // What the second altar costs, in gems.
  static constexpr int kAltarPrice = 500;

  // The cell last tapped.
  static int clicked;

  int slotnum = 0;
  Element* item = nullptr;
  engine::Ref<engine::Image> itemIcon;  // a cell is empty while it is hidden
  engine::Ref<engine::Image> frame;
  engine::Ref<engine::Text> itemGrade, count1;
  const engine::AudioClip* menuClip = nullptr;

  // ---- the first cell's: the panel ----
  int unlock = 0;  // 1 once the second altar is built ("unlock")
  int equipNum1 = -1, equipNum2 = -1, equipNum3 = -1, equipNum4 = -1;
  engine::Ref<engine::Image> FadeInOutImg, result;
  engine::Ref<engine::Text> itemName2, func2, func3;
  engine::Ref<engine::GameObject> unlockBtn, unlockPop, activeEff, help, equipOff;
  engine::Ref<engine::GameObject> itemUse, itemEquip;
  std::array<engine::Ref<engine::GameObject>, 4> alarm;
  std::array<engine::Ref<ElementEquipSlot>, 4> equips;
  // The altars' occupied pictures (altar 1's egg picture, altar 2's own)
  // and the altars.
  engine::Ref<engine::Image> fusion1, fusion2;
  engine::Ref<ElementFusionSlot> altar1, altar2;
  engine::Ref<ElementEquipData> equipBtn;
  engine::Ref<ElementFusionData> fusionBtn;
  // The cell that holds the panel (the first one); set on every cell.
  engine::Ref<ElementSlot> first;

  void UpdateSlotUI();
  void RemoveSlot();
  void Tap();
  void ItemUse();
  void ItemFusion();
  void ItemEquip();
  void doUnlock();
  void OffUse();
  void OffEquip();
  void UseTab();
  void EquipTab();
  void helpPop();
  void helpPopClose();
  void addPop();
  void addClose();
  engine::Routine FadeInOut();

  // The spirit of the cell last tapped, or null.
  Element* Clicked() const;
  // Fills the four equip slots from "elementEquip1" .. "elementEquip4".
  void FillEquipSlots();

  void OnEnable() override;
  void OnDisable() override;

 private:
  ElementSlot& Panel();
};

}  // namespace game
