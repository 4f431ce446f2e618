#pragma once
// The bag: the distinct items the player owns, in cell order. Each element is
// the database entry itself; the count of units lives in that entry. It is the
// state's grant target for the bag (State().grants.bag) while it lives.
#include <functional>
#include <vector>

#include "items/Item.h"
#include "platform/runtime/component.h"
#include "state/Grants.h"

namespace game {

class Inventory : public engine::Component, public GrantTarget {
 public:
  static Inventory* instance;

  static void Methods(engine::MethodTable& t);

  // Raised when a cell is added or removed; the menu hub subscribes its redraw.
  std::function<void()> onChangeItem;
  // The menu hub's bag redraw, set by the hub when it starts.
  std::function<void()> redrawSlots;

  std::vector<Item*> items;
  int slotCnt = 150;        // capacity in distinct items
  bool invenStart = false;  // grants mark the collection book once true

  int SlotCnt() const { return slotCnt; }
  void SetSlotCnt(int count) { slotCnt = count; }

  // Grants `count` units of `item` (a database entry): stacks onto an owned
  // item even in a full bag; a new item needs a free cell. False when refused.
  bool AddItem(Item* item, int count);
  bool Contains(const Item* item) const;

  // The grant target, by item database position.
  int Count(int index) const override;
  bool CanAccept(int index, int count) const override;
  bool Add(int index, int count) override;
  bool Remove(int index, int count) override;

  // Ends the start-up phase; called by name 3 s after the bag starts.
  void Inven();

 protected:
  void OnCreate() override;
  void Start() override;
  void OnDestroy() override;

 private:
  void Redraw() const {
    if (redrawSlots) redrawSlots();
  }
};

}  // namespace game
