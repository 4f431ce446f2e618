/*
 * Builds the travel panel in code and wires it to a MapBase that does the work. The place buttons
 * pass their index to MapBase::Go, while the close and HUD buttons call it by method name. Arrival
 * spots come partly from the town's portals, so those need their goals set before Build runs;
 * spots not found stay empty, and Go refuses them.
 */
#include "campaign/travel/TravelPanel.h"

#include "campaign/PanelWidgets.h"
#include "campaign/Places.h"
#include "campaign/hub/Grave.h"
#include "campaign/map/MapScore.h"
#include "campaign/travel/NextStage1.h"
#include "campaign/travel/MapBase.h"
#include "core/hud/Widgets.h"
#include "core/language/Texts.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/ui_rect.h"
#include "state/GameState.h"

namespace game {

namespace {

using engine::GameObject;

// Canvas order: with the other panels that stop the hero.
constexpr int kSortOrder = 20;

// Creates a named arrival spot under the place's root, at the start position the place table
// gives. Returns null when no such root is found, so a caller must check or make sure of the root
// first.
GameObject* Spot(engine::Engine& e, const char* place, const char* name) {
  GameObject* root = e.FindObject(place);
  if (root == nullptr) return nullptr;
  GameObject& spot = e.CreateObject(name, root);
  spot.transform.SetPosition(Places::StartOf(place));
  return &spot;
}

}  // namespace

GameObject& TravelPanel::BuildField(engine::Engine& e) {
  Places::Build(e, Places::Shipped(), "Field");
  GameObject* place = e.FindObject("Field");
  if (place == nullptr) place = &e.CreateObject("Field");
  // The root was found or created just above, so the result is not null and can be dereferenced
  // below. The spot is added before the place goes off, because Spot looks the root up by name.
  GameObject* spot = Spot(e, "Field", "FieldArrival");
  place->SetActive(false);
  return *spot;
}

MapBase& TravelPanel::Build(engine::Engine& e) {
  GameObject& canvas = e.CreateObject("TravelCanvas");
  canvas.AddComponent<engine::Canvas>().sortOrder = kSortOrder;
  canvas.AddComponent<engine::UiRect>().Stretch();
  MapBase& travel = canvas.AddComponent<MapBase>();
  if (GameObject* hero = e.FindObjectWithTag("Player")) travel.player = hero;

  GameObject& panel = widgets::Panel(e, "TravelPanel", canvas, {860, 900}, false);
  panel.GetComponent<engine::Image>()->color = campaign_ui::kPopupColor;
  travel.pop = &panel;
  campaign_ui::Line(e, "Title", panel, {0.5f, 0.88f}, {800, 100}, 52, "travel.title"_text);
  // The callbacks hold this reference instead of a plain pointer, so one that outlives the panel
  // finds null and does nothing.
  engine::Ref<MapBase> ref = &travel;
  struct Place {
    const char* button;
    int index;
    const TextPair& label;
  };
  const Place places[] = {{"TravelTown", MapBase::kTown, "travel.town"_text},
                          {"TravelField", MapBase::kField, "travel.field"_text},
                          {"TravelGrave", MapBase::kGrave, "travel.grave"_text}};
  // Buttons go down from here in steps of 0.17: town at 0.7, field at 0.53, grave at 0.36, which
  // leaves room for the close button at 0.1.
  float y = 0.7f;
  for (const Place& p : places) {
    const int index = p.index;
    campaign_ui::Button(e, p.button, panel, {0.5f, y}, {520, 130}, p.label).AddListener([ref, index] {
      if (MapBase* m = ref.get()) m->Go(index);
    });
    y -= 0.17f;
  }
  widgets::MakeButton(e, "TravelClose", panel, {0.5f, 0.1f}, {300, 110}, "X").AddCall(travel, "Close");
  // Only a shown panel is closed, because Close also resets the shared panel level and the UI
  // camera, which may belong to another panel at that moment.
  State().panels.AddPanelCloser([ref] {
    if (MapBase* m = ref.get(); m != nullptr && m->Shown()) m->Close();
  });
  GameObject& effect = campaign_ui::Picture(e, "TravelEffect", canvas, {0.5f, 0.5f}, widgets::kScreen, {1, 1, 1, 0.05f})
                           .gameObject();
  // Stays off until MapBase::Go replays it on an arrival.
  effect.SetActive(false);
  travel.eff = &effect;

  // The arrival spots are those of the town's portals (their places are
  // off, so they are taken from the portals).
  travel.goal[MapBase::kTown] = Spot(e, "Town", "TownArrival");
  if (GameObject* town = e.FindObject("Town")) {
    // Should the town hold several graves, the last one visited sets the spot, keeper and altar;
    // the field's gates below work the same way.
    for (Grave* grave : town->GetComponentsInChildren<Grave>()) {
      travel.goal[MapBase::kGrave] = grave->goal;
      travel.old = grave->old;
      travel.mon = grave->mon;
    }
    for (NextStage1* gate : town->GetComponentsInChildren<NextStage1>()) travel.goal[MapBase::kField] = gate->goal;
  }

  // The HUD's travel button, under the map shortcut (hidden with it in the
  // labyrinth).
  if (GameObject* menu = MapScore::Instance().menu.get()) {
    engine::Button& open = campaign_ui::Button(e, "TravelBtn", *menu, {0, 1}, {240, 84}, "travel.button"_text);
    open.gameObject().GetComponent<engine::UiRect>()->Place({0, 1}, {240, 84}, {140, -300});
    open.AddCall(travel, "Open");
  }
  return travel;
}

}  // namespace game
