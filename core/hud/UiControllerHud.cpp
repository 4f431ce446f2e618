// The HUD's authored layout: one widget per row, parents before children.
#include <algorithm>
#include <cstdlib>
#include <optional>
#include <span>
#include <unordered_map>

#include "core/hud/EffectSet.h"
#include "core/hud/PlayerHpBar.h"
#include "core/hud/UiController.h"
#include "core/language/DisplayLanguage.h"
#include "core/language/Texts.h"
#include "core/record/PlayerData.h"
#include "platform/runtime/engine.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/rich_text.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_rect.h"

namespace game {

namespace {

using Widget = UiController::HudWidget;

// The rows the game needs, and the widgets each may be.
constexpr Widget::Kind kCanvases[] = {Widget::Kind::Canvas, Widget::Kind::WorldCanvas};
// Every kind except Canvas: these are the kinds that get a UiRect from Place, and BuildHud asks
// these rows for that component.
constexpr Widget::Kind kRects[] = {Widget::Kind::WorldCanvas, Widget::Kind::Rect, Widget::Kind::Text,
                                   Widget::Kind::Label, Widget::Kind::Image, Widget::Kind::Slider};
constexpr Widget::Kind kSliders[] = {Widget::Kind::Slider};
constexpr Widget::Kind kTexts[] = {Widget::Kind::Text};
// Each name is paired with the kinds that carry the component BuildHud later asks for through
// Need. Keep the two in step: a kind allowed here without that component would pass ReadHud and
// then throw while the HUD is being built. The HudHp, HudMp, HudHpTxt and HudMpTxt rows are
// optional, so they are not listed.
const std::pair<const char*, std::span<const Widget::Kind>> kNeeded[] = {
    {"HUD", kCanvases},         {"PlayerHpBar", kCanvases}, {"PlayerExpBar", kSliders}, {"JoyStickPanel", kRects},
    {"JoyStick", kRects},       {"EffectSet", kRects},      {"TextParent", kRects},     {"tutorial", kRects},
    {"tutMsg", kTexts},         {"gemGet", kRects},         {"goldGet", kRects},        {"hpBar", kSliders},
    {"bulletBar", kSliders},    {"controlBar", kSliders},
};

// Anchors, pivots, sizes and positions within 10,000 reference pixels (or
// screens) either way; a text at most 400 pixels high (data/README.md).
constexpr NumberRange kReach{.min = -10000, .max = 10000};
constexpr float kLargestFont = 400;

// An unset column gives no value rather than a zero vector, so Place can tell "leave the default"
// from an authored 0,0.
std::optional<engine::Vec2> Corner(const DataTable::Row& row, const char* column) {
  if (row.Unset(column)) return std::nullopt;
  return row.Vec2(column, kReach);
}

// Adds the object's UiRect and overwrites just the fields the row sets; the others keep the
// component's own defaults.
void Place(const Widget& w, engine::GameObject& o) {
  engine::UiRect& rect = o.AddComponent<engine::UiRect>();
  if (w.anchorMin) rect.anchorMin = *w.anchorMin;
  if (w.anchorMax) rect.anchorMax = *w.anchorMax;
  if (w.pivot) rect.pivot = *w.pivot;
  if (w.size) rect.sizeDelta = *w.size;
  if (w.position) rect.anchoredPosition = *w.position;
}

// A bar: a dark track, a coloured fill the slider stretches, no dragging.
void MakeBar(const Widget& w, engine::GameObject& o) {
  Place(w, o);
  engine::Image& track = o.AddComponent<engine::Image>();
  track.color = {0, 0, 0, 0.6f};
  track.raycastTarget = false;
  // The fill is a child of the track, stretched over it, and the slider is then pointed at its
  // rect. The row's colour goes to the fill alone; the track's colour is fixed.
  engine::GameObject& fill = o.engine().CreateObject("Fill", &o);
  engine::UiRect& fillRect = fill.AddComponent<engine::UiRect>();
  fillRect.Stretch();
  engine::Image& fillImage = fill.AddComponent<engine::Image>();
  fillImage.color = w.colour;
  fillImage.raycastTarget = false;
  engine::Slider& slider = o.AddComponent<engine::Slider>();
  slider.interactable = false;
  slider.fillRect = &fillRect;
  // The bar starts full and stays so until the controller or PlayerHpBar writes a value from the
  // player record.
  slider.SetValueWithoutNotify(1);
}

// Turns a row's kind into components. A plain Canvas gets no UiRect here, which is why ReadHud
// does not read placement columns for it and kRects leaves it out; a WorldCanvas is placed like
// any other widget.
void MakeWidget(const Widget& w, engine::GameObject& o) {
  switch (w.kind) {
    case Widget::Kind::Canvas:
      o.AddComponent<engine::Canvas>();
      break;
    case Widget::Kind::WorldCanvas:
      o.AddComponent<engine::Canvas>().renderMode = engine::CanvasMode::WorldSpace;
      Place(w, o);
      break;
    case Widget::Kind::Rect:
      Place(w, o);
      break;
    case Widget::Kind::Text:
    case Widget::Kind::Label: {
      Place(w, o);
      engine::Text& text = o.AddComponent<engine::Text>();
      text.fontSize = w.fontSize;
      text.raycastTarget = false;
      // A Label gets its words once, in the language current at build time. A Text row is left
      // without words for code to fill, as LinkRecord and PlayerHpBar do.
      if (w.kind == Widget::Kind::Label) text.SetText(Texts::Get(w.textId).In(DisplayLanguage()));
      break;
    }
    case Widget::Kind::Image: {
      Place(w, o);
      engine::Image& image = o.AddComponent<engine::Image>();
      image.color = w.colour;
      image.raycastTarget = false;
      break;
    }
    case Widget::Kind::Slider:
      MakeBar(w, o);
      break;
  }
}

template <class T>
T* Need(const UiController::Hud& hud, const UiController::HudLayout& layout, const std::string& name) {
  engine::GameObject* o = hud.Find(name);
  T* found = o ? o->GetComponent<T>() : nullptr;
  if (found == nullptr) {
    throw DataTableError(layout.file + ":" + std::to_string(layout.lastLine) + ": the HUD needs a row '" + name +
                         "' of the right widget");
  }
  return found;
}

}  // namespace

// Makes one pass over the rows, with `seen` holding the name and kind of each accepted row. That
// map serves three checks: no name twice, parents before children, and, after the loop, the needed
// rows with their kinds.
UiController::HudLayout UiController::ReadHud(const DataTable& table) {
  HudLayout layout;
  layout.file = table.name();
  layout.lastLine = table.lastLine();
  std::unordered_map<std::string, Widget::Kind> seen;
  for (const DataTable::Row& row : table.rows()) {
    Widget w;
    w.name = row.NonEmpty("name");
    // Names are the keys of Hud::objects, where emplace keeps the first entry, so a second object
    // of the same name could not be reached through Find.
    if (seen.count(w.name)) row.Fail("name '" + w.name + "' is listed twice");
    if (!row.Unset("parent")) {
      w.parent = row.Text("parent");
      // BuildHud creates objects in row order and looks the parent up among those already made. A
      // parent listed later would come back null there, and the child would become a root. A row
      // naming itself fails too, as it enters `seen` only at the end of its turn.
      if (!seen.count(w.parent)) row.Fail("parent '" + w.parent + "' is not an earlier row");
    }
    w.kind = row.Enum<Widget::Kind>("widget", {{"Canvas", Widget::Kind::Canvas},
                                               {"WorldCanvas", Widget::Kind::WorldCanvas},
                                               {"Rect", Widget::Kind::Rect},
                                               {"Text", Widget::Kind::Text},
                                               {"Label", Widget::Kind::Label},
                                               {"Image", Widget::Kind::Image},
                                               {"Slider", Widget::Kind::Slider}});
    if ((w.kind == Widget::Kind::Canvas || w.kind == Widget::Kind::WorldCanvas) && !w.parent.empty())
      row.Fail("a " + row.Text("widget") + " must be a root (parent '-')");
    // A screen canvas has no rect to place, so these columns are not read for it and their
    // contents go unchecked.
    if (w.kind != Widget::Kind::Canvas) {
      w.anchorMin = Corner(row, "anchorMin");
      w.anchorMax = Corner(row, "anchorMax");
      w.pivot = Corner(row, "pivot");
      w.size = Corner(row, "size");
      w.position = Corner(row, "position");
    }
    // The meaning of "style" depends on the widget: a font size for Text, a text id and size for
    // Label, a colour for Image and Slider. For the other kinds it is not read.
    if (w.kind == Widget::Kind::Text) w.fontSize = row.Positive("style", kLargestFont);
    if (w.kind == Widget::Kind::Label) {
      // "id size": a text of texts.tsv in the player's language, and its size.
      const std::string style = row.Text("style");
      const size_t space = style.find(' ');
      // "hud.level 30" gives the id "hud.level" and the size "30". With no space, `space` is npos,
      // the whole style becomes the id, and the size stays empty and is refused below.
      w.textId = style.substr(0, space);
      if (Texts::Shipped().Find(w.textId) == nullptr) row.Fail("column 'style': '" + w.textId + "' is no row of texts.tsv");
      char* end = nullptr;
      const std::string size = space == std::string::npos ? "" : style.substr(space + 1);
      w.fontSize = std::strtof(size.c_str(), &end);
      // The number must run to the end of the string, so "30px" is refused. Writing !(size > 0)
      // instead of size <= 0 also refuses a NaN, which strtof accepts as input and which compares
      // false with everything.
      if (size.empty() || *end != '\0' || !(w.fontSize > 0) || w.fontSize > kLargestFont)
        row.Fail("column 'style': a label needs a text id and a font size ('hud.level 30')");
    }
    if (w.kind == Widget::Kind::Image || w.kind == Widget::Kind::Slider) w.colour = row.Colour("style");
    w.line = row.line();
    // Must come before the move below, which takes the name out of `w`.
    seen.emplace(w.name, w.kind);
    layout.widgets.push_back(std::move(w));
  }
  // A needed row of the wrong kind fails like a missing one: "tutMsg" authored as a Label is
  // refused, since kTexts holds only Text. A missing row has no line of its own, so the table's
  // last line is reported.
  for (const auto& [name, kinds] : kNeeded) {
    auto it = seen.find(name);
    if (it == seen.end() || std::find(kinds.begin(), kinds.end(), it->second) == kinds.end()) {
      table.Fail(table.lastLine(), std::string("the HUD needs a row '") + name + "' of the right widget");
    }
  }
  return layout;
}

std::filesystem::path UiController::HudFile() { return DataDir() / "hud.tsv"; }

// Runs the reader alone and drops the layout, so the check needs no engine and creates no objects.
DataProblems UiController::CheckShippedHud() {
  DataProblems problems;
  TryLoad(problems, [] { ReadHud(DataTable::Load(HudFile())); });
  return problems;
}

engine::GameObject* UiController::Hud::Find(const std::string& name) const {
  auto it = objects.find(name);
  return it == objects.end() ? nullptr : it->second;
}

// None of these names is in kNeeded, so a layout may leave them out.
void UiController::Hud::LinkRecord(PlayerData& record) const {
  const std::pair<const char*, HudText*> texts[] = {
      {"ShowGold", &record.ShowGold},       {"ShowGem", &record.ShowGem},
      {"ShowEnergy", &record.ShowEnergy},   {"ShowEnergyForest", &record.ShowEnergyForest},
      {"energyTxt", &record.energyTxt},     {"energyTxtForest", &record.energyTxtForest},
      {"PlayerLvTxt", &record.PlayerLvTxt}, {"totalTxt", &record.totalTxt},
      {"soonTxt", &record.soonTxt},         {"showDif", &record.showDif},
  };
  for (const auto& [name, text] : texts) {
    engine::GameObject* o = Find(name);
    // A name without a row, or whose object has no Text, clears the link; the HudText then goes on
    // keeping its value with nothing to show it.
    text->widget = o ? o->GetComponent<engine::Text>() : nullptr;
    // What the record showed before the link.
    if (engine::Text* widget = text->widget.get()) widget->SetText(text->value());
  }
}

UiController::Hud UiController::BuildHud(engine::Engine& engine, const DataTable& table) {
  return BuildHud(engine, ReadHud(table));
}

// Works in two passes: first all the objects in row order, then the components that tie them
// together. The links need the finished name map, since a row may stand anywhere after its parent.
UiController::Hud UiController::BuildHud(engine::Engine& engine, const HudLayout& layout) {
  Hud hud;
  for (const HudWidget& w : layout.widgets) {
    // ReadHud has made sure a named parent is an earlier row, so Find returns it here.
    engine::GameObject& o = engine.CreateObject(w.name, w.parent.empty() ? nullptr : hud.Find(w.parent));
    hud.objects.emplace(w.name, &o);
    MakeWidget(w, o);
  }

  hud.canvas = &Need<engine::Canvas>(hud, layout, "HUD")->gameObject();
  hud.overhead = &Need<engine::Canvas>(hud, layout, "PlayerHpBar")->gameObject();

  // The controller, notice service and bars are added by hand, so that Instance(), which takes the
  // first one in the scene when none is cached, finds the linked component instead of creating a
  // bare one.
  hud.controller = &hud.canvas->AddComponent<UiController>();
  hud.controller->PlayerExpBar = Need<engine::Slider>(hud, layout, "PlayerExpBar");
  hud.controller->JoyStickPanelGO = &Need<engine::UiRect>(hud, layout, "JoyStickPanel")->gameObject();
  hud.controller->JoyStickGO = &Need<engine::UiRect>(hud, layout, "JoyStick")->gameObject();

  // Toasts spawn at the notice service's object and move into the notice area.
  hud.notices = &Need<engine::UiRect>(hud, layout, "EffectSet")->gameObject().AddComponent<EffectSet>();
  hud.notices->textParent = &Need<engine::UiRect>(hud, layout, "TextParent")->gameObject();
  hud.notices->tutorial = &Need<engine::UiRect>(hud, layout, "tutorial")->gameObject();
  hud.notices->tutMsg = Need<engine::Text>(hud, layout, "tutMsg");
  hud.notices->gemGet = &Need<engine::UiRect>(hud, layout, "gemGet")->gameObject();
  hud.notices->goldGet = &Need<engine::UiRect>(hud, layout, "goldGet")->gameObject();
  // These three start hidden; TutorialSet switches the tutorial panel on when it has a message.
  hud.notices->tutorial->SetActive(false);
  hud.notices->gemGet->SetActive(false);
  hud.notices->goldGet->SetActive(false);

  // The hero is not linked here. While `player` is unset, PhysicsStep leaves the overhead canvas
  // where it is.
  hud.bars = &hud.overhead->AddComponent<PlayerHpBar>();
  hud.bars->hpBar = Need<engine::Slider>(hud, layout, "hpBar");
  hud.bars->bulletBar = Need<engine::Slider>(hud, layout, "bulletBar");
  hud.bars->controlBar = Need<engine::Slider>(hud, layout, "controlBar");
  // The softer counterpart of Need: a missing row leaves the reference unset, and a row of another
  // widget gives null instead of an error. UpdateExc tests each bar and text before using it. T is
  // deduced from the reference passed in.
  auto optional = [&hud]<class T>(const char* name, engine::Ref<T>& ref) {
    if (engine::GameObject* o = hud.Find(name)) ref = o->GetComponent<T>();
  };
  optional("HudHp", hud.bars->hudHp);
  optional("HudMp", hud.bars->hudMp);
  optional("HudHpTxt", hud.bars->hudHpTxt);
  optional("HudMpTxt", hud.bars->hudMpTxt);
  return hud;
}

UiController::Hud UiController::LoadHud(engine::Engine& engine, const std::filesystem::path& file) {
  return BuildHud(engine, DataTable::Load(file.empty() ? HudFile() : file));
}

}  // namespace game
