/*
 * Builds the stage map's widget tree and wires it to one MapScore, which keeps references to the
 * widgets it later fills, shows or hides. Build makes the canvas, puts MapScore on it, copies the
 * labyrinth's names in, then has BuildPage and BuildPopup hang their widgets under the map panel.
 * Child order is part of the contract, since MapScore finds the panel, an area's name and its
 * marker by child index. BuildTrigger has to run after Build, because it hands the finished panel
 * to the trigger.
 */
#include "campaign/map/MapPanel.h"

#include <string>

#include "campaign/map/Map.h"
#include "campaign/map/MapScore.h"
#include "campaign/map/Sibling.h"
#include "core/camera/CameraMovement.h"
#include "campaign/PanelWidgets.h"
#include "core/hud/Widgets.h"
#include "core/language/DisplayLanguage.h"
#include "core/language/Texts.h"
#include "hero/PlayerMovement.h"
#include "platform/render/look.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/input_field.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_rect.h"
#include "platform/world/collider.h"
#include "state/GameState.h"

namespace game {

namespace {

using engine::GameObject;
using engine::Vec2;
using widgets::Label;
using widgets::MakeButton;
using widgets::Panel;
using widgets::Widget;
using campaign_ui::Line;
using campaign_ui::Picture;

// Slot i of a page stands on a winding path up the panel.
Vec2 SlotAnchor(int i) { return {i % 2 == 0 ? 0.35f : 0.65f, 0.17f + 0.15f * static_cast<float>(i)}; }

void BuildPage(engine::Engine& e, MapScore& map, GameObject& panel) {
  map.mapName = &Line(e, "MapName", panel, {0.5f, 0.93f}, {900, 100}, 52);
  for (int i = 0; i < 4; ++i) {
    // A road piece lies midway between neighbouring slots: slot 0 at (0.35, 0.17) and slot 1 at
    // (0.65, 0.32) put road 0 at (0.5, 0.245). Four pieces join the five slots.
    const Vec2 a = SlotAnchor(i), b = SlotAnchor(i + 1);
    map.road[static_cast<size_t>(i)] =
        &Picture(e, ("Road" + std::to_string(i)).c_str(), panel, {(a.x + b.x) * 0.5f, (a.y + b.y) * 0.5f}, {60, 60},
                 {0.85f, 0.75f, 0.45f, 1})
             .gameObject();
  }
  GameObject& slots = Widget(e, "Slots", panel, {0.5f, 0.5f}, {1000, 1500});
  slots.GetComponent<engine::UiRect>()->Stretch();
  map.parent = &slots;
  for (int i = 0; i < MapScore::kSlots; ++i) {
    const std::string name = "Slot" + std::to_string(i);
    // Long and low as the button's picture is, so that an area's name keeps
    // between its ends.
    engine::Button& button = MakeButton(e, name.c_str(), slots, SlotAnchor(i), {440, 124}, "");
    // Child 0 is the area name (the button's label).
    if (engine::Text* label = widgets::ButtonLabel(button)) label->fontSize = 34;
    map.gradeImg[static_cast<size_t>(i)] = &widgets::GradeBadge(e, "Badge", button.gameObject(), {1, 1}, {70, 70});
    map.gradeImg[static_cast<size_t>(i)]->gameObject().SetActive(false);
    // No field refers to Frame, yet it counts: with the label, Badge and Frame before it, Open
    // becomes child 3, the index at which pageSet looks for the marker. Another child added before
    // Open would shift it.
    Widget(e, "Frame", button.gameObject(), {0.5f, 0.5f}, {440, 124});
    GameObject& open = Picture(e, "Open", button.gameObject(), {0, 1}, {40, 40}, {0.4f, 1, 0.5f, 1}).gameObject();
    open.SetActive(false);
    Sibling& sibling = button.gameObject().AddComponent<Sibling>();
    sibling.thisNum = i;
    sibling.mapMgr = &map.gameObject();
    engine::Ref<Sibling> ref = &sibling;
    // The listener holds a Ref, so a click after the Sibling is gone finds null and does nothing.
    button.AddListener([ref] {
      if (Sibling* s = ref.get()) {
        s->OnPointerDown();
        s->Go();
      }
    });
  }
  // AddCall takes the method's name as a string, which must stay in step with the names registered
  // in MapScore::Methods.
  MakeButton(e, "PrevPage", panel, {0.18f, 0.06f}, {220, 110}, "<").AddCall(map, "prevPage");
  MakeButton(e, "NextPage", panel, {0.82f, 0.06f}, {220, 110}, ">").AddCall(map, "nextPage");
  engine::Ref<MapScore> mapRef = &map;
  // Closing the map gives the hero back to the player.
  MakeButton(e, "MapClose", panel, {0.92f, 0.95f}, {110, 110}, "X").AddCall(map, "MapClose");
  // The back key closes the map, and before it its popups.
  PanelLevels& levels = State().panels;
  // The MapShown test keeps a back press from running MapClose, which also frees the hero, while
  // the map is down.
  levels.AddPanelCloser([mapRef] {
    if (MapScore* m = mapRef.get(); m != nullptr && m->MapShown()) m->MapClose();
  });
  // Area popup and offer can be up together, because Go opens the offer without closing the popup,
  // so both are tested and one call can close both. Each close sets the back level to kPanel, as
  // the map itself stays open.
  levels.AddPopupCloser([mapRef] {
    if (MapScore* m = mapRef.get()) {
      if (m->AreaPopupShown()) m->goPopClose();
      if (m->OfferShown()) m->AdClose();
    }
  });
}

void BuildPopup(engine::Engine& e, MapScore& map, GameObject& panel) {
  GameObject& popup = Panel(e, "GoPopUp", panel, {900, 1000}, false);
  popup.GetComponent<engine::Image>()->color = campaign_ui::kPopupColor;
  map.goPopUp = &popup;
  Line(e, "ScoreLabel", popup, {0.3f, 0.85f}, {400, 80}, 36, "map.area.grade"_text);
  map.scoreTxt = &Line(e, "Score", popup, {0.7f, 0.85f}, {300, 80}, 48);
  Line(e, "OldScoreLabel", popup, {0.3f, 0.75f}, {400, 80}, 36, "map.area.best"_text);
  map.oldScoreTxt = &Line(e, "OldScore", popup, {0.7f, 0.75f}, {300, 80}, 48);
  Line(e, "TicketsLabel", popup, {0.3f, 0.62f}, {400, 70}, 34, "map.area.tickets"_text);
  // Easy to mix up: energySelf shows record.energy, the tickets, while energyCnt below shows
  // record.energySoon, the fragments. goPop fills both.
  map.energySelf = &Line(e, "Tickets", popup, {0.7f, 0.62f}, {300, 70}, 36);
  Line(e, "FragmentsLabel", popup, {0.3f, 0.54f}, {400, 70}, 34, "map.area.fragments"_text);
  map.energyCnt = &Line(e, "Fragments", popup, {0.7f, 0.54f}, {300, 70}, 36);
  Line(e, "TokensLabel", popup, {0.3f, 0.46f}, {400, 70}, 34, "map.area.tokens"_text);
  map.charCnt = &Line(e, "Tokens", popup, {0.7f, 0.46f}, {300, 70}, 36);

  GameObject& field = Widget(e, "CntSet", popup, {0.5f, 0.33f}, {300, 90});
  field.AddComponent<engine::Image>().color = {0.15f, 0.15f, 0.2f, 1};
  engine::InputField& input = field.AddComponent<engine::InputField>();
  input.contentType = engine::InputContentType::IntegerNumber;
  // Three characters cap an entry at 999 tickets. Text that is no plain number, such as a lone
  // minus sign, becomes 1 in TicketsFromField.
  input.SetCharacterLimit(3);
  input.textComponent = &Label(e, "Text", field, "", 40);
  // The grey 1 matches what TicketsFromField makes of an empty field.
  engine::Text& placeholder = Label(e, "Placeholder", field, "1", 40);
  placeholder.color = {0.6f, 0.6f, 0.6f, 1};
  input.placeholder = &placeholder;
  map.cntSet = &input;

  engine::Ref<MapScore> mapRef = &map;
  campaign_ui::Button(e, "GoBtn", popup, {0.5f, 0.17f}, {420, 130}, "map.area.go"_text).AddListener([mapRef] {
    if (MapScore* m = mapRef.get()) m->Go(0);
  });
  MakeButton(e, "GoClose", popup, {0.9f, 0.93f}, {100, 100}, "X").AddCall(map, "goPopClose");

  GameObject& offer = Panel(e, "AdPop", panel, {860, 600}, false);
  offer.GetComponent<engine::Image>()->color = campaign_ui::kPopupColor;
  map.adPop = &offer;
  Line(e, "Message", offer, {0.5f, 0.7f}, {800, 120}, 40, "map.no_tickets"_text);
  campaign_ui::Button(e, "AdGoBtn", offer, {0.3f, 0.25f}, {320, 120}, "map.ad_button"_text).AddCall(map, "AdGo");
  MakeButton(e, "AdCloseBtn", offer, {0.7f, 0.25f}, {320, 120}, "X").AddCall(map, "AdClose");
}

}  // namespace

MapScore& MapPanel::Build(engine::Engine& e, const Labyrinth& labyrinth) {
  GameObject& canvas = e.CreateObject("MapCanvas");
  canvas.AddComponent<engine::Canvas>().sortOrder = 20;
  canvas.AddComponent<engine::UiRect>().Stretch();
  MapScore& map = canvas.AddComponent<MapScore>();
  // Both sizes bound the copy: a labyrinth with fewer than nine pages leaves the remaining names
  // empty, and pages past the ninth are ignored. The areas below follow the same rule with 45.
  for (size_t p = 0; p < labyrinth.pages.size() && p < map.mapNameSet.size(); ++p) {
    map.mapNameSet[p] = labyrinth.pages[p].name;
    map.mapNameSetEng[p] = labyrinth.pages[p].nameEng;
  }
  for (size_t a = 0; a < labyrinth.areas.size() && a < map.monName.size(); ++a) {
    map.monName[a] = labyrinth.areas[a].name;
    map.monNameEng[a] = labyrinth.areas[a].nameEng;
  }
  // Child 0: the map panel.
  GameObject& panel = Panel(e, "MapPanel", canvas, widgets::kScreen, false);
  // Must be the canvas's first child, since MapScore::Go hides child 0 of its object to take the
  // map down.
  map.summonPop = &panel;
  GameObject& effect = Picture(e, "PageEffect", panel, {0.5f, 0.5f}, {1000, 1500}, {1, 1, 1, 0.05f}).gameObject();
  map.activeEff = &effect;
  BuildPage(e, map, panel);
  // The popups lie on the map panel and go with it.
  BuildPopup(e, map, panel);
  return map;
}

void MapPanel::BuildTrigger(engine::Engine& e, MapScore& map) {
  GameObject& trigger = e.CreateObject("Map");
  trigger.transform.SetPosition({kTriggerX, 0, kTriggerZ});
  engine::Collider& volume = trigger.AddComponent<engine::Collider>();
  volume.SetBox({kTriggerWidth, 4, kTriggerDepth});
  volume.SetTrigger(true);
  engine::Look& look = trigger.AddComponent<engine::Look>();
  look.shape = engine::Look::Shape::Box;
  look.color = {0.55f, 0.35f, 0.75f, 1};
  look.width = kTriggerWidth;
  look.depth = kTriggerDepth;
  look.order = 1;
  look.label = "map.square"_text.In(DisplayLanguage());
  trigger.AddComponent<Map>().summonPop = map.summonPop;
}

}  // namespace game
