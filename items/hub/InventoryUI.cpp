/*
 * Keeps the item screens in step: which panel is open, how the bag cells react to a tap, what the
 * back key closes and whether the world camera is on. An opener shows its panel with the shared
 * frame and grid, sets the cell mode and turns the camera off; the matching closer undoes this,
 * lowers the back level and plays the closing sound. The grids are views redrawn by index from the
 * bag, the worn gear and the smithy's list, so a change or sort of the data must come before the
 * redraw. Other parts plug in through callbacks and object references that may still be unset, and
 * these are tested before use.
 */
#include "items/hub/InventoryUI.h"

#include <algorithm>
#include <charconv>

#include "core/GameSettings.h"
#include "core/camera/CameraMovement.h"
#include "core/hud/EffectSet.h"
#include "core/language/DisplayLanguage.h"
#include "core/language/Texts.h"
#include "core/record/PlayerData.h"
#include "core/sound/SoundClips.h"
#include "core/sound/SoundManager.h"
#include "items/cells/EquipData.h"
#include "items/cells/ItemPopups.h"
#include "items/economy/FusionData.h"
#include "items/model/Inventory.h"
#include "platform/device/input.h"
#include "platform/device/links.h"
#include "platform/device/services.h"
#include "platform/device/settings.h"
#include "platform/runtime/clock.h"
#include "platform/runtime/engine.h"
#include "platform/runtime/format.h"
#include "platform/runtime/time.h"
#include "platform/ui/button.h"
#include "platform/ui/ui_rect.h"
#include "hero/PlayerMovement.h"
#include "platform/world/nav_agent.h"
#include "state/SaveStore.h"
#include "state/StoredValue.h"

namespace game {

namespace {

// The tint of an empty cell the bag has not bought yet.
constexpr engine::Color kLockedCell{0.35f, 0.35f, 0.35f, 0.6f};

// Appends to the text instead of replacing it, so the caller clears first. Sixteen characters are
// enough for any 32-bit int, whose longest form has eleven.
void SetNumber(engine::Text& text, int value) {
  char digits[16];
  auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
  text.text.append(digits, end);
}

void SetText(const engine::Ref<engine::Text>& t, const std::string& text) {
  if (engine::Text* widget = t.get()) widget->text = text;
}

// A missing key and a value that is no number both read as 0, which the callers take as not done
// yet.
int StoredFlag(const char* key) { return ParseStoredInt(SaveStore::GetString(key, "0")).value_or(0); }

// A hatch time that has come: an egg on the altar whose time lies before now.
bool EggHatched(const char* slotKey, const char* timeKey, engine::DateTime now) {
  if (SaveStore::GetString(slotKey, "0") == "0") return false;
  std::optional<engine::DateTime> hatch = ParseStoredDate(SaveStore::GetString(timeKey, FormatStoredDate(now)));
  // A stored time that cannot be parsed counts as not hatched.
  return hatch && *hatch < now;
}

void OpenPage(const char* key) {
  engine::Services& services = engine::Services::Get();
  // Without the link or settings service the button does nothing. The key names a setting, and the
  // address is what is stored under it.
  if (services.links == nullptr || services.settings == nullptr) return;
  InstallSettings();
  services.links->OpenUrl(services.settings->GetString(key));
}

}  // namespace

InventoryUI& InventoryUI::Instance() { return engine::FindOrCreate<InventoryUI>(); }

// These strings are what AddCall and Invoke look up: the smithy's buttons use recipeOn and
// DeActiveFusion, and Start uses TutCheck. A method renamed here must be renamed at those places
// too.
void InventoryUI::Methods(engine::MethodTable& t) {
  t.Method("InventoryActive", &InventoryUI::InventoryActive);
  t.Method("ActiveEquip", &InventoryUI::ActiveEquip);
  t.Method("ActiveShop", &InventoryUI::ActiveShop);
  t.Method("ActiveShop2", &InventoryUI::ActiveShop2);
  t.Method("ActiveSmith", &InventoryUI::ActiveSmith);
  t.Method("ActiveMp", &InventoryUI::ActiveMp);
  t.Method("ActiveGem", &InventoryUI::ActiveGem);
  t.Method("ActiveStat", &InventoryUI::ActiveStat);
  t.Method("recipeOn", &InventoryUI::recipeOn);
  t.Method("recipeMpOn", &InventoryUI::recipeMpOn);
  t.Method("RayShop", &InventoryUI::RayShop);
  t.Method("RayShop2", &InventoryUI::RayShop2);
  t.Method("RaySmith", &InventoryUI::RaySmith);
  t.Method("RayMp", &InventoryUI::RayMp);
  t.Method("RayEquip", &InventoryUI::RayEquip);
  t.Method("DeActiveInv", &InventoryUI::DeActiveInv);
  t.Method("DeActiveEquip", &InventoryUI::DeActiveEquip);
  t.Method("DeActiveFusion", &InventoryUI::DeActiveFusion);
  t.Method("DeActiveMp", &InventoryUI::DeActiveMp);
  t.Method("DeActiveGem", &InventoryUI::DeActiveGem);
  t.Method("DeActiveShop", &InventoryUI::DeActiveShop);
  t.Method("DeActiveShop2", &InventoryUI::DeActiveShop2);
  t.Method("DeActiveStat", &InventoryUI::DeActiveStat);
  t.Method("recipeOff", &InventoryUI::recipeOff);
  t.Method("recipeMpOff", &InventoryUI::recipeMpOff);
  t.Method("PanelOff", &InventoryUI::PanelOff);
  t.Method("RedrawSlotUI", &InventoryUI::RedrawSlotUI);
  t.Method("RedrawEquipSlotUI", &InventoryUI::RedrawEquipSlotUI);
  t.Method("RedrawFusionSlotUI", &InventoryUI::RedrawFusionSlotUI);
  t.Method("ArrangeGrade", &InventoryUI::ArrangeGrade);
  t.Method("ArrangeNumber", &InventoryUI::ArrangeNumber);
  t.Method("ArrangeConsume", &InventoryUI::ArrangeConsume);
  t.Method("SlotChange", &InventoryUI::SlotChange);
  t.Method("AddSlot", &InventoryUI::AddSlot);
  t.Method("StatSet", &InventoryUI::StatSet);
  t.Method("TutCheck", &InventoryUI::TutCheck);
  t.Method("Web", &InventoryUI::Web);
  t.Method("WebCoupon", &InventoryUI::WebCoupon);
  t.Method("CouponGo", &InventoryUI::CouponGo);
  t.Method("CouponConfirm", &InventoryUI::CouponConfirm);
  t.Method("SellBtn", &InventoryUI::SellBtn);
  t.Method("BackKey", &InventoryUI::BackKey);
  t.Method("BackAgain", &InventoryUI::BackAgain);
  t.Routine("FadeInOut", &InventoryUI::FadeInOut);
}

Inventory* InventoryUI::Bag() const { return Inventory::instance; }

void InventoryUI::Start() {
  if (Inventory* bag = Bag()) {
    // The bag keeps these callbacks and may outlive the hub, so they hold a Ref and do nothing
    // once the hub is gone.
    engine::Ref<InventoryUI> self = this;
    bag->redrawSlots = [self] {
      if (InventoryUI* hub = self.get()) hub->RedrawSlotUI();
    };
    // A cell added or taken away (the last unit worn, sold or used) redraws
    // the grid and its count.
    bag->SubscribeChange([self] {
      if (InventoryUI* hub = self.get()) hub->RedrawSlotUI();
    });
    bag->closePanels = [self] {
      if (InventoryUI* hub = self.get()) {
        hub->DeActiveEquip();
        hub->DeActiveFusion();
        hub->DeActiveMp();
      }
    };
  }
  EquipData& worn = EquipData::Instance();
  engine::Ref<InventoryUI> self = this;
  worn.statSet = [self] {
    if (InventoryUI* hub = self.get()) hub->StatSet();
  };
  // A button of the row shows only when its panel has a registered opener, so none leads nowhere.
  for (const RowButton& b : rowButtons) engine::ShowIfAlive(b.button, State().panels.HasOpener(b.panel));
  // The cells get their numbers and clickable state first, then the three grids are drawn from the
  // current data.
  SlotChange(0);
  RedrawSlotUI();
  RedrawEquipSlotUI();
  RedrawFusionSlotUI();
  engine::ShowIfAlive(inventoryPanel, activeInventory);
  Invoke("TutCheck", 2.5f);
}

// ---- the back key ----

// Once a frame: a frame may run no physics step, or two, and the key's edge
// holds for the whole frame.
void InventoryUI::Update() {
  engine::Input* input = engine::Services::Get().input;
  if (input != nullptr && input->BackKeyDown()) BackKey();
}

// Each press steps one level down: an open popup, then its panel, then the quit hint, and a second
// press within kQuitWindow quits. From an open recipe sheet that makes four presses.
void InventoryUI::BackKey() {
  // Unscaled time keeps the quit window running while the game's time is slowed or stopped.
  const double now = engine::Time::unscaledTime();
  // A late second press is disarmed before the test below, so it counts as a first press and shows
  // the hint again.
  if (goBack && now - firstPress_ > kQuitWindow) goBack = false;
  if (goBack) {
    // The quit path saves first.
    PlayerData::Instance().Quit();
    return;
  }
  PanelLevels& levels = State().panels;
  switch (back) {
    case PanelLevels::kNothing:
      EffectSet::Instance().TextSet(PlayerData::Instance().Pick("hub.back.quit"_text));
      goBack = true;
      firstPress_ = now;
      break;
    case PanelLevels::kPanel:
      levels.ClosePanels();
      CameraMovement::Instance().uiCameraOn();
      back = PanelLevels::kNothing;
      engine::ShowIfAlive(shopImg, false);
      break;
    case PanelLevels::kPopup:
      levels.ClosePopups();
      CameraMovement::Instance().uiCameraOn();
      // The panel under the popup is still open, so the next press has to find the panel level.
      back = PanelLevels::kPanel;
      break;
    default:
      break;
  }
}

// ---- helpers ----

void InventoryUI::SetCellModes(Mode mode) {
  for (const engine::Ref<Slot>& ref : slots) {
    Slot* cell = ref.get();
    if (cell == nullptr) continue;
    // Each flag is compared with the one mode given, so at most one is true and None clears them
    // all.
    cell->isEquipMode = mode == Mode::Equip;
    cell->isShopMode = mode == Mode::Shop;
    cell->isShopMode2 = mode == Mode::Shop2;
    cell->isFusionMode = mode == Mode::Fusion;
    cell->isMpMode = mode == Mode::Mp;
    cell->isGemMode = mode == Mode::Gem;
  }
}

void InventoryUI::PlaceGrid(bool tall) {
  engine::GameObject* grid = inventoryPanel.get();
  engine::UiRect* rect = grid ? grid->GetComponent<engine::UiRect>() : nullptr;
  if (rect == nullptr) return;
  // Under the bag's head alone, or under the panel of the upper half.
  rect->anchorMin = {0, 0};
  // Both anchors lie on the bottom edge and the pivot is at the bottom, so the height grows upward
  // from 40 units above it. The width follows the parent less 40: a parent 1000 wide gives a grid
  // of 960.
  rect->anchorMax = {1, 0};
  rect->pivot = {0.5f, 0};
  rect->anchoredPosition = {0, 40};
  rect->sizeDelta = {-40, tall ? 1560.0f : 900.0f};
}

void InventoryUI::ShowItemScreens(bool shown) {
  // The smithy's and essence panels are children of inventory, so showing them takes this frame as
  // well, and hiding it hides them too.
  engine::ShowIfAlive(inventory, shown);
  engine::ShowIfAlive(bagHead, shown);
  engine::ShowIfAlive(inventoryPanel, shown);
}

void InventoryUI::PlayClose() { PlayClip("Close", SoundClips::Shipped().Clip("menuOff")); }

// Each of these calls also hides the shared frame and sets the cells to Mode::None. The smithy,
// essence and gem panels are not covered, so their closers shut them separately.
void InventoryUI::HideBagPanels() {
  ActiveEquip(false);
  ActiveShop(false);
  ActiveShop2(false);
}

// ---- openers ----

void InventoryUI::InventoryActive() {
  back = PanelLevels::kPanel;
  CameraMovement& camera = CameraMovement::Instance();
  // When the camera is already taken by another screen, the bag does not open, though the back
  // level has been raised.
  if (camera.already) return;
  activeInventory = true;
  isStoreActive = false;
  isEquipActive = false;
  SetCellModes(Mode::None);
  // Sorted by the player's last choice before the redraw, which copies the items into the cells by
  // position.
  if (Inventory* bag = Bag()) Arrange(bag->items, sort);
  RedrawSlotUI();
  PlaceGrid(true);
  ShowItemScreens(true);
  camera.uiCameraOff();
}

// Opens and closes the equipment window. The back level is left to the callers: RayEquip raises it
// and DeActiveEquip lowers it.
void InventoryUI::ActiveEquip(bool on) {
  if (Inventory* bag = Bag()) Arrange(bag->items, sort);
  RedrawSlotUI();
  isEquipActive = on;
  activeInventory = false;
  isStoreActive = false;
  isStoreActive2 = false;
  engine::ShowIfAlive(equip, on);
  // The awakening panel belongs to the equipment window.
  if (!on) engine::ShowIfAlive(awakening, false);
  engine::ShowIfAlive(bagTitle, !on);
  engine::ShowIfAlive(equipTitle, on);
  // The grid is resized on opening only; after closing, the next opener chooses its own height.
  if (on) PlaceGrid(false);
  ShowItemScreens(on);
  SetCellModes(on ? Mode::Equip : Mode::None);
  // This window shows the critical value with one decimal, while StatSet writes it without any.
  FillStats(true);
  if (on) CameraMovement::Instance().uiCameraOff();
}

void InventoryUI::ActiveShop(bool on) {
  activeInventory = false;
  isEquipActive = false;
  isStoreActive2 = false;
  isStoreActive = on;
  engine::ShowIfAlive(shop, on);
  if (on) PlaceGrid(false);
  ShowItemScreens(on);
  RedrawSlotUI();
  SetCellModes(on ? Mode::Shop : Mode::None);
  // The shop's own cells follow through a callback, which may not be set yet.
  if (shopCells) shopCells(on);
  if (on) {
    back = PanelLevels::kPanel;
    CameraMovement::Instance().uiCameraOff();
    // Passing false does not hide shopImg again. DeActiveShop does that, so closing through
    // ActiveShop alone leaves it showing.
    engine::ShowIfAlive(shopImg, true);
  }
}

void InventoryUI::ActiveShop2(bool on) {
  activeInventory = false;
  isEquipActive = false;
  isStoreActive = false;
  isStoreActive2 = on;
  engine::ShowIfAlive(shop2, on);
  if (on) PlaceGrid(false);
  ShowItemScreens(on);
  RedrawSlotUI();
  SetCellModes(on ? Mode::Shop2 : Mode::None);
  // The second shop has its own flag, callback and cell mode, so that a tap in the bag can tell
  // the two shops apart.
  if (shop2Cells) shop2Cells(on);
  if (on) {
    back = PanelLevels::kPanel;
    CameraMovement::Instance().uiCameraOff();
    engine::ShowIfAlive(shopImg, true);
  }
}

void InventoryUI::ActiveSmith(bool on) {
  activeInventory = false;
  isEquipActive = false;
  isStoreActive = false;
  isStoreActive2 = false;
  engine::ShowIfAlive(shop3, on);
  if (on) PlaceGrid(false);
  ShowItemScreens(on);
  RedrawSlotUI();
  SetCellModes(on ? Mode::Fusion : Mode::None);
  // Items left in the cells survive closing the smithy, but the cells hide the button when they
  // are disabled. It is therefore shown again here if three are still waiting.
  if (on && FusionData::Instance().stocks.size() >= 3) engine::ShowIfAlive(fusionGo, true);
  if (on) {
    back = PanelLevels::kPanel;
    CameraMovement::Instance().uiCameraOff();
  }
}

void InventoryUI::ActiveMp(bool on) {
  activeInventory = false;
  isEquipActive = false;
  isStoreActive = false;
  isStoreActive2 = false;
  engine::ShowIfAlive(shop4, on);
  if (on) PlaceGrid(false);
  ShowItemScreens(on);
  RedrawSlotUI();
  // Bag cells act for the essence slot only in this mode, so closing must set them back to None.
  SetCellModes(on ? Mode::Mp : Mode::None);
  if (on) {
    back = PanelLevels::kPanel;
    CameraMovement::Instance().uiCameraOff();
  }
}

void InventoryUI::ActiveGem(bool on) {
  activeInventory = false;
  isEquipActive = false;
  isStoreActive = false;
  isStoreActive2 = false;
  engine::ShowIfAlive(gem, on);
  if (on) PlaceGrid(false);
  ShowItemScreens(on);
  RedrawSlotUI();
  SetCellModes(on ? Mode::Gem : Mode::None);
  if (on) {
    back = PanelLevels::kPanel;
    CameraMovement::Instance().uiCameraOff();
    // shopImg is shared with the two shops; DeActiveGem hides it again.
    engine::ShowIfAlive(shopImg, true);
  }
}

// Leaves the item frame, the grid and the cell modes alone, which is why DeActiveStat has only the
// panel to hide.
void InventoryUI::ActiveStat() {
  back = PanelLevels::kPanel;
  CameraMovement& camera = CameraMovement::Instance();
  if (camera.already) return;
  // What the panel shows is the hero now.
  StatSet();
  engine::ShowIfAlive(stat, true);
  camera.uiCameraOff();
}

// The sheet lies over an open panel, so the level goes up to kPopup and the back key closes the
// sheet before the panel. recipeMpOn does the same for the essence sheet.
void InventoryUI::recipeOn() {
  back = PanelLevels::kPopup;
  engine::ShowIfAlive(recipe, true);
}

void InventoryUI::recipeMpOn() {
  back = PanelLevels::kPopup;
  engine::ShowIfAlive(recipeMp, true);
}

// Back level 1 first; then the entry is refused over another full-screen
// panel or its own. A station entry whose panel its subsystem has not set yet
// opens the town's stand-in: no item is handed to a panel that could not give
// it back.
bool InventoryUI::Entry(const engine::Ref<engine::GameObject>& panel, const char* name, bool refused) {
  back = PanelLevels::kPanel;
  if (CameraMovement::Instance().already || refused) return false;
  if (panel.get() != nullptr) return true;
  if (State().panels.standIn) State().panels.standIn(name);
  return false;
}

void InventoryUI::RayShop() {
  if (Entry(shop, panels::kGoldShop, isStoreActive)) ActiveShop(true);
}

void InventoryUI::RayShop2() {
  if (Entry(shop2, panels::kGoldShop2, isStoreActive2)) ActiveShop2(true);
}

void InventoryUI::RaySmith() {
  // The smithy has no open flag of its own; isStoreActive refuses it while the first gold shop is
  // open. RayMp does likewise.
  if (Entry(shop3, panels::kSmithy, isStoreActive)) ActiveSmith(true);
}

void InventoryUI::RayMp() {
  if (Entry(shop4, panels::kEssence, isStoreActive)) ActiveMp(true);
}

void InventoryUI::RayEquip() {
  back = PanelLevels::kPanel;
  if (CameraMovement::Instance().already || isEquipActive) return;
  ActiveEquip(true);
}

void InventoryUI::OpenByName(const char* name) { State().panels.Open(name); }

// ---- closers ----

void InventoryUI::DeActiveInv() {
  engine::ShowIfAlive(inventory, false);
  HideBagPanels();
  activeInventory = false;
  isStoreActive = false;
  isEquipActive = false;
  engine::ShowIfAlive(shopImg, false);
  // The level must fall together with the panel. Otherwise the next back key would be spent on a
  // panel already shut instead of showing the quit hint.
  back = PanelLevels::kNothing;
  CameraMovement::Instance().uiCameraOn();
  PlayClose();
}

void InventoryUI::DeActiveEquip() {
  engine::ShowIfAlive(usePop, false);
  engine::ShowIfAlive(equipAlarm, false);
  ActiveEquip(false);
  back = PanelLevels::kNothing;
  CameraMovement::Instance().uiCameraOn();
  PlayClose();
}

// Also called by the smithy's first success and by the bag's closePanels. Items in the cells are
// not given back; they stay in FusionData for the next visit.
void InventoryUI::DeActiveFusion() {
  engine::ShowIfAlive(inventory, false);
  engine::ShowIfAlive(fusionPop, false);
  HideBagPanels();
  ActiveSmith(false);
  activeInventory = false;
  back = PanelLevels::kNothing;
  CameraMovement::Instance().uiCameraOn();
  PlayClose();
}

void InventoryUI::DeActiveMp() {
  engine::ShowIfAlive(inventory, false);
  engine::ShowIfAlive(fusionPop, false);
  HideBagPanels();
  // Closes the smithy along with the essence panel, so neither is left active inside the shared
  // frame.
  ActiveSmith(false);
  ActiveMp(false);
  activeInventory = false;
  back = PanelLevels::kNothing;
  CameraMovement::Instance().uiCameraOn();
  PlayClose();
}

void InventoryUI::DeActiveGem() {
  engine::ShowIfAlive(gemPop, false);
  ActiveGem(false);
  if (engine::NavAgent* agent = State().hero.agent.get()) agent->SetEnabled(false);
  engine::ShowIfAlive(shopImg, false);
  back = PanelLevels::kNothing;
  CameraMovement::Instance().uiCameraOn();
  PlayClose();
}

void InventoryUI::DeActiveShop() {
  ActiveShop(false);
  isStoreActive = false;
  engine::ShowIfAlive(shopImg, false);
  back = PanelLevels::kNothing;
  CameraMovement& camera = CameraMovement::Instance();
  camera.uiCameraOn();
  camera.Base();
  PlayClose();
}

void InventoryUI::DeActiveShop2() {
  engine::ShowIfAlive(shopPop2, false);
  ActiveShop2(false);
  isStoreActive2 = false;
  engine::ShowIfAlive(shopImg, false);
  back = PanelLevels::kNothing;
  CameraMovement::Instance().uiCameraOn();
  PlayClose();
}

void InventoryUI::DeActiveStat() {
  engine::ShowIfAlive(stat, false);
  back = PanelLevels::kNothing;
  CameraMovement::Instance().uiCameraOn();
  PlayClose();
}

void InventoryUI::recipeOff() {
  engine::ShowIfAlive(recipe, false);
  // The station's panel is still open under the sheet, so the level returns to kPanel and not to
  // kNothing.
  back = PanelLevels::kPanel;
}

void InventoryUI::recipeMpOff() {
  engine::ShowIfAlive(recipeMp, false);
  back = PanelLevels::kPanel;
}

// The smithy shows this panel without touching the back level, so hiding it leaves the level alone
// too.
void InventoryUI::PanelOff() { engine::ShowIfAlive(fusionPanel, false); }

// ---- grids ----

void InventoryUI::RedrawSlotUI() {
  const Inventory* bag = Bag();
  const size_t held = bag ? bag->items.size() : 0;
  // A negative count would become a huge number in the unsigned cast, so it is raised to 0 first.
  // Without a bag both counts are 0.
  const size_t capacity = bag ? static_cast<size_t>(std::max(bag->slotCnt, 0)) : 0;
  for (size_t i = 0; i < slots.size(); ++i) {
    Slot* cell = slots[i].get();
    if (cell == nullptr) continue;
    cell->RemoveSlot();
    // With 60 cells, 12 items and 40 cells bought, cells 0 to 11 are filled, 12 to 39 stay empty,
    // 40 to 59 get the locked tint, and the count reads 12 / 40. An item beyond the capacity is
    // still drawn, since this test comes first.
    if (i < held) {
      cell->item = bag->items[i];
      cell->UpdateSlotUI();
    } else if (i >= capacity) {
      if (engine::Image* own = cell->frame.get()) own->color = kLockedCell;
    }
  }
  if (engine::Text* count = cellCount.get()) {
    count->text.clear();
    SetNumber(*count, static_cast<int>(held));
    count->text.append(" / ");
    SetNumber(*count, static_cast<int>(capacity));
  }
}

void InventoryUI::RedrawSlot(int cell) {
  const Inventory* bag = Bag();
  // The sign is tested before the casts, as a negative index would turn into a large one. A cell
  // that has just lost its item is not cleared here; that takes RedrawSlotUI.
  if (bag == nullptr || cell < 0 || static_cast<size_t>(cell) >= slots.size() ||
      static_cast<size_t>(cell) >= bag->items.size())
    return;
  if (Slot* s = slots[static_cast<size_t>(cell)].get()) {
    s->item = bag->items[static_cast<size_t>(cell)];
    s->UpdateSlotUI();
  }
}

void InventoryUI::RedrawEquipSlotUI() {
  EquipData& worn = EquipData::Instance();
  for (size_t p = 0; p < worn.slots.size(); ++p) {
    EquipSlot* slot = worn.slots[p].get();
    if (slot == nullptr) continue;
    // Worn gear is looked up by position, so a slot without an item is emptied and does not keep
    // its last picture.
    Item* item = worn.Worn(static_cast<int>(p));
    if (item == nullptr) {
      slot->RemoveSlot();
    } else {
      slot->item = item;
      slot->UpdateSlotUI();
    }
  }
}

void InventoryUI::RedrawFusionSlotUI() {
  FusionData& smithy = FusionData::Instance();
  // Unset until the smithy has started. A redraw before that is skipped without loss, because the
  // smithy draws its cells itself at its start.
  if (smithy.redrawSlots) smithy.redrawSlots();
}

// Sorts the given list in place; the pointers must not be null, since the comparisons read through
// them. The numbers 103, 834 and 126 become 126, 834, 103 by grade, 834, 126, 103 by number, and
// 103, 126, 834 with consumables first. std::sort is not stable, so items with the same last digit
// have no fixed order among themselves. An unknown order leaves the list as it is.
void InventoryUI::Arrange(std::vector<Item*>& items, int order) {
  switch (order) {
    case kByGrade:
      // The last digit ascending, then turned round: myth (6) first, then
      // legend (4) down to normal (0).
      std::sort(items.begin(), items.end(),
                [](const Item* a, const Item* b) { return a->itemNumber % 10 < b->itemNumber % 10; });
      std::reverse(items.begin(), items.end());
      break;
    case kByNumber:
      std::sort(items.begin(), items.end(), [](const Item* a, const Item* b) { return a->itemNumber < b->itemNumber; });
      std::reverse(items.begin(), items.end());
      break;
    case kConsumablesFirst:
      std::sort(items.begin(), items.end(), [](const Item* a, const Item* b) { return a->itemNumber < b->itemNumber; });
      break;
    default:
      break;
  }
}

void InventoryUI::ArrangeGrade() {
  if (Inventory* bag = Bag()) Arrange(bag->items, kByGrade);
  RedrawSlotUI();
  // Remembered for the next opening of the bag or the equipment window, which sort by it again.
  sort = kByGrade;
}

void InventoryUI::ArrangeNumber() {
  if (Inventory* bag = Bag()) Arrange(bag->items, kByNumber);
  RedrawSlotUI();
  sort = kByNumber;
}

void InventoryUI::ArrangeConsume() {
  if (Inventory* bag = Bag()) Arrange(bag->items, kConsumablesFirst);
  RedrawSlotUI();
  sort = kConsumablesFirst;
}

// The argument is not used: numbers and clickable state are worked out for the whole grid from the
// bag's current capacity. It must run again whenever slotCnt changes. With 40 cells bought, 0 to
// 39 react to taps.
void InventoryUI::SlotChange(int) {
  const Inventory* bag = Bag();
  const int capacity = bag ? bag->slotCnt : 0;
  for (size_t i = 0; i < slots.size(); ++i) {
    Slot* cell = slots[i].get();
    if (cell == nullptr) continue;
    cell->slotnum = static_cast<int>(i);
    if (engine::Button* button = cell->gameObject().GetComponent<engine::Button>())
      button->interactable = static_cast<int>(i) < capacity;
  }
}

void InventoryUI::AddSlot() {
  Inventory* bag = Bag();
  // The most cells a bag can have is checked before the price, so a full-sized bag is not charged.
  if (bag == nullptr || bag->slotCnt >= Inventory::kMostCells) return;
  PlayerData& record = PlayerData::Instance();
  // 300 gold exactly is not enough.
  if (!(record.gold > kCellPrice)) return;
  PlayClip("Add", SoundClips::Shipped().Clip("menuOff"));
  bag->slotCnt += 1;
  // The cells bought stay bought: the bag reads them back at its next load.
  SaveStore::SetString("slotCnt", FormatStoredInt(bag->slotCnt));
  // Charged through the record's grant, which saves and flushes.
  record.GoldGet(-kCellPrice);
  // Both calls read the new slotCnt, so they come after it is raised: the first makes the bought
  // cell clickable, the second updates the grid and its count.
  SlotChange(0);
  RedrawSlotUI();
}

// ---- texts ----

void InventoryUI::FillStats(bool criticalOneDecimal) {
  // The small amounts subtracted below change only the text; the record stays as it is.
  const PlayerData& r = PlayerData::Instance();
  using engine::Format;
  // The same values go to each set of texts, so the places that show the stats cannot differ from
  // one another.
  for (const StatTexts& t : statTexts) {
    SetText(t.power, Format::N0(r.dmg - 0.1f));
    SetText(t.attackspeed, Format::N2(r.attackspeed - 0.01f));
    SetText(t.hp, Format::N0(r.maxHp - 0.1f));
    SetText(t.bullet, Format::N0(r.bullet - 0.1f));
    SetText(t.time, Format::N0(r.control - 0.1f));
    SetText(t.avoid, Format::N1(r.avoid - 0.1f));
    SetText(t.moving, Format::N1(r.movespeed - 0.1f));
    SetText(t.critical, criticalOneDecimal ? Format::N1(r.critical - 0.1f) : Format::N0(r.critical - 0.1f));
    SetText(t.criticalpower, Format::N0(r.criticalPower - 0.1f));
    SetText(t.itemTxt, Format::N0(r.itemPt));
    SetText(t.monTxt, Format::N0(r.monPt));
    SetText(t.statTxt, Format::N0(r.statPt));
    SetText(t.eleTxt, Format::N0(r.elementCnt));
    SetText(t.revTxt, Format::N0(State().artifacts.charCnt));
    SetText(t.soonTxt, Format::N0(r.energySoon));
  }
}

void InventoryUI::StatSet() { FillStats(false); }

// Only turns marks on; it does not hide one that is already showing. On a new record both flags
// read 0, so cashAlarm, cashGem21, cashGem12 and cashGem22 light up and equipAlarm does not.
void InventoryUI::TutCheck() {
  const engine::DateTime now = engine::Clock::Now();
  if (StoredFlag("gemActive") == 0) {
    engine::ShowIfAlive(cashAlarm, true);
    engine::ShowIfAlive(cashGem21, true);
    engine::ShowIfAlive(cashGem12, true);
  }
  const int itemClaim = StoredFlag("itemActive");
  if (itemClaim == 0) {
    engine::ShowIfAlive(cashAlarm, true);
    engine::ShowIfAlive(cashGem21, true);
    engine::ShowIfAlive(cashGem22, true);
  } else if (itemClaim == 1) {
    engine::ShowIfAlive(equipAlarm, true);
  }
  if (EggHatched("elementFusionSlot1", "elementFusionTime", now) ||
      EggHatched("elementFusionSlot2", "elementFusionTime2", now))
    engine::ShowIfAlive(elementAlarm, true);
}

void InventoryUI::Web() { OpenPage(kInfoPageUrl); }

void InventoryUI::WebCoupon() { OpenPage(kCouponPageUrl); }

void InventoryUI::CouponGo() {
  // The coupon box counts as a panel, so one back press closes it.
  back = PanelLevels::kPanel;
  engine::ShowIfAlive(couponPop, true);
  engine::ShowIfAlive(option, false);
}

void InventoryUI::CouponConfirm() {
  // Without an input field the code is an empty string, and the hook still receives it.
  const std::string code = CouponCode.get() != nullptr ? CouponCode->text() : std::string();
  if (redeemCoupon) redeemCoupon(code);
  back = PanelLevels::kNothing;
  engine::ShowIfAlive(couponPop, false);
  // The hero may move again once the box closes, whatever became of the code.
  PlayerMovement::Instance().dontMove = false;
}

void InventoryUI::SellBtn() {
  // From the last cell to the first, so that a sale leaves the cells still
  // to visit where they are; each cell is sold by its own index.
  for (size_t i = slots.size(); i-- > 0;) {
    // The loop compares i before lowering it, so the body sees size - 1 down to 0 and the unsigned
    // index does not wrap inside it.
    Slot* cell = slots[i].get();
    if (cell == nullptr || !cell->isSell) continue;
    if (ItemPopups* popups = cell->popups.get()) popups->SellCell(static_cast<int>(i), cell->item);
    // The mark is cleared even when the cell has no popups to sell through, so a second press
    // finds nothing left marked.
    cell->isSell = false;
    engine::ShowIfAlive(cell->chkSell, false);
  }
  RedrawSlotUI();
}

engine::Routine InventoryUI::FadeInOut() {
  engine::Image* image = FadeInOutImg.get();
  if (image == nullptr) co_return;
  // The image may be destroyed between two frames, so after each wait it is reached through a Ref
  // and not through the raw pointer.
  engine::Ref<engine::Image> ref = image;
  image->gameObject().SetActive(true);
  float alpha = 1;
  while (alpha >= 0) {
    if (engine::Image* i = ref.get()) i->color = {1, 1, 1, alpha};
    // The step is per frame, not per second: 1 / 0.025 gives about 40 frames, some two thirds of a
    // second at 60 frames a second.
    alpha -= 0.025f;
    co_await engine::NextFrame();
  }
  engine::ShowIfAlive(ref, false);
}

}  // namespace game
