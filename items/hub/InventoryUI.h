#pragma once
// The town's menu hub, one component on "CanvasUI". It owns the back key:
// every panel of every subsystem reports the back level in the state layer
// (State().panels, PanelLevels) and registers what the key closes; the hub
// reads the key once a frame and closes one level at a time, and a second
// press soon after a first one at level 0 saves and quits.
//
// It opens and closes the item panels that share the bag grid (the plain
// bag, the equipment window, and the panels of the shops, the smithy, the
// essence smithy and the jewelers, which their own subsystems set on it) and
// the panels of its row (the stat panel here; the others by name through
// State().panels, so the hub names none of them). It redraws and sorts the
// bag, sells extra bag cells, fills the hero's stat texts, opens two web
// pages and lights its reminder marks once after start-up.
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "items/cells/EquipSlot.h"
#include "items/cells/Slot.h"
#include "platform/runtime/component.h"
#include "platform/runtime/game_object.h"
#include "platform/runtime/ref.h"
#include "platform/runtime/routine.h"
#include "platform/ui/image.h"
#include "platform/ui/input_field.h"
#include "platform/ui/text.h"
#include "state/GameState.h"

namespace game {

class Inventory;

class InventoryUI : public engine::Component {
 public:
  // Find-or-create: the cached one, else the first in the scene, else a new
  // object "InventoryUI".
  static InventoryUI& Instance();
  static void Methods(engine::MethodTable& t);

  // Seconds within which a second back press at level 0 quits (real time:
  // a paused game must not keep the first press forever).
  static constexpr double kQuitWindow = 0.6;
  // What one more bag cell costs; the bag's most cells.
  static constexpr float kCellPrice = 300;

  // The bag orders.
  enum Order { kByGrade = 0, kByNumber = 1, kConsumablesFirst = 2 };

  // ---- state ----
  // The back level: 0 nothing open, 1 a panel, 2 a popup over a panel (the
  // state's, shared with every panel).
  int& back = State().panels.back;
  int sort = kByGrade;
  // A first back press at level 0 happened less than kQuitWindow ago.
  bool goBack = false;
  bool activeInventory = false;  // the plain bag is open
  bool isStoreActive = false;    // gold shop 1 is open
  bool isStoreActive2 = false;   // gold shop 2 is open
  bool isEquipActive = false;    // the equipment window is open
  int itemNum = 0;               // remembered by a synthesis
  float bestScore = 0;           // the training dummy's record last shown

  // ---- scene references ----
  std::vector<engine::Ref<Slot>> slots;  // the bag cells, in grid order
  engine::Ref<engine::GameObject> inventoryPanel;  // the bag grid
  engine::Ref<engine::GameObject> inventory;       // the frame of the item screens
  engine::Ref<engine::GameObject> bagHead;         // the bag's title, order and cell controls
  engine::Ref<engine::GameObject> bagTitle, equipTitle;  // the head's title: the bag's, or the equipment window's
  engine::Ref<engine::Text> cellCount;             // "cells used / cells"
  engine::Ref<engine::GameObject> equip;           // the equipment window (its parent is `inventory`)
  engine::Ref<engine::GameObject> stat;            // the stat panel
  engine::Ref<engine::GameObject> awakening;       // the hero's awakening panel, over the equipment window
  // The panels of the shops, the smithy, the essence smithy and the jewelers:
  // set by their subsystems; a station entry whose panel is unset opens the
  // town's stand-in instead.
  engine::Ref<engine::GameObject> shop, shop2, shop3, shop4, gem;
  // The gold shops' cells, filled from their stock as a shop opens and
  // emptied as it closes (set with `shop` and `shop2`).
  std::function<void(bool shown)> shopCells, shop2Cells;
  engine::Ref<engine::GameObject> shopImg;  // the backdrop behind the shops and the jewelers
  engine::Ref<engine::GameObject> fusionPop, gemPop, shopPop2, usePop, fusionGo, fusionPanel;
  // The two recipe sheets (the smithy's subsystem sets them).
  engine::Ref<engine::GameObject> recipe, recipeMp;
  // Reminder marks; any may be unset (the subsystems of the marked panels set
  // theirs).
  engine::Ref<engine::GameObject> equipAlarm, mapAlarm, elementAlarm, cashAlarm, cashGem12, cashGem21, cashGem22;
  // The hero's stat texts: the stat panel's and the equipment window's.
  struct StatTexts {
    engine::Ref<engine::Text> power, attackspeed, hp, bullet, time, avoid, moving, critical, criticalpower;
    engine::Ref<engine::Text> itemTxt, monTxt, statTxt, eleTxt, revTxt, soonTxt;
  };
  std::array<StatTexts, 2> statTexts;
  // The synthesis overlay.
  engine::Ref<engine::Image> FadeInOutImg;
  // The HUD row's buttons of panels opened by name, each shown once its
  // panel registered an opener.
  struct RowButton {
    const char* panel;
    engine::Ref<engine::GameObject> button;
  };
  std::vector<RowButton> rowButtons;

  // ---- openers ----
  void InventoryActive();
  void ActiveEquip(bool on);
  void ActiveShop(bool on);
  void ActiveShop2(bool on);
  void ActiveSmith(bool on);
  void ActiveMp(bool on);
  void ActiveGem(bool on);
  void ActiveStat();
  void recipeOn();
  void recipeMpOn();
  // The station entries: back level 1 first, then open unless refused.
  void RayShop();
  void RayShop2();
  void RaySmith();
  void RayMp();
  void RayEquip();
  // A panel of the hub's row that another subsystem registered by name
  // (State().panels); the stand-in until it has.
  void OpenByName(const char* name);

  // ---- closers ----
  void DeActiveInv();
  void DeActiveEquip();
  void DeActiveFusion();
  void DeActiveMp();
  void DeActiveGem();
  void DeActiveShop();
  void DeActiveShop2();
  void DeActiveStat();
  void recipeOff();
  void recipeMpOff();
  void PanelOff();

  // ---- grids and texts ----
  void RedrawSlotUI();
  // Cell `cell` alone, after a count changed.
  void RedrawSlot(int cell);
  void RedrawEquipSlotUI();
  void RedrawFusionSlotUI();
  void ArrangeGrade();
  void ArrangeNumber();
  void ArrangeConsume();
  // Applies the order `order` to the bag itself (the save writes it in this order).
  static void Arrange(std::vector<Item*>& items, int order);
  void SlotChange(int count);
  void AddSlot();
  void StatSet();
  void TutCheck();
  void Web();
  void WebCoupon();
  // The bag cells marked for sale, each sold once (the shop's bulk sale).
  void SellBtn();

  // ---- the coupon box (built, and its redemption set, by the rewards) ----
  engine::Ref<engine::GameObject> couponPop, option;
  engine::Ref<engine::InputField> CouponCode;
  std::function<void(const std::string&)> redeemCoupon;
  // Opens the box over the options panel.
  void CouponGo();
  // Redeems the code as typed and closes the box, whatever the outcome.
  void CouponConfirm();
  engine::Routine FadeInOut();

  // ---- the back key ----
  // The device back key, as pressed now.
  void BackKey();
  void BackAgain() { goBack = false; }

  void Start() override;
  void Update() override;

 private:
  Inventory* Bag() const;
  // Every bag cell's panel mode (one at a time, or none).
  enum class Mode { None, Equip, Shop, Shop2, Fusion, Mp, Gem };
  void SetCellModes(Mode mode);
  // The bag grid under the bag's head alone, or under a panel.
  void PlaceGrid(bool tall);
  void FillStats(bool criticalOneDecimal);
  void PlayClose();
  void ShowItemScreens(bool shown);
  // The bag-based panels hidden, flags and modes cleared (hide mode).
  void HideBagPanels();
  bool Entry(const engine::Ref<engine::GameObject>& panel, const char* name, bool refused);

  double firstPress_ = 0;
};

}  // namespace game
