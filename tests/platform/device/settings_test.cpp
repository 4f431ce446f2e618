#include "platform/device/settings.h"

#include <gtest/gtest.h>

#include <stdlib.h>

#include <filesystem>
#include <fstream>

#include "platform/runtime/data_folder.h"
#include "platform/runtime/log.h"

namespace engine {
namespace {

// Keys of the program's own, as a game declares them.
constexpr const char* kPage = "test.page";
constexpr const char* kMail = "test.mail";
const bool kDeclared = [] {
  Settings::Declare({kPage, "https://game.example/page", "a web page"});
  Settings::Declare({kMail, "mail@game.example", "a mail address"});
  return true;
}();

class SettingsTest : public ::testing::Test {
 protected:
  std::string WriteFile(const std::string& text) {
    std::string path = dir_ + "/settings.ini";
    std::ofstream(path) << text;
    return path;
  }
  // Each test its own folder: CTest runs tests side by side.
  void SetUp() override {
    std::string pattern = std::filesystem::temp_directory_path().string() + "/settings-test-XXXXXX";
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    dir_ = pattern;
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }
  std::string dir_;
  Settings settings_;
};

TEST_F(SettingsTest, FileOverridesDefaultsAndKeepsTheRest) {
  std::string path = WriteFile(
      "# comment\n"
      "; another\n"
      "\n"
      "  test.page =  http://127.0.0.1/page?a=b  \n"
      "ads.video_seconds=2.5\r\n");
  ASSERT_TRUE(settings_.Load(path));
  EXPECT_EQ(settings_.GetString(kPage), "http://127.0.0.1/page?a=b");
  EXPECT_DOUBLE_EQ(settings_.GetDouble(Settings::kAdVideoSeconds), 2.5);
  EXPECT_EQ(settings_.GetString(kMail), "mail@game.example");
  EXPECT_EQ(settings_.GetString(Settings::kRewardedUnit), "local-rewarded");
}

TEST_F(SettingsTest, BadLinesAndUnknownKeysAreWarnedAndSkipped) {
  std::string path =
      WriteFile("no equals sign\nmystery.key = 1\nads.fill = never\ntest.page =\nsave.dir =\n");
  log::Capture capture;
  ASSERT_TRUE(settings_.Load(path));
  EXPECT_EQ(settings_.GetString(Settings::kAdFill), "never");
  EXPECT_EQ(settings_.GetString(kPage), "https://game.example/page");  // empty: default
  EXPECT_TRUE(capture.Contains("test.page is empty"));
  EXPECT_EQ(capture.Count(LogLevel::Warning), 3);  // an empty save.dir is allowed
  EXPECT_TRUE(capture.Contains(":1: no '='"));
  EXPECT_TRUE(capture.Contains("unknown key 'mystery.key'"));
}

TEST_F(SettingsTest, MissingFileKeepsDefaults) {
  log::Capture capture;
  EXPECT_FALSE(settings_.Load(dir_ + "/absent.ini"));
  EXPECT_EQ(settings_.GetString(kPage), "https://game.example/page");
  EXPECT_EQ(capture.Count(LogLevel::Warning), 1);
}

TEST_F(SettingsTest, CommandLineAppliesInOrderOverTheFile) {
  std::string path = WriteFile("test.page = http://from-file/\ntest.mail = file@x\n");
  const char* argv[] = {"game", "--settings", path.c_str(), "--save-dir", "/tmp/saves",
                        "--set",  "test.page=http://from-flag/"};
  EXPECT_TRUE(settings_.ApplyCommandLine(7, argv));
  EXPECT_EQ(settings_.GetString(kPage), "http://from-flag/");
  EXPECT_EQ(settings_.GetString(kMail), "file@x");
  EXPECT_EQ(settings_.SaveFolder(), "/tmp/saves");
}

TEST_F(SettingsTest, MalformedFlagsAreSkippedNotFatal) {
  const char* argv[] = {"game", "--bogus", "--set", "nokeyvalue", "--set", "ads.fill=never", "--save-dir"};
  log::Capture capture;
  EXPECT_FALSE(settings_.ApplyCommandLine(7, argv));
  EXPECT_EQ(settings_.GetString(Settings::kAdFill), "never");
  EXPECT_TRUE(capture.Contains("unknown flag '--bogus'"));
  EXPECT_TRUE(capture.Contains("--set needs key=value"));
  EXPECT_TRUE(capture.Contains("'--save-dir' needs a value"));
}

TEST_F(SettingsTest, BadTypedValuesFallBackToTheDefault) {
  settings_.Set(Settings::kAdVideoSeconds, "soon");
  log::Capture capture;
  EXPECT_DOUBLE_EQ(settings_.GetDouble(Settings::kAdVideoSeconds), 5.0);
  EXPECT_EQ(settings_.GetInt(Settings::kAdVideoSeconds), 5);
  EXPECT_TRUE(capture.Contains("'soon'"));
  EXPECT_EQ(settings_.GetString("no.such.key", "fallback"), "fallback");
  EXPECT_EQ(settings_.GetInt("no.such.key", 7), 7);
}

TEST_F(SettingsTest, SaveKeyValueNeverReachesTheLog) {
  const std::string key = "00112233445566778899aabbccddeeff00112233445566778899aabbccddeeff";
  std::string path = WriteFile("save.key = " + key + "\n");
  log::Capture capture;
  ASSERT_TRUE(settings_.Load(path));
  EXPECT_EQ(settings_.GetString(Settings::kSaveKey), key);
  settings_.GetInt(Settings::kSaveKey);  // not a number: warned about
  settings_.GetBool(Settings::kSaveKey);
  EXPECT_GE(capture.Count(LogLevel::Warning), 2);
  for (const auto& line : capture.lines) EXPECT_EQ(line.text.find("00112233"), std::string::npos) << line.text;
}

TEST_F(SettingsTest, SaveFolderDefaultsToTheProgramsDataFolder) {
  const std::string before = DataFolderName();
  SetDataFolderName("somegame");
  std::string folder = settings_.SaveFolder();
  EXPECT_EQ(folder.substr(folder.size() - std::string("/somegame").size()), "/somegame");
  log::Capture capture;
  for (const char* bad : {"", "..", "a/b"}) SetDataFolderName(bad);
  EXPECT_EQ(capture.Count(LogLevel::Warning), 3);
  EXPECT_EQ(DataFolderName(), "somegame");
  SetDataFolderName(before);
}

TEST_F(SettingsTest, DeclaredKeysReachSettingsMadeBeforeAndAfter) {
  Settings late;
  Settings::Declare({"test.later", "x", "declared after both were made"});
  EXPECT_TRUE(settings_.Set("test.later", "y"));
  EXPECT_EQ(settings_.GetString("test.later"), "y");
  EXPECT_EQ(late.GetString("test.later"), "x");
  Settings fresh;
  EXPECT_EQ(fresh.GetString("test.later"), "x");
  settings_.Reset();
  EXPECT_EQ(settings_.GetString("test.later"), "x");
  log::Capture capture;
  Settings::Declare({Settings::kSaveKey, "1234", "an engine key"});
  Settings::Declare({"test.later", "z", "again"});
  EXPECT_TRUE(capture.Contains("engine's own key"));
  EXPECT_EQ(fresh.GetString(Settings::kSaveKey), "");
  EXPECT_EQ(Settings().GetString("test.later"), "x");
}

}  // namespace
}  // namespace engine
