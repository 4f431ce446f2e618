// The art package read as data: the animation reader on a real definition and
// on broken ones, the shipped art tables against the installed package, and
// what the player sees of it: sprites where their objects stand, textured
// floors, allies told from enemies, and taps reaching the ground they show.
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <memory>
#include <set>
#include <sstream>

#include "app/animation_def.h"
#include "app/art.h"
#include "app/game_host.h"
#include "app/renderer.h"
#include "app/world_painter.h"
#include "core/GameSettings.h"
#include "core/pool/ObjectPooler.h"
#include "campaign/hub/TownLayout.h"
#include "core/record/DataTable.h"
#include "core/record/PlayerData.h"
#include "items/cells/EquipData.h"
#include "items/model/Inventory.h"
#include "items/model/ItemDatabase.h"
#include "items/model/ItemGrade.h"
#include "platform/device/services.h"
#include "platform/render/look.h"
#include "platform/runtime/log.h"
#include "platform/ui/button.h"
#include "platform/ui/draw_item.h"
#include "platform/ui/pointer_events.h"
#include "platform/ui/ui_find.h"
#include "platform/world/camera.h"
#include "platform/world/particle_effect.h"
#include "platform/world/trail.h"
#include "world/world_test.h"

namespace {

std::string Read(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

bool PackageInstalled() { return std::filesystem::is_directory(app::ArtLibrary::DefaultFolder()); }

TEST(AnimationDefTest, ReadsARealDefinition) {
  if (!PackageInstalled()) GTEST_SKIP() << "art package not installed";
  const std::string file = app::ArtLibrary::DefaultFolder() + "/animations/enemies/zombie.txt";
  std::string error;
  auto def = app::ParseAnimationDef(Read(file), "zombie.txt", &error);
  ASSERT_TRUE(def) << error;
  EXPECT_EQ(def->image, "images/enemies/zombie.png");
  for (const char* name : {"stance", "run", "swing", "hit", "die", "spawn"}) {
    const app::AnimSection* s = def->Find(name);
    ASSERT_NE(s, nullptr) << name;
    for (int f = 0; f < s->frames; ++f) {
      for (int d = 0; d < 8; ++d) EXPECT_NE(s->Cell(f, d), nullptr) << name << " " << f << " " << d;
    }
  }
  EXPECT_EQ(def->Find("stance")->Cell(0, 0)->x, 503);
  EXPECT_EQ(def->Find("stance")->Cell(0, 0)->footY, 50);
}

TEST(AnimationDefTest, FramesFollowThePlayType) {
  auto def = app::ParseAnimationDef(
      "image=a.png\n[loop]\nframes=4\nduration=400ms\ntype=looped\n"
      "[swing]\nframes=4\nduration=0.4s\ntype=back_forth\n"
      "[die]\nframes=4\nduration=400\ntype=play_once\nframe=0,2,1,2,3,4,5,6\n",
      "t.txt", nullptr);
  ASSERT_TRUE(def);
  struct Case {
    const char* section;
    double at;
    int frame;
  } cases[] = {{"loop", 0.05, 0}, {"loop", 0.15, 1}, {"loop", 0.45, 0},  {"swing", 0.35, 3},
               {"swing", 0.45, 2}, {"swing", 0.65, 0}, {"die", 0.35, 3}, {"die", 10, 3}};
  for (const Case& c : cases) EXPECT_EQ(def->Find(c.section)->FrameAt(c.at), c.frame) << c.section << " " << c.at;
  // Past what an int counts in frames (a long stay, a sheet's tiny duration)
  // the frame stays on the section's frames.
  auto tiny = app::ParseAnimationDef(
      "image=a.png\n[loop]\nframes=3\nduration=0.000000001ms\n[swing]\nframes=3\nduration=1ms\ntype=back_forth\n"
      "[die]\nframes=3\nduration=0.000000001ms\ntype=play_once\n",
      "t.txt", nullptr);
  ASSERT_TRUE(tiny);
  for (const char* section : {"loop", "swing", "die"}) {
    for (double at : {1e6, 1e12, 1e300, std::numeric_limits<double>::infinity()}) {
      const int frame = tiny->Find(section)->FrameAt(at);
      EXPECT_TRUE(frame >= 0 && frame < 3) << section << " " << at << ": " << frame;
    }
  }
  EXPECT_EQ(tiny->Find("die")->FrameAt(1e300), 2);
  // A direction the sheet does not draw shows the one it does.
  EXPECT_EQ(def->Find("die")->Cell(0, 6)->x, 1);
}

// A tile of a tileset is a still facing every way on the tile's offset; a
// tile that moves loops through its frames; what cannot be read names its line.
TEST(AnimationDefTest, ATileOfATilesetIsAStillOrItsLoop) {
  const char* tileset =
      "img=images/tilesets/t.png\n\ntile=16,192,900,64,32,32,16\ntile=167,0,536,64,128,32,112\n"
      "animation=167;0,536,66ms;0,664,66ms;96,418,66ms;\n";
  auto still = app::ParseTileStill(tileset, 16, "t.txt", nullptr);
  ASSERT_TRUE(still);
  EXPECT_EQ(still->image, "images/tilesets/t.png");
  const app::AnimSection* stance = still->Find("stance");
  ASSERT_NE(stance, nullptr);
  EXPECT_EQ(stance->frames, 1);
  for (int d = 0; d < app::AnimSection::kDirections; ++d) {
    const app::AnimCell* cell = stance->Cell(stance->FrameAt(5), d);
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->x, 192);
    EXPECT_EQ(cell->footY, 16);
  }
  auto fire = app::ParseTileStill(tileset, 167, "t.txt", nullptr);
  ASSERT_TRUE(fire);
  const app::AnimSection* burning = fire->Find("stance");
  ASSERT_EQ(burning->frames, 3);
  EXPECT_EQ(burning->type, app::AnimSection::Type::Looped);
  EXPECT_EQ(burning->Cell(burning->FrameAt(0.07), 3)->y, 664);
  EXPECT_EQ(burning->Cell(burning->FrameAt(0.14), 3)->x, 96);
  EXPECT_EQ(burning->Cell(burning->FrameAt(0.21), 3)->y, 536);  // round again
  EXPECT_EQ(burning->Cell(2, 0)->h, 128);                         // the tile's size and foot
  EXPECT_EQ(burning->Cell(2, 0)->footY, 112);
  struct Case {
    const char* text;
    int tile;
    const char* error;
  } cases[] = {
      {"tile=1,0,0,4,4,0,0\n", 1, "t.txt:1: no img="},
      {"img=a.png\ntile=1,0,0,4,4,0,0\n", 2, "t.txt:1: no tile 2"},
      {"img=a.png\ntile=1,0,0,4\n", 1, "t.txt:2: a tile is seven"},
      {"img=a.png\ntile=1,0,0,0,4,0,0\n", 1, "t.txt:2: a tile's rectangle"},
      {"img=a.png\ntile=1,0,0,4,4,0,0\nanimation=1;0,0\n", 1, "t.txt:3: an animation's frame is"},
      {"img=a.png\ntile=1,0,0,4,4,0,0\nanimation=1;0,0,61s\n", 1, "t.txt:1: an animation lasts at most 60 s"},
  };
  for (const Case& c : cases) {
    std::string error;
    EXPECT_FALSE(app::ParseTileStill(c.text, c.tile, "t.txt", &error)) << c.text;
    EXPECT_EQ(error.rfind(c.error, 0), 0u) << error;
  }
}

TEST(AnimationDefTest, BrokenDefinitionsNameTheirLine) {
  struct Case {
    const char* text;
    const char* error;
  } cases[] = {
      {"[stance]\nframes=1\n", "b.txt:1: no image="},
      {"image=a.png\nframes=2\n", "b.txt:2: frames before any [section]"},
      {"image=a.png\n[stance\n", "b.txt:2: a section name"},
      {"image=a.png\n[s]\nframes=x\n", "b.txt:3: frames must be"},
      {"image=a.png\n[s]\nframes=2\ntype=sideways\n", "b.txt:4: unknown type"},
      {"image=a.png\n[s]\nframes=2\nduration=soon\n", "b.txt:4: unreadable duration"},
      {"image=a.png\n[s]\nframes=2\nframe=0,9,0,0,1,1,0,0\n", "b.txt:4: direction must be"},
      {"image=a.png\n[s]\nframes=2\nframe=5,0,0,0,1,1,0,0\n", "b.txt:4: frame index past"},
      {"image=a.png\n[s]\nframes=2\nframe=0,0,0,0\n", "b.txt:4: a frame is eight"},
      {"image=a.png\n[s]\nframe=0,0,0,0,1,1,0,0\n", "b.txt:3: frame before frames="},
      {"image=a.png\nnonsense\n", "b.txt:2: expected key=value"},
      {"image=a.png\n[s]\n", "b.txt:1: section [s] has no frames="},
  };
  for (const Case& c : cases) {
    std::string error;
    EXPECT_FALSE(app::ParseAnimationDef(c.text, "b.txt", &error)) << c.text;
    EXPECT_EQ(error.rfind(c.error, 0), 0u) << error;
  }
}

TEST(ArtTablesTest, EveryShippedLookAndPlaceIsInThePackage) {
  engine::log::Capture log;
  app::ArtLibrary art;
  EXPECT_FALSE(art.looks().empty());
  EXPECT_FALSE(art.places().empty());
  if (!PackageInstalled()) GTEST_SKIP() << "art package not installed";
  ASSERT_TRUE(art.available());
  for (const app::ArtLook& look : art.looks()) {
    for (const std::string& layer : look.layers) {
      const app::AnimationDef* def = art.Def(layer);
      ASSERT_NE(def, nullptr) << "art.tsv:" << look.line << " " << layer;
      EXPECT_TRUE(std::filesystem::is_regular_file(art.folder() + "/" + def->image)) << def->image;
    }
  }
  for (const app::ArtPlace& place : art.places()) {
    EXPECT_TRUE(std::filesystem::is_regular_file(art.folder() + "/" + place.floorImage))
        << "art_places.tsv:" << place.line;
    if (!place.wallImage.empty()) {
      EXPECT_TRUE(std::filesystem::is_regular_file(art.folder() + "/" + place.wallImage))
          << "art_places.tsv:" << place.line;
    }
  }
  // Every UI picture is an image of the package and its crop lies inside it.
  EXPECT_FALSE(art.ui().empty());
  for (const auto& [widget, picture] : art.ui()) {
    if (picture.image.empty()) continue;  // kept flat
    SDL_Surface* image = IMG_Load((art.folder() + "/" + picture.image).c_str());
    ASSERT_NE(image, nullptr) << "ui_art.tsv:" << picture.line << " " << picture.image;
    if (picture.crop.w > 0) {
      EXPECT_LE(picture.crop.x + picture.crop.w, image->w) << "ui_art.tsv:" << picture.line;
      EXPECT_LE(picture.crop.y + picture.crop.h, image->h) << "ui_art.tsv:" << picture.line;
    }
    SDL_FreeSurface(image);
  }
  // Every framed picture is one the table draws, its frame inside it.
  EXPECT_FALSE(art.frames().empty());
  for (const app::UiFrame& frame : art.frames()) {
    const bool drawn = std::any_of(art.ui().begin(), art.ui().end(), [&](const auto& row) {
      return row.second.image == frame.image && SDL_RectEquals(&row.second.crop, &frame.crop);
    });
    EXPECT_TRUE(drawn) << "ui_frames.tsv:" << frame.line << " " << frame.image;
  }
  // Every sound slot's file is a clip of the package.
  const game::DataTable sounds = game::DataTable::Load(game::DataDir() / "sounds.tsv");
  for (const game::DataTable::Row& row : sounds.rows()) {
    if (row.Text("file") == "-") continue;
    EXPECT_TRUE(std::filesystem::is_regular_file(art.folder() + "/" + row.Text("file")))
        << "sounds.tsv:" << row.line() << " " << row.Text("file");
  }
  EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0);
  // A UI image finds its picture by sprite, by "parent/name", then by name;
  // one with none stays a flat rectangle.
  // The hero's bar is not the enemies' red.
  EXPECT_EQ(art.Ui("", "hpBar", "Fill")->image, "images/menus/bar_xp.png");
  EXPECT_EQ(art.Ui("", "HpSlider", "Fill")->image, "images/menus/bar_hp.png");
  EXPECT_EQ(art.Ui("", "bulletBar", "Fill")->image, "images/menus/bar_mp.png");
  EXPECT_EQ(art.Ui("unknownSprite", "HeroButtons", "AttackBtn")->widget, "AttackBtn");
  EXPECT_EQ(art.Ui("", "HUD", "NoSuchWidget"), nullptr);
  // An item's picture is its cell of the icon sheet (data/item_icons.tsv).
  const app::UiArt* wand = art.Ui("wand_wood_0", "Cell", "Icon");
  ASSERT_NE(wand, nullptr);
  EXPECT_EQ(wand->image, "images/icons/icons.png");
  EXPECT_EQ(wand->crop.x, 0);
  EXPECT_EQ(wand->crop.y, 13 * 32);
  // Objects find their look by name, by parent, then by tag.
  EXPECT_EQ(art.Find("EnemyDuck", "EnemyDuck3(Clone)", "Monster")->key, "EnemyDuck");
  EXPECT_EQ(art.Find("Twin", "EnemyMage11(Clone)", "Summon")->key, "EnemyMage");
  EXPECT_EQ(art.Find("Potato(Clone)", "", "Potato")->key, "Potato");
  EXPECT_EQ(art.Find("Nothing", "", "Untagged"), nullptr);
  // Every station of the town and the grave, and the keeper by it, has a look
  // of its own (drawn plain, it would be a flat box).
  for (const game::TownSpot& s : game::TownLayout::Shipped()) {
    if (s.kind == "TutArrive" || s.kind == "SummonStart") continue;
    EXPECT_NE(art.Find(s.name, "", "Untagged"), nullptr) << s.where << " " << s.name;
    const std::string keeper = s.name + (s.kind == "HpRecover" ? "Fire" : "Keeper");
    EXPECT_NE(art.Find(keeper, "", "Untagged"), nullptr) << s.where << " " << keeper;
  }
  EXPECT_EQ(art.Place("Area12")->floorImage, "images/tilesets/tileset_cave.png");
  EXPECT_EQ(art.Place("Town")->floorImage, "images/tilesets/tileset_grassland.png");
}

TEST(ArtTablesTest, ABrokenTableOrAMissingPackageLeavesThePlainShapes) {
  const game::testing::TempFolder folder;
  const std::string dir = folder.path().string();
  std::ofstream(dir + "/looks.tsv") << "look\tlayers\tscale\ttint\tdrawn\tattack\ttrail\nHero\ta.txt\t0\t-\tsolid\tswing\t-\n";
  std::ofstream(dir + "/places.tsv") << "place\tfloor\tcrop\tcell\twall_top\twall_front\twall_height\twall_image\twall_crop\tsurround\n";
  {
    engine::log::Capture log;
    app::ArtLibrary art(dir, dir + "/looks.tsv", dir + "/places.tsv");
    EXPECT_FALSE(art.available());
    EXPECT_TRUE(log.Contains("looks.tsv:2: column 'scale': '0' is not a positive number"));
  }
  // A tile is named by its number; a wall's picture comes with its crop.
  std::ofstream(dir + "/looks.tsv") << "look\tlayers\tscale\ttint\tdrawn\tattack\ttrail\nLamp\tt.txt#a\t1\t-\tsolid\tswing\t-\n";
  {
    engine::log::Capture log;
    app::ArtLibrary art(dir, dir + "/looks.tsv", dir + "/places.tsv");
    EXPECT_TRUE(log.Contains("looks.tsv:2: column 'layers': 't.txt#a' holds 't.txt#a', not a definition or a tileset's file#tile"));
  }
  std::ofstream(dir + "/looks.tsv") << "look\tlayers\tscale\ttint\tdrawn\tattack\ttrail\n";
  std::ofstream(dir + "/places.tsv") << "place\tfloor\tcrop\tcell\twall_top\twall_front\twall_height\twall_image\twall_crop\tsurround\n"
                                     << "Town\ta.png\t0,0,4,4\t2\t#000000\t#000000\t1\ta.png\t-\t-\n";
  {
    engine::log::Capture log;
    app::ArtLibrary art(dir, dir + "/looks.tsv", dir + "/places.tsv");
    EXPECT_FALSE(art.available());
    EXPECT_TRUE(log.Contains("places.tsv:2: column 'wall_crop': '-' must be set with wall_image, or both -"));
  }
  std::ofstream(dir + "/places.tsv") << "place\tfloor\tcrop\tcell\twall_top\twall_front\twall_height\twall_image\twall_crop\tsurround\n";
  std::ofstream(dir + "/looks.tsv") << "look\tlayers\tscale\ttint\tdrawn\tattack\ttrail\n";
  struct UiCase {
    const char* row;
    const char* error;
  } uiCases[] = {
      {"Btn\t../x.png\t-\t0\tplain", "ui.tsv:2: column 'image': '../x.png' is not a path inside its folder"},
      {"Btn\ta.png\t1,2,3\t0\tplain", "ui.tsv:2: column 'crop': '1,2,3' is not 4 whole numbers joined by ','"},
      // More parts than the four a crop holds are refused, never stored past them.
      {"Btn\ta.png\t1,2,3,4,5\t0\tplain", "ui.tsv:2: column 'crop': '1,2,3,4,5' is not 4 whole numbers"},
      {"Btn\ta.png\t1,2,3,4,5,6\t0\tplain", "ui.tsv:2: column 'crop': '1,2,3,4,5,6' is not 4 whole numbers"},
      {"Btn\ta.png\t1,2,3,x\t0\tplain", "ui.tsv:2: column 'crop': '1,2,3,x' is not 4 whole numbers"},
      {"Btn\ta.png\t-\t-1\tplain", "ui.tsv:2: column 'border': '-1' is below 0"},
      {"Btn\ta.png\t-\t0\tpink", "ui.tsv:2: column 'colour': 'pink' is not widget, plain or a colour #rrggbb"},
  };
  for (const UiCase& c : uiCases) {
    std::ofstream(dir + "/ui.tsv") << "widget\timage\tcrop\tborder\tcolour\n" << c.row << "\n";
    engine::log::Capture log;
    app::ArtLibrary art(dir, dir + "/looks.tsv", dir + "/places.tsv", dir + "/ui.tsv");
    EXPECT_FALSE(art.available()) << c.row;
    EXPECT_TRUE(log.Contains(c.error)) << c.row;
  }
  // The same in a place's floor crop, with as many parts as a line holds.
  std::string parts = "1";
  for (int i = 0; i < 63; ++i) parts += "," + std::to_string(i + 2);
  for (const std::string& crop : {std::string("1,2,3,4,5,6"), parts}) {
    std::ofstream(dir + "/places.tsv") << "place\tfloor\tcrop\tcell\twall_top\twall_front\twall_height\twall_image\twall_crop\tsurround\n"
                                       << "Town\ta.png\t" << crop << "\t2\t-\t-\t1\t-\t-\t-\n";
    engine::log::Capture log;
    app::ArtLibrary art(dir, dir + "/looks.tsv", dir + "/places.tsv");
    EXPECT_FALSE(art.available()) << crop;
    EXPECT_TRUE(log.Contains("places.tsv:2: column 'crop': '" + crop + "' is not 4 whole numbers")) << crop;
  }
  std::ofstream(dir + "/places.tsv") << "place\tfloor\tcrop\tcell\twall_top\twall_front\twall_height\twall_image\twall_crop\tsurround\n";
  std::ofstream(dir + "/looks.tsv") << "look\tlayers\tscale\ttint\tdrawn\tattack\ttrail\nHero\tmissing.txt\t1\t-\tsolid\tswing\t-\n";
  {
    engine::log::Capture log;
    app::ArtLibrary art(dir, dir + "/looks.tsv", dir + "/places.tsv");
    ASSERT_TRUE(art.available());
    EXPECT_EQ(art.Def("missing.txt"), nullptr);
    EXPECT_EQ(art.Def("missing.txt"), nullptr);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1);  // said once
  }
  {
    engine::log::Capture log;
    app::ArtLibrary art(dir + "/nowhere", dir + "/looks.tsv", dir + "/places.tsv");
    EXPECT_FALSE(art.available());
    EXPECT_EQ(art.Find("Hero", "", ""), nullptr);
    EXPECT_TRUE(log.Contains("art package not found"));
  }
}

TEST(WorldPainterTest, FacingPicksTheSheetDirection) {
  struct Case {
    engine::Vec3 forward;
    int direction;
  } cases[] = {{{0, 0, 1}, 3}, {{1, 0, 1}, 4}, {{1, 0, 0}, 5}, {{0, 0, -1}, 7}, {{-1, 0, 0}, 1}, {{-1, 0, -1}, 0}};
  for (const Case& c : cases) EXPECT_EQ(app::WorldPainter::DirectionFor(c.forward), c.direction);
}

class ArtScreenTest : public game::testing::WorldTest {
 protected:
  ArtScreenTest() : WorldTest(game::testing::WorldOptions::Program()) {}
  void SetUp() override {
    if (!PackageInstalled()) GTEST_SKIP() << "art package not installed";
    WorldTest::SetUp();
    ASSERT_TRUE(StartHost());
    host = &Host();
    EnterTown();
    ASSERT_EQ(host->engine().activeScene(), 1);
  }
  // Where a world point shows, in pixels from the top-left of a 540 x 960 frame.
  SDL_Point Screen(engine::Vec3 p) {
    engine::Vec3 s = host->WorldCamera()->WorldToScreenPoint(p, 540, 960);
    return {static_cast<int>(s.x), static_cast<int>(960 - s.y)};
  }
  // How many pixels around a point differ from the colour `rgb` by little.
  static int Near(const game::testing::Picture& f, SDL_Point at, int half, int r, int g, int b) {
    int n = 0;
    for (int y = at.y - half; y <= at.y + half; ++y) {
      for (int x = at.x - half; x <= at.x + half; ++x) {
        if (x < 0 || y < 0 || x >= f.surface->w || y >= f.surface->h) continue;
        const Uint8* p = static_cast<const Uint8*>(f.surface->pixels) + y * f.surface->pitch + x * 4;
        if (std::abs(p[0] - r) + std::abs(p[1] - g) + std::abs(p[2] - b) < 90) ++n;
      }
    }
    return n;
  }
  app::GameHost* host = nullptr;
};

TEST_F(ArtScreenTest, TheTownFloorIsTexturedAndTheHeroIsDrawnWhereHeStands) {
  engine::GameObject* hero = host->engine().FindObjectWithTag("Player");
  ASSERT_NE(hero, nullptr);
  game::testing::Picture frame(*host, 540, 960);
  // A textured floor: a patch of it holds many different colours.
  const SDL_Point floor = Screen(hero->transform.position() + engine::Vec3{-6, 0, -4});
  std::set<int> colours;
  for (int y = floor.y - 10; y < floor.y + 10; ++y) {
    for (int x = floor.x - 10; x < floor.x + 10; ++x) colours.insert(frame.Brightness(x, y));
  }
  EXPECT_GT(colours.size(), 20u);
  // The hero's sprite stands over his feet: the pixels just above them are
  // not the floor's.
  const SDL_Point feet = Screen(hero->transform.position());
  int differing = 0;
  for (int dy = 4; dy < 40; dy += 4) {
    if (std::abs(frame.Brightness(feet.x, feet.y - dy) - frame.Brightness(floor.x, floor.y)) > 60) ++differing;
  }
  EXPECT_GE(differing, 3);
}

TEST_F(ArtScreenTest, HudButtonsAndIconsShowTheirPictures) {
  RunHostTo(7);
  std::vector<engine::DrawItem> items = host->ui().BuildDrawList();
  game::testing::Picture frame(*host, 540, 960);
  // TravelBtn has no row of its own: it takes the common wide button.
  for (const char* name : {"AttackBtn", "DashBtn", "goldIcon", "FastGo", "TravelBtn"}) {
    const engine::DrawItem* found = nullptr;
    for (const engine::DrawItem& item : items) {
      if (item.kind == engine::DrawItem::Kind::Image && item.object && item.object->name() == name) found = &item;
    }
    ASSERT_NE(found, nullptr) << name;
    // A picture, not a flat rectangle: the top quarter of its box (above
    // any label) holds many shades.
    std::set<int> shades;
    const engine::UiBox& b = found->rect;
    for (int y = static_cast<int>(b.yMax() - b.h / 4); y < static_cast<int>(b.yMax()) - 2; ++y) {
      for (int x = static_cast<int>(b.x) + 2; x < static_cast<int>(b.xMax()) - 2; ++x) {
        shades.insert(frame.Brightness(x, 959 - y));
      }
    }
    EXPECT_GT(shades.size(), 20u) << name;
  }
}

TEST_F(ArtScreenTest, EffectsThatPlayAreDrawnWhereTheyStand) {
  engine::GameObject* hero = host->engine().FindObjectWithTag("Player");
  ASSERT_NE(hero, nullptr);
  const engine::Vec3 at = hero->transform.position();
  const engine::Vec3 hit = at + engine::Vec3{-5, 0, 3}, plain = at + engine::Vec3{5, 0, 3};
  // Pixels around a point much brighter than in the frame before the effects.
  game::testing::Picture before(*host, 540, 960);
  auto brightened = [&](const game::testing::Picture& f, engine::Vec3 p) {
    const SDL_Point s = Screen(p);
    int n = 0;
    for (int y = std::max(0, s.y - 120); y <= s.y + 10; ++y) {
      for (int x = s.x - 40; x <= s.x + 40; ++x) n += f.Brightness(x, y) > before.Brightness(x, y) + 150 ? 1 : 0;
    }
    return n;
  };
  // A hit from the pool, drawn as its spark of the package; an effect with
  // no art, drawn as a burst of its colour.
  ASSERT_NE(game::ObjectPooler::SpawnFromPool("Hit", hit), nullptr);
  engine::GameObject& own = host->engine().CreateObject("NoArtFlash");
  own.transform.SetPosition(plain);
  own.AddComponent<engine::ParticleEffect>().startColor = engine::Color::White();
  host->BeginFrame();
  host->Step(kFrame);
  game::testing::Picture frame(*host, 540, 960);
  EXPECT_GT(brightened(frame, hit), 20);
  EXPECT_GT(brightened(frame, plain), 20);
  // Switched off, it is gone.
  own.SetActive(false);
  EXPECT_EQ(brightened(game::testing::Picture(*host, 540, 960), plain), 0);
}

TEST_F(ArtScreenTest, ATrailFadesBehindWhatMovesAndTheDashLeavesAfterimages) {
  engine::GameObject* hero = host->engine().FindObjectWithTag("Player");
  ASSERT_NE(hero, nullptr);
  const engine::Vec3 at = hero->transform.position();
  engine::GameObject& comet = host->engine().CreateObject("Comet");
  engine::Trail& trail = comet.AddComponent<engine::Trail>();
  trail.time = 0.5f;
  trail.color = {1, 0.2f, 0.2f, 1};
  // One renderer over several frames: trails are made of what it saw.
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 540, 960, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_Renderer* target = SDL_CreateSoftwareRenderer(surface);
  app::Renderer renderer;
  for (int i = 0; i <= 10; ++i) {
    comet.transform.SetPosition(at + engine::Vec3{-6.0f + 0.4f * static_cast<float>(i), 0, 4});
    host->BeginFrame();
    host->Step(kFrame);
    renderer.Draw(target, *host, 540, 960);
  }
  auto reddish = [&](engine::Vec3 p) {
    const SDL_Point s = Screen(p);
    int n = 0;
    for (int y = s.y - 3; y <= s.y + 3; ++y) {
      for (int x = s.x - 3; x <= s.x + 3; ++x) {
        const Uint8* px = static_cast<const Uint8*>(surface->pixels) + y * surface->pitch + x * 4;
        n += px[0] > px[1] + 60 ? 1 : 0;
      }
    }
    return n;
  };
  EXPECT_GT(reddish(at + engine::Vec3{-2.4f, 0, 4}), 0);  // just behind it
  EXPECT_EQ(reddish(at + engine::Vec3{-1.0f, 0, 4}), 0);  // ahead of it
  // The dashing hero: where he stood a moment ago, a ghost of him.
  comet.SetActive(false);
  const engine::Vec3 from = hero->transform.position();
  for (int i = 0; i <= 6; ++i) {
    hero->transform.SetPosition(from + engine::Vec3{0.5f * static_cast<float>(i), 0, 0});
    host->BeginFrame();
    host->Step(kFrame);
    renderer.Draw(target, *host, 540, 960);
  }
  // A first frame of a new renderer has no past: no ghost.
  game::testing::Picture fresh(*host, 540, 960);
  const SDL_Point ghost = Screen(from + engine::Vec3{0.5f, 0, 0});
  int lit = 0;
  for (int y = ghost.y - 60; y < ghost.y; ++y) {
    for (int x = ghost.x - 10; x <= ghost.x + 10; ++x) {
      const Uint8* px = static_cast<const Uint8*>(surface->pixels) + y * surface->pitch + x * 4;
      lit += px[0] + px[1] + px[2] > fresh.Brightness(x, y) + 40 ? 1 : 0;
    }
  }
  EXPECT_GT(lit, 20);
  renderer.ReleaseTextures();
  SDL_DestroyRenderer(target);
  SDL_FreeSurface(surface);
}

TEST(WorldLabelTest, ALabelMovesALittleOffWhatIsThereOrIsNotDrawn) {
  const engine::UiBox view{0, 0, 1080, 1920};
  const std::vector<engine::UiBox> hud = {{935, 645, 110, 110}, {935, 775, 110, 110}, {0, 700, 150, 150},
                                          {440, 1400, 200, 40}};  // the last: a label placed before
  struct Case {
    engine::Vec2 centre;
    bool placed;
    engine::Vec2 at;  // where the label's box starts
  } cases[] = {
      {{540, 1000}, true, {440, 980}},   // clear of everything: centred
      {{240, 760}, true, {160, 740}},    // its end under a button: moved off it sideways
      {{970, 800}, false, {}},           // under the right column: too far from any clear place
      {{990, 100}, true, {876.67f, 80}},  // over the edge: kept inside the view
      {{1075, 100}, false, {}},          // its thing at the edge: not inside without leaving it
      {{540, 1420}, true, {440, 1444}},  // on another label: a row up
  };
  for (const Case& c : cases) {
    engine::UiBox box;
    ASSERT_EQ(app::Renderer::PlaceLabel(c.centre, {200, 40}, hud, view, box), c.placed) << c.centre.x << "," << c.centre.y;
    if (!c.placed) continue;
    EXPECT_NEAR(box.x, c.at.x, 0.01f) << c.centre.x << "," << c.centre.y;
    EXPECT_NEAR(box.y, c.at.y, 0.01f) << c.centre.x << "," << c.centre.y;
  }
}

TEST_F(ArtScreenTest, TheTownsStationNamesAreNotUnderTheHudButtons) {
  RunHostTo(7);
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 540, 960, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_Renderer* target = SDL_CreateSoftwareRenderer(surface);
  app::Renderer renderer;
  renderer.Draw(target, *host, 540, 960);
  std::vector<engine::UiBox> buttons;
  for (const engine::DrawItem& item : host->ui().BuildDrawList()) {
    if (item.kind == engine::DrawItem::Kind::Image && item.object &&
        (item.object->GetComponent<engine::Button>() || item.object->GetComponent<engine::PointerEvents>()))
      buttons.push_back(item.rect);
  }
  EXPECT_GE(renderer.labelBoxes().size(), 5u);  // the stations of the town
  EXPECT_GE(buttons.size(), 8u);
  for (const engine::UiBox& label : renderer.labelBoxes()) {
    for (const engine::UiBox& b : buttons) {
      const bool overlap = label.x < b.xMax() && b.x < label.xMax() && label.y < b.yMax() && b.y < label.yMax();
      EXPECT_FALSE(overlap) << "label at " << label.x << "," << label.y << " under a button at " << b.x << "," << b.y;
    }
  }
  renderer.ReleaseTextures();
  SDL_DestroyRenderer(target);
  SDL_FreeSurface(surface);
}

TEST_F(ArtScreenTest, AnAllyIsRingedInGreenAndAnEnemyIsNot) {
  // An enemy and its raised twin, side by side in the town.
  engine::GameObject* hero = host->engine().FindObjectWithTag("Player");
  ASSERT_NE(hero, nullptr);
  const engine::Vec3 at = hero->transform.position();
  auto place = [&](const char* name, const char* tag, float dx) {
    engine::GameObject& root = host->engine().CreateObject("EnemyDuck0(Clone)");
    engine::GameObject& body = host->engine().CreateObject(name, &root);
    body.SetTag(tag);
    body.AddComponent<engine::Look>().order = 5;
    root.transform.SetPosition(at + engine::Vec3{dx, 0, 0});
    body.transform.SetPosition(at + engine::Vec3{dx, 0, 0});
  };
  place("EnemyDuck", "Monster", -4);
  place("Twin", "Summon", 4);
  host->BeginFrame();
  host->Step(kFrame);
  game::testing::Picture frame(*host, 540, 960);
  const SDL_Point enemyRing = Screen(at + engine::Vec3{-4 + 0.7f, 0, 0});
  const SDL_Point allyRing = Screen(at + engine::Vec3{4 + 0.7f, 0, 0});
  EXPECT_GT(Near(frame, allyRing, 3, 77, 255, 102), 0);
  EXPECT_EQ(Near(frame, enemyRing, 3, 77, 255, 102), 0);
}

TEST_F(ArtScreenTest, WornGearIsDrawnOnTheHeroInItsGradesTint) {
  engine::Engine& e = host->engine();
  engine::GameObject* hero = e.FindObjectWithTag("Player");
  ASSERT_NE(hero, nullptr);
  RunHostTo(3);
  // A full-size frame, where the staff is more than a line.
  const engine::Vec3 at = host->WorldCamera()->WorldToScreenPoint(hero->transform.position(), 1080, 1920);
  const SDL_Point feet{static_cast<int>(at.x), 1920 - static_cast<int>(at.y)};
  auto frame = [&] { return std::make_unique<game::testing::Picture>(*host, 1080, 1920); };
  // Pixels of the hero's figure, above his feet, of a hue: red or magenta
  // (green well under both red and blue).
  enum class Hue { Red, Magenta };
  auto figure = [&](const game::testing::Picture& f, Hue hue) {
    int n = 0;
    for (int y = feet.y - 100; y <= feet.y; ++y) {
      for (int x = feet.x - 60; x <= feet.x + 60; ++x) {
        const Uint8* p = static_cast<const Uint8*>(f.surface->pixels) + y * f.surface->pitch + x * 4;
        const bool red = p[0] > 90 && p[1] < p[0] / 4 && p[2] < p[0] / 4;
        const bool magenta = p[0] > 70 && p[2] > 70 && p[1] < std::min(p[0], p[2]) / 3;
        if (hue == Hue::Red ? red : magenta) ++n;
      }
    }
    return n;
  };
  const auto bare = frame();
  EXPECT_EQ(figure(*bare, Hue::Magenta), 0);

  // A rare wand, legendary armour (the first guard option) and legendary
  // boots (the first dash option).
  game::ItemDatabase& db = *game::ItemDatabase::instance;
  game::Inventory& bag = *game::Inventory::instance;
  game::EquipData& worn = game::EquipData::Instance();
  for (int index : {12, 44, 84}) {
    game::Item& item = *db.At(index);
    ASSERT_TRUE(bag.AddItem(&item, 1));
    ASSERT_TRUE(worn.Wear(bag.CellOf(&item))) << index;
  }
  host->BeginFrame();
  host->Step(kFrame);
  auto shown = [&](const char* name) {
    const engine::GameObject* o = e.FindObject(name);
    return o != nullptr && o->activeInHierarchy();
  };
  for (const char* piece : {"WornStaff", "WornRobe", "WornBoots", "WornBuckler", "WornLeatherHood"}) {
    EXPECT_TRUE(shown(piece)) << piece;
  }
  for (const char* piece : {"WornHood", "WornGloves", "WornSkirt", "WornIronBuckler", "WornChainCoif"}) {
    EXPECT_FALSE(shown(piece)) << piece;
  }
  const engine::Look* staff = e.FindObject("WornStaff")->GetComponent<engine::Look>();
  EXPECT_TRUE(staff->worn);
  EXPECT_EQ(staff->color, game::GradeTint(game::ItemGrade::Rare));
  EXPECT_EQ(e.FindObject("WornRobe")->GetComponent<engine::Look>()->color, game::GradeTint(game::ItemGrade::Legend));
  // The rare staff shows magenta, the legendary robe red, on the hero.
  const auto dressed = frame();
  EXPECT_GT(figure(*dressed, Hue::Magenta), 40);
  EXPECT_GT(figure(*dressed, Hue::Red), figure(*bare, Hue::Red) + 400);

  // Where he faces so that his body would hide it, the staff is drawn under
  // him: less of it shows than drawn over him.
  engine::Look& held = *e.FindObject("WornStaff")->GetComponent<engine::Look>();
  const unsigned facing = 1u << app::WorldPainter::DirectionFor(hero->transform.forward());
  held.behind = facing;
  const int under = figure(*frame(), Hue::Magenta);
  held.behind = 0;
  const int over = figure(*frame(), Hue::Magenta);
  EXPECT_LT(under, over);

  // Taken off, the staff and the shield go; the boots' helmet stays.
  ASSERT_TRUE(worn.TakeOff(0));
  ASSERT_TRUE(worn.TakeOff(1));
  host->BeginFrame();
  host->Step(kFrame);
  EXPECT_FALSE(shown("HeroStaff"));
  EXPECT_FALSE(shown("WornBuckler"));
  EXPECT_TRUE(shown("WornLeatherHood"));
  EXPECT_EQ(figure(*frame(), Hue::Magenta), 0);
}

TEST_F(ArtScreenTest, ATapOnTheScreenReachesTheGroundPointItShows) {
  const engine::Camera& camera = *host->WorldCamera();
  for (engine::Vec3 ground : {engine::Vec3{3, 0, 2}, engine::Vec3{-7, 0, 11}}) {
    engine::Vec3 s = camera.WorldToScreenPoint(ground, 540, 960);
    engine::Ray ray = camera.ScreenPointToRay({s.x, s.y}, 540, 960);
    ASSERT_LT(ray.direction.y, 0);
    const float t = -ray.origin.y / ray.direction.y;
    const engine::Vec3 hit = ray.origin + ray.direction * t;
    EXPECT_NEAR(hit.x, ground.x, 1e-3);
    EXPECT_NEAR(hit.z, ground.z, 1e-3);
  }
}

}  // namespace
