/*
 * Builds the controls for fragments, reincarnation and boosts and hands them to MapScore, whose
 * methods fill, show and hide them. Build hangs them on the popups, the panel and the hero that
 * MapScore already refers to, so those must be set beforehand. A part whose parent is absent is
 * left out, and its references stay as they were. The boost lines need no parent and are built
 * regardless.
 */
#include "campaign/reincarnation/ReincarnationPanel.h"

#include "campaign/Marks.h"
#include "campaign/PanelWidgets.h"
#include "campaign/map/MapScore.h"
#include "core/hud/Widgets.h"
#include "core/language/Texts.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_rect.h"
#include "state/GameState.h"

namespace game {

namespace {

using engine::GameObject;
using campaign_ui::Line;

// A mark on the ground, switched off.
GameObject& Mark(engine::Engine& e, const char* name, GameObject& parent, engine::Color color, float size) {
  GameObject& mark = campaign_ui::Disc(e, name, &parent, {0, 0, 0}, color, size);
  mark.SetActive(false);
  return mark;
}

// The buttons call MapScore by method name, so renaming one of those methods means changing the
// string here too.
void BuildAreaPopupControls(engine::Engine& e, MapScore& map, GameObject& popup) {
  map.resetTime = &Line(e, "ResetTime", popup, {0.35f, 0.95f}, {560, 60}, 30);
  campaign_ui::Button(e, "SoonUseBtn", popup, {0.2f, 0.05f}, {250, 100}, "fragments.use_button"_text)
      .AddCall(map, "soonUse");
  campaign_ui::Button(e, "SoonAllBtn", popup, {0.5f, 0.05f}, {250, 100}, "fragments.all_button"_text)
      .AddCall(map, "soonAll");
  campaign_ui::Button(e, "ResetBtn", popup, {0.8f, 0.05f}, {250, 100}, "reincarnation.button"_text).AddCall(map, "Pop");
}

// Pop shows this popup and popClose hides it. It needs map.goPopUp to be set already, because
// reqReset copies that reference for Pop to hide.
void BuildResetPopup(engine::Engine& e, MapScore& map, GameObject& panel) {
  GameObject& popup = widgets::Panel(e, "ResetPop", panel, {860, 700}, false);
  popup.GetComponent<engine::Image>()->color = campaign_ui::kPopupColor;
  map.resetPop = &popup;
  Line(e, "Title", popup, {0.5f, 0.85f}, {800, 90}, 48, "reincarnation.title"_text);
  Line(e, "About", popup, {0.5f, 0.65f}, {800, 160}, 32, "reincarnation.about"_text);
  map.resetPopCnt = &Line(e, "Tokens", popup, {0.5f, 0.45f}, {800, 80}, 38);
  campaign_ui::Button(e, "ActivateBtn", popup, {0.3f, 0.18f}, {320, 120}, "reincarnation.button"_text)
      .AddCall(map, "Activate");
  widgets::MakeButton(e, "ResetClose", popup, {0.7f, 0.18f}, {320, 120}, "X").AddCall(map, "popClose");
  // The area popup gives way to this one.
  map.reqReset = map.goPopUp;
  engine::Ref<MapScore> mapRef = &map;
  engine::Ref<GameObject> shown = &popup;
  // Does nothing unless the popup is really showing. Calling popClose for a hidden popup would
  // still release dontMove and set the back key's level to the panel.
  State().panels.AddPopupCloser([mapRef, shown] {
    const GameObject* p = shown.get();
    if (MapScore* m = mapRef.get(); m != nullptr && p != nullptr && p->activeInHierarchy()) m->popClose();
  });
}

// KeyUSe spends a key from the bag, and magicGem buys one for gems.
void BuildKeyControls(engine::Engine& e, MapScore& map, GameObject& offer) {
  campaign_ui::Button(e, "KeyUseBtn", offer, {0.3f, 0.47f}, {320, 110}, "boost.key.use_button"_text)
      .AddCall(map, "KeyUSe");
  campaign_ui::Button(e, "KeyBuyBtn", offer, {0.7f, 0.47f}, {320, 110}, "boost.key.buy_button"_text)
      .AddCall(map, "magicGem");
}

// The countdown lines of the boosts, on the HUD's level under the top bar.
void BuildBoostLines(engine::Engine& e, MapScore& map) {
  // A canvas of its own keeps the countdowns visible while the map's panels are closed.
  GameObject& canvas = e.CreateObject("BoostCanvas");
  canvas.AddComponent<engine::Canvas>().sortOrder = 0;
  canvas.AddComponent<engine::UiRect>().Stretch();
  engine::Text& magic = Line(e, "MagicTime", canvas, {0.5f, 0.83f}, {700, 60}, 32);
  magic.color = {0.7f, 0.8f, 1, 1};
  // Starts hidden; MapScore::CountDown shows the line while its boost runs and hides it at the
  // end.
  magic.gameObject().SetActive(false);
  map.magicTime = &magic;
  engine::Text& exp = Line(e, "ExpTime", canvas, {0.5f, 0.8f}, {700, 60}, 32);
  exp.color = {0.7f, 1, 0.7f, 1};
  exp.gameObject().SetActive(false);
  map.expTime = &exp;
}

}  // namespace

void ReincarnationPanel::Build(engine::Engine& e, MapScore& map) {
  if (GameObject* popup = map.goPopUp.get()) BuildAreaPopupControls(e, map, *popup);
  if (GameObject* panel = map.summonPop.get()) {
    BuildResetPopup(e, map, *panel);
    map.alarmMap = &campaign_ui::Picture(e, "ResetMark", *panel, {0.08f, 0.93f}, {50, 50}, {0.3f, 1, 0.4f, 1})
                        .gameObject();
    // Stays off until TutCheck switches it on together with alarmMain.
    map.alarmMap->SetActive(false);
  }
  if (GameObject* offer = map.adPop.get()) BuildKeyControls(e, map, *offer);
  BuildBoostLines(e, map);
  // Both marks are children of the hero, so they rise with him when Activate lifts him and
  // switches them on.
  if (GameObject* hero = map.player.get()) {
    map.playerEff = &Mark(e, "RebirthGlow", *hero, {0.6f, 0.4f, 1, 0.6f}, 2.5f);
    map.playerEff2 = &Mark(e, "RebirthRing", *hero, {1, 1, 1, 0.4f}, 4);
  }
  // The town's map trigger carries the marker of the first visit after it.
  if (GameObject* trigger = e.FindObject("Map")) {
    map.alarmMain = &Mark(e, "RebirthMark", *trigger, {0.3f, 1, 0.4f, 1}, 1);
  }
}

// MapScore::Instance() must be ready with its popups before this call, since Build looks at them
// only once.
void BuildReincarnationPart(engine::Engine& e) { ReincarnationPanel::Build(e, MapScore::Instance()); }

}  // namespace game
