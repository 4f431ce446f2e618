#pragma once
// One of the hero's nine gear slots on the equipment panel ("WeaponSlot" ...
// "NeckSlot", "SpellBook"): it shows the worn item (icon, grade label, level)
// tinted by grade, and a tap opens the worn item's panel with its stats; that
// panel's unequip button takes the item of the slot chosen last (`equipNum`)
// back into the bag.
#include <string>

#include "items/model/Item.h"
#include "platform/runtime/component.h"
#include "platform/runtime/game_object.h"
#include "platform/runtime/ref.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace game {

// The worn item's panel and the tapped bag item's panel, as the hub builds
// them: the slots fill the first and hide the second.
struct WornPopup {
  engine::Ref<engine::GameObject> panel;     // the worn item's panel
  engine::Ref<engine::GameObject> bagPanel;  // the tapped bag item's panel
  engine::Ref<engine::Text> equipName, power3, atkspeed3, hp3, bullet3, control3, avoid3, move3, crit3, critpower3,
      func3;
};

class EquipSlot : public engine::Component {
 public:
  // The slot the worn item's panel acts on: set by a tap, the bag's
  // comparison and enhancement.
  static int equipNum;
  static void equipNumSet(int position) { equipNum = position; }

  int slotnum = 0;       // position, 0 weapon ... 8 spell book
  Item* item = nullptr;  // the worn item shown, or none
  engine::Ref<engine::Image> itemIcon;  // shown while the slot is occupied
  engine::Ref<engine::Text> itemGrade;
  engine::Ref<engine::Text> levTxt;
  // The slot's own image, tinted by grade.
  engine::Ref<engine::Image> frame;

  // Shows the slot's own item, or `shown` without making it the slot's.
  void UpdateSlotUI();
  void UpdateSlotUI(const Item& shown);
  // Empties the slot: no item, icon and level hidden, grade label empty,
  // white tint.
  void RemoveSlot();
  // The unequip button of the worn item's panel: both panels hidden, the
  // item of slot `equipNum` back into the bag while it has a free cell; the
  // record saved in every case.
  void DeEquip();
  // Hides both panels.
  void close();
  // A tap released on the slot: the worn item's panel, when there is one.
  void Tap();

  // The worn item's stats in the panel's form ("<color=white>" + the stat at
  // the item's level, two decimals + "</color>").
  static std::string StatText(const Item& item, int stat);
};

// Makes the nine gear slots under `parent` (their own placing is the
// caller's: each is a 150 x 150 cell, icon 120, the level at the top left, the
// grade label under the icon) and registers them with the worn list.
void BuildGearSlots(engine::Engine& e, engine::GameObject& parent);

}  // namespace game
