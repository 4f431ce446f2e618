#pragma once
// The spirit storage: up to 60 cells, one per kind, each the database entry.
#include <functional>
#include <vector>

#include "platform/runtime/component.h"
#include "spirits/Element.h"

namespace game {

class ElementInventory : public engine::Component {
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

 protected:
  void OnCreate() override;
  void Start() override { SlotCnt = 60; }
  void OnDestroy() override;

 private:
  void SortAndRedraw();
};

}  // namespace game
