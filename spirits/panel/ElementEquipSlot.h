#pragma once
// One of the spirit panel's four equip slots (children 0 to 3 of one parent,
// so a slot's position is its number - 1). A slot is filled while its icon is
// shown. Tapping a filled slot opens the worn spirit's popup, whose button
// takes it off (`DeEquip`) back into the storage.
#include <string>

#include "platform/runtime/component.h"
#include "platform/runtime/game_object.h"
#include "platform/runtime/ref.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "spirits/Element.h"

namespace engine {
struct AudioClip;
}

namespace game {

class ElementEquipData;

class ElementEquipSlot : public engine::Component {
 public:
  static void Methods(engine::MethodTable& t);
  static constexpr int kSlots = 4;
  // The position of the slot last tapped (shared by the four).
  static int equipNum;

  int slotnum = 0;
  Element* item = nullptr;
  engine::Ref<engine::Image> itemIcon;  // a slot counts as filled while it is shown
  engine::Ref<engine::Image> frame;
  engine::Ref<engine::Text> itemGrade;
  const engine::AudioClip* menuClip = nullptr;
  engine::Ref<engine::GameObject> off;            // hidden when the popup opens
  engine::Ref<engine::GameObject> ItemInfoEquip;  // the worn spirit's popup
  engine::Ref<engine::Text> func3, equipName;
  engine::Ref<ElementEquipData> elementBtn;

  // The slot at position `position` among the four, or null.
  ElementEquipSlot* Sibling(int position) const;
  bool Filled() const;

  // Shows `spirit` in the slot (icon, grade label, frame), then the hero
  // re-reads his spirits.
  void UpdateSlotUI(Element* spirit);
  void UpdateSlotUI();
  void RemoveSlot();
  // A tap: the popup of the worn spirit; nothing on an empty slot.
  void Tap();
  void close();
  // Takes off the spirit of the slot last tapped, back into the storage.
  void DeEquip();
  void equipNumSet(int n) { equipNum = n; }

 private:
  void Clear();
};

}  // namespace game
