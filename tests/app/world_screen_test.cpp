// What the player sees of the shipped scenes through the program itself:
// the world's opening fade and its first view, the title's save-error panel,
// and the language of a first start kept across a quit.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "app/game_host.h"
#include "app/headless.h"
#include "core/camera/CameraMovement.h"
#include "core/record/DataTable.h"
#include "state/SaveStore.h"
#include "state/StoredValue.h"
#include "platform/device/services.h"
#include "platform/device/settings.h"
#include "platform/runtime/clock.h"
#include "platform/runtime/journal.h"
#include "platform/ui/ui_find.h"
#include "platform/ui/ui_rect.h"
#include "world/world_test.h"

namespace {

using game::testing::Picture;

engine::UiBox ScreenBox(app::GameHost& host, std::string_view path) {
  engine::UiBox box;
  const engine::GameObject* o = engine::ui::FindWidget(host.engine(), path);
  EXPECT_TRUE(o && engine::ScreenRectOf(*o, host.ui().view(), box)) << path;
  return box;
}

class WorldScreenTest : public game::testing::WorldTest {
 protected:
  WorldScreenTest() : WorldTest(game::testing::WorldOptions::Program()) {}
  void SetUp() override {
    WorldTest::SetUp();
    dir = folder_->path().string();
  }
  std::string dir;
};

TEST_F(WorldScreenTest, OpeningFadeGoesFromBlackToLight) {
  ASSERT_TRUE(StartHost());
  app::GameHost& host = Host();
  EnterTown(0.5);
  // The town's floor below the hero, at 2 s, 3.5 s, 4 s and long after.
  int seen[4] = {};
  const double at[4] = {2, 3.5, 4, 8};
  for (int i = 0; i < 4; ++i) {
    RunHostTo(at[i]);
    ASSERT_EQ(host.engine().activeScene(), 1);
    Picture frame(host, 540, 960);
    seen[i] = frame.Brightness(100, 700);
  }
  EXPECT_LT(seen[0], seen[1]);
  EXPECT_LT(seen[1], seen[2]);
  EXPECT_LE(seen[2], seen[3]);
  // Half way through the fade the town already shows: not black, then light.
  EXPECT_GT(seen[1], seen[3] / 4);
  EXPECT_LT(seen[0], seen[3] / 4);
}

TEST_F(WorldScreenTest, TheOpeningsFirstViewFramesTheTown) {
  ASSERT_TRUE(StartHost());
  app::GameHost& host = Host();
  RunHostTo(0.5);
  ASSERT_TRUE(engine::ui::Click(host.engine(), "StartBtn"));
  // The far look at its start and once it has zoomed in: the town square's
  // north and south walls (data/places.tsv) both in the picture, the north
  // one in its upper half, so no half of the screen is empty ground.
  for (double at : {2.4, 5.5}) {
    RunHostTo(at);
    const game::CameraMovement* movement = host.engine().FindObjectOfType<game::CameraMovement>();
    ASSERT_TRUE(movement && movement->uiCamera.get());
    const engine::Camera& camera = *movement->uiCamera.get();
    const float north = camera.WorldToScreenPoint({0, 0, 22}, 540, 960).y;
    const float south = camera.WorldToScreenPoint({0, 0, -22}, 540, 960).y;
    SCOPED_TRACE(at);
    ASSERT_GT(camera.orthographicSize, 30);
    EXPECT_GT(north, 480);
    EXPECT_LT(north, 960);
    EXPECT_GT(south, 0);
    EXPECT_LT(south, 480);
  }
}

TEST_F(WorldScreenTest, SaveErrorPanelIsReadableAndCoversTheTitle) {
  for (int language : {0, 1}) {
    for (auto [w, h] : {std::pair{540, 960}, std::pair{1080, 1920}}) {
      SCOPED_TRACE(std::to_string(language) + " at " + std::to_string(w) + "x" + std::to_string(h));
      game::SaveStore::Close();
      engine::Services::Reset();
      std::filesystem::remove_all(dir + "/save");
      std::filesystem::create_directories(dir + "/save");
      std::ofstream(dir + "/save/save.db", std::ios::binary) << std::string(4096, 'x');
      app::Options o = HostOptions();
      o.language = language;
      ASSERT_TRUE(StartHost(o));
      app::GameHost& host = Host();
      host.SetScreen(w, h);
      RunHostTo(0.5);
      engine::GameObject* panel = engine::ui::FindWidget(host.engine(), "SaveError");
      ASSERT_NE(panel, nullptr);
      ASSERT_TRUE(panel->activeInHierarchy());
      Picture frame(host, w, h);
      // The message is drawn, and no line runs off either edge.
      const engine::UiBox message = ScreenBox(host, "SaveError/Message");
      EXPECT_GT(frame.BrightIn(message), 50);
      const float margin = w * 0.02f;
      EXPECT_EQ(frame.BrightIn({0, 0, margin, static_cast<float>(h)}), 0);
      EXPECT_EQ(frame.BrightIn({w - margin, 0, margin, static_cast<float>(h)}), 0);
      // Nothing of the title shows through: the START label is covered.
      const engine::UiBox start = ScreenBox(host, "StartBtn");
      EXPECT_EQ(frame.BrightIn(start, 150), 0);
    }
  }
}

// The screen over a world that failed to build: readable in both languages,
// within the view, and over everything that was built (the HUD's gold).
TEST_F(WorldScreenTest, BuildFailurePanelIsReadableAndCoversTheWorld) {
  namespace fs = std::filesystem;
  const fs::path data = folder_->path() / "data";
  fs::copy(game::DataDir(), data, fs::copy_options::recursive);
  {
    std::ifstream in(data / "items.tsv");
    std::stringstream cut;
    for (std::string line; std::getline(in, line);) {
      const size_t tab = line.rfind('\t');
      cut << (line.empty() || line[0] == '#' || tab == std::string::npos ? line : line.substr(0, tab)) << "\n";
    }
    in.close();
    std::ofstream(data / "items.tsv") << cut.str();
  }
  for (int language : {0, 1}) {
    SCOPED_TRACE(language);
    game::SaveStore::Close();
    engine::Services::Reset();
    fs::remove_all(dir + "/save");
    app::Options o = HostOptions();
    o.language = language;
    ASSERT_TRUE(StartHost(o));
    app::GameHost& host = Host();
    // The boot's check read the shipped tables; the world reads the broken copy.
    engine::Services::Get().settings->Set("data.dir", data.string());
    EnterTown(3);
    engine::GameObject* panel = engine::ui::FindWidget(host.engine(), "BuildFailure/Panel");
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(panel->activeInHierarchy());
    // And the host, whom a runner asks, names the scene and its cause once.
    ASSERT_EQ(host.sceneFailures().size(), 1u);
    EXPECT_EQ(host.sceneFailures()[0].rfind("scene 1 failed to build: ", 0), 0u) << host.sceneFailures()[0];
    EXPECT_NE(host.sceneFailures()[0].find("items.tsv:"), std::string::npos) << host.sceneFailures()[0];
    Picture frame(host, 540, 960);
    EXPECT_GT(frame.BrightIn(ScreenBox(host, "BuildFailure/Panel/Message")), 50);
    EXPECT_GT(frame.BrightIn(ScreenBox(host, "BuildFailure/Panel/QuitBtn"), 300), 20);
    EXPECT_EQ(frame.BrightIn({0, 0, 10, 960}), 0);
    EXPECT_EQ(frame.BrightIn({530, 0, 10, 960}), 0);
    EXPECT_EQ(frame.BrightIn(ScreenBox(host, "ShowGold"), 150), 0);
  }
}

TEST_F(WorldScreenTest, FirstStartLanguageSurvivesAQuit) {
  std::ostringstream out, err;
  const std::string script = dir + "/run.txt";
  const struct {
    const char* name;
    const char* lines;
  } ways[] = {
      {"played, then the window closed", "at 0.5 tap \"StartBtn\"\nat 3 back\n"},
      {"back twice on the title", "at 0.5 back\nat 0.8 back\n"},
  };
  for (const auto& way : ways) {
    SCOPED_TRACE(way.name);
    game::SaveStore::Close();
    engine::Services::Reset();
    std::filesystem::remove_all(dir + "/save");
    std::ofstream(script) << way.lines;
    app::Options o = HostOptions();
    o.language = 0;
    o.script = script;
    ASSERT_EQ(app::RunHeadless(o, out, err), 0) << err.str();
    // The program ends: what was not flushed is gone.
    game::SaveStore::Close();
    engine::Services::Reset();
    app::Options again = HostOptions();
    again.language = 1;
    again.seconds = 0.5;
    ASSERT_EQ(app::RunHeadless(again, out, err), 0) << err.str();
    EXPECT_EQ(game::SaveStore::GetInt("language", -1), 0);
  }
}

TEST_F(WorldScreenTest, TicketsRefillWhenTheScriptMovesTheClock) {
  engine::StoreOptions store;
  store.folder = dir + "/save";
  ASSERT_TRUE(game::SaveStore::Open(store));
  game::SaveStore::SetString("energy", "0");
  game::SaveStore::SetString("energyTime", game::FormatStoredDate(engine::Clock::Now()));
  ASSERT_TRUE(game::SaveStore::Flush());
  game::SaveStore::Close();

  std::ofstream(dir + "/run.txt") << "at 0.5 tap \"StartBtn\"\nat 2 clock +20m\n";
  app::Options o = HostOptions();
  o.script = dir + "/run.txt";
  o.seconds = 7;  // past the first refill tick, 5 s after the world started
  std::ostringstream out, err;
  ASSERT_EQ(app::RunHeadless(o, out, err), 0) << err.str();
  // The tick stored its new interval start; the quit saved the ticket.
  EXPECT_EQ(game::SaveStore::GetString("energy", ""), "1");
  game::SaveStore::Close();
  engine::Clock::UseSystem();
}

}  // namespace
