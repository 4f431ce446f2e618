// What a player cannot read: texts shrink into their boxes down to a least
// size, and the screen check names what still does not fit, texts over one
// another, a world label cut by a widget and flat rectangles where a picture
// belongs.
#include <gtest/gtest.h>

#include <SDL.h>

#include <string>
#include <vector>

#include "app/game_host.h"
#include "app/renderer.h"
#include "app/screen_check.h"
#include "platform/runtime/game_object.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_rect.h"

namespace {

// Each test puts widgets under one canvas of a 540 by 960 host, draws them with a software
// renderer into a memory surface and reads what the renderer reported about that frame. Problems()
// does the drawing, so Drawn() has something to look up only after it has run.
class ScreenCheckTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (app::Renderer::DefaultFont().empty()) GTEST_SKIP() << "no font installed";
    host.SetScreen(540, 960);
    canvas = &host.engine().CreateObject("Canvas");
    canvas->AddComponent<engine::Canvas>();
    surface = SDL_CreateRGBSurfaceWithFormat(0, 540, 960, 32, SDL_PIXELFORMAT_RGBA32);
    target = SDL_CreateSoftwareRenderer(surface);
    // The tests work from lastFrame(), so the report is asked for before the first draw.
    renderer.report = true;
  }
  void TearDown() override {
    // SDL textures belong to the renderer that made them, and the software renderer draws into the
    // surface, so they go in that order. TearDown also runs when SetUp skipped for want of a font;
    // the two pointers are then still null, hence the checks.
    renderer.ReleaseTextures();
    if (target) SDL_DestroyRenderer(target);
    if (surface) SDL_FreeSurface(surface);
  }
  // The canvas is the parent of every text and image, so the order of the Add calls is the order
  // in which siblings are drawn. The reference that comes back lets a test alter or hide the
  // widget between two draws.
  engine::Text& AddText(const std::string& name, engine::Vec2 at, engine::Vec2 size, float fontSize,
                        const std::string& text) {
    engine::GameObject& o = host.engine().CreateObject(name, canvas);
    o.AddComponent<engine::UiRect>().Place(at, size);
    engine::Text& t = o.AddComponent<engine::Text>();
    t.fontSize = fontSize;
    t.SetText(text);
    return t;
  }
  engine::Image& AddImage(const std::string& name, engine::Vec2 at, engine::Vec2 size, float alpha) {
    engine::GameObject& o = host.engine().CreateObject(name, canvas);
    o.AddComponent<engine::UiRect>().Place(at, size);
    engine::Image& image = o.AddComponent<engine::Image>();
    image.color = engine::Color{0.2f, 0.2f, 0.2f, alpha};
    return image;
  }
  // Every call draws anew, so changes made since the last call count, and the report that Drawn()
  // searches is replaced.
  std::vector<std::string> Problems() {
    renderer.Draw(target, host, 540, 960);
    return app::ScreenCheck{}.Problems(renderer.lastFrame());
  }
  // The text must match exactly, and null means no such text was drawn. The pointer leads into the
  // last report, so look it up again after another Problems().
  const app::Renderer::DrawnText* Drawn(const std::string& text) {
    for (const auto& t : renderer.lastFrame().texts) {
      if (t.text == text) return &t;
    }
    return nullptr;
  }
  // Matches any part of a message, so a widget's bare name is enough to find it.
  static bool Names(const std::vector<std::string>& problems, const std::string& part) {
    for (const std::string& p : problems) {
      if (p.find(part) != std::string::npos) return true;
    }
    return false;
  }

  app::GameHost host{app::Options{}};
  app::Renderer renderer;
  engine::GameObject* canvas = nullptr;
  SDL_Surface* surface = nullptr;
  SDL_Renderer* target = nullptr;
};

TEST_F(ScreenCheckTest, ALongNameShrinksIntoItsBoxAndOneFarTooLongIsNamed) {
  // Reference pixels: the screen is 1080 wide, drawn at half.
  AddText("AreaName", {0.5f, 0.8f}, {300, 60}, 44, "Throne of the Undead Lord");
  // At half scale this box is 60 by 20 pixels, too little for the caption even at the least size.
  AddText("Caption", {0.5f, 0.5f}, {120, 40}, 44, "The longest caption nobody could ever fit in here");
  const std::vector<std::string> problems = Problems();

  const auto* name = Drawn("Throne of the Undead Lord");
  ASSERT_NE(name, nullptr);
  EXPECT_TRUE(name->fits);
  EXPECT_LT(name->drawnSize, name->size);
  // One pixel of slack over the box's width is allowed.
  EXPECT_LE(name->ink.w, name->box.w + 1);
  EXPECT_FALSE(Names(problems, "AreaName"));

  // One word on a small button shrinks further rather than break apart.
  AddText("Travel", {0.5f, 0.3f}, {110, 60}, 60, "TRAVEL");
  // This draw replaces the report, so the texts are looked up again below, while the strings in
  // the earlier list stay valid.
  const std::vector<std::string> small = Problems();
  const auto* travel = Drawn("TRAVEL");
  ASSERT_NE(travel, nullptr);
  EXPECT_TRUE(travel->fits);
  // The size must fall below 60 percent of the one asked for, which shows how far a single word
  // may shrink.
  EXPECT_LT(travel->drawnSize, 0.6f * travel->size);
  // The box is 60 reference pixels high, 30 on the surface, so the ink also stays within it.
  EXPECT_LE(travel->ink.h, 30);  // one line
  EXPECT_FALSE(Names(small, "Travel"));

  const auto* caption = Drawn("The longest caption nobody could ever fit in here");
  ASSERT_NE(caption, nullptr);
  EXPECT_FALSE(caption->fits);
  EXPECT_TRUE(Names(problems, "'The longest caption nobody could ever fit in here' (Canvas/Caption) does not fit"));
}

TEST_F(ScreenCheckTest, TextsOverOneAnotherAreNamedUnlessAnOpaquePanelLiesBetween) {
  AddText("Hint", {0.5f, 0.6f}, {600, 80}, 36, "Clear Rank: S");
  engine::Text& toast = AddText("Toast", {0.5f, 0.6f}, {600, 80}, 36, "LEVEL UP!");
  // Both texts fill the same box. The message gives the one drawn first, then the one over it,
  // each with its path.
  EXPECT_TRUE(Names(Problems(), "'Clear Rank: S' (Canvas/Hint) and 'LEVEL UP!' (Canvas/Toast) overlap"));

  // A see-through panel between them does not part them; an opaque one does
  // (and hides the text under it, which is then not checked at all).
  toast.gameObject().SetActive(false);
  // The toast was added before the panel, so it could not lie above it; a new text takes its place
  // and the order becomes Hint, Panel, Over. Were the toast still shown, it would overlap the hint
  // by itself and the see-through case would prove nothing.
  engine::Image& panel = AddImage("Panel", {0.5f, 0.6f}, {800, 300}, 0.5f);
  AddText("Over", {0.5f, 0.6f}, {600, 80}, 36, "LEVEL UP!");
  EXPECT_TRUE(Names(Problems(), "overlap"));
  panel.color.a = 1;
  const std::vector<std::string> problems = Problems();
  EXPECT_FALSE(Names(problems, "overlap"));
}

TEST_F(ScreenCheckTest, AFlatRectangleWhereAPictureBelongsIsNamedButAShadeOrALineIsNot) {
  // The helper's dark grey at full alpha, without a sprite, is the plain case that must be named.
  AddImage("Badge", {0.3f, 0.3f}, {80, 80}, 1);
  AddImage("Shade", {0.7f, 0.3f}, {80, 80}, 0.3f);
  // Opaque like the badge, but only 3 pixels high once drawn at half scale, so it passes as a
  // line.
  AddImage("Rule", {0.5f, 0.6f}, {600, 6}, 1);
  // A sprite without a picture is a stand-in even see-through, and so is a
  // bright see-through square; an unseen tap catcher is not.
  AddImage("Icon", {0.3f, 0.8f}, {80, 80}, 0.3f).sprite = "no.such.picture";
  // The bright colour replaces the helper's grey. Its alpha is close to that of the shade, so the
  // brightness is what tells the two apart.
  AddImage("Flare", {0.5f, 0.8f}, {80, 80}, 0.4f).color = {1, 0.9f, 0.4f, 0.4f};
  AddImage("Catcher", {0.7f, 0.8f}, {200, 200}, 0).sprite = "no.such.picture";
  const std::vector<std::string> problems = Problems();
  EXPECT_TRUE(Names(problems, "where a picture belongs: Canvas/Badge"));
  EXPECT_TRUE(Names(problems, "where a picture belongs: Canvas/Icon"));
  EXPECT_TRUE(Names(problems, "where a picture belongs: Canvas/Flare"));
  EXPECT_FALSE(Names(problems, "Shade"));
  EXPECT_FALSE(Names(problems, "Rule"));
  EXPECT_FALSE(Names(problems, "Catcher"));
}

// The frame report is filled in by hand, so this test needs neither a font nor a renderer and each
// case controls the boxes, alpha and order exactly.
TEST(ScreenCheckFrameTest, AWorldLabelPartlyUnderAScreenWidgetIsNamed) {
  // A station's sign on the world, then one screen image drawn after it.
  struct Case {
    const char* what;
    engine::UiBox image;
    float alpha;
    bool after;
    bool named;
  } cases[] = {
      {"a button over its end", {180, 400, 100, 40}, 0.9f, true, true},
      {"a faint strip over its end", {180, 400, 100, 40}, 0.3f, true, true},
      {"a button beside it", {260, 400, 100, 40}, 0.9f, true, false},
      {"a button drawn before it", {180, 400, 100, 40}, 0.9f, false, false},
      {"a shade over the whole picture", {0, 0, 540, 960}, 0.5f, true, false},
      {"an opaque window over all of it", {50, 300, 400, 300}, 1, true, false},
      {"a touch area that shows nothing", {180, 400, 100, 40}, 0, true, false},
  };
  for (const Case& c : cases) {
    app::Renderer::FrameReport frame;
    frame.view = {0, 0, 540, 960};
    app::Renderer::DrawnText label;
    label.text = "Collection Book";
    // The label covers x 100 to 240 and y 405 to 430. A button from x 180 hides its last 60
    // pixels, one from x 260 misses it, and the window from 50 to 450 swallows it whole, which
    // counts as hidden rather than cut.
    label.box = label.ink = {100, 405, 140, 25};
    label.world = true;
    // The lower order is drawn first, so the label and the image swap 0 and 1 to put either one on
    // top.
    label.order = c.after ? 0 : 1;
    frame.texts.push_back(label);
    app::Renderer::DrawnImage image;
    image.box = c.image;
    image.alpha = c.alpha;
    // Marked as a picture, so that a complaint about a flat rectangle does not come into the
    // result.
    image.picture = true;
    image.order = c.after ? 1 : 0;
    frame.images.push_back(image);
    const std::vector<std::string> problems = app::ScreenCheck{}.Problems(frame);
    // Only the start of the first problem is compared; the check for an empty list must come
    // first, as there is no element 0 to read then.
    const bool named = !problems.empty() && problems[0].find("'Collection Book' (world label) lies half under") == 0;
    EXPECT_EQ(named, c.named) << c.what << ": " << (problems.empty() ? "" : problems[0]);
  }
}

}  // namespace
