#pragma once
// The shipped world with what the smithy, the essence smithy, the jewelers
// and enhancement tests share: the bag, the database, the hub and its
// popups, past the record's load and the bag's first seconds, in English.
#include <string>

#include "core/hud/EffectSet.h"
#include "core/record/PlayerData.h"
#include "items/cells/ItemPopups.h"
#include "items/cells/Slot.h"
#include "items/hub/InventoryUI.h"
#include "items/model/Inventory.h"
#include "items/model/ItemDatabase.h"
#include "platform/runtime/engine.h"
#include "world/world_test.h"

namespace game::testing {

class EconomyWorld : public WorldTest {
 protected:
  EconomyWorld() {
    options_.openingSeen = true;
    options_.language = 1;
    options_.boot = 4.5f;
  }
  Inventory& Bag() { return *Inventory::instance; }
  Item& At(int index) { return *ItemDatabase::instance->At(index); }
  InventoryUI& Hub() { return InventoryUI::Instance(); }
  ItemPopups& Popups() { return *engine_->FindObjectOfType<ItemPopups>(true); }
  PlayerData& Record() { return PlayerData::Instance(); }
  const std::string& LastToast() { return EffectSet::Instance().lastText; }
  void Grant(int index, int count = 1) { ASSERT_TRUE(Bag().AddItem(&At(index), count)); }
  Slot& CellOf(int index) { return *Hub().slots[static_cast<size_t>(Bag().CellOf(&At(index)))]; }
  void Tap(int index) { CellOf(index).Tap(); }
  // Fills the bag with distinct gear from database index `from` on, then
  // closes it at what it holds: no cell is free.
  void FillBag(int from = 40) {
    const int entries = static_cast<int>(ItemDatabase::instance->itemDB.size());
    for (int i = from; i < entries && static_cast<int>(Bag().items.size()) < Bag().slotCnt; ++i)
      if (!Bag().Contains(&At(i)) && At(i).itemNumber > 9 && At(i).itemNumber != 96) Grant(i);
    Bag().slotCnt = static_cast<int>(Bag().items.size());
  }
  // Saves nothing more and opens the store again from its file (the game
  // killed), then builds the world anew.
  void KillAndRestart() {
    Reopen();
    StartWorld();
  }
};

}  // namespace game::testing
