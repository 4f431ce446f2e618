/*
 * Checks what is drawn, in which order and where, for plain canvases, scroll views and list
 * layouts. Tests build a small hierarchy, step the engine where a layout or input has to take
 * effect, then read the draw list or the screen rectangles. Boxes are given as x, y, width and
 * height with y growing upwards, so lists fill from yMax downwards. Positions are worked out from
 * the sizes in the setup, so changing a size there means redoing the numbers in the checks.
 */
#include <gtest/gtest.h>

#include "platform/ui/list_layout.h"
#include "platform/ui/mask.h"
#include "platform/ui/scroll_view.h"
#include "ui_fixture.h"

namespace engine::uitest {
namespace {

class DrawListTest : public UiFixture {};

// Reduces a draw list to object names in draw order, so one comparison covers both presence and
// order.
std::vector<std::string> Names(const std::vector<DrawItem>& items) {
  std::vector<std::string> out;
  for (const DrawItem& i : items) out.push_back(i.object->name());
  return out;
}

TEST_F(DrawListTest, BackToFrontByCanvasOrderThenHierarchy) {
  GameObject& hud = MakeCanvas("Hud", 2);
  GameObject& menu = MakeCanvas("Menu", 0);
  GameObject& bg = MakeRect(menu, "Bg", {1080, 1920});
  bg.AddComponent<Image>().sprite = "menu_bg";
  MakeImage(bg, "Icon", {10, 10});
  MakeImage(menu, "Frame", {10, 10});
  Text& gold = MakeRect(hud, "Gold", {300, 60}).AddComponent<Text>();
  gold.SetText("<color=yellow>1,000</color> G");
  gold.fontSize = 48;
  gold.alignment = TextAlign::MiddleRight;
  GameObject& over = engine.CreateObject("Overhead");
  over.AddComponent<Canvas>().renderMode = CanvasMode::WorldSpace;
  MakeImage(over, "Bar", {10, 10});
  // A fixed projection stands in for a camera; without one the world canvas could not be placed
  // and Bar would be missing.
  ui.SetWorldToScreen([](Vec3) { return std::optional<Vec2>(Vec2{0, 0}); });
  GameObject& off = MakeRect(menu, "Off", {10, 10});
  off.AddComponent<Image>();
  // Off is switched off as an object, Disabled below only as a component; neither may appear in
  // the list.
  off.SetActive(false);
  MakeImage(menu, "Disabled", {10, 10}).SetEnabled(false);

  EXPECT_EQ(Names(ui.BuildDrawList()), (std::vector<std::string>{"Bar", "Bg", "Icon", "Frame", "Gold"}))
      << "world canvases first, then screen canvases by sort order, then parents before children";

  // Menu now beats Hud's order of 2 and moves in front of Gold. Within Menu, Bg goes behind its
  // siblings in the hierarchy and so is drawn after Frame, taking its child Icon along.
  menu.GetComponent<Canvas>()->sortOrder = 3;
  bg.transform.SetAsLastSibling();
  EXPECT_EQ(Names(ui.BuildDrawList()), (std::vector<std::string>{"Bar", "Gold", "Frame", "Bg", "Icon"}));

  // What the renderer gets, in screen pixels of a landscape window.
  ui.SetScreen(1920, 1080);
  std::vector<DrawItem> items = ui.BuildDrawList();
  const DrawItem& text = items[1];
  EXPECT_EQ(text.kind, DrawItem::Kind::Text);
  // The layout of 1080 x 1920 is fitted by height: 1080 / 1920 = 0.5625. Font sizes and rectangles
  // shrink by the same factor.
  EXPECT_FLOAT_EQ(text.fontSize, 48 * 0.5625f);
  EXPECT_EQ(text.alignment, TextAlign::MiddleRight);
  // The colour tags split the text into runs and do not appear in them.
  ASSERT_EQ(text.runs.size(), 2u);
  EXPECT_EQ(text.runs[0].text, "1,000");
  EXPECT_EQ(text.runs[1].text, " G");
  EXPECT_FLOAT_EQ(text.rect.w, 300 * 0.5625f);
  const DrawItem& image = items[3];
  EXPECT_EQ(image.sprite, "menu_bg");
  // The width is 1080 * 0.5625 = 607.5, centred at x = (1920 - 607.5) / 2 = 656.25.
  EXPECT_EQ(image.rect, (UiBox{656.25f, 0, 607.5f, 1080}));
  EXPECT_TRUE(items[0].worldSpace);
}

class ScrollViewTest : public UiFixture {
 protected:
  // A 600 x 500 list in the middle of the screen (x 240..840, y 710..1210)
  // whose content holds ten 100-high entries (1000 high).
  ScrollViewTest() {
    GameObject& canvas = MakeCanvas();
    GameObject& view = MakeRect(canvas, "List", {600, 500});
    view.AddComponent<Image>();
    scroll = &view.AddComponent<ScrollView>();
    GameObject& content = engine.CreateObject("Content", &view);
    UiRect& cr = content.AddComponent<UiRect>();
    // Anchors and pivot sit on the top edge, so the content grows downwards from the top of the
    // view as entries are added. Its height starts at 0 and is left to the ListLayout.
    cr.anchorMin = {0, 1};
    cr.anchorMax = {1, 1};
    cr.pivot = {0.5f, 1};
    cr.sizeDelta = {0, 0};
    content.AddComponent<ListLayout>();
    scroll->content = &cr;

    GameObject& entry = engine.CreateTemplate("Entry");
    entry.AddComponent<UiRect>().sizeDelta = {600, 100};
    entry.AddComponent<Image>();
    entry.AddComponent<Button>();
    for (int i = 0; i < 10; ++i) {
      GameObject& item = scroll->AddItem(entry);
      item.SetName("Entry" + std::to_string(i));
      // The listener copies a pointer to this entry's counter. Capturing i by reference would
      // leave it dangling after the loop.
      int* counter = &clicks[i];
      item.GetComponent<Button>()->AddListener([counter] { ++*counter; });
    }
  }
  ScrollView* scroll;
  int clicks[10] = {};
};

TEST_F(ScrollViewTest, ListLaysOutEntriesAndClipsThem) {
  ASSERT_EQ(scroll->Items().size(), 10u);
  EXPECT_EQ(scroll->content->ReferenceRect(ui.view()).h, 1000);
  // Three entries of 100 lie above it: its top is 1210 - 300 = 910 and its bottom 810.
  EXPECT_EQ(ui::FindWidget<UiRect>(engine, "Canvas/List/Content/Entry3")->ReferenceRect(ui.view()),
            (UiBox{240, 810, 600, 100}));
  EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1);

  // Entry 7 lies below the viewport: not tappable, drawn clipped.
  ui::TapAt(engine, {540, 1210 - 750});
  // The tap at y = 460 falls inside entry 7, which spans 410 to 510, but outside the viewport that
  // ends at 710.
  EXPECT_EQ(clicks[7], 0);
  for (const DrawItem& item : ui.BuildDrawList()) {
    if (item.object->name() == "Entry7") {
      EXPECT_TRUE(item.clipped);
      EXPECT_EQ(item.clip, (UiBox{240, 710, 600, 500}));
    }
  }
  // y = 1060 lies in entry 1, which spans 1010 to 1110 and is in full view.
  ui::TapAt(engine, {540, 1210 - 150});
  EXPECT_EQ(clicks[1], 1);
}

TEST_F(ScrollViewTest, DragScrollsWithinReachAndIsNoClick) {
  input.BeginFrame();
  input.TouchDown(0, 540, 1160);  // on entry 0
  engine.Step(0.016f);
  // The first move repeats the press position; the next three add up to 300 pixels of drag.
  for (int y = 1160; y <= 1460; y += 100) {
    input.BeginFrame();
    input.TouchMove(0, 540, static_cast<float>(y));
    engine.Step(0.016f);
  }
  input.BeginFrame();
  input.TouchUp(0);
  engine.Step(0.016f);
  EXPECT_EQ(clicks[0], 0) << "the press became a drag";
  // Content of 1000 in a view of 500 leaves 500 to scroll, so 300 pixels take the position from 1
  // down to 0.4.
  EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1 - 300.0f / 500.0f, 1e-4f);

  scroll->ScrollBy({0, 5000});  // far past the end: stops at the bottom
  EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 0);
  EXPECT_EQ(scroll->content->ReferenceRect(ui.view()).y, 710);
  // At the bottom, entry 9 fills y 710 to 810, so this tap hits it.
  ui::TapAt(engine, {540, 760});
  EXPECT_EQ(clicks[9], 1);

  scroll->SetVerticalNormalizedPosition(1);
  EXPECT_EQ(scroll->content->ReferenceRect(ui.view()).yMax(), 1210);
  scroll->ClearItems();
  // The removed items are checked for only after a step has run.
  engine.Step(0.016f);
  EXPECT_TRUE(scroll->Items().empty());
}

TEST_F(ScrollViewTest, ListRebuiltShorterComesBackIntoView) {
  // At the bottom the content's top is 500 above the view. Two entries are only 200 high, so
  // keeping that offset would leave the new list out of sight.
  scroll->SetVerticalNormalizedPosition(0);  // scrolled to the bottom
  scroll->ClearItems();
  engine.Step(0.016f);
  GameObject& entry = engine.CreateTemplate("Short");
  entry.AddComponent<UiRect>().sizeDelta = {600, 100};
  entry.AddComponent<Image>();
  entry.AddComponent<Button>().AddListener([this] { ++clicks[0]; });
  scroll->AddItem(entry);
  scroll->AddItem(entry);
  engine.Step(0.016f);
  EXPECT_EQ(scroll->content->ReferenceRect(ui.view()).yMax(), 1210) << "rests at the top again";
  // The first entry now spans 1110 to 1210.
  ui::TapAt(engine, {540, 1160});
  EXPECT_EQ(clicks[0], 1);
}

TEST_F(DrawListTest, GridLayoutFillsRowsLeftToRight) {
  GameObject& canvas = MakeCanvas();
  GameObject& bag = MakeRect(canvas, "Bag", {500, 100});
  ListLayout& grid = bag.AddComponent<ListLayout>();
  grid.axis = ListAxis::Grid;
  // The cell size replaces the 1 x 1 size that the cells are created with.
  grid.cellSize = {100, 100};
  grid.spacing = {20, 10};
  grid.padding = {10, 5};
  for (int i = 0; i < 5; ++i) MakeRect(bag, "Cell" + std::to_string(i), {1, 1});
  engine.Step(0.016f);  // laid out after the updates
  // (500 - 10 + 20) / 120 = 4 per row
  UiBox bagBox = bag.GetComponent<UiRect>()->ReferenceRect(ui.view());
  // The bag's height is fitted to the top padding, two rows and the gap between them: 215. No
  // padding is added at the bottom.
  EXPECT_EQ(bagBox.h, 5 + 100 + 10 + 100);
  UiBox c3 = ui::FindWidget<UiRect>(engine, "Canvas/Bag/Cell3")->ReferenceRect(ui.view());
  UiBox c4 = ui::FindWidget<UiRect>(engine, "Canvas/Bag/Cell4")->ReferenceRect(ui.view());
  EXPECT_EQ(c3, (UiBox{bagBox.x + 10 + 3 * 120, bagBox.yMax() - 5 - 100, 100, 100}));
  // The fifth cell wraps to the start of the second row, one cell height plus spacing (110)
  // further down.
  EXPECT_EQ(c4, (UiBox{bagBox.x + 10, bagBox.yMax() - 5 - 110 - 100, 100, 100}));
}

TEST_F(DrawListTest, ListThatCannotBePlacedKeepsItsSize) {
  // An overhead list on a world canvas without a camera has no place on
  // screen; its fitted height must not creep from frame to frame.
  GameObject& over = engine.CreateObject("Overhead");
  over.AddComponent<Canvas>().renderMode = CanvasMode::WorldSpace;
  GameObject& list = MakeRect(over, "Buffs", {200, 50});
  list.AddComponent<ListLayout>();
  MakeRect(list, "First", {200, 50});
  MakeRect(list, "Second", {200, 50});
  // Several frames are run because a height that creeps would drift a little further with each
  // layout.
  engine.StepFrames(5);
  EXPECT_EQ(list.GetComponent<UiRect>()->sizeDelta.y, 50);

  ui.SetWorldToScreen([](Vec3) { return std::optional<Vec2>(Vec2{540, 960}); });
  // The list can now be placed, so its height is fitted to two entries of 50.
  engine.StepFrames(2);
  EXPECT_EQ(list.GetComponent<UiRect>()->ReferenceRect(ui.view()).h, 100) << "fitted once it is placed";
}

}  // namespace
}  // namespace engine::uitest
