/*
 * Tests the key and value settings through every way a value gets in: declared defaults, a file,
 * command-line flags, the environment and direct Set calls. Keys must be declared before they are
 * accepted, and later sources win over earlier ones. Bad input is skipped with a warning and, for
 * flags and files, also kept in problems() for the program to show. The save key has rules of its
 * own, since its value must stay out of the log. The data folder name is shared by the process, so
 * tests that change it put it back.
 */
#include "platform/device/settings.h"

#include <gtest/gtest.h>

#include <stdlib.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>

#include "platform/runtime/data_folder.h"
#include "platform/runtime/log.h"

namespace engine {
namespace {

// Keys of the program's own, as a game declares them.
constexpr const char* kPage = "test.page";
constexpr const char* kMail = "test.mail";
// Runs while the program's globals are initialised, before a fixture builds its Settings. The
// returned true exists only to give the constant a value.
const bool kDeclared = [] {
  Settings::Declare({kPage, "https://game.example/page", "a web page"});
  Settings::Declare({kMail, "mail@game.example", "a mail address"});
  return true;
}();

class SettingsTest : public ::testing::Test {
 protected:
  // The unnamed stream is closed before the path is returned, so Load sees the full text. Each
  // call writes the same path, and a second one replaces the text but keeps the file's
  // permissions.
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
  // Spaces around keys and values are trimmed, as is the carriage return of a Windows line ending.
  // Only the first equals sign splits the line, so the one in page?a=b stays in the value.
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
  // Three of these lines warn: the one without an equals sign, the unknown key and the empty
  // test.page. An empty test.page falls back to its default instead of becoming an empty address.
  std::string path =
      WriteFile("no equals sign\nmystery.key = 1\nads.fill = never\ntest.page =\nsave.dir =\n");
  log::Capture capture;
  ASSERT_TRUE(settings_.Load(path));
  EXPECT_EQ(settings_.GetString(Settings::kAdFill), "never");
  EXPECT_EQ(settings_.GetString(kPage), "https://game.example/page");  // empty: default
  EXPECT_TRUE(capture.Contains("test.page is empty"));
  EXPECT_EQ(capture.Count(LogLevel::Warning), 3);  // an empty save.dir is allowed
  // Warnings carry the line number, counted from 1.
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
  // Flags take effect from left to right. The file sets both keys, then --set replaces test.page,
  // so only test.mail keeps the file's value.
  const char* argv[] = {"game", "--settings", path.c_str(), "--save-dir", "/tmp/saves",
                        "--set",  "test.page=http://from-flag/"};
  EXPECT_TRUE(settings_.ApplyCommandLine(7, argv));
  EXPECT_EQ(settings_.GetString(kPage), "http://from-flag/");
  EXPECT_EQ(settings_.GetString(kMail), "file@x");
  EXPECT_EQ(settings_.SaveFolder(), "/tmp/saves");
}

TEST_F(SettingsTest, MalformedFlagsAreSkippedNotFatal) {
  // Reading goes on after each bad flag, so ads.fill is still set although the result is false.
  // The last flag has no value because the arguments end there.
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
  // A value that cannot be read as a number gives the key's declared default, here 5 for both
  // getters. The caller's fallback serves keys that were never declared.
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
  // For other keys the warning quotes the bad value, as 'soon' above. For this key it must leave
  // the value out.
  settings_.GetInt(Settings::kSaveKey);  // not a number: warned about
  settings_.GetBool(Settings::kSaveKey);
  // A lower bound, because Load may add its own warning about a key file others can read, and that
  // depends on the umask in force when the file was created.
  EXPECT_GE(capture.Count(LogLevel::Warning), 2);
  for (const auto& line : capture.lines) EXPECT_EQ(line.text.find("00112233"), std::string::npos) << line.text;
}

// What went wrong is kept by name (flag, key or file), so the program can
// say it where the player reads it, not only in the log.
TEST_F(SettingsTest, ProblemsNameTheFlagKeyOrFile) {
  using Kind = Settings::Problem::Kind;
  const std::string missing = dir_ + "/absent.ini";
  // Seven faults in one run, so the list must keep their order. The second --settings names a
  // folder, which has to count as unreadable just like the missing file.
  const char* argv[] = {"game",  "--bogus", "--set", "nokeyvalue", "--set", "mystery.key=1", "--set", "test.page=",
                        "--settings", missing.c_str(), "--settings", dir_.c_str(), "--save-dir"};
  log::Capture capture;
  EXPECT_FALSE(settings_.ApplyCommandLine(13, argv));
  // The subject is the flag when the flag itself was misused, the key when the key or its value
  // was wrong, and the path for a file. A --set without an equals sign therefore reports --set and
  // not the text after it.
  const std::vector<std::pair<Kind, std::string>> expected = {
      {Kind::UnknownFlag, "--bogus"},   {Kind::NotKeyValue, "--set"},      {Kind::UnknownKey, "mystery.key"},
      {Kind::EmptyValue, "test.page"},  {Kind::UnreadableFile, missing},   {Kind::UnreadableFile, dir_},
      {Kind::MissingValue, "--save-dir"}};
  ASSERT_EQ(settings_.problems().size(), expected.size());
  for (size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(settings_.problems()[i].kind, expected[i].first) << i;
    EXPECT_EQ(settings_.problems()[i].subject, expected[i].second) << i;
  }
  settings_.ClearProblems();
  EXPECT_TRUE(settings_.problems().empty());
}

// The key belongs in a file only its owner reads or in the environment: by
// the command line (the process list) it is warned about, as is a settings
// file holding it that others can read. The variable is taken and cleared.
TEST_F(SettingsTest, SaveKeyComesFromAnOwnerOnlyFileOrTheEnvironment) {
  const std::string key = "00112233445566778899aabbccddeeff00112233445566778899aabbccddeeff";
  // Kept so the last line of the test can restore it: the name is shared by the process, and other
  // tests read it.
  const std::string keptName = DataFolderName();
  SetDataFolderName("some-game");
  // The variable's name comes from the folder name: some-game is put in capitals, its hyphen
  // becomes an underscore, and _SAVE_KEY is added.
  EXPECT_EQ(Settings::SaveKeyVariable(), "SOME_GAME_SAVE_KEY");
  setenv("SOME_GAME_SAVE_KEY", key.c_str(), 1);
  {
    log::Capture capture;
    settings_.LoadEnvironment();
    EXPECT_EQ(settings_.GetString(Settings::kSaveKey), key);
    // Once taken, the variable is gone from the process, so programs started later do not inherit
    // the key.
    EXPECT_EQ(std::getenv("SOME_GAME_SAVE_KEY"), nullptr);
    EXPECT_EQ(capture.Count(LogLevel::Warning), 0);
  }
  const std::string setFlag = "save.key=" + key;
  const char* argv[] = {"game", "--set", setFlag.c_str()};
  {
    log::Capture capture;
    // The flag is still accepted and the call succeeds. The warning names the environment variable
    // as the place to use instead.
    EXPECT_TRUE(settings_.ApplyCommandLine(3, argv));
    EXPECT_TRUE(capture.Contains("save.key was given on the command line"));
    EXPECT_TRUE(capture.Contains("SOME_GAME_SAVE_KEY"));
    for (const auto& line : capture.lines) EXPECT_EQ(line.text.find("00112233"), std::string::npos) << line.text;
  }
  const std::string path = WriteFile("save.key = " + key + "\n");
  // Read permission for the group alone (0640) is enough for the warning; only 0600 passes without
  // one.
  for (auto [mode, warned] : {std::pair{0644, true}, std::pair{0640, true}, std::pair{0600, false}}) {
    chmod(path.c_str(), static_cast<mode_t>(mode));
    log::Capture capture;
    ASSERT_TRUE(settings_.Load(path));
    EXPECT_EQ(capture.Contains("holds save.key and can be read by other users"), warned) << mode;
  }
  // A file without the key may be read by anyone.
  const std::string plain = WriteFile("ads.fill = never\n");
  // Rewriting the file kept the 0600 of the last round, so it has to be opened up again for this
  // case to mean anything.
  chmod(plain.c_str(), 0644);
  log::Capture capture;
  ASSERT_TRUE(settings_.Load(plain));
  EXPECT_EQ(capture.Count(LogLevel::Warning), 0);
  SetDataFolderName(keptName);
}

TEST_F(SettingsTest, SaveFolderDefaultsToTheProgramsDataFolder) {
  const std::string before = DataFolderName();
  SetDataFolderName("somegame");
  std::string folder = settings_.SaveFolder();
  // Only the end of the path is compared, because the folder above it depends on the user's
  // environment.
  EXPECT_EQ(folder.substr(folder.size() - std::string("/somegame").size()), "/somegame");
  log::Capture capture;
  // An empty name, .. and a name with a slash would each point somewhere other than a folder of
  // the program's own. They are refused with one warning each, and the earlier name stays.
  for (const char* bad : {"", "..", "a/b"}) SetDataFolderName(bad);
  EXPECT_EQ(capture.Count(LogLevel::Warning), 3);
  EXPECT_EQ(DataFolderName(), "somegame");
  SetDataFolderName(before);
}

// The declared keys are shared by all Settings objects, while values belong to each object:
// setting y on one leaves the other at x.
TEST_F(SettingsTest, DeclaredKeysReachSettingsMadeBeforeAndAfter) {
  Settings late;
  Settings::Declare({"test.later", "x", "declared after both were made"});
  EXPECT_TRUE(settings_.Set("test.later", "y"));
  EXPECT_EQ(settings_.GetString("test.later"), "y");
  EXPECT_EQ(late.GetString("test.later"), "x");
  Settings fresh;
  EXPECT_EQ(fresh.GetString("test.later"), "x");
  // Reset drops the object's own value but not the declaration, so the key reads as its default
  // again.
  settings_.Reset();
  EXPECT_EQ(settings_.GetString("test.later"), "x");
  log::Capture capture;
  Settings::Declare({Settings::kSaveKey, "1234", "an engine key"});
  // The first declaration wins: the default stays x, also for an object made afterwards. An engine
  // key cannot be redeclared either, so its default does not become 1234.
  Settings::Declare({"test.later", "z", "again"});
  EXPECT_TRUE(capture.Contains("engine's own key"));
  EXPECT_EQ(fresh.GetString(Settings::kSaveKey), "");
  EXPECT_EQ(Settings().GetString("test.later"), "x");
}

}  // namespace
}  // namespace engine
