/*
 * Builds the spirit panel and wires its parts together: four equip slots, two altars, the storage
 * grid and the popups. The static Links keeps what must be found again later, so the build resets
 * it first, and the opener, the closer and the redraw test what they read from it. The first grid
 * cell receives the shared widgets, and the storage popups' buttons call its methods by name.
 * Opening shows the panel, whose first cell loads the saved state, and then redraws the storage;
 * closing hides it, gives the camera back and saves the record.
 */
#include "spirits/panel/SpiritPanel.h"

#include <string>

#include "core/ads/AdmobManager.h"
#include "core/camera/CameraMovement.h"
#include "core/hud/EffectSet.h"
#include "core/hud/Widgets.h"
#include "core/language/Texts.h"
#include "core/record/PlayerData.h"
#include "core/sound/SoundClips.h"
#include "items/hub/InventoryUI.h"
#include "platform/ui/button.h"
#include "platform/ui/ui_rect.h"
#include "spirits/ElementInventory.h"
#include "spirits/altars/ElementFusionData.h"
#include "spirits/altars/ElementFusionSlot.h"
#include "spirits/panel/ElementEquipData.h"
#include "spirits/panel/ElementEquipSlot.h"
#include "spirits/panel/ElementSlot.h"
#include "state/GameState.h"

namespace game {

namespace {

using engine::GameObject;
using engine::Vec2;
using widgets::Widget;
using widgets::Framed;
using widgets::Small;

// With the menu hub's panels: over the rune panel, under the pausing panels,
// the notices and the popups.
constexpr int kSortOrder = 19;
constexpr int kCells = ElementInventory::kCells;
// Six cells of 160 with five gaps of 10 take 6 * 160 + 5 * 10 = 1010, which fits the grid's width
// of 1040.
constexpr int kColumns = 6;
constexpr float kCell = 160, kGap = 10;

// The panel's scene links, kept for the opener, the closer and the redraw.
struct PanelLinks {
  engine::Ref<GameObject> panel;
  // Kept in build order, so a cell's index here equals its slotnum and its place in the storage's
  // items.
  std::vector<engine::Ref<ElementSlot>> cells;
  engine::Ref<ElementFusionSlot> altar1, altar2;
  engine::Ref<GameObject> alarm;
};

PanelLinks& Links() {
  static PanelLinks links;
  return links;
}

engine::Text& Value(engine::Engine& e, const char* name, GameObject& parent, Vec2 anchor, Vec2 size, float font,
                    engine::TextAlign align = engine::TextAlign::MiddleCenter) {
  engine::Text& t = widgets::Line(e, name, parent, anchor, size, font);
  t.alignment = align;
  return t;
}

// ---- the grid ----

void BuildCell(engine::Engine& e, GameObject& content, int i, const engine::AudioClip* clip) {
  const std::string name = "ElementSlot" + std::to_string(i);
  GameObject& o = e.CreateObject(name, &content);
  o.AddComponent<engine::UiRect>().sizeDelta = {kCell, kCell};
  // Child 0: the frame, tinted by the grade.
  engine::Image& frame = widgets::Picture(e, "Frame", o, {0.5f, 0.5f}, {kCell, kCell}, {1, 1, 1, 1});
  frame.sprite = "hub.cell";
  // Fully transparent: it draws nothing and gives the button on this object a picture of its own
  // to be tapped on.
  engine::Image& hit = o.AddComponent<engine::Image>();
  hit.color = {0, 0, 0, 0};
  ElementSlot& cell = o.AddComponent<ElementSlot>();
  cell.slotnum = i;
  cell.frame = &frame;
  cell.menuClip = clip;
  o.AddComponent<engine::Button>().AddCall(cell, "Tap");
  engine::Image& icon = widgets::Picture(e, "Icon", o, {0.5f, 0.56f}, {96, 96}, {1, 1, 1, 1});
  icon.gameObject().SetActive(false);
  cell.itemIcon = &icon;
  cell.count1 = &Value(e, "Count", o, {0.5f, 0.27f}, {140, 32}, 28, engine::TextAlign::MiddleRight);
  cell.itemGrade = &Value(e, "Grade", o, {0.5f, 0.1f}, {150, 28}, 22);
  for (engine::Text* t : {cell.count1.get(), cell.itemGrade.get()}) {
    t->wrap = false;
    t->gameObject().SetActive(false);
  }
  Links().cells.push_back(&cell);
}

void BuildGrid(engine::Engine& e, GameObject& panel, const engine::AudioClip* clip) {
  GameObject& grid = e.CreateObject("ElementGrid", &panel);
  grid.AddComponent<engine::UiRect>().Place({0.5f, 0.285f}, {1040, 1030});
  grid.AddComponent<engine::Image>().color = {0, 0, 0, 0.25f};
  const widgets::Scrolling cells = widgets::ScrollGrid(e, grid, kColumns, {kCell, kCell}, kGap);
  for (int i = 0; i < kCells; ++i) BuildCell(e, cells.content, i, clip);
  // Runs after the loop, once all the cells are there to be laid out.
  cells.layout.Apply();
}

// ---- the equip slots ----

void BuildEquipSlots(engine::Engine& e, GameObject& panel, ElementEquipData& data, const engine::AudioClip* clip,
                     std::array<engine::Ref<ElementEquipSlot>, 4>& out) {
  widgets::Line(e, "EquipLabel", panel, {0.5f, 0.905f}, {900, 56}, 34, "spirit.equipped"_text);
  GameObject& row = Widget(e, "EquipSlots", panel, {0.5f, 0.835f}, {1000, 200});
  for (int s = 0; s < ElementEquipSlot::kSlots; ++s) {
    const std::string name = "EquipSlot" + std::to_string(s + 1);
    // The row must hold nothing ahead of or between the slots, because ElementEquipSlot takes its
    // position from its child index. The anchors come out at 0.125, 0.375, 0.625 and 0.875 across
    // the row.
    GameObject& o = Widget(e, name.c_str(), row, {0.125f + 0.25f * static_cast<float>(s), 0.5f}, {170, 170});
    engine::Image& frame = widgets::Picture(e, "Frame", o, {0.5f, 0.5f}, {170, 170}, {1, 1, 1, 1});
    frame.sprite = "hub.cell";
    engine::Image& icon = widgets::Picture(e, "Icon", o, {0.5f, 0.58f}, {104, 104}, {1, 1, 1, 1});
    icon.gameObject().SetActive(false);
    engine::Image& hit = o.AddComponent<engine::Image>();
    hit.color = {0, 0, 0, 0};
    ElementEquipSlot& slot = o.AddComponent<ElementEquipSlot>();
    slot.slotnum = s;
    slot.frame = &frame;
    slot.itemIcon = &icon;
    slot.menuClip = clip;
    // The same list the first grid cell gets as equipBtn, so DeEquip takes from the list ItemEquip
    // adds to.
    slot.elementBtn = &data;
    engine::Text& grade = Value(e, "Grade", o, {0.5f, 0.13f}, {165, 34}, 24);
    grade.wrap = false;
    grade.gameObject().SetActive(false);
    slot.itemGrade = &grade;
    o.AddComponent<engine::Button>().AddCall(slot, "Tap");
    out[static_cast<size_t>(s)] = &slot;
  }
  // The fourth opens at the highest difficulty only.
  widgets::Line(e, "FourthNote", panel, {0.875f, 0.765f}, {250, 40}, 22, "spirit.fourth_slot"_text);
}

// ---- the altars ----

ElementFusionSlot& BuildAltar(engine::Engine& e, GameObject& panel, int n, ElementFusionData& data,
                              const engine::AudioClip* clip) {
  const std::string name = "Altar" + std::to_string(n);
  GameObject& box = Framed(e, name.c_str(), panel, {n == 1 ? 0.26f : 0.74f, 0.675f}, {500, 260}, "hub.panel");
  ElementFusionSlot& altar = box.AddComponent<ElementFusionSlot>();
  // n is 1 or 2 for the names and the ads, while slotnum and Finish take n - 1: altar 2 is slot 1.
  altar.slotnum = n - 1;
  altar.menuClip = clip;
  altar.fusionBtn = &data;
  widgets::Line(e, "Name", box, {0.5f, 0.87f}, {460, 44}, 30, n == 1 ? "altar.name1"_text : "altar.name2"_text);
  engine::Image& base = widgets::Picture(e, "Base", box, {0.2f, 0.45f}, {130, 130}, {1, 1, 1, 1});
  base.sprite = "hub.cell";
  engine::Image& egg = widgets::Picture(e, "Egg", box, {0.2f, 0.45f}, {96, 96}, {1, 1, 1, 1});
  // ItemUse reads this picture to tell whether the altar is free, so it starts hidden.
  egg.gameObject().SetActive(false);
  altar.itemIcon = &egg;
  // Altar 2's occupied picture is its egg picture.
  if (n == 2) altar.itemIcon2 = &egg;
  engine::Text& countdown = Value(e, "Countdown", box, {0.66f, 0.6f}, {310, 50}, 30);
  countdown.wrap = false;
  (n == 1 ? altar.energyTxt : altar.energyTxt2) = &countdown;
  // The listener keeps a reference it can test, not the altar itself, so a press after the altar
  // is gone does nothing.
  engine::Ref<ElementFusionSlot> self = &altar;
  const int which = n - 1;
  Small(widgets::Button(e, "Hatch", box, {0.5f, 0.22f}, {170, 90}, "altar.hatch"_text), 30).AddListener([self, which] {
    if (ElementFusionSlot* a = self.get()) a->Finish(which);
  });
  engine::Button& ad = Small(widgets::Button(e, "Ad", box, {0.82f, 0.22f}, {170, 90}, "altar.ad"_text), 28);
  ad.AddListener([n] {
    AdmobManager& ads = AdmobManager::Instance();
    if (n == 1) ads.ElementAd1();
    else ads.ElementAd2();
  });
  // Hidden from the start; the altar holds the button's object as ad1 or ad2.
  ad.gameObject().SetActive(false);
  (n == 1 ? altar.ad1 : altar.ad2) = &ad.gameObject();
  GameObject& glow = widgets::Picture(e, "Glow", box, {0.2f, 0.45f}, {150, 150}, {1, 0.95f, 0.6f, 0.25f}).gameObject();
  glow.SetActive(false);
  altar.activeEff = &glow;
  return altar;
}

// ---- the popups ----

GameObject& Popup(engine::Engine& e, const char* name, GameObject& parent, Vec2 size) {
  return Framed(e, name, parent, {0.5f, 0.5f}, size, "hub.popup", false);
}

void Close(engine::Engine& e, GameObject& popup, ElementSlot& first, const char* call, Vec2 anchor) {
  // The button finds its method by the string in call, so it has to be one of the names
  // ElementSlot::Methods registers.
  widgets::MakeButton(e, "Close", popup, anchor, {200, 100}, "X").AddCall(first, call);
}

// The menu's spirit button shows once the story has opened the spirit menu
// (the forest found).
class SpiritMenuLock : public engine::Component {
 public:
  engine::Ref<GameObject> button;
  // Compares the story's state with the button's on each update and calls SetActive only when they
  // differ, so no event is needed when the story opens the menu.
  void Update() override {
    GameObject* b = button.get();
    const bool open = State().story.spiritMenuOpen();
    if (b != nullptr && b->activeSelf() != open) b->SetActive(open);
  }
};

}  // namespace

void OpenSpiritPanel() {
  GameObject* panel = Links().panel.get();
  if (panel == nullptr) return;
  if (!State().story.spiritMenuOpen()) {
    // A station that looked at its keeper gives the camera back.
    CameraMovement& camera = CameraMovement::Instance();
    camera.uiCameraOn();
    camera.Base();
    EffectSet::Instance().TextSet(PlayerData::Instance().Pick("spirit.locked"_text));
    return;
  }
  CameraMovement::Instance().uiCameraOff();
  // Showing the panel runs OnEnable on the first cell, which reloads the worn spirits and the
  // second altar's state. The storage grid is not part of that, hence the Redraw at the end.
  panel->SetActive(true);
  engine::ShowIfAlive(Links().alarm, false);
  State().panels.back = PanelLevels::kPanel;
  if (ElementInventory* storage = ElementInventory::instance) storage->Redraw();
}

void CloseSpiritPanel() {
  GameObject* panel = Links().panel.get();
  if (panel == nullptr) return;
  // Hiding the panel makes the cells run OnDisable, which empties the list of worn spirits; the
  // next opening fills it from the store again.
  panel->SetActive(false);
  CameraMovement& camera = CameraMovement::Instance();
  camera.uiCameraOn();
  State().panels.back = PanelLevels::kNothing;
  PlayerData::Instance().Save();
}

bool SpiritPanelShown() {
  const GameObject* panel = Links().panel.get();
  return panel != nullptr && panel->activeSelf();
}

void BuildSpiritPanelPart(engine::Engine& e) {
  // A second build has to start from empty links: otherwise its cells would be added behind the
  // old ones, and front() below would still give an old cell.
  Links() = PanelLinks{};
  const engine::AudioClip* clip = SoundClips::Shipped().Clip("menuClick");
  GameObject& panel = widgets::ScreenFrame(e, "ElementCanvas", "ElementPanel", kSortOrder);
  GameObject& canvas = *panel.parent();
  Links().panel = &panel;
  // A zero-sized object that carries the two lists. It comes first because the slots and altars
  // are given references to them.
  GameObject& holders = Widget(e, "Lists", panel, {0, 0}, {0, 0});
  ElementEquipData& equipData = holders.AddComponent<ElementEquipData>();
  ElementFusionData& fusionData = holders.AddComponent<ElementFusionData>();

  widgets::Line(e, "Title", panel, {0.5f, 0.955f}, {600, 90}, 56, "spirit.title"_text);
  std::array<engine::Ref<ElementEquipSlot>, 4> equips;
  BuildEquipSlots(e, panel, equipData, clip, equips);
  ElementFusionSlot& altar1 = BuildAltar(e, panel, 1, fusionData, clip);
  ElementFusionSlot& altar2 = BuildAltar(e, panel, 2, fusionData, clip);
  Links().altar1 = &altar1;
  Links().altar2 = &altar2;
  BuildGrid(e, panel, clip);
  // Needs the grid to be built with at least one cell. Each cell, this one included, is then
  // pointed to it, and that is what Panel() returns.
  ElementSlot& first = *Links().cells.front();
  for (const engine::Ref<ElementSlot>& cell : Links().cells) cell->first = &first;
  first.equips = equips;
  first.equipBtn = &equipData;
  first.fusionBtn = &fusionData;
  first.altar1 = &altar1;
  first.altar2 = &altar2;
  // The egg pictures double as the marks of an occupied altar: fusion1 and altar 1's itemIcon are
  // the same picture, so when one side shows or hides it, the other sees it.
  first.fusion1 = altar1.itemIcon;
  first.fusion2 = altar2.itemIcon2;
  widgets::MakeButton(e, "ElementClose", panel, {0.92f, 0.955f}, {110, 110}, "X").AddListener([] { CloseSpiritPanel(); });
  Small(widgets::MakeButton(e, "Help", panel, {0.08f, 0.955f}, {110, 110}, "?"), 48).AddCall(first, "helpPop");

  // The second altar is sold over its box until it is built, under its name.
  GameObject* box2 = &altar2.gameObject();
  engine::Button& add = Small(widgets::Button(e, "AddAltar", *box2, {0.5f, 0.4f}, {460, 180}, "spirit.unlock.button"_text), 32);
  add.AddCall(first, "addPop");
  first.unlockBtn = &add.gameObject();

  // The fusion's result and its flash.
  engine::Image& flash = widgets::Picture(e, "FadeInOutImg", panel, {0.5f, 0.5f}, {400, 400}, {1, 1, 1, 1});
  // A child of the flash, so FadeInOut shows and hides it along with its parent; the fading alpha
  // is set on the flash alone.
  engine::Image& result = widgets::Picture(e, "Result", flash.gameObject(), {0.5f, 0.5f}, {200, 200}, {1, 1, 1, 1});
  flash.sprite = "hub.cell";
  flash.gameObject().SetActive(false);
  first.FadeInOutImg = &flash;
  first.result = &result;
  GameObject& effect = widgets::Picture(e, "FusionGlow", panel, {0.5f, 0.285f}, {1040, 1030}, {1, 0.9f, 0.5f, 0.12f}).gameObject();
  effect.SetActive(false);
  first.activeEff = &effect;

  // Popups, over the panel.
  GameObject& use = Popup(e, "ItemUse", panel, {900, 600});
  first.itemUse = &use;
  first.func2 = &Value(e, "Text", use, {0.5f, 0.62f}, {820, 340}, 36);
  widgets::Button(e, "Use", use, {0.3f, 0.15f}, {360, 110}, "spirit.place"_text).AddCall(first, "ItemUse");
  Close(e, use, first, "OffUse", {0.75f, 0.15f});

  GameObject& equip = Popup(e, "ItemEquip", panel, {960, 700});
  first.itemEquip = &equip;
  first.itemName2 = &Value(e, "Name", equip, {0.5f, 0.86f}, {880, 80}, 44);
  first.func3 = &Value(e, "Text", equip, {0.5f, 0.55f}, {860, 280}, 34);
  Small(widgets::Button(e, "Equip", equip, {0.2f, 0.14f}, {260, 110}, "popup.equip"_text), 34).AddCall(first, "ItemEquip");
  Small(widgets::Button(e, "Fuse", equip, {0.5f, 0.14f}, {260, 110}, "spirit.fuse"_text), 34).AddCall(first, "ItemFusion");
  Close(e, equip, first, "OffEquip", {0.8f, 0.14f});

  GameObject& worn = Popup(e, "ItemInfoEquip", panel, {960, 640});
  engine::Text& wornName = Value(e, "Name", worn, {0.5f, 0.85f}, {880, 80}, 44);
  engine::Text& wornText = Value(e, "Text", worn, {0.5f, 0.53f}, {860, 260}, 34);
  // The popup of a worn spirit is shared, so its buttons are tied to the first slot alone, and
  // DeEquip finds the tapped slot through equipNum. The four slots get the same popup and text
  // fields, since Tap fills them from whichever slot was pressed.
  ElementEquipSlot& slot1 = *equips[0];
  widgets::Button(e, "DeEquip", worn, {0.3f, 0.14f}, {360, 110}, "popup.unequip"_text).AddCall(slot1, "DeEquip");
  widgets::MakeButton(e, "Close", worn, {0.75f, 0.14f}, {200, 100}, "X").AddCall(slot1, "close");
  for (const engine::Ref<ElementEquipSlot>& s : equips) {
    s->ItemInfoEquip = &worn;
    s->equipName = &wornName;
    s->func3 = &wornText;
  }

  GameObject& buy = Popup(e, "UnlockPop", panel, {900, 560});
  first.unlockPop = &buy;
  widgets::Line(e, "Text", buy, {0.5f, 0.62f}, {820, 300}, 36, "spirit.unlock.text"_text);
  Small(widgets::Button(e, "Buy", buy, {0.3f, 0.15f}, {360, 110}, "spirit.unlock.buy"_text), 34).AddCall(first, "doUnlock");
  Close(e, buy, first, "addClose", {0.75f, 0.15f});

  GameObject& help = Popup(e, "Help", panel, {960, 1100});
  first.help = &help;
  widgets::Line(e, "Text", help, {0.5f, 0.56f}, {880, 880}, 32, "spirit.help"_text);
  Close(e, help, first, "helpPopClose", {0.5f, 0.08f});

  // The storage redraws the grid (its instance is set only as the build's
  // batch ends).
  if (ElementInventory* storage = e.FindObjectOfType<ElementInventory>(true)) {
    storage->redrawSlots = [] {
      const ElementInventory* s = ElementInventory::instance;
      if (s == nullptr) return;
      const std::vector<engine::Ref<ElementSlot>>& cells = Links().cells;
      // Two passes: the cells are emptied first, so that when the storage shrinks from 5 spirits
      // to 4 the fifth cell does not keep its picture. RemoveSlot also sets item to null, so item
      // can be set only in the second pass. Spirits beyond the number of cells are not drawn.
      for (const engine::Ref<ElementSlot>& cell : cells)
        if (ElementSlot* c = cell.get()) c->RemoveSlot();
      for (size_t i = 0; i < s->items.size() && i < cells.size(); ++i) {
        if (ElementSlot* c = cells[i].get()) {
          c->item = s->items[i];
          c->UpdateSlotUI();
        }
      }
    };
  }

  if (InventoryUI* hub = e.FindObjectOfType<InventoryUI>(true)) {
    for (const InventoryUI::RowButton& b : hub->rowButtons)
      if (std::string_view(b.panel) == panels::kSpirits) {
        // The lock sits on the canvas, not on the button it switches or on the panel that closing
        // hides.
        canvas.AddComponent<SpiritMenuLock>().button = b.button;
        // The menu's mark of an egg ready on an altar.
        if (GameObject* button = b.button.get()) {
          GameObject& mark = widgets::Picture(e, "ElementAlarm", *button, {0.92f, 0.85f}, {30, 30}, {1, 0.25f, 0.2f, 1}).gameObject();
          mark.SetActive(false);
          // The mark is held twice: the hub has it as elementAlarm, and OpenSpiritPanel hides it
          // through Links.
          hub->elementAlarm = &mark;
          Links().alarm = &mark;
        }
      }
  }

  // Opened by the hub's row and the town's altars; closed by the back key.
  PanelLevels& levels = State().panels;
  levels.SetOpener(panels::kSpirits, [] { OpenSpiritPanel(); });
  levels.SetOpener(panels::kEggAltars, [] { OpenSpiritPanel(); });
  levels.AddPanelCloser([] {
    // Tested first, because CloseSpiritPanel also switches the camera and saves, which must not
    // happen for a panel that is not shown.
    if (SpiritPanelShown()) CloseSpiritPanel();
  });
  engine::Ref<ElementSlot> firstRef = &first;
  engine::Ref<ElementEquipSlot> slotRef = &slot1;
  // One slot is enough for the popup of a worn spirit, as the four share it. The closer holds its
  // own copies of the references and tests them when it runs, since the widgets may be gone by
  // then.
  levels.AddPopupCloser([firstRef, slotRef] {
    if (ElementSlot* f = firstRef.get()) {
      engine::ShowIfAlive(f->itemUse, false);
      engine::ShowIfAlive(f->itemEquip, false);
      engine::ShowIfAlive(f->unlockPop, false);
      engine::ShowIfAlive(f->help, false);
    }
    if (ElementEquipSlot* s = slotRef.get()) engine::ShowIfAlive(s->ItemInfoEquip, false);
  });

  // The ad service's altar rewards are the altars' ad cuts.
  engine::Ref<ElementFusionSlot> one = &altar1, two = &altar2;
  AdmobManager* service = e.FindObjectOfType<AdmobManager>(true);
  // Without an ad service the build ends here, so wiring that does not need the service belongs
  // above this line.
  if (service == nullptr) return;
  AdmobManager& ads = *service;
  // The answer is false when the altar is gone, and otherwise what AdGet1 returns.
  ads.altar1 = [one] {
    ElementFusionSlot* a = one.get();
    return a != nullptr && a->AdGet1();
  };
  ads.altar2 = [two] {
    ElementFusionSlot* a = two.get();
    return a != nullptr && a->AdGet2();
  };
}

}  // namespace game
