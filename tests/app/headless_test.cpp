// The game program run headless: a scripted start into the world, and
// screenshots rendered offscreen by the window's renderer.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_ttf.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <optional>
#include <string>
#include <vector>

#include "app/game_host.h"
#include "app/headless.h"
#include "app/options.h"
#include "app/renderer.h"
#include "platform/device/services.h"
#include "platform/store/encrypted_store.h"
#include "platform/ui/ui_find.h"
#include "state/SaveStore.h"
#include "world/world_test.h"

namespace {

class HeadlessTest : public game::testing::WorldTest {
 protected:
  HeadlessTest() : WorldTest(game::testing::WorldOptions::Program()) {}
  void SetUp() override {
    WorldTest::SetUp();
    dir = folder_->path().string();
  }
  std::string Write(const std::string& name, const std::string& text) {
    std::string path = dir + "/" + name;
    std::ofstream(path) << text;
    return path;
  }
  int Run(const app::Options& o) {
    out.str("");
    err.str("");
    return app::RunHeadless(o, out, err);
  }
  std::string dir;
  std::ostringstream out, err;
};

TEST_F(HeadlessTest, ScriptTapsStartAndTheWorldLoads) {
  app::Options o = HostOptions();
  o.script = Write("start.txt", "at 1.0 tap \"StartBtn\"\n");
  o.seconds = 3;
  ASSERT_EQ(Run(o), 0) << err.str();
  const std::string log = out.str();
  size_t title = log.find("scene: 0 Title");
  size_t world = log.find("scene: 1 World");
  ASSERT_NE(title, std::string::npos) << log;
  ASSERT_NE(world, std::string::npos) << log;
  EXPECT_LT(title, world);
}

TEST_F(HeadlessTest, ScriptLineNamingNothingIsAnErrorWithItsLine) {
  app::Options o = HostOptions();
  o.script = Write("bad.txt", "# first\nat 0.5 tap \"NoSuchButton\"\n");
  EXPECT_EQ(Run(o), 3);
  EXPECT_NE(err.str().find("script line 2"), std::string::npos) << err.str();
  o.script = Write("worse.txt", "at 0.5 dance\n");
  EXPECT_EQ(Run(o), 2);
  EXPECT_NE(err.str().find("line 1"), std::string::npos) << err.str();
}

// Waits and checks: what holds lets the run go on; a check that fails, a
// wait that runs out or a run cut short before the script's end stops it
// with exit code 5, its line, and what it saw instead.
TEST_F(HeadlessTest, WaitsAndChecksPassOrStopTheRunWithWhatTheySaw) {
  app::Options o = HostOptions();
  o.script = Write("good.txt",
                   "at 0.5 tap \"StartBtn\"\n"
                   "at +0 until \"scene: 1 World\" within 10\n"
                   "at +1 expect hero alive\n"
                   "at +0 until widget \"FastGo\" within 5\n"
                   "at +0 screenshot " + dir + "/town.png\n");
  ASSERT_EQ(Run(o), 0) << err.str();
  EXPECT_TRUE(std::filesystem::exists(dir + "/town.png"));
  struct Case {
    const char* lines;
    const char* said;
  } cases[] = {
      {"at 0.5 until widget \"NoSuchPanel\" within 1\n", "script line 1: waited 1 s: no widget \"NoSuchPanel\" on screen"},
      {"at 0.5 until \"scene: 9\" within 0.5\n",
       "script line 1: waited 0.5 s: no journal line since the line before holds \"scene: 9\"; last journal line"},
      {"at 0.5 expect \"toast: never\"\n", "script line 1: check failed: no journal line since the line before holds"},
      // Only what came after the line before: the world loads once, so a
      // second wait for its load waits in vain, and the title's load is old.
      {"at 0.5 tap \"StartBtn\"\nat +0 until \"scene: 1 World\" within 10\nat +0 until \"scene: 1 World\" within 1\n",
       "script line 3: waited 1 s: no journal line since the line before holds \"scene: 1 World\""},
      {"at 0.5 tap \"StartBtn\"\nat +0 until \"scene: 1 World\" within 10\nat +1 expect \"scene: 0 Title\"\n",
       "script line 3: check failed: no journal line since the line before holds \"scene: 0 Title\""},
      // The run above saved on quitting: the store holds its gold.
      {"at 0.5 expect store gold = -7\n", "script line 1: check failed: store gold = 1000.2"},
      {"at 0.5 expect hero alive\n", "script line 1: check failed: no player record"},
      {"at 0.5 expect allies 1\n", "script line 1: check failed: 0 raised units stand with the hero"},
  };
  for (const Case& c : cases) {
    engine::Services::Reset();
    o.script = Write("bad.txt", c.lines);
    EXPECT_EQ(Run(o), 5) << c.lines;
    EXPECT_NE(err.str().find(c.said), std::string::npos) << err.str();
  }
  // --seconds shorter than the script is refused before the run; a wait
  // that carries the script past it stops the run at its end.
  engine::Services::Reset();
  o.script = Write("long.txt", "at 5 back\n");
  o.seconds = 2;
  EXPECT_EQ(Run(o), 2);
  EXPECT_NE(err.str().find("line 1 comes after the run ends at 2 s"), std::string::npos) << err.str();
  engine::Services::Reset();
  o.script = Write("cut.txt", "at 0.5 until \"scene: 9\" within 5\nat +0 back\n");
  EXPECT_EQ(Run(o), 5);
  EXPECT_NE(err.str().find("the run ended before it"), std::string::npos) << err.str();
}

// A key setting that is not a key stops the start before any save is made,
// and the message does not repeat it.
TEST_F(HeadlessTest, MalformedKeySettingRefusesToStart) {
  app::Options o = HostOptions();
  const std::string almost = std::string(63, 'a') + "q";
  o.settingsArgs = {"--set", "save.key=" + almost};
  EXPECT_EQ(Run(o), 2);
  EXPECT_NE(err.str().find("save.key setting is not a key"), std::string::npos) << err.str();
  EXPECT_EQ((err.str() + out.str()).find(almost.substr(0, 16)), std::string::npos);
  EXPECT_FALSE(std::filesystem::exists(o.saveDir + "/save.db"));
  EXPECT_FALSE(std::filesystem::exists(o.saveDir + "/save.key"));
}

// Settings the program cannot use stop the start with the flag, key or file
// each names, in the language of --lang (else the system's).
TEST_F(HeadlessTest, SettingsThatCannotBeUsedAreNamedWhereThePlayerReadsThem) {
  struct Case {
    std::vector<std::string> flags;
    std::optional<int> language;
    std::string said;
  };
  const std::string missing = dir + "/absent.ini";
  const Case cases[] = {
      {{"--set", "mystery.key=1"}, 1, "The settings could not be read: unknown settings key 'mystery.key'"},
      {{"--settings", missing}, 1, "The settings could not be read: the settings file '" + missing + "' cannot be read"},
      {{"--settings", dir}, 1, "the settings file '" + dir + "' cannot be read"},
      {{"--set", "mystery.key=1", "--set", "ads.fill="}, 1,
       "unknown settings key 'mystery.key'; the setting 'ads.fill' is empty"},
      {{"--set", "mystery.key=1"}, 0, "설정을 읽을 수 없습니다: 알 수 없는 설정 키 'mystery.key'"},
      {{"--settings", missing}, 0, "설정 파일 '" + missing + "'을(를) 읽을 수 없습니다"},
  };
  for (const Case& c : cases) {
    app::Options o = HostOptions();
    o.settingsArgs = c.flags;
    o.language = c.language;
    engine::Services::Reset();
    EXPECT_EQ(Run(o), 2) << c.said;
    EXPECT_NE(err.str().find(c.said), std::string::npos) << err.str();
    EXPECT_FALSE(std::filesystem::exists(o.saveDir + "/save.db"));
  }
}

// The key's place is the environment (or a settings file only its owner
// reads): taken from there, and cleared so no program the game starts
// inherits it. By a flag it still works, with a warning that never repeats it.
// The save folder and its files are the owner's alone.
TEST_F(HeadlessTest, TheSaveKeyComesFromTheEnvironmentAndAFlagIsWarnedAbout) {
  const std::string key = "00112233445566778899aabbccddeeff00112233445566778899aabbccddeeff";
  app::Options o = HostOptions();
  setenv("VESTIQUOREL_SAVE_KEY", key.c_str(), 1);
  ASSERT_EQ(Run(o), 0) << err.str();
  game::SaveStore::Close();
  EXPECT_EQ(std::getenv("VESTIQUOREL_SAVE_KEY"), nullptr);
  EXPECT_FALSE(std::filesystem::exists(o.saveDir + "/save.key"));
  EXPECT_EQ(err.str().find("warning"), std::string::npos) << err.str();
  engine::StoreOptions stored;
  stored.folder = o.saveDir;
  stored.key = engine::ParseStoreKey(key);
  EXPECT_EQ(engine::EncryptedStore::Open(stored).status, engine::StoreStatus::Ok);
  namespace fs = std::filesystem;
  EXPECT_EQ(fs::status(o.saveDir).permissions(), fs::perms::owner_all);
  EXPECT_EQ(fs::status(o.saveDir + "/save.db").permissions(), fs::perms::owner_read | fs::perms::owner_write);

  engine::Services::Reset();
  o.settingsArgs = {"--set", "save.key=" + key};
  ASSERT_EQ(Run(o), 0) << err.str();
  game::SaveStore::Close();
  EXPECT_NE(err.str().find("warning: save.key came by the command line"), std::string::npos) << err.str();
  EXPECT_NE(err.str().find("VESTIQUOREL_SAVE_KEY"), std::string::npos) << err.str();
  EXPECT_EQ((err.str() + out.str()).find(key.substr(0, 16)), std::string::npos);
}

// The program overwrites a key given by a flag in its own arguments, so the
// process list does not show it for the whole run.
TEST(Options, AKeyFlagIsHiddenFromTheProcessList) {
  std::string set = "--set", key = " save.key = 00112233", other = "ads.fill=never", dir = "/tmp/x";
  char* argv[] = {set.data(), set.data(), key.data(), set.data(), other.data(), dir.data()};
  EXPECT_TRUE(app::HideSecrets(6, argv));
  EXPECT_EQ(key, " save.key =*********");
  EXPECT_EQ(other, "ads.fill=never");
  EXPECT_EQ(dir, "/tmp/x");

  const std::string program = std::string(TEST_BINARY_DIR) + "/../app/vestiquorel";
  if (access(program.c_str(), X_OK) != 0) GTEST_SKIP() << program << " is not built";
  char pattern[] = "/tmp/vq-cmdline-XXXXXX";
  ASSERT_NE(mkdtemp(pattern), nullptr);
  const std::string folder = pattern;
  std::ofstream(folder + "/wait.txt") << "at 0 until \"never\" within 600\n";
  const std::string hex = "00112233445566778899aabbccddeeff00112233445566778899aabbccddeeff";
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    const std::string flag = "save.key=" + hex, save = folder + "/save", script = folder + "/wait.txt";
    execl(program.c_str(), "vestiquorel", "--headless", "--save-dir", save.c_str(), "--script", script.c_str(),
          "--set", flag.c_str(), static_cast<char*>(nullptr));
    _exit(127);
  }
  std::string shown;
  for (int i = 0; i < 500; ++i) {
    std::ifstream in("/proc/" + std::to_string(child) + "/cmdline", std::ios::binary);
    shown.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    if (shown.find("save.key=*") != std::string::npos) break;
    usleep(10000);
  }
  kill(child, SIGKILL);
  waitpid(child, nullptr, 0);
  std::filesystem::remove_all(folder);
  EXPECT_NE(shown.find("save.key=" + std::string(64, '*')), std::string::npos) << shown;
  EXPECT_EQ(shown.find(hex.substr(0, 16)), std::string::npos);
}

TEST_F(HeadlessTest, ScreenshotIsAPngOfTheRequestedSize) {
  app::Options o = HostOptions();
  o.screenshot = dir + "/title.png";
  o.screenshotAt = 0.5;
  o.width = 270;
  o.height = 600;  // taller than 9:16: bars above and below
  ASSERT_EQ(Run(o), 0) << err.str();
  std::ifstream png(o.screenshot, std::ios::binary);
  unsigned char header[24] = {};
  png.read(reinterpret_cast<char*>(header), sizeof header);
  ASSERT_TRUE(png.good());
  EXPECT_EQ(header[1], 'P');
  EXPECT_EQ(header[2], 'N');
  EXPECT_EQ(header[3], 'G');
  auto be32 = [&](int at) { return header[at] << 24 | header[at + 1] << 16 | header[at + 2] << 8 | header[at + 3]; };
  EXPECT_EQ(be32(16), 270);
  EXPECT_EQ(be32(20), 600);
}

using game::testing::Picture;

TEST_F(HeadlessTest, TitleShowsBarsAndKoreanGlyphs) {
  app::Options o = HostOptions();
  o.language = 0;
  ASSERT_TRUE(StartHost(o));
  app::GameHost& host = Host();
  host.SetScreen(300, 700);
  RunHostTo(0.5);
  Picture frame(host, 300, 700);
  // The 9:16 view of a 300 x 700 screen is 300 x 533, centred: black bars.
  EXPECT_EQ(frame.Brightness(150, 5), 0);
  EXPECT_EQ(frame.Brightness(150, 694), 0);
  engine::GameObject* korean = engine::ui::FindWidget(host.engine(), "Korean");
  ASSERT_NE(korean, nullptr);
  EXPECT_EQ(engine::ui::TextOf(host.engine(), "Korean/Label"), "한국어");
  // The label's pixels are drawn, and with real Korean glyphs: the font
  // provides each of them (a missing glyph would draw an empty box).
  engine::Vec2 centre = engine::ui::ScreenPointOf(*korean);
  EXPECT_GT(frame.BrightIn({centre.x - 40, centre.y - 15, 80, 30}), 20);
  std::string font = app::Renderer::DefaultFont();
  ASSERT_FALSE(font.empty()) << "no Korean-capable font installed";
  ASSERT_EQ(TTF_WasInit() > 0 || TTF_Init() == 0, true);
  TTF_Font* f = TTF_OpenFont(font.c_str(), 24);
  ASSERT_NE(f, nullptr);
  for (Uint32 glyph : {U'한', U'국', U'어'}) EXPECT_TRUE(TTF_GlyphIsProvided32(f, glyph)) << glyph;
  TTF_CloseFont(f);
}

TEST_F(HeadlessTest, TownShowsTheWorldUnderTheHud) {
  ASSERT_TRUE(StartHost());
  app::GameHost& host = Host();
  EnterTown();
  ASSERT_EQ(host.engine().activeScene(), 1);
  Picture frame(host, 540, 960);
  // The town's floor fills the middle of the view ...
  const Uint8* centre = static_cast<const Uint8*>(frame.surface->pixels) + 700 * frame.surface->pitch + 100 * 4;
  EXPECT_GT(centre[1], centre[0]) << "the square's floor is green-grey";
  EXPECT_GT(centre[1], 40);
  // ... and the HUD draws over the top of it: its icons differ from the floor.
  int hudPixels = 0;
  for (int y = 10; y < 90; ++y) {
    for (int x = 0; x < 540; ++x) hudPixels += frame.Brightness(x, y) > 400 ? 1 : 0;
  }
  EXPECT_GT(hudPixels, 500);
  ASSERT_NE(host.engine().FindObject("Player"), nullptr);
}

}  // namespace
