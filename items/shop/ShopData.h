#pragma once
// A gold shop: 13 stock cells filled at random from the gear of the item
// database, kept with their sold-out marks in the save until the next
// re-roll, sold one at a time or all at once, a re-roll for a fee and a
// donation level 0 to 20 that lowers the fee and raises the odds of the
// better tiers. `ShopData` is the first shop, `ShopData1` the second; they
// differ only by their `ShopKind`.
//
// A purchase is paid only once the item is in the bag: a full bag that has
// no cell for a new item refuses before any gold is taken.
#include <array>
#include <vector>

#include "items/model/Item.h"
#include "items/shop/ShopRules.h"
#include "platform/runtime/component.h"
#include "platform/runtime/game_object.h"
#include "platform/runtime/ref.h"
#include "platform/runtime/routine.h"
#include "platform/ui/text.h"

namespace game {

class ShopSlot;

class ShopData : public engine::Component {
 public:
  static void Methods(engine::MethodTable& t);

  // Seconds after start before the stock is read (and rolled where empty).
  static constexpr float kDelay = 2;

  // ---- state ----
  std::vector<Item*> stocks;                 // the stocked entries, in cell order, 13 once started
  std::array<int, ShopKind::kCells> stock{};  // the database index of each cell; 0 empty
  int giveLv = 0;                             // the donation level
  int clicked = -1;                           // the cell whose popup was opened last

  // ---- scene references ----
  std::vector<engine::Ref<ShopSlot>> shopSlots;  // the cells, in slotnum order
  engine::Ref<engine::GameObject> givePop;       // the donation popup
  engine::Ref<engine::Text> give, chance, resetGold;
  engine::Ref<engine::GameObject> shopPop;       // the item popup
  engine::Ref<engine::Text> name, func;
  std::array<engine::Ref<engine::Text>, 9> stats;  // Damage, AttackSpeed, HP, bullet, control,
                                                    // Avoidability, MovingSpeed, Critical, CriticalPower

  const ShopKind& kind() const { return *kind_; }
  bool started() const { return started_; }

  // The start-up routine: waits kDelay, then reads the stock.
  engine::Routine ShopSet();
  // What ShopSet does after its wait.
  void LoadStock();
  // Re-roll every cell for the fee.
  void ShopReset();
  // Donates one level.
  void Give();
  void GivePop();
  void Close();
  // Buys the cell of `clicked`; buys every unsold cell.
  void Buy();
  void BuyAll();
  // The item popup of cell `cell` (a tap on it); hides it.
  void OpenPopup(int cell);
  void popOff();
  // Puts stock i into cell i and draws it (the hub opening the shop), or
  // empties every cell (closing it).
  void ShowCells(bool shown);

  void Start() override;

 protected:
  explicit ShopData(const ShopKind& kind) : kind_(&kind) {}

 public:
  ShopData() : ShopData(ShopKind::First()) {}

 private:
  // The purchase of cell `cell`; false when refused.
  bool Purchase(int cell);
  void SetTexts();
  bool PopupSetsBack() const { return kind_->number == 1; }
  ShopSlot* Cell(int cell) const;

  const ShopKind* kind_;
  bool started_ = false;
};

class ShopData1 : public ShopData {
 public:
  ShopData1() : ShopData(ShopKind::Second()) {}
};

}  // namespace game
