/*
 * Builds the town's menu hub when the scene is set up: one canvas with the bag, the equipment
 * window, the stat panel and the item popups, plus a column of buttons on the HUD. The builders
 * create objects and store references to them in the InventoryUI and ItemPopups components, which
 * do the work later. Most buttons reach those components through a method name given as a string.
 * BuildMenuHubPart runs the builders in a fixed order, since the later ones use what the earlier
 * ones stored. It ends by registering station openers and back-key closers in State().panels, so
 * other code can reach the hub without holding it.
 */
#include "items/hub/MenuHubPart.h"

#include <string>

#include "core/camera/CameraMovement.h"
#include "core/hud/Widgets.h"
#include "core/language/Texts.h"
#include "hero/awakening/CharEffLv.h"
#include "items/cells/EquipData.h"
#include "items/cells/EquipSlot.h"
#include "items/cells/ItemPopups.h"
#include "items/cells/Slot.h"
#include "items/hub/InventoryUI.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_rect.h"
#include "state/GameState.h"

namespace game {

namespace {

using engine::GameObject;
using engine::Vec2;
using widgets::Widget;
using widgets::Framed;
using widgets::Small;

// Over the rune panel (18), under the panels that pause the game (20: the
// awakening panel the equipment window opens among them), the notices (40)
// and the popups (50).
constexpr int kHubSortOrder = 19;
// The bag grid: cells of 160 reference pixels, six to a row, enough cells
// for the most the bag can be bought up to.
constexpr int kCells = 200;
// Six columns do not divide 200 evenly: 33 full rows hold 198 cells and a 34th holds the last two.
constexpr int kColumns = 6;
// A row is 6 * 160 + 5 * 10 = 1010 units wide, which fits under the 1080 units of the bag's head.
// Check that sum before changing the size, the gap or the column count.
constexpr float kCell = 160, kGap = 10;

// The stat rows of the panels, in the popups' order (ItemPopups::kStats).
const char* const kStatIds[] = {"hub.stat.power",   "hub.stat.attackspeed", "hub.stat.hp",
                                "hub.stat.bullet",  "hub.stat.control",     "hub.stat.avoid",
                                "hub.stat.moving",  "hub.stat.critical",    "hub.stat.criticalpower"};
// The labels follow the order of kStatIds, and the field lists in StatRows and BuildPopups follow
// it too, so a stat moved in one list must move in all of them. The index is not checked; it must
// be 0 to 8.
const TextPair& StatLabel(int i) {
  static const TextPair* labels[] = {&"hub.stat.power"_text,   &"hub.stat.attackspeed"_text, &"hub.stat.hp"_text,
                                     &"hub.stat.bullet"_text,  &"hub.stat.control"_text,     &"hub.stat.avoid"_text,
                                     &"hub.stat.moving"_text,  &"hub.stat.critical"_text,    &"hub.stat.criticalpower"_text};
  return *labels[i];
}

// A text line created without words, for values that are filled in later. The alignment is set
// after the line is made, so it replaces whatever the widget chose.
engine::Text& Value(engine::Engine& e, const char* name, GameObject& parent, Vec2 anchor, Vec2 size, float font,
                    engine::TextAlign align = engine::TextAlign::MiddleCenter) {
  engine::Text& t = widgets::Line(e, name, parent, anchor, size, font);
  t.alignment = align;
  return t;
}

// The counterpart of Value for fixed labels: it takes a TextPair instead of leaving the line
// empty.
engine::Text& Caption(engine::Engine& e, const char* name, GameObject& parent, Vec2 anchor, Vec2 size, float font,
                      const TextPair& text, engine::TextAlign align = engine::TextAlign::MiddleCenter) {
  engine::Text& t = widgets::Line(e, name, parent, anchor, size, font, text);
  t.alignment = align;
  return t;
}

// ---- the bag ----

void BuildCell(engine::Engine& e, GameObject& content, int i, InventoryUI& hub, ItemPopups& popups) {
  // The number in the name, slotnum and the cell's place in hub.slots are all i. That holds
  // because BuildBag calls this in ascending order on a list that starts empty; code that goes
  // from a cell to its index relies on it.
  const std::string name = "Slot" + std::to_string(i);
  GameObject& o = e.CreateObject(name, &content);
  o.AddComponent<engine::UiRect>().sizeDelta = {kCell, kCell};
  engine::Image& frame = o.AddComponent<engine::Image>();
  frame.sprite = "hub.cell";
  Slot& cell = o.AddComponent<Slot>();
  cell.slotnum = i;
  cell.frame = &frame;
  cell.popups = &popups;
  // The method is named by a string, so the compiler does not check it: renaming Tap means
  // changing this line too. The same goes for every AddCall below.
  o.AddComponent<engine::Button>().AddCall(cell, "Tap");
  // The level above the icon, the count on its lower right corner, the
  // grade under it.
  engine::Image& icon = widgets::Picture(e, "Icon", o, {0.5f, 0.53f}, {96, 96}, {1, 1, 1, 1});
  // A cell starts empty: the icon, the three texts and the sale mark are all switched off until
  // something is drawn in it.
  icon.gameObject().SetActive(false);
  cell.itemIcon = &icon;
  cell.lev = &Value(e, "Lev", o, {0.5f, 0.9f}, {140, 28}, 22, engine::TextAlign::MiddleLeft);
  cell.count1 = &Value(e, "Count", o, {0.5f, 0.27f}, {140, 32}, 28, engine::TextAlign::MiddleRight);
  cell.itemGrade = &Value(e, "Grade", o, {0.5f, 0.1f}, {150, 28}, 22);
  for (engine::Text* t : {cell.lev.get(), cell.count1.get(), cell.itemGrade.get()}) {
    // Without wrapping, a long level, count or grade stays on one line instead of breaking into a
    // second one inside the small cell.
    t->wrap = false;
    t->gameObject().SetActive(false);
  }
  GameObject& check = widgets::Picture(e, "Check", o, {0.85f, 0.85f}, {36, 36}, {0.3f, 1, 0.3f, 1}).gameObject();
  check.SetActive(false);
  cell.chkSell = &check;
  hub.slots.push_back(&cell);
}

// Fills the top of the item frame with the head and adds the scrolling grid beside it as a
// sibling. Head and grid are separate objects, so the grid can stay in use under another panel
// while the head changes.
void BuildBag(engine::Engine& e, GameObject& frame, InventoryUI& hub, ItemPopups& popups) {
  // The head: title, cells used, the three orders, a bought cell, close.
  GameObject& head = Widget(e, "BagHead", frame, {0.5f, 1}, {1080, 260}, {0, -130});
  hub.bagHead = &head;
  // Above: the title, the cells used, a bought cell and the close; below,
  // the three orders, wide enough for their English names.
  hub.bagTitle = &Caption(e, "Title", head, {0.14f, 0.78f}, {260, 90}, 56, "hub.bag.title"_text,
                          engine::TextAlign::MiddleLeft)
                      .gameObject();
  // Shares its anchor and size with the bag's title, so just one of the two may be active at a
  // time. The bag's title is the one shown at first.
  GameObject& equipTitle = Caption(e, "EquipTitle", head, {0.14f, 0.78f}, {260, 90}, 56, "hub.equip.title"_text,
                                   engine::TextAlign::MiddleLeft)
                               .gameObject();
  equipTitle.SetActive(false);
  hub.equipTitle = &equipTitle;
  hub.cellCount = &Value(e, "Cells", head, {0.4f, 0.78f}, {260, 80}, 40, engine::TextAlign::MiddleCenter);
  Small(widgets::Button(e, "AddSlot", head, {0.68f, 0.78f}, {300, 100}, "hub.bag.add_cell"_text), 28)
      .AddCall(hub, "AddSlot");
  widgets::MakeButton(e, "BagClose", head, {0.92f, 0.78f}, {110, 110}, "X").AddCall(hub, "DeActiveInv");
  // The label is held by reference. That is sound because the _text literals yield lasting
  // objects, which is also why StatLabel can keep their addresses.
  struct Order {
    const char* name;
    const TextPair& label;
    const char* call;
    float x;
  };
  // The centres lie 0.32 * 1080 = 346 units apart and the buttons are 330 wide, which leaves about
  // 16 units between them.
  for (const Order& o : {Order{"SortGrade", "hub.bag.sort_grade"_text, "ArrangeGrade", 0.18f},
                         Order{"SortNumber", "hub.bag.sort_number"_text, "ArrangeNumber", 0.5f},
                         Order{"SortConsume", "hub.bag.sort_consume"_text, "ArrangeConsume", 0.82f}}) {
    Small(widgets::Button(e, o.name, head, {o.x, 0.28f}, {330, 96}, o.label)).AddCall(hub, o.call);
  }

  // The grid: a scroll view over the cells.
  GameObject& grid = e.CreateObject("InventoryPanel", &frame);
  grid.AddComponent<engine::UiRect>();
  // Takes the drags between the cells.
  grid.AddComponent<engine::Image>().color = {0, 0, 0, 0.25f};
  const widgets::Scrolling cells = widgets::ScrollGrid(e, grid, kColumns, {kCell, kCell}, kGap);
  // All 200 cells are built at once, whatever number the hero owns, so buying a cell never has to
  // create objects.
  for (int i = 0; i < kCells; ++i) BuildCell(e, cells.content, i, hub, popups);
  // Laid out once after the loop, when all the cells exist, rather than after each one.
  cells.layout.Apply();
  hub.inventoryPanel = &grid;
}

// ---- the equipment window and the stat panel ----

// The hero's nine fighting stats as label and value rows.
void StatRows(engine::Engine& e, GameObject& parent, InventoryUI::StatTexts& texts, float top, float step,
              float labelWidth, float valueWidth, float font) {
  // Pointers to members let one loop fill either StatTexts. The fifth entry is the field called
  // time, although its row uses the id and label hub.stat.control; the two belong together.
  engine::Ref<engine::Text> InventoryUI::StatTexts::*fields[] = {
      &InventoryUI::StatTexts::power,  &InventoryUI::StatTexts::attackspeed, &InventoryUI::StatTexts::hp,
      &InventoryUI::StatTexts::bullet, &InventoryUI::StatTexts::time,        &InventoryUI::StatTexts::avoid,
      &InventoryUI::StatTexts::moving, &InventoryUI::StatTexts::critical,    &InventoryUI::StatTexts::criticalpower};
  // The anchors below are fractions of this width. With a label of 280 and a value of 200 the row
  // is 480 wide: the label is centred at 0.29 (140 units) and the value at 0.79 (380 units), so
  // they meet exactly at 280.
  const float width = labelWidth + valueWidth;
  for (int i = 0; i < 9; ++i) {
    GameObject& row = Widget(e, kStatIds[i], parent, {0.5f, top - step * static_cast<float>(i)}, {width, 56});
    Caption(e, "Label", row, {labelWidth / width / 2, 0.5f}, {labelWidth, 56}, font, StatLabel(i),
            engine::TextAlign::MiddleLeft);
    texts.*fields[i] = &Value(e, "Value", row, {1 - valueWidth / width / 2, 0.5f}, {valueWidth, 56}, font,
                              engine::TextAlign::MiddleRight);
  }
}

// Looks through the direct children only and moves each one with this name. A name that matches
// nothing is passed over silently, so a misspelt entry in the table of places leaves its slot
// where it was.
void PlaceGearSlot(GameObject& parent, const char* name, Vec2 anchor) {
  for (int i = 0; i < parent.transform.childCount(); ++i) {
    GameObject& slot = parent.transform.GetChild(i)->gameObject();
    if (slot.name() != name) continue;
    if (engine::UiRect* rect = slot.GetComponent<engine::UiRect>()) rect->Place(anchor, {150, 150});
  }
}

// The window is a child of the item frame, not of the canvas, so it can be seen only while that
// frame is active.
void BuildEquip(engine::Engine& e, GameObject& frame, InventoryUI& hub) {
  GameObject& window = Framed(e, "Equip", frame, {0.5f, 0.5f}, {1040, 660}, "hub.panel", false);
  // Anchored to the top edge so that it follows the head. Measured from centres, the head covers 0
  // to 260 units below the edge and the window 270 to 930, which leaves a gap of 10.
  if (engine::UiRect* rect = window.GetComponent<engine::UiRect>()) rect->Place({0.5f, 1}, {1040, 660}, {0, -600});
  hub.equip = &window;
  GameObject& gear = Widget(e, "GearSlots", window, {0.26f, 0.5f}, {510, 510});
  // Must come before the loop over the places, which only moves slots that already exist.
  BuildGearSlots(e, gear);
  // Head, neck and ring above; weapon, armour and glove; the spell book,
  // trousers and shoes below.
  const std::pair<const char*, Vec2> places[] = {
      {"HelmetSlot", {0.17f, 0.83f}}, {"NeckSlot", {0.5f, 0.83f}},    {"RingSlot", {0.83f, 0.83f}},
      {"WeaponSlot", {0.17f, 0.5f}},  {"ArmorSlot", {0.5f, 0.5f}},    {"GloveSlot", {0.83f, 0.5f}},
      {"SpellBook", {0.17f, 0.17f}},  {"TrouserSlot", {0.5f, 0.17f}}, {"ShoesSlot", {0.83f, 0.17f}}};
  // In the 510-unit square the centres fall at about 87, 255 and 423, so slots 150 wide have
  // roughly 18 units between them.
  for (const auto& [name, anchor] : places) PlaceGearSlot(gear, name, anchor);
  GameObject& stats = Widget(e, "EquipStats", window, {0.75f, 0.56f}, {480, 540});
  // Fills the nine fighting stats of the first StatTexts. Its six currency fields stay unset here;
  // BuildStatPanel fills those for the second one only.
  StatRows(e, stats, hub.statTexts[0], 0.93f, 0.107f, 280, 200, 30);
  widgets::Button(e, "AwakenBtn", window, {0.66f, 0.08f}, {250, 84}, "hub.equip.awaken"_text)
      .AddListener([] {
        // Looked up at each press, so the button does nothing when the scene has no such panel.
        // The back level becomes 2 along with showing it, so that the next back press closes this
        // panel and leaves the equipment window open.
        if (CharEffLv* panel = engine::Engine::Current().FindObjectOfType<CharEffLv>(true)) {
          panel->gameObject().SetActive(true);
          State().panels.back = PanelLevels::kPopup;
        }
      });
  widgets::MakeButton(e, "EquipClose", window, {0.9f, 0.08f}, {110, 84}, "X").AddCall(hub, "DeActiveEquip");
}

// Hangs directly from the canvas, so unlike the equipment window it does not need the item frame
// to be shown.
void BuildStatPanel(engine::Engine& e, GameObject& canvas, InventoryUI& hub) {
  GameObject& panel = Framed(e, "StatPanel", canvas, {0.5f, 0.5f}, widgets::kScreen, "hub.frame", false);
  if (engine::UiRect* rect = panel.GetComponent<engine::UiRect>()) rect->Stretch();
  hub.stat = &panel;
  Caption(e, "Title", panel, {0.4f, 0.94f}, {700, 100}, 56, "hub.stat.title"_text, engine::TextAlign::MiddleLeft);
  widgets::MakeButton(e, "StatClose", panel, {0.9f, 0.94f}, {110, 110}, "X").AddCall(hub, "DeActiveStat");
  GameObject& box = Framed(e, "StatBox", panel, {0.5f, 0.5f}, {960, 1500}, "hub.panel");
  if (engine::UiRect* rect = box.GetComponent<engine::UiRect>()) rect->Place({0.5f, 0.48f}, {960, 1500});
  InventoryUI::StatTexts& texts = hub.statTexts[1];
  StatRows(e, box, texts, 0.95f, 0.054f, 560, 300, 38);
  struct Currency {
    const char* name;
    const TextPair& label;
    engine::Ref<engine::Text> InventoryUI::StatTexts::*field;
  };
  const Currency currencies[] = {{"itemTxt", "hub.stat.item"_text, &InventoryUI::StatTexts::itemTxt},
                                 {"monTxt", "hub.stat.mon"_text, &InventoryUI::StatTexts::monTxt},
                                 {"statTxt", "hub.stat.stat"_text, &InventoryUI::StatTexts::statTxt},
                                 {"eleTxt", "hub.stat.element"_text, &InventoryUI::StatTexts::eleTxt},
                                 {"revTxt", "hub.stat.rev"_text, &InventoryUI::StatTexts::revTxt},
                                 {"soonTxt", "hub.stat.soon"_text, &InventoryUI::StatTexts::soonTxt}};
  // The ninth stat row lies at 0.95 - 0.054 * 8 = 0.518. Starting at 9.5 steps gives 0.437, half a
  // row of extra space before the currencies, and the sixth of them ends up at 0.167, above the
  // two web buttons at 0.06.
  float y = 0.95f - 0.054f * 9.5f;
  for (const Currency& c : currencies) {
    GameObject& row = Widget(e, c.name, box, {0.5f, y}, {860, 56});
    // The anchors 0.325 and 0.825 are the ones StatRows works out for 560 + 300 units, rounded, so
    // these rows line up with the stats above. Change both places together.
    Caption(e, "Label", row, {0.325f, 0.5f}, {560, 56}, 38, c.label, engine::TextAlign::MiddleLeft);
    texts.*c.field = &Value(e, "Value", row, {0.825f, 0.5f}, {300, 56}, 38, engine::TextAlign::MiddleRight);
    y -= 0.054f;
  }
  Small(widgets::Button(e, "WebInfo", box, {0.28f, 0.06f}, {380, 100}, "hub.web.info"_text), 34).AddCall(hub, "Web");
  Small(widgets::Button(e, "WebCoupon", box, {0.72f, 0.06f}, {380, 100}, "hub.web.coupon"_text), 34)
      .AddCall(hub, "WebCoupon");
}

// ---- the popups ----

GameObject& Popup(engine::Engine& e, const char* name, GameObject& parent, Vec2 anchor, Vec2 size) {
  GameObject& o = Framed(e, name, parent, anchor, size, "hub.popup", false);
  return o;
}

// Lays the stats out in three columns, left to right and then down, by remainder and whole
// division. With top 0.63, entry 5 gets x = 0.18 + 0.32 * 2 = 0.82 and y = 0.63 - 0.13 = 0.50. The
// kStatIds table must hold at least kStats entries.
void PopupStats(engine::Engine& e, GameObject& popup, std::array<engine::Ref<engine::Text>, ItemPopups::kStats>& out,
                float top) {
  for (int i = 0; i < ItemPopups::kStats; ++i) {
    const float x = 0.18f + 0.32f * static_cast<float>(i % 3);
    const float y = top - 0.13f * static_cast<float>(i / 3);
    GameObject& cell = Widget(e, kStatIds[i], popup, {x, y}, {300, 100});
    Caption(e, "Label", cell, {0.5f, 0.72f}, {300, 44}, 26, StatLabel(i));
    out[static_cast<size_t>(i)] = &Value(e, "Value", cell, {0.5f, 0.26f}, {300, 48}, 34);
  }
}

// A small popup: the item's text, one action and the close.
void SimplePopup(engine::Engine& e, GameObject& canvas, ItemPopups& popups, const char* name,
                 engine::Ref<GameObject> ItemPopups::*panel, engine::Ref<engine::Text> ItemPopups::*text,
                 const TextPair& action, const char* call, const char* close) {
  // The two member pointers say which fields of ItemPopups receive the panel and its text, so a
  // single function serves all six small popups, each with its own action and closer.
  GameObject& popup = Popup(e, name, canvas, {0.5f, 0.5f}, {960, 760});
  popups.*panel = &popup;
  engine::Text& t = Value(e, "Text", popup, {0.5f, 0.6f}, {860, 440}, 38);
  popups.*text = &t;
  widgets::Button(e, "Action", popup, {0.3f, 0.13f}, {380, 110}, action).AddCall(popups, call);
  widgets::MakeButton(e, "Close", popup, {0.75f, 0.13f}, {200, 110}, "X").AddCall(popups, close);
}

// Builds the two gear popups, then the six small ones, and finally passes the worn gear's texts on
// to EquipData. That last step copies references taken from popups, so it has to follow the lines
// that set them.
void BuildPopups(engine::Engine& e, GameObject& canvas, ItemPopups& popups) {
  // The tapped gear, above; the worn gear of its slot, below.
  GameObject& info = Popup(e, "ItemInfoEquip", canvas, {0.5f, 0.74f}, {1040, 900});
  popups.itemInfoEquip = &info;
  popups.currentName = &Value(e, "Name", info, {0.5f, 0.92f}, {960, 70}, 44);
  popups.levTxt = &Value(e, "Level", info, {0.25f, 0.83f}, {440, 56}, 32, engine::TextAlign::MiddleLeft);
  popups.gradeTxt = &Value(e, "Grade", info, {0.75f, 0.83f}, {440, 56}, 32, engine::TextAlign::MiddleRight);
  Caption(e, "StonesLabel", info, {0.3f, 0.76f}, {520, 56}, 30, "hub.stat.item"_text, engine::TextAlign::MiddleLeft);
  popups.stoneTxt = &Value(e, "Stones", info, {0.75f, 0.76f}, {440, 56}, 30, engine::TextAlign::MiddleRight);
  PopupStats(e, info, popups.tappedStats, 0.63f);
  popups.func2 = &Value(e, "Func", info, {0.5f, 0.23f}, {960, 120}, 28);
  // Equip, enhance by one level, enhance as far as the stones go, close.
  Small(widgets::Button(e, "EquipBtn", info, {0.15f, 0.08f}, {270, 100}, "popup.equip"_text))
      .AddCall(popups, "ItemEquip");
  // The first three buttons are 0.27 * 1040 = 281 units apart and 270 wide, so there is hardly
  // room for a wider one.
  Small(widgets::Button(e, "LevUpBtn", info, {0.42f, 0.08f}, {270, 100}, "popup.enhance"_text))
      .AddCall(popups, "LevUp");
  Small(widgets::Button(e, "LevUpAllBtn", info, {0.69f, 0.08f}, {270, 100}, "popup.enhance_all"_text), 26)
      .AddCall(popups, "LevUpAll");
  widgets::MakeButton(e, "Close", info, {0.9f, 0.08f}, {150, 100}, "X").AddCall(popups, "OffInfoEquip");

  GameObject& worn = Popup(e, "ItemInfoEquip2", canvas, {0.5f, 0.25f}, {1040, 860});
  popups.ItemInfoEquip2 = &worn;
  Caption(e, "Worn", worn, {0.5f, 0.93f}, {960, 50}, 30, "popup.worn"_text);
  popups.equipName = &Value(e, "Name", worn, {0.5f, 0.85f}, {960, 70}, 44);
  PopupStats(e, worn, popups.wornStats, 0.7f);
  popups.func3 = &Value(e, "Func", worn, {0.5f, 0.27f}, {960, 120}, 28);
  engine::Button& off =
      widgets::Button(e, "DeEquipBtn", worn, {0.3f, 0.09f}, {380, 100}, "popup.unequip"_text);
  off.AddListener([] {
    EquipData& data = EquipData::Instance();
    for (const engine::Ref<EquipSlot>& slot : data.slots) {
      if (EquipSlot* s = slot.get()) {
        s->DeEquip();
        break;
      }
    }
    State().panels.back = PanelLevels::kPanel;
  });
  widgets::MakeButton(e, "Close", worn, {0.75f, 0.09f}, {200, 100}, "X").AddCall(popups, "OffInfoEquip");

  SimplePopup(e, canvas, popups, "ItemUse", &ItemPopups::itemUse, &ItemPopups::itemName, "popup.use"_text, "ItemUse",
              "OffUse");
  SimplePopup(e, canvas, popups, "ItemSell", &ItemPopups::itemSell, &ItemPopups::sellItemName, "popup.sell"_text,
              "SellItem", "OffSell");
  SimplePopup(e, canvas, popups, "ItemSell2", &ItemPopups::itemSell2, &ItemPopups::sellItemName2, "popup.sell"_text,
              "SellItem", "OffSell2");
  SimplePopup(e, canvas, popups, "GemSell", &ItemPopups::gemSell, &ItemPopups::gemItemName, "popup.to_jeweler"_text,
              "GemSell", "OffGem");
  SimplePopup(e, canvas, popups, "ItemFusion", &ItemPopups::itemFusion, &ItemPopups::fusionName,
              "popup.to_smithy"_text, "ItemFusion", "OffFusion");
  SimplePopup(e, canvas, popups, "ItemMp", &ItemPopups::itemMp, &ItemPopups::mpName, "popup.to_essence"_text, "ItemMp",
              "CloseMp");

  // The worn gear's panel is filled by the slots too.
  WornPopup& shared = EquipData::Instance().wornPopup;
  shared.panel = &worn;
  shared.bagPanel = &info;
  shared.equipName = popups.equipName;
  // Same order as kStatIds, since entry i is paired with wornStats[i]. Both sides then refer to
  // the same text objects, so a value written through either one shows in the one popup.
  engine::Ref<engine::Text>* rows[] = {&shared.power3, &shared.atkspeed3, &shared.hp3,    &shared.bullet3,
                                       &shared.control3, &shared.avoid3,  &shared.move3, &shared.crit3,
                                       &shared.critpower3};
  for (int i = 0; i < ItemPopups::kStats; ++i) *rows[i] = popups.wornStats[static_cast<size_t>(i)];
  shared.func3 = popups.func3;
}

// ---- the HUD's row ----

void BuildHudRow(engine::Engine& e, InventoryUI& hub) {
  // The HUD must have been built already. Without it there is no row, and equipAlarm and
  // rowButtons stay empty.
  GameObject* hud = e.FindObject("HUD");
  if (hud == nullptr) return;
  // A point without size in the HUD's top left corner; the buttons are placed by offsets from it.
  // At x = 140 and a width of 240 they begin 20 units from the left edge.
  GameObject& row = Widget(e, "HubMenu", *hud, {0, 1}, {0, 0});
  struct Entry {
    const char* name;
    const TextPair& label;
    const char* call;
    float y;
  };
  for (const Entry& b : {Entry{"InventoryBtn", "hub.menu.bag"_text, "InventoryActive", -420},
                         Entry{"EquipmentBtn", "hub.menu.equip"_text, "RayEquip", -540},
                         Entry{"StatBtn", "hub.menu.stat"_text, "ActiveStat", -660}}) {
    engine::Button& button = widgets::Button(e, b.name, row, {0, 1}, {240, 84}, b.label);
    button.gameObject().GetComponent<engine::UiRect>()->Place({0, 1}, {240, 84}, {140, b.y});
    button.AddCall(hub, b.call);
    // Compared as a std::string because the name is a plain character pointer, and == on two of
    // those would compare addresses.
    if (std::string(b.name) == "EquipmentBtn") {
      GameObject& mark = widgets::Picture(e, "EquipAlarm", button.gameObject(), {0.92f, 0.85f}, {30, 30},
                                          {1, 0.25f, 0.2f, 1})
                             .gameObject();
      mark.SetActive(false);
      hub.equipAlarm = &mark;
    }
  }
  // The row's panels of the subsystems above: each button shows once its
  // panel has registered its opener (InventoryUI::Start).
  struct Named {
    const char* name;
    const TextPair& label;
    const char* panel;
  };
  // Carries on the spacing of 120 from the last button above, at -660, so the four lie at -780,
  // -900, -1020 and -1140.
  float y = -780;
  for (const Named& b : {Named{"SpiritBtn", "hub.menu.spirits"_text, panels::kSpirits},
                         Named{"MailBtn", "hub.menu.mail"_text, panels::kMail},
                         Named{"EventBtn", "hub.menu.event"_text, panels::kEvent},
                         Named{"CashBtn", "hub.menu.cash"_text, panels::kCash}}) {
    // Long and low as the bag's, so that the label keeps between the ends.
    engine::Button& button = widgets::Button(e, b.name, row, {0, 1}, {240, 84}, b.label);
    button.gameObject().GetComponent<engine::UiRect>()->Place({0, 1}, {240, 84}, {140, y});
    // Copied out of b because the listener outlives the loop, and a captured reference to b would
    // dangle.
    const char* panel = b.panel;
    // The name is resolved when the button is pressed, so the panel's subsystem may register its
    // opener after this row is built.
    button.AddListener([panel] { State().panels.Open(panel); });
    button.gameObject().SetActive(false);
    hub.rowButtons.push_back({panel, &button.gameObject()});
    y -= 120;
  }
}

// ---- the awakening panel, reached from the equipment window ----

void CloseAwakening(const engine::Ref<GameObject>& shown) {
  // Shared by the close button and the back key's popup closer. The check for an active panel
  // matters for the latter: the closer can run while another popup is the open one, and must then
  // leave the back level alone.
  if (GameObject* p = shown.get(); p != nullptr && p->activeSelf()) {
    p->SetActive(false);
    State().panels.back = PanelLevels::kPanel;
  }
}

// Works only if the awakening panel is already in the scene; otherwise it gets neither a close
// button nor a back-key closer from here. The hub must exist as well, because Instance() would
// create a second object if it found none.
void LinkAwakening(engine::Engine& e) {
  CharEffLv* panel = e.FindObjectOfType<CharEffLv>(true);
  if (panel == nullptr) return;
  // The lambdas hold a Ref instead of a pointer, so they do nothing once the panel is gone.
  engine::Ref<GameObject> shown = &panel->gameObject();
  InventoryUI::Instance().awakening = shown;
  widgets::MakeButton(e, "AwakenClose", panel->gameObject(), {0.9f, 0.96f}, {110, 110}, "X")
      .AddListener([shown] { CloseAwakening(shown); });
  State().panels.AddPopupCloser([shown] { CloseAwakening(shown); });
}

}  // namespace

// Entry point of the hub's construction. The hub and popup components are made first because the
// other builders bind buttons to them and store references in them.
void BuildMenuHubPart(engine::Engine& e) {
  GameObject& canvas = e.CreateObject("CanvasUI");
  canvas.AddComponent<engine::Canvas>().sortOrder = kHubSortOrder;
  canvas.AddComponent<engine::UiRect>().Stretch();
  InventoryUI& hub = canvas.AddComponent<InventoryUI>();
  // Created before the bag because each cell keeps a pointer to the popups, then moved to the end
  // once the panels exist. Its children are added only after that.
  GameObject& popupsObject = e.CreateObject("ItemPopups", &canvas);
  ItemPopups& popups = popupsObject.AddComponent<ItemPopups>();

  GameObject& frame = Framed(e, "Inventory", canvas, {0.5f, 0.5f}, widgets::kScreen, "hub.frame", false);
  if (engine::UiRect* rect = frame.GetComponent<engine::UiRect>()) rect->Stretch();
  hub.inventory = &frame;
  BuildBag(e, frame, hub, popups);
  BuildEquip(e, frame, hub);
  BuildStatPanel(e, canvas, hub);
  // Last, so that they lie over the panels.
  popupsObject.transform.SetAsLastSibling();
  BuildPopups(e, popupsObject, popups);
  BuildHudRow(e, hub);
  LinkAwakening(e);
  // The synthesis overlay, over the item screens.
  engine::Image& flash = widgets::Picture(e, "FadeInOutImg", canvas, {0.5f, 0.5f}, widgets::kScreen, {1, 1, 1, 0});
  // Starts switched off and fully transparent (alpha 0), so it neither covers nor tints the screen
  // until the synthesis uses it.
  flash.gameObject().SetActive(false);
  hub.FadeInOutImg = &flash;

  // The stations of the bag-based panels open through the hub's entries (its
  // guards, the bag in the station's mode); an entry whose panel no
  // subsystem has set yet falls back to the town's stand-in.
  engine::Ref<InventoryUI> entryRef = &hub;
  // Lambdas without captures convert to plain function pointers, which lets the table hold them
  // directly. The first four go through the hub's Ray entries.
  const std::pair<const char*, void (*)(InventoryUI&)> stations[] = {
      {panels::kGoldShop, [](InventoryUI& h) { h.RayShop(); }},
      {panels::kGoldShop2, [](InventoryUI& h) { h.RayShop2(); }},
      {panels::kSmithy, [](InventoryUI& h) { h.RaySmith(); }},
      {panels::kEssence, [](InventoryUI& h) { h.RayMp(); }},
      // The jewelers' station keeps its own guard and opens the panel directly.
      {panels::kJewelers, [](InventoryUI& h) {
         if (h.gem.get() != nullptr) {
           h.ActiveGem(true);
         } else if (State().panels.standIn) {
           State().panels.standIn(panels::kJewelers);
         }
       }}};
  for (const auto& [name, entry] : stations) {
    // The copy entry = entry is needed because name and entry are structured bindings, which a
    // lambda could not capture directly before C++20. The opener is stored outside the hub, so it
    // goes through a Ref and does nothing once the hub is destroyed.
    State().panels.SetOpener(name, [entryRef, entry = entry] {
      if (InventoryUI* h = entryRef.get()) entry(*h);
    });
  }

  // What the back key closes: the hub's own panels at level 1 (they close
  // whether shown or not, as their buttons do), its popups at level 2.
  engine::Ref<InventoryUI> hubRef = &hub;
  engine::Ref<ItemPopups> popupsRef = &popups;
  PanelLevels& levels = State().panels;
  // Runs each closer without asking which panel is open, so these closers must stay harmless when
  // called for a panel that is already closed.
  levels.AddPanelCloser([hubRef] {
    if (InventoryUI* h = hubRef.get()) {
      h->DeActiveInv();
      h->DeActiveEquip();
      h->DeActiveFusion();
      h->DeActiveMp();
      h->DeActiveStat();
      // The jewelers' panel lies with the level-1 layer: hidden, not closed
      // by its own closer, which also switches the hero's agent off.
      if (const GameObject* gem = h->gem.get(); gem != nullptr && gem->activeSelf()) {
        // The jewelers' popup is hidden before its panel, so it cannot be left behind on the
        // screen.
        engine::ShowIfAlive(h->gemPop, false);
        h->ActiveGem(false);
      }
    }
  });
  // Covers the item popups and the two recipe sheets. The awakening panel is not listed because
  // LinkAwakening registers a popup closer of its own for it.
  levels.AddPopupCloser([hubRef, popupsRef] {
    if (ItemPopups* p = popupsRef.get()) p->HideAll();
    if (InventoryUI* h = hubRef.get()) {
      engine::ShowIfAlive(h->recipe, false);
      engine::ShowIfAlive(h->recipeMp, false);
    }
  });
}

}  // namespace game
