#pragma once
// The popups a tapped bag cell opens, and their actions. A tap remembers the
// cell and the item it showed (`clicked`); every action first checks that
// the cell is still in the bag and still holds that item, so a popup left
// open over a changed bag acts on nothing rather than on another item.
//
// The hand-overs to panels of later subsystems (the item draws, the
// jewelers, the essence smithy) and to the stage map's boosts go through
// hooks those subsystems set; without its hook an action refuses and
// nothing is used up.
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "core/language/Texts.h"
#include "items/model/Item.h"
#include "platform/runtime/component.h"
#include "platform/runtime/game_object.h"
#include "platform/runtime/ref.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace game {

class Slot;

class ItemPopups : public engine::Component {
 public:
  static void Methods(engine::MethodTable& t);

  // The item numbers of the consumables that do something when used.
  static constexpr int kBasicBox = 0, kSuperiorBox = 1, kMagicKey = 2, kSpecialBox = 5, kExpScroll = 6,
                       kSupplyBox = 7, kExpPotion = 1000;
  // The cell popups' texts of one stat row each, in this order.
  static constexpr int kStats = 9;  // Damage, AttackSpeed, HP, bullet, control, Avoidability, MovingSpeed,
                                    // Critical, CriticalPower

  // ---- the tapped cell ----
  int clicked = -1;
  Item* tapped = nullptr;

  // ---- scene references ----
  engine::Ref<engine::GameObject> itemInfoEquip, ItemInfoEquip2, itemUse, itemSell, itemSell2, gemSell, itemFusion,
      itemMp, itemInfo;
  // The tapped gear's panel, the worn gear's panel (rows in kStats order).
  engine::Ref<engine::Text> currentName, func2, levTxt, gradeTxt, stoneTxt;
  std::array<engine::Ref<engine::Text>, kStats> tappedStats;
  engine::Ref<engine::Text> equipName, func3;
  std::array<engine::Ref<engine::Text>, kStats> wornStats;
  engine::Ref<engine::Text> itemName, sellItemName, sellItemName2, gemItemName, fusionName, mpName;
  // The tutorial's three marks on the bag, hidden by the equip the tutorial asks for.
  std::array<engine::Ref<engine::GameObject>, 3> itemAlarm;
  // The jewelers' busy markers (the jewelers' subsystem sets them).
  std::array<engine::Ref<engine::GameObject>, 4> fusion;

  // ---- hooks of other subsystems ----
  // Opens the draw of a box (item numbers 0, 1, 5, 7); set by the draws.
  // True when it dealt: only then is the box used up.
  std::function<bool(int itemNumber)> openBox;
  // The stage map's magic key and experience potion (campaign).
  std::function<void()> magicStart, expStart;
  // Hands `item` to jeweler `k` (the jewelers' subsystem).
  std::function<void(Item& item, int k)> toJeweler;
  // The essence slot's list and its view's redraw (the essence smithy).
  std::vector<Item*>* essenceStocks = nullptr;
  std::function<void(Item& item)> essenceShown;

  // ---- the cell's tap ----
  void Tap(Slot& cell);

  // ---- actions (the popups' buttons) ----
  void ItemEquip();
  void ItemUse();
  void SellItem();
  void GemSell();
  void ItemFusion();
  void ItemMp();
  // Enhancement of the tapped gear by one level, or as far as the stones go.
  void LevUp();
  void LevUpAll();
  // Sells the item of `cell` when it still holds `item`; false otherwise.
  bool SellCell(int cell, const Item* item);

  // ---- closers ----
  void OffInfoEquip();
  void OffUse();
  void OffInfo();
  void OffSell();
  void OffSell2();
  void OffGem();
  void OffFusion();
  void CloseMp();
  // Every popup hidden (a bag cell switched off, the back key at level 2).
  void HideAll();
  bool AnyShown() const;

  // The enhancement cost line of an item: stones owned "/" one level's cost.
  static std::string StoneLine(int stones, const Item& item);
  // A stat of an item at its level, as the popups write it (two decimals).
  static float StatAt(const Item& item, int stat);
  static int RawStat(const Item& item, int stat);

 private:
  // The item of the remembered cell when it still holds the tapped item.
  Item* Checked() const;
  void FillGear(const Item& item);
  void FillWorn(const Item& tappedItem);
  void Click();
  void Enhance(bool all);
  void Toast(const TextPair& text) const;
};

}  // namespace game
