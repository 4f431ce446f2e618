#pragma once
// The spirit storage: up to 60 cells, one per kind, each the database entry.
// It is the state's grant target for spirits (State().grants.spirits) while it
// lives.
#include <functional>
#include <vector>

#include "platform/runtime/component.h"
#include "spirits/Element.h"
#include "state/Grants.h"

namespace game {

class ElementInventory : public engine::Component, public GrantTarget {
 public:
  static ElementInventory* instance;
  static constexpr int kCells = 60;

  std::vector<Element*> items;
  int SlotCnt = kCells;
  // The storage panel's redraw, set by the panel.
  std::function<void()> redrawSlots;

  // The grant form: stacks onto an owned kind, else takes a free cell and
  // sets the count. False when a new kind finds the storage full, for a
  // count below 1 and for a spirit the database does not hold.
  bool AddItem(Element* spirit, int count);
  // The restore form used by the save's load: a cell without touching counts
  // (a kind that already has a cell is not given a second one).
  bool AddItem(Element* spirit);
  // One unit of database entry `index` out of cell `cell`; its last unit
  // takes the cell away. Nothing when the cell does not hold that entry.
  // The caller redraws.
  void RemoveItem(int cell, int index);
  // One unit of this spirit's kind; its last unit takes its cell away.
  void RemoveItem(Element* spirit);

  bool Full() const { return static_cast<int>(items.size()) >= SlotCnt; }
  // Whether a grant of `spirit` would be taken now: an owned kind stacks even
  // in a full storage, a new one needs a free cell.
  bool CanTake(const Element* spirit) const;
  void Redraw() const {
    if (redrawSlots) redrawSlots();
  }

  // The grant target, by spirit database position.
  int Count(int index) const override;
  bool CanAccept(int index, int count) const override;
  bool Add(int index, int count) override;
  bool Remove(int index, int count) override;

 protected:
  void OnCreate() override;
  void Start() override { SlotCnt = kCells; }
  void OnDestroy() override;

 private:
  void SortAndRedraw();
  void DropCell(const Element* entry);
};

// The grant of eggs (and any spirit) by database position for the shops and
// rewards above: checks the storage first, so a payer can ask before he
// charges (`CanGrantSpirit`), and answers whether the spirit was given.
bool CanGrantSpirit(int index, int count = 1);
bool GrantSpirit(int index, int count = 1);
// The database position of egg number `number` (55 to 60), or -1.
int EggIndex(int number);

}  // namespace game
