/*
 * Builds the widgets of the synthesis and essence panels and ties them to the code that runs them.
 * BuildSmithyPart finds the hub and its popups, then each builder creates a panel in the hub's
 * inventory frame, adds the component that acts on it, and stores the objects in the hub's fields,
 * through which the hub opens and closes them. Buttons reach their target by method name, so a
 * name given to AddCall must be one the target has registered. The hub, its frame and the popups
 * have to exist before this runs.
 */
#include "items/economy/SmithyPart.h"

#include "core/hud/Widgets.h"
#include "core/language/Texts.h"
#include "items/cells/ItemPopups.h"
#include "items/economy/Essence.h"
#include "items/economy/Smithy.h"
#include "items/hub/InventoryUI.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_rect.h"

namespace game {

namespace {

using engine::GameObject;
using engine::Vec2;
using widgets::Widget;
using widgets::Framed;
using widgets::Small;

// The panels lie where the equipment window does: under the bag's head,
// over the bag grid.
constexpr Vec2 kPanelSize{1040, 660};

// Framed places the panel at the frame's centre; the Place call then moves it to hang from the top
// edge, 600 units down. Without a UiRect it stays centred.
GameObject& PanelOf(engine::Engine& e, const char* name, GameObject& frame) {
  GameObject& panel = Framed(e, name, frame, {0.5f, 0.5f}, kPanelSize, "hub.panel", false);
  if (engine::UiRect* rect = panel.GetComponent<engine::UiRect>()) rect->Place({0.5f, 1}, kPanelSize, {0, -600});
  return panel;
}

engine::Text& Caption(engine::Engine& e, const char* name, GameObject& parent, Vec2 anchor, Vec2 size, float font,
                      const TextPair& text) {
  return widgets::Line(e, name, parent, anchor, size, font, text);
}

// A cell with an item's picture, hidden while it holds nothing.
engine::Image& Cell(engine::Engine& e, const char* name, GameObject& parent, Vec2 anchor, GameObject** cell) {
  GameObject& o = Framed(e, name, parent, anchor, {170, 170}, "hub.cell", true);
  // The frame object is handed out for callers that add components to it. The essence cell passes
  // null, as it needs the picture only.
  if (cell) *cell = &o;
  engine::Image& icon = widgets::Picture(e, "Icon", o, {0.5f, 0.5f}, {110, 110}, {1, 1, 1, 1});
  icon.gameObject().SetActive(false);
  return icon;
}

// A sheet over the panels: its text and a close.
GameObject& Sheet(engine::Engine& e, const char* name, GameObject& canvas, const TextPair& text,
                  engine::Component& target, const char* close) {
  GameObject& sheet = Framed(e, name, canvas, {0.5f, 0.6f}, {1000, 900}, "hub.popup", false);
  widgets::Line(e, "Text", sheet, {0.5f, 0.56f}, {920, 700}, 34, text);
  // close is looked up on target by name, as with recipeOff on the hub.
  widgets::MakeButton(e, "Close", sheet, {0.5f, 0.08f}, {200, 100}, "X").AddCall(target, close);
  return sheet;
}

void BuildSynthesis(engine::Engine& e, GameObject& canvas, GameObject& frame, InventoryUI& hub) {
  GameObject& panel = PanelOf(e, "Smithy3", frame);
  hub.shop3 = &panel;
  Smithy& smithy = panel.AddComponent<Smithy>();
  Caption(e, "Title", panel, {0.5f, 0.9f}, {600, 80}, 48, "smithy.title"_text);
  engine::Button& go = Small(widgets::Button(e, "FusionGo", panel, {0.5f, 0.3f}, {340, 110}, "smithy.fuse"_text), 36);
  go.AddCall(smithy, "FusionBtn");
  // Hidden at first, because the cells start empty; ActiveSmith shows it when three items are
  // waiting.
  go.gameObject().SetActive(false);
  hub.fusionGo = &go.gameObject();
  const float xs[] = {0.25f, 0.5f, 0.75f};
  // xs has one entry per cell, so a larger kCells needs more positions there as well.
  for (int i = 0; i < Synthesis::kCells; ++i) {
    GameObject* o = nullptr;
    engine::Image& icon = Cell(e, ("FusionSlot" + std::to_string(i)).c_str(), panel, {xs[i], 0.6f}, &o);
    FusionSlot& cell = o->AddComponent<FusionSlot>();
    cell.slotnum = i;
    cell.itemIcon = &icon;
    // Each cell knows the synthesis button, so that it can hide it when its item goes back or the
    // panel is disabled.
    cell.fusionBtn = &go.gameObject();
    o->AddComponent<engine::Button>().AddCall(cell, "Tap");
    smithy.fusionSlots[static_cast<size_t>(i)] = &cell;
  }
  Small(widgets::Button(e, "FusionAll", panel, {0.2f, 0.1f}, {300, 100}, "smithy.fuse_all"_text), 30)
      .AddCall(smithy, "FusionBtnAll");
  Small(widgets::Button(e, "Recipe", panel, {0.55f, 0.1f}, {300, 100}, "smithy.recipe"_text), 30)
      .AddCall(hub, "recipeOn");
  widgets::MakeButton(e, "Close", panel, {0.88f, 0.1f}, {150, 100}, "X").AddCall(hub, "DeActiveFusion");

  // The result of an attempt, over everything of the item screens.
  GameObject& result = Framed(e, "FusionPanel", canvas, {0.5f, 0.6f}, {700, 600}, "hub.popup", false);
  // The parent is the canvas and not the smithy panel, so the result stays visible when the first
  // success closes the smithy behind it.
  hub.fusionPanel = &result;
  Caption(e, "Title", result, {0.5f, 0.85f}, {600, 80}, 44, "smithy.result"_text);
  engine::Image& made = widgets::Picture(e, "Result", result, {0.5f, 0.5f}, {200, 200}, {1, 1, 1, 1});
  // No picture shows until a success gives it a sprite and turns it on.
  made.gameObject().SetActive(false);
  smithy.result = &made;
  widgets::Button(e, "Ok", result, {0.5f, 0.13f}, {260, 100}, "smithy.ok"_text).AddCall(hub, "PanelOff");
  hub.recipe = &Sheet(e, "Recipe", canvas, "smithy.recipe.text"_text, hub, "recipeOff");
}

void BuildEssence(engine::Engine& e, GameObject& canvas, GameObject& frame, InventoryUI& hub, ItemPopups& popups) {
  // The slot's list, on the hub's object the essence actions look for.
  GameObject& holder = e.CreateObject("MpBtn", &canvas);
  MpData& data = holder.AddComponent<MpData>();
  GameObject& panel = PanelOf(e, "Smithy4", frame);
  hub.shop4 = &panel;
  MpSlot& slot = panel.AddComponent<MpSlot>();
  Caption(e, "Title", panel, {0.5f, 0.9f}, {600, 80}, 48, "essence.title"_text);
  slot.itemIcon = &Cell(e, "MpCell", panel, {0.22f, 0.55f}, nullptr);
  struct Counter {
    const char* name;
    const TextPair& label;
    // A pointer to a member tells the loop which MpSlot field receives the value text, so one body
    // builds both rows.
    engine::Ref<engine::Text> MpSlot::*text;
    float y;
  };
  for (const Counter& c : {Counter{"Basic", "essence.basic"_text, &MpSlot::basicTxt, 0.68f},
                           Counter{"Greater", "essence.greater"_text, &MpSlot::supTxt, 0.5f}}) {
    GameObject& row = Widget(e, c.name, panel, {0.66f, c.y}, {620, 70});
    widgets::Line(e, "Label", row, {0.33f, 0.5f}, {400, 70}, 32, c.label).alignment = engine::TextAlign::MiddleLeft;
    engine::Text& value = widgets::Line(e, "Value", row, {0.83f, 0.5f}, {200, 70}, 36);
    value.alignment = engine::TextAlign::MiddleRight;
    slot.*c.text = &value;
  }
  struct Action {
    const char* name;
    const TextPair& label;
    const char* call;
    float x;
  };
  // Button centres lie 0.24 of the panel apart, about 250 of its 1040 units, which leaves some 20
  // between buttons 230 wide.
  for (const Action& a : {Action{"Split", "essence.split"_text, "Split", 0.14f},
                          Action{"Fusion", "essence.fusion"_text, "Fusion", 0.38f},
                          Action{"GradeUp", "essence.grade_up"_text, "GradeUp", 0.62f},
                          Action{"Back", "essence.back"_text, "Back", 0.86f}}) {
    Small(widgets::Button(e, a.name, panel, {a.x, 0.28f}, {230, 100}, a.label), 30).AddCall(slot, a.call);
  }
  Small(widgets::Button(e, "Recipe", panel, {0.35f, 0.1f}, {300, 100}, "essence.recipe"_text), 30)
      .AddCall(hub, "recipeMpOn");
  widgets::MakeButton(e, "Close", panel, {0.8f, 0.1f}, {150, 100}, "X").AddCall(hub, "DeActiveMp");
  hub.recipeMp = &Sheet(e, "RecipeMp", canvas, "essence.recipe.text"_text, hub, "recipeMpOff");

  // The bag cell's hand-over into the slot.
  popups.essenceStocks = &data.stocks;
  // The callback belongs to the popups and may outlast the slot's panel, so it holds a Ref and
  // checks it at each call.
  engine::Ref<MpSlot> view = &slot;
  popups.essenceShown = [view](Item& placed) {
    if (MpSlot* s = view.get()) {
      s->item = &placed;
      s->UpdateSlotUI();
    }
  };
}

}  // namespace

void BuildSmithyPart(engine::Engine& e) {
  InventoryUI* hub = e.FindObjectOfType<InventoryUI>(true);
  ItemPopups* popups = e.FindObjectOfType<ItemPopups>(true);
  if (hub == nullptr || popups == nullptr) return;
  GameObject* frame = hub->inventory.get();
  if (frame == nullptr) return;
  GameObject& canvas = hub->gameObject();
  BuildSynthesis(e, canvas, *frame, *hub);
  BuildEssence(e, canvas, *frame, *hub, *popups);
  // The popups stay over the panels.
  popups->gameObject().transform.SetAsLastSibling();
  // A later sibling is drawn over an earlier one. The flash therefore moves last, after the
  // popups, to cover them and the panels.
  if (engine::GameObject* flash = hub->FadeInOutImg.get() ? &hub->FadeInOutImg->gameObject() : nullptr)
    flash->transform.SetAsLastSibling();
}

}  // namespace game
