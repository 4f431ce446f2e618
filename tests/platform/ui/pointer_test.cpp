#include <gtest/gtest.h>

#include "platform/ui/pointer_events.h"
#include "ui_fixture.h"

namespace engine::uitest {
namespace {

class PointerTest : public UiFixture {};

TEST_F(PointerTest, TapOnButtonClicksItOnceAndSelectsIt) {
  GameObject& canvas = MakeCanvas();
  int clicks = 0;
  Button& start = MakeButton(canvas, "StartBtn", {300, 120}, {0, -400}, &clicks);

  ui::TapAt(engine, {540, 560});
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(ui.selected(), &start.gameObject());
  engine.StepFrames(3);  // the finished tap is not replayed
  EXPECT_EQ(clicks, 1);

  ui::TapAt(engine, {540, 1500});  // empty screen: no click, selection cleared
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(ui.selected(), nullptr);
}

TEST_F(PointerTest, TopmostRaycastTargetTakesTheTap) {
  GameObject& canvas = MakeCanvas();
  int under = 0, over = 0;
  MakeButton(canvas, "Under", {400, 400}, {}, &under);
  Image& cover = MakeImage(canvas, "Cover", {200, 200});  // later sibling: drawn on top

  ui::TapAt(engine, {540, 960});
  EXPECT_EQ(under, 0) << "a raycast image on top blocks the button";
  ui::TapAt(engine, {540 + 150, 960});
  EXPECT_EQ(under, 1) << "beside the cover the button is hit";

  cover.raycastTarget = false;
  ui::TapAt(engine, {540, 960});
  EXPECT_EQ(under, 2) << "a non-target image lets taps through";

  // A button on a canvas of a higher sort order wins over a later root.
  GameObject& popup = MakeCanvas("Popup", 5);
  MakeButton(popup, "Ok", {100, 100}, {}, &over);
  GameObject& hud = MakeCanvas("Hud", 1);
  MakeImage(hud, "Blocker", {100, 100});
  ui::TapAt(engine, {540, 960});
  EXPECT_EQ(over, 1);
  EXPECT_EQ(under, 2);
  std::vector<Graphic*> hits = ui.RaycastAll({540, 960});
  ASSERT_EQ(hits.size(), 3u);
  EXPECT_EQ(hits[0]->name(), "Ok");
  EXPECT_EQ(hits[1]->name(), "Blocker");
  EXPECT_EQ(hits[2]->name(), "Under");
}

TEST_F(PointerTest, HiddenDisabledAndNonInteractableButtons) {
  GameObject& canvas = MakeCanvas();
  GameObject& panel = MakeRect(canvas, "Panel", {1080, 1920});
  int clicks = 0;
  Button& b = MakeButton(panel, "Btn", {200, 200}, {}, &clicks);
  Vec2 at{540, 960};

  panel.SetActive(false);  // hidden by switching the panel off
  EXPECT_FALSE(ui.IsPointerOverUi(at));
  ui::TapAt(engine, at);
  EXPECT_EQ(clicks, 0);
  EXPECT_FALSE(ui::Click(b));

  panel.SetActive(true);
  b.interactable = false;  // still blocks, never clicks or selects
  EXPECT_TRUE(ui.IsPointerOverUi(at));
  ui::TapAt(engine, at);
  EXPECT_FALSE(ui::Click(b));
  EXPECT_EQ(clicks, 0);
  EXPECT_EQ(ui.selected(), nullptr);

  b.interactable = true;
  b.gameObject().GetComponent<Image>()->SetEnabled(false);  // no graphic: nothing to hit
  EXPECT_FALSE(ui.IsPointerOverUi(at));
  ui::TapAt(engine, at);
  EXPECT_EQ(clicks, 0);
  EXPECT_TRUE(ui::Click(b));
  EXPECT_EQ(clicks, 1);
}

TEST_F(PointerTest, ReleaseAwayFromThePressedButtonIsNoClick) {
  GameObject& canvas = MakeCanvas();
  int a = 0, b = 0;
  MakeButton(canvas, "A", {100, 100}, {-200, 0}, &a);
  MakeButton(canvas, "B", {100, 100}, {200, 0}, &b);
  input.BeginFrame();
  input.TouchDown(0, 340, 960);
  engine.Step(0.016f);
  input.BeginFrame();
  input.TouchMove(0, 740, 960);
  engine.Step(0.016f);
  input.BeginFrame();
  input.TouchUp(0);
  engine.Step(0.016f);
  EXPECT_EQ(a, 0);
  EXPECT_EQ(b, 0);
}

TEST_F(PointerTest, DownUpAndClickReachTheNearestHandlerAbove) {
  GameObject& canvas = MakeCanvas();
  GameObject& pad = MakeRect(canvas, "JoyPad", {400, 400});
  PointerEvents& events = pad.AddComponent<PointerEvents>();
  MakeImage(pad, "Knob", {100, 100});  // the hit graphic is a child of the handler
  std::vector<std::string> log;
  events.onPointerDown.push_back([&](const PointerEvent& e) { log.push_back("down " + std::to_string(int(e.position.x))); });
  events.onPointerUp.push_back([&](const PointerEvent&) { log.push_back("up"); });
  events.onClick.push_back([&](const PointerEvent&) { log.push_back("click"); });

  ui::TapAt(engine, {560, 960});
  EXPECT_EQ(log, (std::vector<std::string>{"down 560", "up", "click"}));
  EXPECT_EQ(ui.selected(), nullptr) << "a plain handler is not selectable";

  // The mouse works the same way (desktop).
  log.clear();
  input.BeginFrame();
  input.Click(540, 960);
  engine.Step(0.016f);
  EXPECT_EQ(log, (std::vector<std::string>{"down 540", "up", "click"}));
  input.BeginFrame();
  engine.Step(0.016f);
  EXPECT_EQ(log.size(), 3u);
}

TEST_F(PointerTest, HandlerThatDestroysOrHidesItsButtonIsSafe) {
  GameObject& canvas = MakeCanvas();
  Button& close = MakeButton(canvas, "Close", {100, 100}, {}, nullptr);
  int after = 0;
  close.AddListener([&] { engine.Destroy(&close.gameObject()); });
  close.AddListener([&] { ++after; });  // the list in hand still finishes
  ui::TapAt(engine, {540, 960});
  EXPECT_EQ(after, 1);
  EXPECT_EQ(ui::FindWidget(engine, "Canvas/Close"), nullptr);
  EXPECT_EQ(ui.selected(), nullptr);

  // Hidden between press and release: no click.
  int clicks = 0;
  Button& b = MakeButton(canvas, "B", {100, 100}, {}, &clicks);
  input.BeginFrame();
  input.TouchDown(0, 540, 960);
  engine.Step(0.016f);
  b.gameObject().SetActive(false);
  input.BeginFrame();
  input.TouchUp(0);
  engine.Step(0.016f);
  EXPECT_EQ(clicks, 0);
}

TEST_F(PointerTest, PointerOverUiUsesScreenPixelsOfTheLetterbox) {
  ui.SetScreen(1920, 1080);  // view x 656.25 .. 1263.75, scale 0.5625
  GameObject& canvas = MakeCanvas();
  GameObject& bar = engine.CreateObject("TopBar", &canvas);
  UiRect& r = bar.AddComponent<UiRect>();
  r.anchorMin = {0, 1};
  r.anchorMax = {1, 1};
  r.pivot = {0.5f, 1};
  r.sizeDelta = {0, 200};
  bar.AddComponent<Image>();
  EXPECT_TRUE(ui.IsPointerOverUi({700, 1070}));
  EXPECT_FALSE(ui.IsPointerOverUi({700, 900}));   // below the bar
  EXPECT_FALSE(ui.IsPointerOverUi({600, 1070}));  // in the side bar of the letterbox
}

TEST_F(PointerTest, PadDragsFromTheStartWhileAnotherFingerPressesAButton) {
  GameObject& canvas = MakeCanvas();
  GameObject& pad = MakeRect(canvas, "JoyPad", {400, 400}, {-300, -600});  // centre (240, 360)
  pad.AddComponent<Image>();
  PointerEvents& events = pad.AddComponent<PointerEvents>();
  std::vector<Vec2> drags;
  events.onDrag.push_back([&](const PointerEvent& e) { drags.push_back(e.delta); });
  int attacks = 0;
  MakeButton(canvas, "Attack", {200, 200}, {300, -600}, &attacks);  // centre (840, 360)

  input.BeginFrame();
  input.TouchDown(0, 240, 360);
  engine.Step(0.016f);
  input.BeginFrame();
  input.TouchMove(0, 243, 360);  // under the scroll threshold, still a drag of the pad itself
  input.Tap(840, 360);           // second finger
  engine.Step(0.016f);
  input.BeginFrame();
  input.TouchMove(0, 243, 460);  // far off the pad: still its drag
  engine.Step(0.016f);
  EXPECT_EQ(attacks, 1);
  EXPECT_EQ(drags, (std::vector<Vec2>{{3, 0}, {0, 100}}));
  EXPECT_TRUE(ui.IsPressed(0));

  input.Clear();  // focus lost: the finger is gone without an end
  engine.Step(0.016f);
  EXPECT_FALSE(ui.IsPressed(0));
}

}  // namespace
}  // namespace engine::uitest
