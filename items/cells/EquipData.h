#pragma once
// The worn gear: the equipped items (database entries) in the order they were
// put on, at most one per gear slot, with the bonus each one applied to the
// hero, so that taking it off removes exactly that. The scene's one sits on
// "EquipBtn".
//
// Wear and TakeOff are the bag's side of the equipment panel: they move one
// unit between a bag cell and a slot, apply the rules and save.
#include <array>
#include <functional>
#include <utility>
#include <vector>

#include "items/cells/EquipSlot.h"
#include "items/cells/GearRules.h"
#include "items/cells/GearSlot.h"
#include "items/cells/HeroModel.h"
#include "items/model/Item.h"
#include "platform/runtime/component.h"
#include "platform/runtime/ref.h"

namespace game {

class EquipData : public engine::Component {
 public:
  // Find-or-create: the cached one, else the first in the scene, else a new
  // object "EquipData".
  static EquipData& Instance();

  std::vector<Item*> stocks;
  // The slot components by position (set by BuildGearSlots; any may be unset).
  std::array<engine::Ref<EquipSlot>, kWornSlots> slots;
  // Told when a slot's item changes (position, item or nullptr).
  std::function<void(int position, Item*)> showCell;
  // The hub's panels the slots fill, and its stat texts' refresh (StatSet).
  WornPopup wornPopup;
  std::function<void()> statSet;
  // The hero model's part images (set by the hero's gear part; any may be
  // unset): a slot's is on, its first child shown and tinted by grade, while
  // the slot holds an item.
  std::array<engine::Ref<engine::GameObject>, kWornSlots> parts;

  // The item worn in slot `position` (0 weapon ... 8 spell book), or nullptr.
  Item* Worn(int position) const;
  Item* Worn(GearSlot slot) const { return Worn(static_cast<int>(slot)); }
  bool IsWorn(const Item* item) const;

  // Equips the item of bag cell `cell`: into an empty slot at once, over a
  // worn one only while the bag has a free cell (the old one goes back to the
  // bag). One unit leaves the bag. Saves in every case; false when nothing
  // was worn.
  bool Wear(int cell);
  // Takes the item of slot `position` back into the bag, only while the bag
  // has a free cell. Saves in every case; false when nothing moved.
  bool TakeOff(int position);

  // The rules with the record of what was applied (also for a caller that
  // keeps its own list, as the save's restore does).
  void EquipItem(Item& item);
  void DeEquipItem(Item& item);
  // An enhancement of `levels` levels of `item` while it is worn: one level's
  // share of each bonus per level, on the hero and on the item's record (the
  // current command is not raised). Nothing when the item is not worn.
  void Grow(Item& item, int levels);
  // A worn item restored at load: its bonus is already in the stored stats,
  // so only the record is made (at its current level), and its slot shows it.
  void Restore(Item& item);
  // The bonus `item` applied, or nullptr when it is not worn.
  const GearBonus* Applied(const Item* item) const;

 protected:
  void Start() override;

 private:
  void Show(int position, Item* item);
  std::vector<std::pair<const Item*, GearBonus>> applied_;
};

}  // namespace game
