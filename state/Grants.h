#pragma once
// The bag and the spirit storage as the layers below them grant into them
// (the ads' magic key, the potions): by the entry's position in its database.
// The bag (items/Inventory) and the storage (spirits/ElementInventory) fill
// State().grants when they start; without one, every grant is refused.
//
// A grant checks its answer: a refused one is never reported as given.
namespace game {

class GrantTarget {
 public:
  virtual ~GrantTarget() = default;
  // Units owned of entry `index` (0 when there is no such entry).
  virtual int Count(int index) const = 0;
  // Whether `count` units of entry `index` would be taken now (an owned
  // entry stacks even when full; a new one needs a free cell).
  virtual bool CanAccept(int index, int count) const = 0;
  // Grants `count` units; false when refused, with nothing changed.
  virtual bool Add(int index, int count) = 0;
  // Takes `count` units off the entry's count (an emptied cell goes); false,
  // with nothing changed, when fewer are owned.
  virtual bool Remove(int index, int count) = 0;
};

struct Grants {
  GrantTarget* bag = nullptr;
  GrantTarget* spirits = nullptr;

  // Grants into the bag; false without a bag or when it refuses.
  bool ToBag(int index, int count) const { return bag != nullptr && bag->Add(index, count); }
  // Units of a bag entry, 0 without a bag.
  int InBag(int index) const { return bag != nullptr ? bag->Count(index) : 0; }
};

}  // namespace game
