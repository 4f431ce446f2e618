#pragma once
// The spirits in the shipped world: the storage, its panel with the equip
// slots and the altars, reached as a player reaches them.
#include <string>

#include "core/hud/EffectSet.h"
#include "core/record/PlayerData.h"
#include "spirits/ElementDatabase.h"
#include "spirits/ElementInventory.h"
#include "spirits/altars/ElementFusionSlot.h"
#include "spirits/panel/ElementEquipSlot.h"
#include "spirits/panel/ElementSlot.h"
#include "spirits/panel/SpiritPanel.h"
#include "world/world_test.h"

namespace game::testing {

// Database positions: an ordinary spirit of kind k and step s is k x 5 + s
// (ability code k + 1, level s + 1); eggs 55 to 60 at 45 to 50.
inline constexpr int Spirit(int kind, int step) { return kind * 5 + step; }

class SpiritWorld : public WorldTest {
 protected:
  SpiritWorld() {
    options_.openingSeen = true;
    options_.language = 0;
    options_.boot = 1.0f;
  }
  void SetUp() override {
    WorldTest::SetUp();
    // The spirit menu is open (the forest found).
    Seed({{"tut15", "1"}});
  }
  ElementInventory& Storage() { return *ElementInventory::instance; }
  Element& At(int index) { return ElementDatabase::instance->elementDB[static_cast<size_t>(index)]; }
  PlayerData& Record() { return PlayerData::Instance(); }
  const std::string& Notice() { return EffectSet::Instance().lastText; }
  void Grant(int index, int count = 1) { ASSERT_TRUE(Storage().AddItem(&At(index), count)); }
  int CellOf(int index) {
    for (size_t i = 0; i < Storage().items.size(); ++i)
      if (Storage().items[i] == &At(index)) return static_cast<int>(i);
    return -1;
  }
  ElementSlot& Cell(int i) {
    return *engine_->FindObject("ElementSlot" + std::to_string(i))->GetComponent<ElementSlot>();
  }
  ElementSlot& Panel() { return Cell(0); }
  ElementEquipSlot& EquipSlot(int slot) {
    return *engine_->FindObject("EquipSlot" + std::to_string(slot))->GetComponent<ElementEquipSlot>();
  }
  ElementFusionSlot& Altar(int n) {
    return *engine_->FindObject("Altar" + std::to_string(n))->GetComponent<ElementFusionSlot>();
  }
  void Open() {
    OpenSpiritPanel();
    Frame();
  }
  // Taps the storage cell of entry `index`.
  void TapSpirit(int index) {
    const int cell = CellOf(index);
    ASSERT_GE(cell, 0) << "spirit " << index << " has no cell";
    Cell(cell).Tap();
  }
  void Equip(int index) {
    TapSpirit(index);
    Panel().ItemEquip();
  }
  void Fuse(int index) {
    TapSpirit(index);
    Panel().ItemFusion();
  }
  void TakeOff(int slot) {
    EquipSlot(slot).Tap();
    EquipSlot(1).DeEquip();
  }
  // Fills the storage's free cells with kinds not owned yet, other than
  // `except`. The shipped list has as many kinds as the storage has cells,
  // so a test that needs a kind left over for a full storage gives it
  // fewer cells.
  void FillStorage(int except = -1, int cells = 12) {
    Storage().SlotCnt = cells;
    for (int i = 0; i < 60 && !Storage().Full(); ++i)
      if (i != except && At(i).count == 0) Grant(i);
  }
};

}  // namespace game::testing
