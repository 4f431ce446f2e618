/*
 * Builds the jewelers' panel under the hub's inventory object and connects it to its neighbours.
 * BuildRow makes the widgets of one jeweler and hands them to its GemSlot, which drives them from
 * then on. BuildJewelersPart then gives the popups each row's icon object and a hand-over
 * function, and gives the ad service a function that ends a wait. The hub and the popups must
 * exist beforehand, or nothing is built.
 */
#include "items/jewelers/JewelersPart.h"

#include <string>

#include "core/ads/AdmobManager.h"
#include "core/hud/Widgets.h"
#include "core/language/Texts.h"
#include "items/cells/ItemPopups.h"
#include "items/hub/InventoryUI.h"
#include "items/jewelers/GemSlot.h"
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

constexpr Vec2 kPanelSize{1040, 660};

GemSlot& BuildRow(engine::Engine& e, GameObject& panel, int i) {
  // Rows go down from 0.74 in steps of 0.19: 0.74, 0.55, 0.36 and 0.17 of the panel's height.
  const float y = 0.74f - 0.19f * static_cast<float>(i);
  GameObject& row = Widget(e, ("Jeweler" + std::to_string(i)).c_str(), panel, {0.5f, y}, {1000, 120});
  GemSlot& slot = row.AddComponent<GemSlot>();
  // The store keys and the row lookup are both derived from this number, so it must be unique and
  // within 0 to 3.
  slot.slotnum = i;
  GameObject& cell = Framed(e, "Cell", row, {0.07f, 0.5f}, {116, 116}, "hub.cell", true);
  engine::Image& icon = widgets::Picture(e, "Icon", cell, {0.5f, 0.5f}, {84, 84}, {1, 1, 1, 1});
  icon.gameObject().SetActive(false);
  slot.itemIcon = &icon;
  engine::Image& glow = widgets::Picture(e, "Eff", cell, {0.5f, 0.5f}, {116, 116}, {1, 1, 0.6f, 0.35f});
  glow.gameObject().SetActive(false);
  slot.Eff = &glow.gameObject();
  engine::Text& name = widgets::Line(e, "Name", row, {0.33f, 0.72f}, {400, 56}, 30);
  name.alignment = engine::TextAlign::MiddleLeft;
  slot.name = &name;
  engine::Text& cost = widgets::Line(e, "Cost", row, {0.33f, 0.25f}, {400, 50}, 30);
  cost.alignment = engine::TextAlign::MiddleLeft;
  slot.cost = &cost;
  engine::Text& countdown = widgets::Line(e, "Time", row, {0.63f, 0.5f}, {220, 56}, 32);
  slot.energyTxt = &countdown;
  engine::Button& collect =
      Small(widgets::Button(e, "Complete", row, {0.87f, 0.5f}, {230, 100}, "jeweler.collect"_text), 30);
  collect.AddCall(slot, "Collect");
  collect.gameObject().SetActive(false);
  slot.complete = &collect.gameObject();
  // Shares its place with the collect button. Count hides this one when it shows the other, so the
  // two do not overlap.
  engine::Button& ad = Small(widgets::Button(e, "Ad", row, {0.87f, 0.5f}, {230, 100}, "jeweler.ad"_text), 24);
  ad.AddCall(slot, "AdBtn");
  ad.gameObject().SetActive(false);
  slot.adBtn = &ad.gameObject();
  return slot;
}

}  // namespace

void BuildJewelersPart(engine::Engine& e) {
  InventoryUI* hub = e.FindObjectOfType<InventoryUI>(true);
  ItemPopups* popups = e.FindObjectOfType<ItemPopups>(true);
  if (hub == nullptr || popups == nullptr || hub->inventory.get() == nullptr) return;
  GameObject& panel = Framed(e, "Gem", *hub->inventory, {0.5f, 0.5f}, kPanelSize, "hub.panel", false);
  // Replaces the centred placement given by Framed with the anchor {0.5, 1} and an offset of -600.
  if (engine::UiRect* rect = panel.GetComponent<engine::UiRect>()) rect->Place({0.5f, 1}, kPanelSize, {0, -600});
  hub->gem = &panel;
  widgets::Line(e, "Title", panel, {0.35f, 0.92f}, {600, 70}, 44, "jeweler.title"_text);
  widgets::MakeButton(e, "Close", panel, {0.9f, 0.92f}, {110, 80}, "X").AddCall(*hub, "DeActiveGem");
  for (int i = 0; i < GemSlot::kJewelers; ++i) {
    GemSlot& slot = BuildRow(e, panel, i);
    // UpdateSlotUI switches this object on and RemoveSlot switches it off, so the popups see the
    // state of the row's display.
    popups->fusion[static_cast<size_t>(i)] = &slot.itemIcon->gameObject();
  }
  // The bag cell hands an item to jeweler k: shown there, and the work begins.
  popups->toJeweler = [](Item& item, int k) {
    // The row is looked up by number at each hand-over; without a match nothing is shown or
    // stored. UpdateSlotUI fills the row first, then Doing saves the work and starts the
    // countdown.
    if (GemSlot* jeweler = GemSlot::Jeweler(k)) {
      jeweler->UpdateSlotUI(item);
      jeweler->Doing(item.itemNumber);
    }
  };
  // Ads are optional: without the service the panel is still complete, and only this link is left
  // out.
  if (AdmobManager* ads = engine::FindExisting<AdmobManager>())
    ads->jewelerFinish = [](int slot) { return GemSlot::Ad(slot); };
}

}  // namespace game
