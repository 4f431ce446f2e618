/*
 * Checks rectangle arithmetic from the letterboxed view, through anchored rects nested in a
 * canvas, to canvases placed in the world. Expected boxes are x, y, width, height with y growing
 * upwards. Plain tests cover the pure functions, while the fixture tests build objects and read
 * their boxes back through the UI system's current view. The last test also changes the global
 * screen size, which has to be put back for the others.
 */
#include <gtest/gtest.h>

#include "platform/ui/letterbox.h"
#include "platform/world/camera.h"
#include "platform/world/screen.h"
#include "ui_fixture.h"

namespace engine::uitest {
namespace {

// Allows a thousandth of a pixel per field, since scaled boxes are float results. Failures are
// reported from inside this helper, so looping callers add a SCOPED_TRACE to tell which row
// failed.
void ExpectBox(const UiBox& b, UiBox want) {
  EXPECT_NEAR(b.x, want.x, 1e-3f);
  EXPECT_NEAR(b.y, want.y, 1e-3f);
  EXPECT_NEAR(b.w, want.w, 1e-3f);
  EXPECT_NEAR(b.h, want.h, 1e-3f);
}

TEST(LetterboxTest, KeepsNineBySixteenCentred) {
  struct Case {
    float w, h;
    UiBox want;
  } cases[] = {
      {1080, 1920, {0, 0, 1080, 1920}},     // exact
      {1920, 1080, {656.25f, 0, 607.5f, 1080}},  // landscape window: bars left and right
      {1080, 2400, {0, 240, 1080, 1920}},   // tall phone: bars top and bottom
      {0, 1920, {0, 0, 0, 0}},              // no screen yet
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.w << "x" << c.h);
    ExpectBox(LetterboxViewport(c.w, c.h), c.want);
  }
}

TEST(UiRectTest, AnchorsPivotSizeAndPosition) {
  // The parent starts away from the origin, so a result that ignores its offset fails.
  UiBox parent{100, 200, 400, 800};
  struct Case {
    const char* what;
    // Size is the anchor span times the parent's size plus sizeDelta, and the pivot lands on the
    // anchor point plus pos. For the top-left row the anchor is (100, 1000), pos moves it to (110,
    // 980), and a top pivot puts the lower edge at 980 - 50 = 930.
    Vec2 anchorMin, anchorMax, pivot, sizeDelta, pos;
    UiBox want;
  } cases[] = {
      {"centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {100, 50}, {0, 0}, {250, 575, 100, 50}},
      {"top-left corner, pivot top-left", {0, 1}, {0, 1}, {0, 1}, {100, 50}, {10, -20}, {110, 930, 100, 50}},
      {"bottom-right, pivot bottom-right", {1, 0}, {1, 0}, {1, 0}, {100, 50}, {0, 0}, {400, 200, 100, 50}},
      {"stretch with inset", {0, 0}, {1, 1}, {0.5f, 0.5f}, {-40, -80}, {0, 0}, {120, 240, 360, 720}},
      {"bar along the top", {0, 1}, {1, 1}, {0.5f, 1}, {0, 120}, {0, 0}, {100, 880, 400, 120}},
      {"stretch moved", {0, 0}, {1, 1}, {0, 0}, {0, 0}, {5, 7}, {105, 207, 400, 800}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    UiRect r;
    r.anchorMin = c.anchorMin;
    r.anchorMax = c.anchorMax;
    r.pivot = c.pivot;
    r.sizeDelta = c.sizeDelta;
    r.anchoredPosition = c.pos;
    ExpectBox(r.RectIn(parent), c.want);
  }
}

class CanvasLayoutTest : public UiFixture {};

TEST_F(CanvasLayoutTest, NestedRectsInReferenceAndScreenPixels) {
  GameObject& canvas = MakeCanvas();
  GameObject& panel = MakeRect(canvas, "Panel", {800, 600}, {0, 300});
  GameObject& holder = engine.CreateObject("Holder", &panel);  // no rect: takes the panel's
  GameObject& btn = engine.CreateObject("Btn", &holder);
  btn.AddComponent<UiRect>().Place({1, 0}, {200, 100});  // centred on the panel's bottom-right corner

  // The panel's centre is (540, 960 + 300), so its corner is (540 - 400, 1260 - 300) = (140, 960).
  // The button is centred on (940, 960), hence (840, 910).
  ExpectBox(panel.GetComponent<UiRect>()->ReferenceRect(ui.view()), {140, 960, 800, 600});
  ExpectBox(btn.GetComponent<UiRect>()->ReferenceRect(ui.view()), {840, 910, 200, 100});

  // A landscape desktop window: reference pixels shrink into the centred view.
  ui.SetScreen(1920, 1080);
  // The view is limited by height: 1080 / 1920 = 0.5625, which makes it 607.5 wide with 656.25
  // left over on each side. Only x needs that offset.
  float s = 1080.0f / 1920.0f;
  ExpectBox(btn.GetComponent<UiRect>()->ScreenRect(ui.view()), {656.25f + 840 * s, 910 * s, 200 * s, 100 * s});
  // The canvas itself fills the view.
  UiBox area;
  // MakeCanvas adds no UiRect, so the box comes from the free function instead of a component.
  ASSERT_TRUE(ScreenRectOf(canvas, ui.view(), area));
  ExpectBox(area, {656.25f, 0, 607.5f, 1080});
  // Screen and reference points convert both ways.
  Vec2 p = ui.view().ToReference(ui.view().ToScreen({840, 910}, Canvas::kReferenceResolution), Canvas::kReferenceResolution);
  EXPECT_NEAR(p.x, 840, 1e-2f);
  EXPECT_NEAR(p.y, 910, 1e-2f);
}

TEST_F(CanvasLayoutTest, ObjectOutsideAnyCanvasHasNoRect) {
  GameObject& loose = engine.CreateObject("Loose");
  UiRect& r = loose.AddComponent<UiRect>();
  UiBox out;
  // The return value tells "no canvas above" apart from a real box of zero size.
  EXPECT_FALSE(ReferenceRectOf(loose, ui.view(), out));
  EXPECT_EQ(r.ScreenRect(ui.view()), UiBox{});
}

TEST_F(CanvasLayoutTest, WorldCanvasFollowsItsObjectThroughTheCamera) {
  // A camera that looks straight down: world x,z map to screen x,y.
  ui.SetWorldToScreen([](Vec3 p) -> std::optional<Vec2> {
    // An empty result means the point can't be shown, which must take the whole canvas out of
    // drawing and hit tests.
    if (p.y < 0) return std::nullopt;  // "behind the camera"
    return Vec2{540 + p.x * 10, 960 + p.z * 10};
  });
  GameObject& bar = engine.CreateObject("HpBar");
  Canvas& canvas = bar.AddComponent<Canvas>();
  canvas.renderMode = CanvasMode::WorldSpace;
  bar.AddComponent<UiRect>().Place({0.5f, 0.5f}, {200, 20});
  GameObject& fill = MakeRect(bar, "Fill", {100, 20}, {-50, 0});
  fill.AddComponent<Image>();

  // The object projects to (540 + 100, 960 - 50) = (640, 910). Fill is centred 50 pixels left of
  // that at (590, 910), so its corner is (540, 900).
  bar.transform.SetPosition({10, 0, -5});
  ExpectBox(fill.GetComponent<UiRect>()->ScreenRect(ui.view()), {540, 900, 100, 20});
  bar.transform.SetPosition({0, 0, 0});
  ExpectBox(fill.GetComponent<UiRect>()->ScreenRect(ui.view()), {440, 950, 100, 20});

  ASSERT_EQ(ui.BuildDrawList().size(), 1u);
  bar.transform.SetPosition({0, -1, 0});
  EXPECT_TRUE(ui.BuildDrawList().empty());
  // This point was Fill's corner before the object moved behind the camera.
  EXPECT_FALSE(ui.IsPointerOverUi({440, 950}));
}

TEST_F(CanvasLayoutTest, FollowsTheScreenSizeAndTheGameCamera) {
  // Screen's size is static and outlives the fixture, so the destructor restores it however the
  // test body exits.
  struct ScreenBack {
    ~ScreenBack() { Screen::SetSize(1080, 1920); }
  } back;
  Screen::SetSize(1080, 2400);  // a tall phone: bars above and below
  ExpectBox(ui.view().viewport, {0, 240, 1080, 1920});

  GameObject& cam = engine.CreateObject("Main Camera");
  Camera& camera = cam.AddComponent<Camera>();
  camera.FitToPortrait();
  // Half the view height in world units: 20 units span 1920 pixels, so 5 units are 480.
  camera.orthographicSize = 10;
  cam.transform.SetPosition({0, 20, 0});
  cam.transform.SetEulerAngles({90, 0, 0});  // looking straight down
  ui.UseCamera(camera);

  GameObject& bar = engine.CreateObject("Overhead");
  bar.AddComponent<Canvas>().renderMode = CanvasMode::WorldSpace;
  MakeImage(bar, "Hp", {100, 10});
  EXPECT_TRUE(ui.IsPointerOverUi({540, 1200})) << "the world origin is the centre of the view";
  bar.transform.SetPosition({0, 0, 5});  // a quarter of the view height up
  Vec2 at = Center(*ui::FindWidget(engine, "Overhead/Hp"));
  EXPECT_NEAR(at.x, 540, 0.5f);
  EXPECT_NEAR(at.y, 1200 + 480, 0.5f);

  camera.SetEnabled(false);
  EXPECT_FALSE(ui.IsPointerOverUi(at)) << "no camera, no world canvases";
}

}  // namespace
}  // namespace engine::uitest
