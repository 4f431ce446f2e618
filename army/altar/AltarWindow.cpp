/*
 * Builds the widget tree of the altar window and gives the altar links to the widgets it later
 * fills, shows or hides. BuildAltarWindow lays out the canvas, window, gauge, tabs, pages, popups
 * and effects in that order, with helpers for the larger parts. Links go from here into Summon's
 * members; control comes back through buttons that call Summon, either from a lambda or by an
 * operation name. The slot rows are built once and shared by the recent and zone pages. The zone
 * and unit pages, the popups and the effects start hidden.
 */
#include "army/altar/AltarWindow.h"

#include <string>

#include "army/altar/Summon.h"
#include "core/hud/Widgets.h"
#include "core/pool/Deactive.h"
#include "core/language/Texts.h"
#include "platform/runtime/engine.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_rect.h"

namespace game {

namespace {

using engine::GameObject;
using engine::Vec2;

// With the other panels that stop the hero.
constexpr int kSortOrder = 20;
// Rows are 262 apart and 250 high, which leaves a gap of 12 between them.
constexpr float kRowHeight = 250;
constexpr float kRowWidth = 1040;
// Slot 0 stands at the top.
constexpr float kFirstRowY = 1390, kRowStep = 262;

const engine::Color kFrame{1, 1, 1, 1};

// A framed box of the art package's menus (data/ui_art.tsv, by sprite).
engine::Image& Frame(engine::Engine& e, const char* name, GameObject& parent, Vec2 anchor, Vec2 size,
                     const char* sprite = "army.frame", Vec2 position = {}) {
  engine::Image& image = widgets::Picture(e, name, parent, anchor, size, kFrame, position);
  image.sprite = sprite;
  return image;
}

// A text of its own rectangle, aligned as asked.
engine::Text& Text(engine::Engine& e, const char* name, GameObject& parent, Vec2 anchor, Vec2 size, float font,
                   Vec2 position = {}, engine::TextAlign align = engine::TextAlign::MiddleLeft) {
  // The outer box carries the name, anchor and size; the label inside it starts empty and is the
  // part a caller links, so new words can be set without touching the layout.
  GameObject& box = widgets::Widget(e, name, parent, anchor, size, position);
  engine::Text& t = widgets::Label(e, "Text", box, "", font);
  t.alignment = align;
  return t;
}

// A fixed label in both languages.
engine::Text& Caption(engine::Engine& e, const char* name, GameObject& parent, Vec2 anchor, Vec2 size, float font,
                      const TextPair& text, Vec2 position = {},
                      engine::TextAlign align = engine::TextAlign::MiddleLeft) {
  GameObject& box = widgets::Widget(e, name, parent, anchor, size, position);
  engine::Text& t = widgets::Line(e, "Line", box, {0.5f, 0.5f}, size, font, text);
  t.alignment = align;
  return t;
}

engine::Button& Control(engine::Engine& e, const char* name, GameObject& parent, Vec2 anchor, Vec2 size,
                        const TextPair& label, float font, Vec2 position = {}) {
  engine::Button& b = widgets::Button(e, name, parent, anchor, size, label);
  // Button is given no position, so the rectangle is placed again with the same anchor and size
  // plus the offset.
  b.gameObject().GetComponent<engine::UiRect>()->Place(anchor, size, position);
  if (engine::Text* t = widgets::ButtonLabel(b)) t->fontSize = font;
  return b;
}

// A small control of a slot: a stone frame, its label across all of it.
engine::Button& SmallControl(engine::Engine& e, const char* name, GameObject& parent, Vec2 anchor, Vec2 size,
                             const TextPair& label, float font, Vec2 position = {}) {
  engine::Button& b = Control(e, name, parent, anchor, size, label, font, position);
  b.gameObject().GetComponent<engine::Image>()->sprite = "army.button";
  return b;
}

// Returns a temporary string. Passing its c_str() straight into a call works because the string
// lives until that whole expression ends; a pointer kept longer would dangle.
std::string Indexed(const char* name, int i) { return name + std::to_string(i); }

// One slot row: portrait and grade, name, level and stones, hit points and
// attack with their awakenings, command cost; the summon and level controls,
// and the zone page's bonus.
void BuildSlot(engine::Engine& e, Summon& altar, GameObject& rows, int i) {
  // Captured by value in the listeners below, which look the altar up at each tap and do nothing
  // when it is gone.
  engine::Ref<Summon> ref = &altar;
  // A reference into the altar's own array, so the assignments below set the links on the altar
  // directly; i must be below the array's size.
  Summon::SlotWidgets& w = altar.slots[static_cast<size_t>(i)];
  const std::string rowName = Indexed("SlotRow", i);
  // Counted from the bottom of the page, so a higher slot number sits lower: slot 2 is at 1390 - 2
  // x 262 = 866.
  GameObject& row =
      Frame(e, rowName.c_str(), rows, {0.5f, 0}, {kRowWidth, kRowHeight}, "army.frame", {0, kFirstRowY - kRowStep * i})
          .gameObject();

  // The portrait opens the unit page.
  GameObject& face = widgets::Widget(e, Indexed("Portrait", i).c_str(), row, {0, 0.5f}, {210, 210}, {125, 0});
  engine::Image& back = face.AddComponent<engine::Image>();
  back.sprite = "army.portrait";
  face.AddComponent<engine::Button>().AddListener([ref, i] {
    if (Summon* s = ref.get()) s->Trigger2(i);
  });
  engine::Image& picture = widgets::Picture(e, "Figure", face, {0.5f, 0.5f}, {190, 190}, kFrame);
  w.portraitImg = &picture;
  engine::Image& badge = Frame(e, "Grade", face, {0, 1}, {62, 62}, "army.badge", {28, -28});
  w.gradeImg = &badge;
  w.gradeLetter = &Text(e, "Letter", badge.gameObject(), {0.5f, 0.5f}, {62, 62}, 40, {}, engine::TextAlign::MiddleCenter);
  w.monGradeTxt = &Text(e, "Plus", face, {1, 0}, {90, 50}, 34, {-45, 28}, engine::TextAlign::MiddleRight);

  // The middle column.
  const float x = 250;
  // The offsets add half a box's width to x, so the left edges line up: Level is 130 wide and sits
  // at x + 65. In the stat lines, measured from x, the label fills 0 to 110, the value 110 to 270
  // and the awakening 280 to 430.
  w.monNameTxt = &Text(e, "Name", row, {0, 0.5f}, {445, 60}, 33, {x + 222, 88});
  w.monLvTxt = &Text(e, "Level", row, {0, 0.5f}, {130, 46}, 30, {x + 65, 40});
  Caption(e, "StonesLabel", row, {0, 0.5f}, {110, 46}, 24, "army.slot.stones"_text, {x + 185, 40});
  w.lvReqTxt = &Text(e, "Stones", row, {0, 0.5f}, {205, 46}, 26, {x + 343, 40});
  Caption(e, "HpLabel", row, {0, 0.5f}, {110, 46}, 28, "army.stat.hp"_text, {x + 55, -8});
  w.hpOrig = &Text(e, "Hp", row, {0, 0.5f}, {160, 46}, 30, {x + 190, -8});
  w.hpPlus = &Text(e, "HpPlus", row, {0, 0.5f}, {150, 46}, 26, {x + 355, -8});
  Caption(e, "AtkLabel", row, {0, 0.5f}, {110, 46}, 28, "army.stat.atk"_text, {x + 55, -54});
  w.atkOrig = &Text(e, "Atk", row, {0, 0.5f}, {160, 46}, 30, {x + 190, -54});
  w.atkPlus = &Text(e, "AtkPlus", row, {0, 0.5f}, {150, 46}, 26, {x + 355, -54});
  Caption(e, "CostLabel", row, {0, 0.5f}, {170, 46}, 26, "army.slot.cost"_text, {x + 85, -100});
  w.costTxt = &Text(e, "Cost", row, {0, 0.5f}, {200, 46}, 30, {x + 270, -100});

  // The controls: two columns of three.
  struct Op {
    const char* name;
    const TextPair& label;
    // A member function pointer, so one loop can wire four different operations that take the same
    // slot argument.
    void (Summon::*call)(int);
    Vec2 at;
  };
  // Offsets are from the row's right edge. Only the upper two of the three control rows are used
  // here; the third, at -80, is left for the zone page's bonus.
  const Op ops[] = {{"SummonBtn", "army.slot.summon"_text, &Summon::SummonDo, {-255, 80}},
                    {"BatchBtn", "army.slot.batch"_text, &Summon::SummonAll, {-90, 80}},
                    {"LevelBtn", "army.slot.level_up"_text, &Summon::lvUp, {-255, 0}},
                    {"LevelMaxBtn", "army.slot.level_max"_text, &Summon::lvUpAll, {-90, 0}}};
  for (const Op& op : ops) {
    // Copied because op refers into an array that is gone once this function returns, while the
    // listener runs later.
    auto call = op.call;
    SmallControl(e, Indexed(op.name, i).c_str(), row, {1, 0.5f}, {158, 72}, op.label, 26, op.at).AddListener([ref, call, i] {
      if (Summon* s = ref.get()) (s->*call)(i);
    });
  }
}

// The zone page's bonus of slot i's kind, over the slot's third control row.
void BuildSlotBonus(engine::Engine& e, Summon& altar, GameObject& zone, int i) {
  engine::Ref<Summon> ref = &altar;
  // The button hangs on the zone page, not on the row, so the row's position is worked out again
  // from the page's lower left corner. The row's right edge is half a row width past the middle,
  // and 172 in from it lies about halfway between the control columns at -255 and -90. For slot 0
  // the height is 1390 - 80 = 1310.
  const Vec2 at{widgets::kScreen.x / 2 + kRowWidth / 2 - 172, kFirstRowY - kRowStep * static_cast<float>(i) - 80};
  engine::Button& take =
      SmallControl(e, Indexed("BonusBtn", i).c_str(), zone, {0, 0}, {324, 72}, "army.slot.bonus"_text, 26, at);
  take.AddListener([ref, i] {
    if (Summon* s = ref.get()) s->MissionGo(i);
  });
  if (engine::Text* label = widgets::ButtonLabel(take)) {
    // The label moves to the left to leave the right side for the percentage and the check mark.
    label->alignment = engine::TextAlign::MiddleLeft;
    label->gameObject().GetComponent<engine::UiRect>()->sizeDelta = {-30, 0};
  }
  altar.slots[static_cast<size_t>(i)].firstHp =
      &Text(e, "Percent", take.gameObject(), {1, 0.5f}, {170, 60}, 28, {-135, 0}, engine::TextAlign::MiddleRight);
  GameObject& mark = Frame(e, "Done", take.gameObject(), {1, 0.5f}, {44, 44}, "army.check", {-24, 0}).gameObject();
  mark.SetActive(false);
  altar.done[static_cast<size_t>(i)] = &mark;
}

void BuildTabs(engine::Engine& e, Summon& altar, GameObject& window) {
  engine::Ref<Summon> ref = &altar;
  GameObject& tabs = widgets::Widget(e, "Tabs", window, {0.5f, 0}, {kRowWidth, 96}, {0, 1620});
  SmallControl(e, "RecentTab", tabs, {0, 0.5f}, {170, 90}, "army.tab.recent"_text, 28, {85, 0}).AddListener([ref] {
    if (Summon* s = ref.get()) s->Set();
  });
  for (int z = 0; z < altar::kZones; ++z) {
    // The tab shows the zone counted from 1 while its listener passes z counted from 0, so tab "3"
    // calls FirstChoice(2).
    engine::Button& tab =
        widgets::MakeButton(e, Indexed("ZoneTab", z).c_str(), tabs, {0, 0.5f}, {92, 90}, std::to_string(z + 1));
    // Tabs are 92 wide and 97.5 apart: zone 0 starts at 182, just past the recent tab's end at
    // 170, and zone 1 is centred at 325.5.
    tab.gameObject().GetComponent<engine::UiRect>()->Place({0, 0.5f}, {92, 90}, {228 + 97.5f * z, 0});
    if (engine::Text* label = widgets::ButtonLabel(tab)) label->fontSize = 36;
    tab.AddListener([ref, z] {
      if (Summon* s = ref.get()) s->FirstChoice(z);
    });
    // The first zone has no lock, so the lock array is shifted by one: zone 1 is entry 0 and zone
    // 8 is entry 7.
    if (z == 0) continue;
    // A zone ahead of the player's progress: its tab dimmed over.
    GameObject& lock = Frame(e, "Lock", tab.gameObject(), {0.5f, 0.5f}, {92, 90}, "army.zoneLock").gameObject();
    lock.SetActive(false);
    altar.btnLock[static_cast<size_t>(z - 1)] = &lock;
  }
}

// The unit page: the kind's figure and record, its awakenings and locks, and
// what can be done with it.
void BuildUnitPage(engine::Engine& e, Summon& altar, GameObject& page) {
  engine::Ref<Summon> ref = &altar;
  altar.finalName = &Text(e, "UnitName", page, {0.5f, 0}, {1000, 80}, 48, {0, 1500}, engine::TextAlign::MiddleCenter);
  GameObject& figure = Frame(e, "Model", page, {0, 0}, {400, 400}, "army.portrait", {240, 1230}).gameObject();
  altar.monsters = &figure;
  altar.model = &widgets::Picture(e, "Figure", figure, {0.5f, 0.5f}, {370, 370}, kFrame);

  // Stats beside the figure.
  struct StatLine {
    const char* name;
    const TextPair& label;
    // Points at the altar's own link member, so one loop can fill the links of four stats. The
    // plus pointer is null where a stat has no awakening, which here is the move line.
    engine::Ref<engine::Text>* value;
    engine::Ref<engine::Text>* plus;
  };
  const StatLine lines[] = {{"UnitHp", "army.stat.hp"_text, &altar.finalHpSelf, &altar.finalHpPlus},
                            {"UnitAtk", "army.stat.atk"_text, &altar.finalAtkSelf, &altar.finalAtkPlus},
                            {"UnitMove", "army.stat.move"_text, &altar.finalMovSelf, nullptr},
                            {"UnitSpeed", "army.stat.speed"_text, &altar.finalSpdSelf, &altar.finalSpdPlus}};
  // Each line moves 70 down, so four lines lead from 1395 to 1115, which is where the cost box
  // after the loop lands.
  float y = 1395;
  for (const StatLine& line : lines) {
    GameObject& box = widgets::Widget(e, line.name, page, {0, 0}, {560, 60}, {740, y});
    Caption(e, "Label", box, {0, 0.5f}, {190, 60}, 32, line.label, {95, 0});
    *line.value = &Text(e, "Value", box, {0, 0.5f}, {200, 60}, 34, {300, 0});
    if (line.plus) *line.plus = &Text(e, "Plus", box, {0, 0.5f}, {160, 60}, 28, {480, 0});
    y -= 70;
  }
  GameObject& cost = widgets::Widget(e, "UnitCost", page, {0, 0}, {560, 60}, {740, y});
  Caption(e, "Label", cost, {0, 0.5f}, {240, 60}, 30, "army.final.cost"_text, {120, 0});
  altar.finalCost = &Text(e, "Value", cost, {0, 0.5f}, {200, 60}, 34, {350, 0});
  altar.finalReq = &Text(e, "UnitGrade", page, {0, 0}, {520, 110}, 28, {760, 1040});

  altar.finalSpecial =
      &Text(e, "Ability", page, {0.5f, 0}, {1000, 110}, 30, {0, 960}, engine::TextAlign::MiddleCenter);

  // The three awakenings, each with its picture, label and lock.
  engine::Ref<engine::Text>* labels[] = {&altar.finalHpPlus, &altar.finalAtkPlus, &altar.finalSpdPlus};
  // Same order as the awakening numbers: 0 hit points, 1 attack, 2 attack speed. DoLock(j) and the
  // links set below rely on it.
  const TextPair* names[] = {&"army.stat.hp"_text, &"army.stat.atk"_text, &"army.stat.speed"_text};
  (void)labels;
  for (int j = 0; j < altar::kAwakenings; ++j) {
    // Centres at 200, 540 and 880; a box is 320 wide, which leaves 20 between two.
    const float x = 200 + 340.0f * static_cast<float>(j);
    GameObject& box = Frame(e, Indexed("Awakening", j).c_str(), page, {0, 0}, {320, 330}, "army.frame", {x, 700})
                          .gameObject();
    Caption(e, "Name", box, {0.5f, 1}, {300, 50}, 30, *names[j], {0, -35}, engine::TextAlign::MiddleCenter);
    engine::Image& evo = Frame(e, "Evo", box, {0.5f, 0.5f}, {130, 130}, "army.evo0", {0, 25});
    altar.finalEvoImg[static_cast<size_t>(j)] = &evo;
    engine::Button& lock = Control(e, Indexed("LockBtn", j).c_str(), box, {0.5f, 0}, {260, 72},
                                   "army.final.lock"_text, 28, {0, 55});
    lock.AddListener([ref, j] {
      if (Summon* s = ref.get()) s->DoLock(j);
    });
    if (engine::Text* label = widgets::ButtonLabel(lock)) {
      // Pushed to the right since the lock box covers the label's left end.
      label->alignment = engine::TextAlign::MiddleRight;
      label->gameObject().GetComponent<engine::UiRect>()->sizeDelta = {-40, 0};
    }
    // Starts on the unlocked sprite whatever the store holds; the link lets the altar change it to
    // match the kind on show.
    altar.lockImg[static_cast<size_t>(j)] = &Frame(e, "Box", lock.gameObject(), {0, 0.5f}, {48, 48}, "army.unlocked", {44, 0});
  }
  GameObject& stones = widgets::Widget(e, "AwakeningStones", page, {0.5f, 0}, {1000, 60}, {0, 490});
  Caption(e, "Label", stones, {0.5f, 0.5f}, {420, 60}, 30, "army.final.stones"_text, {-220, 0},
          engine::TextAlign::MiddleRight);
  altar.finalEvo = &Text(e, "Count", stones, {0.5f, 0.5f}, {300, 60}, 34, {160, 0});

  struct PageOp {
    const char* name;
    const TextPair& label;
    // The operation is found by name, so a name here has to match one that Summon offers; the
    // compiler does not compare them.
    engine::Name call;
    float x;
  };
  const PageOp ops[] = {{"AwakenBtn", "army.final.awaken"_text, "chanceOn", 150},
                        {"TranscendBtn", "army.final.transcend"_text, "GradeUpShown", 405},
                        {"RefundBtn", "army.final.refund"_text, "BackOnShown", 660},
                        {"UnitBackBtn", "army.final.back"_text, "BackToSlots", 915}};
  for (const PageOp& op : ops) {
    SmallControl(e, op.name, page, {0, 0}, {240, 100}, op.label, 30, {op.x, 370}).AddCall(altar, op.call);
  }
}

GameObject& BuildPopup(engine::Engine& e, GameObject& window, const char* name, const TextPair& title,
                       const TextPair& info) {
  GameObject& popup = Frame(e, name, window, {0.5f, 0}, {940, 560}, "army.popup", {0, 300}).gameObject();
  // Lets the popup's surface take taps so that they do not reach the page under it.
  popup.GetComponent<engine::Image>()->raycastTarget = true;
  Caption(e, "Title", popup, {0.5f, 1}, {880, 70}, 40, title, {0, -60}, engine::TextAlign::MiddleCenter);
  Caption(e, "Info", popup, {0.5f, 0.5f}, {860, 200}, 30, info, {0, 20}, engine::TextAlign::MiddleCenter);
  popup.SetActive(false);
  return popup;
}

}  // namespace

void BuildAltarWindow(engine::Engine& e, Summon& altar) {
  engine::Ref<Summon> ref = &altar;
  GameObject& canvas = e.CreateObject("AltarCanvas");
  canvas.AddComponent<engine::Canvas>().sortOrder = kSortOrder;
  canvas.AddComponent<engine::UiRect>().Stretch();

  GameObject& window = widgets::Panel(e, "AltarWindow", canvas, widgets::kScreen, false);
  window.GetComponent<engine::Image>()->sprite = "army.window";
  // Two links to one object: window and popup both mean the whole window, so hiding either hides
  // it all. The smaller popups get links of their own, backPop and chance, further down.
  altar.window = &window;
  altar.popup = &window;
  Caption(e, "Title", window, {0.5f, 1}, {800, 90}, 52, "army.window.title"_text, {0, -70},
          engine::TextAlign::MiddleCenter);
  engine::Button& close = widgets::MakeButton(e, "AltarClose", window, {1, 1}, {110, 110}, "X");
  close.gameObject().GetComponent<engine::UiRect>()->Place({1, 1}, {110, 110}, {-75, -70});
  close.AddCall(altar, "Off");

  // The command gauge.
  GameObject& gauge = widgets::Widget(e, "controlBar", window, {0.5f, 0}, {900, 36}, {0, 1760});
  engine::Image& track = gauge.AddComponent<engine::Image>();
  track.color = {0, 0, 0, 0.6f};
  track.raycastTarget = false;
  GameObject& fill = e.CreateObject("Fill", &gauge);
  engine::UiRect& fillRect = fill.AddComponent<engine::UiRect>();
  fillRect.Stretch();
  engine::Image& filled = fill.AddComponent<engine::Image>();
  filled.color = {0.55f, 0.45f, 1.0f, 1};
  filled.raycastTarget = false;
  engine::Slider& bar = gauge.AddComponent<engine::Slider>();
  // The gauge only displays: the player cannot drag it, and its two images let taps pass.
  bar.interactable = false;
  bar.fillRect = &fillRect;
  altar.controlBar = &bar;
  altar.controlText = &Text(e, "Command", window, {0.5f, 0}, {900, 50}, 32, {0, 1705}, engine::TextAlign::MiddleCenter);

  BuildTabs(e, altar, window);

  // The pages: the slots serve the recent and the zone page, whose own
  // widgets stand over them.
  GameObject& pre = widgets::Widget(e, "RecentPage", window, {0.5f, 0.5f}, widgets::kScreen);
  pre.GetComponent<engine::UiRect>()->Stretch();
  altar.pre = &pre;
  // Kept outside both pages so that switching from one to the other leaves the rows standing.
  GameObject& rows = widgets::Widget(e, "Slots", window, {0.5f, 0.5f}, widgets::kScreen);
  rows.GetComponent<engine::UiRect>()->Stretch();
  altar.slotRows = &rows;
  for (int i = 0; i < altar::kSlots; ++i) BuildSlot(e, altar, rows, i);
  GameObject& zone = widgets::Widget(e, "ZonePage", window, {0.5f, 0.5f}, widgets::kScreen);
  zone.GetComponent<engine::UiRect>()->Stretch();
  altar.first = &zone;
  // Runs after the rows are built, and the zone page comes after them in the window, so the bonus
  // buttons lie over the rows' free third line.
  for (int i = 0; i < altar::kSlots; ++i) BuildSlotBonus(e, altar, zone, i);
  GameObject& footer = Frame(e, "ZoneBonus", zone, {0.5f, 0}, {kRowWidth, 120}, "army.frame", {0, 140}).gameObject();
  Caption(e, "Label", footer, {0, 0.5f}, {400, 80}, 32, "army.zone.finish"_text, {230, 0});
  altar.firstAtk = &Text(e, "Percent", footer, {0.5f, 0.5f}, {250, 80}, 34, {40, 0});
  engine::Button& finish = Control(e, "ZoneBonusBtn", footer, {1, 0.5f}, {300, 90}, "army.slot.bonus"_text, 30, {-170, 0});
  finish.AddCall(altar, "MissionFinish");
  GameObject& zoneDone = Frame(e, "Done", finish.gameObject(), {1, 0.5f}, {48, 48}, "army.check", {-30, 0}).gameObject();
  zoneDone.SetActive(false);
  // Entry 5 follows the slot marks 0 to 4 set in BuildSlotBonus, so the array needs six entries.
  altar.done[5] = &zoneDone;
  // Hidden only after its children are built and linked. The recent page and the slot rows stay
  // active, so they are the part of the window that is on at first.
  zone.SetActive(false);

  GameObject& unit = widgets::Widget(e, "UnitPage", window, {0.5f, 0.5f}, widgets::kScreen);
  unit.GetComponent<engine::UiRect>()->Stretch();
  altar.final = &unit;
  BuildUnitPage(e, altar, unit);
  unit.SetActive(false);

  // The popups over the unit page.
  GameObject& refund = BuildPopup(e, window, "RefundPopup", "army.refund.title"_text, "army.refund.info"_text);
  Control(e, "RefundGoBtn", refund, {0.5f, 0}, {300, 100}, "army.final.refund"_text, 32, {-170, 90}).AddCall(altar,
                                                                                                           "hpBack");
  Control(e, "RefundCloseBtn", refund, {0.5f, 0}, {300, 100}, "army.popup.close"_text, 32, {170, 90})
      .AddCall(altar, "backOff");
  altar.backPop = &refund;
  GameObject& awaken = BuildPopup(e, window, "AwakenPopup", "army.awaken.title"_text, "army.awaken.info"_text);
  Control(e, "RollBtn", awaken, {0.5f, 0}, {300, 100}, "army.awaken.roll"_text, 32, {-170, 90}).AddCall(altar, "hp");
  Control(e, "AwakenCloseBtn", awaken, {0.5f, 0}, {300, 100}, "army.popup.close"_text, 32, {170, 90})
      .AddCall(altar, "chanceOff");
  GameObject& rollFlash = Frame(e, "RollEffect", awaken, {0.5f, 0.5f}, {900, 520}, "army.glow").gameObject();
  rollFlash.AddComponent<Deactive>();
  rollFlash.SetActive(false);
  altar.chance = &awaken;
  altar.eff = &rollFlash;

  // Effects: the tap's, the transcendence's and its full-screen flash.
  // The tap's: the window lights up a little.
  GameObject& tap = widgets::Picture(e, "ClickEffect", window, {0.5f, 0.5f}, widgets::kScreen, {1, 1, 1, 0.05f})
                        .gameObject();
  tap.GetComponent<engine::UiRect>()->Stretch();
  tap.SetActive(false);
  altar.clickEff = &tap;
  // Sits at the figure's place on the unit page and is 460 wide against 400, so it reaches 30 past
  // the frame on each side.
  GameObject& up = Frame(e, "TranscendEffect", unit, {0, 0}, {460, 460}, "army.glow", {240, 1230}).gameObject();
  up.AddComponent<Deactive>();
  up.SetActive(false);
  altar.upEff = &up;
  // Hangs on the canvas and not on the window, so hiding the window does not hide it.
  engine::Image& flash = widgets::Picture(e, "TranscendFlash", canvas, {0.5f, 0.5f}, widgets::kScreen, {1, 1, 1, 1});
  flash.gameObject().GetComponent<engine::UiRect>()->Stretch();
  flash.gameObject().SetActive(false);
  altar.FadeInOutImg = &flash;
  (void)ref;
}

}  // namespace game
