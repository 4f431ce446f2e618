/*
 * Builds the run's widgets in code and hands each one the run must change to StageMgr or MapScore
 * as a field. Build makes the canvas and the StageMgr first, because the clock and finish builders
 * both parent to the one and fill in the other. After that the panels are passive: the run's own
 * methods show, hide and refill them, and the buttons call back into StageMgr and MapScore by
 * method name.
 */
#include "campaign/run/RunPanel.h"

#include "campaign/map/MapScore.h"
#include "campaign/run/NeverDestroy.h"
#include "campaign/run/StageMgr.h"
#include "campaign/PanelWidgets.h"
#include "core/hud/Widgets.h"
#include "core/language/Texts.h"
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
using widgets::Label;
using widgets::Panel;
using widgets::Widget;
using campaign_ui::Line;
using campaign_ui::Picture;

// The group starts hidden and Go2 switches it on. Bar and track take no touches and the slider is
// not interactable, so the clock only displays what ShowClock writes into it.
void BuildClock(engine::Engine& e, StageMgr& stage, GameObject& canvas) {
  GameObject& group = Widget(e, "TimeBar", canvas, {0.5f, 1}, {700, 200}, {0, -330});
  group.SetActive(false);
  stage.timeBar = &group;
  GameObject& bar = Widget(e, "Clock", group, {0.5f, 1}, {600, 28});
  engine::Image& track = bar.AddComponent<engine::Image>();
  track.color = {0, 0, 0, 0.6f};
  track.raycastTarget = false;
  GameObject& fill = e.CreateObject("Fill", &bar);
  engine::UiRect& fillRect = fill.AddComponent<engine::UiRect>();
  fillRect.Stretch();
  engine::Image& fillImage = fill.AddComponent<engine::Image>();
  fillImage.color = {1, 0, 1, 1};
  fillImage.raycastTarget = false;
  engine::Slider& slider = bar.AddComponent<engine::Slider>();
  slider.interactable = false;
  slider.fillRect = &fillRect;
  // Full at the start, since the value is the share of the current grade's time still left.
  slider.SetValueWithoutNotify(1);
  stage.time = &slider;
  stage.timeFill = &fillImage;
  stage.grade = &Line(e, "Grade", group, {0.5f, 0.55f}, {700, 60}, 40);
  stage.monster = &Line(e, "Monster", group, {0.5f, 0.2f}, {700, 60}, 34);
}

// Fixed labels are created and forgotten; only the lines and pictures that Finish and FirstS write
// to are kept in the stage's fields.
void BuildFinish(engine::Engine& e, StageMgr& stage, GameObject& canvas) {
  GameObject& panel = Panel(e, "FinishPanel", canvas, {960, 1400}, false);
  panel.GetComponent<engine::Image>()->color = campaign_ui::kPopupColor;
  stage.finishPanel = &panel;
  stage.gradeSelf = &widgets::GradeBadge(e, "GradeSelf", panel, {0.5f, 0.82f}, {260, 260});
  // A second badge on the very same spot, fixed to the failed grade. Finish shows one of the two
  // and hides the other, so they must never both be active.
  engine::Image& failed = widgets::GradeBadge(e, "GradeFailed", panel, {0.5f, 0.82f}, {260, 260});
  widgets::ShowGrade(&failed, "GradeX");
  stage.gradeSelf2 = &failed.gameObject();
  stage.gradeSelf2->SetActive(false);
  Line(e, "StoneLabel", panel, {0.3f, 0.64f}, {400, 70}, 36, "run.finish.stones"_text);
  stage.stoneGet = &Line(e, "StoneGet", panel, {0.75f, 0.64f}, {300, 70}, 38);
  Line(e, "ItemLabel", panel, {0.3f, 0.56f}, {400, 70}, 36, "run.finish.enhancement"_text);
  stage.itemGet = &Line(e, "ItemGet", panel, {0.75f, 0.56f}, {300, 70}, 38);
  Line(e, "GradeLabel", panel, {0.3f, 0.48f}, {400, 70}, 36, "run.finish.gold"_text);
  stage.gradeGet = &Line(e, "GradeGet", panel, {0.75f, 0.48f}, {300, 70}, 38);
  stage.firstImg = &Picture(e, "FirstImg", panel, {0.12f, 0.39f}, {70, 70}, {0.95f, 0.8f, 0.2f, 1}).gameObject();
  stage.firstGet = &Line(e, "FirstGet", panel, {0.55f, 0.39f}, {700, 70}, 36);
  // Kept as an image, unlike the gold icon above, because FirstS replaces its sprite with the
  // picture of the item won.
  stage.firstImgS = &Picture(e, "FirstImgS", panel, {0.12f, 0.30f}, {70, 70}, {0.7f, 0.5f, 1, 1});
  stage.firstGetS = &Line(e, "FirstGetS", panel, {0.55f, 0.30f}, {700, 70}, 36);
  // The names given to AddCall here must match entries in StageMgr::Methods; renaming a method
  // there means changing the string here as well.
  campaign_ui::Button(e, "NextStageBtn", panel, {0.3f, 0.1f}, {360, 140}, "run.finish.next"_text)
      .AddCall(stage, "NextStage");
  campaign_ui::Button(e, "ReturnBtn", panel, {0.7f, 0.1f}, {360, 140}, "run.finish.town"_text).AddCall(stage, "Return");
}

}  // namespace

StageMgr& RunPanel::Build(engine::Engine& e, MapScore& map) {
  // Made anew with every build. When an instance from an earlier scene is still alive, the new one
  // destroys itself on creation and the older one keeps its saved command points.
  e.CreateObject("NeverDestroy").AddComponent<NeverDestroy>();
  GameObject& canvas = e.CreateObject("RunCanvas");
  canvas.AddComponent<engine::Canvas>().sortOrder = 15;
  canvas.AddComponent<engine::UiRect>().Stretch();
  StageMgr& stage = e.CreateObject("StageMgr").AddComponent<StageMgr>();
  BuildClock(e, stage, canvas);

  // The map shortcut, in the town only: an area entry hides it (`menu`).
  GameObject& menu = Widget(e, "Menu", canvas, {0, 1}, {0, 0});
  // The HUD's buttons of the left column are shaped as their picture is
  // (long and low), so that their labels keep between its ends.
  campaign_ui::Button(e, "FastGo", menu, {0, 1}, {240, 84}, "run.map_button"_text)
      .gameObject()
      .GetComponent<engine::UiRect>()
      ->Place({0, 1}, {240, 84}, {140, -180});
  // Child 0 is the FastGo button created just above, so it has to stay the menu's first child.
  if (engine::Button* shortcut = menu.transform.GetChild(0)->gameObject().GetComponent<engine::Button>()) {
    shortcut->AddCall(map, "fastGo");
  }
  map.menu = &menu;
  // What the run shows while it lasts (`autos`, `auto`).
  GameObject& autos = Widget(e, "Autos", canvas, {0, 1}, {0, 0});
  autos.SetActive(false);
  map.autos = &autos;
  // The same group is held by both the map and the stage; Finish hides it through this reference.
  stage.auto_ = &autos;
  // Shown at a finish, hidden again when the world starts.
  GameObject& banner = Picture(e, "MapBanner", canvas, {0.5f, 0.5f}, {0, 0}, {0, 0, 0, 0}).gameObject();
  banner.SetActive(false);
  // Finish switches this on and MapOff switches it off again, a short delay after the next
  // StageMgr starts.
  stage.map = &banner;
  BuildFinish(e, stage, canvas);
  return stage;
}

}  // namespace game
