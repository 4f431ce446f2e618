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

  std::vector<Element*> items;
  int SlotCnt = 60;
  // The menu hub's storage redraw, set by the hub.
  std::function<void()> redrawSlots;

  // The grant form: stacks onto an owned kind, else takes a free cell and
  // sets the count. False when a new kind finds the storage full.
  bool AddItem(Element* spirit, int count);
  // The restore form used by the save's load: a cell without touching counts.
  bool AddItem(Element* spirit);

  // The grant target, by spirit database position.
  int Count(int index) const override;
  bool CanAccept(int index, int count) const override;
  bool Add(int index, int count) override;
  bool Remove(int index, int count) override;

 protected:
  void OnCreate() override;
  void Start() override { SlotCnt = 60; }
  void OnDestroy() override;

 private:
  void SortAndRedraw();
};

}  // namespace game
