// The HUD's authored layout: one widget per row, parents before children.
#include <optional>

#include "core/hud/EffectSet.h"
#include "core/hud/PlayerHpBar.h"
#include "core/hud/UiController.h"
#include "core/record/PlayerData.h"
#include "platform/runtime/engine.h"
#include "platform/runtime/format.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/rich_text.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_rect.h"

namespace game {

namespace {

bool Unset(const std::string& cell) { return cell == "-"; }

engine::Vec2 ReadVec2(const DataTable& table, const DataTable::Row& row, const char* column) {
  const std::string& cell = row.Text(column);
  const size_t comma = cell.find(',');
  engine::Vec2 v;
  const engine::Culture& invariant = engine::Culture::Invariant();
  if (comma == std::string::npos ||
      !engine::Format::TryParseFloat(std::string_view(cell).substr(0, comma), v.x, invariant) ||
      !engine::Format::TryParseFloat(std::string_view(cell).substr(comma + 1), v.y, invariant)) {
    table.Fail(row.line(), std::string(column) + " must be 'x,y', found '" + cell + "'");
  }
  return v;
}

engine::Color ReadColor(const DataTable& table, const DataTable::Row& row) {
  std::optional<engine::Color> color = engine::ParseTagColor(row.Text("style"));
  if (!color) table.Fail(row.line(), "style must be a colour '#RRGGBB' or '#RRGGBBAA', found '" + row.Text("style") + "'");
  return *color;
}

engine::UiRect& Place(const DataTable& table, const DataTable::Row& row, engine::GameObject& o) {
  engine::UiRect& rect = o.AddComponent<engine::UiRect>();
  if (!Unset(row.Text("anchorMin"))) rect.anchorMin = ReadVec2(table, row, "anchorMin");
  if (!Unset(row.Text("anchorMax"))) rect.anchorMax = ReadVec2(table, row, "anchorMax");
  if (!Unset(row.Text("pivot"))) rect.pivot = ReadVec2(table, row, "pivot");
  if (!Unset(row.Text("size"))) rect.sizeDelta = ReadVec2(table, row, "size");
  if (!Unset(row.Text("position"))) rect.anchoredPosition = ReadVec2(table, row, "position");
  return rect;
}

// A bar: a dark track, a coloured fill the slider stretches, no dragging.
void MakeBar(const DataTable& table, const DataTable::Row& row, engine::GameObject& o) {
  Place(table, row, o);
  engine::Image& track = o.AddComponent<engine::Image>();
  track.color = {0, 0, 0, 0.6f};
  track.raycastTarget = false;
  engine::GameObject& fill = o.engine().CreateObject("Fill", &o);
  engine::UiRect& fillRect = fill.AddComponent<engine::UiRect>();
  fillRect.Stretch();
  engine::Image& fillImage = fill.AddComponent<engine::Image>();
  fillImage.color = ReadColor(table, row);
  fillImage.raycastTarget = false;
  engine::Slider& slider = o.AddComponent<engine::Slider>();
  slider.interactable = false;
  slider.fillRect = &fillRect;
  slider.SetValueWithoutNotify(1);
}

void MakeWidget(const DataTable& table, const DataTable::Row& row, engine::GameObject& o) {
  const std::string& widget = row.Text("widget");
  if (widget == "Canvas") {
    if (o.parent() != nullptr) table.Fail(row.line(), "a Canvas must be a root (parent '-')");
    o.AddComponent<engine::Canvas>();
  } else if (widget == "WorldCanvas") {
    if (o.parent() != nullptr) table.Fail(row.line(), "a WorldCanvas must be a root (parent '-')");
    o.AddComponent<engine::Canvas>().renderMode = engine::CanvasMode::WorldSpace;
    Place(table, row, o);
  } else if (widget == "Rect") {
    Place(table, row, o);
  } else if (widget == "Text") {
    Place(table, row, o);
    engine::Text& text = o.AddComponent<engine::Text>();
    if (!engine::Format::TryParseFloat(row.Text("style"), text.fontSize, engine::Culture::Invariant()) ||
        !(text.fontSize > 0)) {
      table.Fail(row.line(), "style of a Text is its font size, found '" + row.Text("style") + "'");
    }
    text.raycastTarget = false;
  } else if (widget == "Image") {
    Place(table, row, o);
    engine::Image& image = o.AddComponent<engine::Image>();
    image.color = ReadColor(table, row);
    image.raycastTarget = false;
  } else if (widget == "Slider") {
    MakeBar(table, row, o);
  } else {
    table.Fail(row.line(), "unknown widget '" + widget + "'");
  }
}

template <class T>
T* Need(const UiController::Hud& hud, const DataTable& table, const std::string& name) {
  engine::GameObject* o = hud.Find(name);
  T* found = o ? o->GetComponent<T>() : nullptr;
  if (found == nullptr) throw DataTableError(table.name() + ": the HUD needs a row '" + name + "' of the right widget");
  return found;
}

}  // namespace

engine::GameObject* UiController::Hud::Find(const std::string& name) const {
  auto it = objects.find(name);
  return it == objects.end() ? nullptr : it->second;
}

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
    text->widget = o ? o->GetComponent<engine::Text>() : nullptr;
    // What the record showed before the link.
    if (engine::Text* widget = text->widget.get()) widget->SetText(text->value());
  }
}

UiController::Hud UiController::BuildHud(engine::Engine& engine, const DataTable& layout) {
  Hud hud;
  for (const DataTable::Row& row : layout.rows()) {
    const std::string& name = row.Text("name");
    if (name.empty()) layout.Fail(row.line(), "empty name");
    if (hud.objects.count(name)) layout.Fail(row.line(), "name '" + name + "' is listed twice");
    engine::GameObject* parent = nullptr;
    if (!Unset(row.Text("parent"))) {
      parent = hud.Find(row.Text("parent"));
      if (parent == nullptr) layout.Fail(row.line(), "parent '" + row.Text("parent") + "' is not an earlier row");
    }
    engine::GameObject& o = engine.CreateObject(name, parent);
    hud.objects.emplace(name, &o);
    MakeWidget(layout, row, o);
  }

  hud.canvas = &Need<engine::Canvas>(hud, layout, "HUD")->gameObject();
  hud.overhead = &Need<engine::Canvas>(hud, layout, "PlayerHpBar")->gameObject();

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
  hud.notices->tutorial->SetActive(false);
  hud.notices->gemGet->SetActive(false);
  hud.notices->goldGet->SetActive(false);

  hud.bars = &hud.overhead->AddComponent<PlayerHpBar>();
  hud.bars->hpBar = Need<engine::Slider>(hud, layout, "hpBar");
  hud.bars->bulletBar = Need<engine::Slider>(hud, layout, "bulletBar");
  hud.bars->controlBar = Need<engine::Slider>(hud, layout, "controlBar");
  return hud;
}

UiController::Hud UiController::LoadHud(engine::Engine& engine, const std::filesystem::path& file) {
  return BuildHud(engine, DataTable::Load(file));
}

}  // namespace game
