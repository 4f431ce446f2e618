#pragma once
// The bag: the distinct items the player owns, in cell order. Each element is
// the database entry itself; the count of units lives in that entry, and a
// cell's entry always has a count of at least 1. It is the state's grant
// target for the bag (State().grants.bag) while it lives.
//
// Every grant goes through AddItem; a payer asks canAccept first and charges
// only on a yes, after which the grant cannot be refused.
#include <functional>
#include <vector>

#include "items/model/Item.h"
#include "platform/runtime/component.h"
#include "state/Grants.h"

namespace game {

class Inventory : public engine::Component, public GrantTarget {
 public:
  static Inventory* instance;

  static void Methods(engine::MethodTable& t);

  static constexpr int kFirstCells = 150;  // the capacity a new save starts with
  static constexpr int kMostCells = 200;   // what bought cells can raise it to

  // ---- the hub's hooks ----
  // The bag grid redrawn: after every change, a stack or a cell.
  std::function<void()> redrawSlots;
  // What Set closes: the equipment, smithy and essence panels.
  std::function<void()> closePanels;
  // Raised when a cell is added or removed (not when a count changes).
  std::function<void()> onChangeItem;
  // Adds a listener of the same event besides onChangeItem.
  void SubscribeChange(std::function<void()> listener) { listeners_.push_back(std::move(listener)); }

  std::vector<Item*> items;
  int slotCnt = kFirstCells;  // capacity in distinct items
  bool invenStart = false;    // grants mark the collection book once true

  int SlotCnt() const { return slotCnt; }
  void SetSlotCnt(int count) { slotCnt = count; }

  // Whether a grant of `count` units of `item` would be taken now: a count
  // of at least 1 of a database entry that is owned (it stacks, even in a
  // full bag) or for which a cell is free.
  bool canAccept(const Item& item, int count) const;
  // Grants `count` units of `item` (a database entry). False, with nothing
  // changed in the bag, for a count below 1, an item not in the database or a
  // new item in a full bag. Every accepted grant of index 10 and above stores
  // its "list" mark; after the bag's first 3 s it also marks the collection
  // book (and the page's achievement) and flushes.
  bool AddItem(Item* item, int count);
  // Takes one unit of the item in cell `cell`, whose database index is
  // `index`: the last unit removes the cell and raises onChangeItem. False,
  // with a warning and nothing changed, when the cell is not in the bag or
  // does not hold that entry.
  bool RemoveItem(int cell, int index);
  // Puts back every owned entry without a cell (no capacity test), redraws,
  // closes the item panels and says so.
  void Set();

  bool Contains(const Item* item) const { return CellOf(item) >= 0; }
  // The cell holding `item`, or -1.
  int CellOf(const Item* item) const;
  bool Full() const { return static_cast<int>(items.size()) >= slotCnt; }

  // The grant target, by item database position.
  int Count(int index) const override;
  bool CanAccept(int index, int count) const override;
  bool Add(int index, int count) override;
  // Takes units of the entry; its last unit removes its cell.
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
  void RaiseChange() const;
  // The collection book's mark of a grant, with its page achievement.
  void MarkBook(int index);
  void DropCell(int cell);

  std::vector<std::function<void()>> listeners_;
};

}  // namespace game
