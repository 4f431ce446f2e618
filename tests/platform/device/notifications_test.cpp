/*
 * Exercises scheduling, showing and saving of notifications against a clock the test controls and
 * a launcher that only records. Schedule stores an entry by due time, Update hands those that are
 * due to notify-send and returns how many were shown, and Pending lists the rest. With a schedule
 * file set, the entries also outlive the object, so the restart tests build several instances over
 * one file in turn. Log captures count the warnings for odd delays, failed launches and damaged
 * lines.
 */
#include "platform/device/notifications.h"

#include <gtest/gtest.h>

#include <cmath>
#include <stdlib.h>

#include <filesystem>
#include <fstream>

#include "platform/device/recording_launcher.h"
#include "platform/device/services.h"
#include "platform/runtime/log.h"

namespace engine {
namespace {

constexpr NotificationColor kRed{1, 0, 0, 1};

class NotificationsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Services::Get().launcher = &recorder_;
    // Each test its own folder: CTest runs tests side by side.
    std::string pattern = std::filesystem::temp_directory_path().string() + "/notifications-test-XXXXXX";
    // mkdtemp replaces the X characters in place, so pattern holds the real folder name only after
    // this call.
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    dir_ = pattern;
    // The clock reads now_ at every call, so a test moves time by changing now_ and needs no
    // sleeping.
    notifications_.SetClock([this] { return now_; });
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }
  // Builds an instance over the shared schedule file, as a restart of the game would. The save
  // folder need not exist yet. The clock captures the fixture and not n, so it stays valid after n
  // is returned.
  Notifications MakeWithFile() {
    Notifications n;
    n.SetClock([this] { return now_; });
    EXPECT_TRUE(n.UseScheduleFile(dir_ + "/save/notifications.txt"));
    return n;
  }

  Services::Scoped scoped_;
  RecordingLauncher recorder_;
  // Milliseconds since the epoch. The hand-written schedule files below use 1700000060000, one
  // minute after this, so their entries are still pending when loaded.
  std::int64_t now_ = 1'700'000'000'000;
  std::string dir_;
  Notifications notifications_;
};

TEST_F(NotificationsTest, ScheduledAreRecordedInDueOrderAndCancelled) {
  notifications_.Schedule(1800, "VestiquorelRPG", "입장권이 모두 모였습니다.", kRed, "icon_bell");
  notifications_.Schedule(60, "B", "second", kRed, "icon_heart", "big");
  ASSERT_EQ(notifications_.Pending().size(), 2u);
  // The list is ordered by due time, not by call order: 60 s comes before 1800 s although it was
  // scheduled second.
  EXPECT_EQ(notifications_.Pending()[0].title, "B");
  EXPECT_EQ(notifications_.Pending()[0].dueMs, now_ + 60'000);
  EXPECT_EQ(notifications_.Pending()[0].largeIcon, "big");
  EXPECT_EQ(notifications_.Pending()[1].text, "입장권이 모두 모였습니다.");
  EXPECT_EQ(notifications_.Pending()[1].largeIcon, "app_icon");
  EXPECT_FLOAT_EQ(notifications_.Pending()[1].color.g, 0);
  notifications_.CancelAll();
  EXPECT_TRUE(notifications_.Pending().empty());
}

TEST_F(NotificationsTest, DueOnesAreShownOnceWithNotifySend) {
  notifications_.Schedule(10, "-u critical", "--body", kRed, "icon_bell");
  notifications_.Schedule(20, "later", "x", kRed, "");
  EXPECT_EQ(notifications_.Update(), 0);
  // This lands exactly on the first due time, so an entry counts as due when the clock equals it.
  // The second has 10 s left.
  now_ += 10'000;
  EXPECT_EQ(notifications_.Update(), 1);
  EXPECT_EQ(notifications_.Update(), 0);
  ASSERT_EQ(recorder_.calls.size(), 1u);
  EXPECT_EQ(recorder_.calls[0].program, "notify-send");
  // The texts come after "--", so a title that looks like an option stays a title.
  EXPECT_EQ(recorder_.calls[0].args,
            (std::vector<std::string>{"--icon=icon_bell", "--", "-u critical", "--body"}));
  EXPECT_EQ(notifications_.Pending().size(), 1u);
}

TEST_F(NotificationsTest, PastOrOddDelaysAreDueAtOnce) {
  log::Capture capture;
  notifications_.Schedule(-3600, "past", "", kRed, "");
  notifications_.Schedule(std::nan(""), "nan", "", kRed, "");
  // 1e300 seconds does not fit into 64-bit milliseconds. It has to stay in the future, since a
  // wrapped value could look long past and be shown at once.
  notifications_.Schedule(1e300, "far", "", kRed, "");
  EXPECT_EQ(notifications_.Update(), 2);
  EXPECT_EQ(capture.Count(LogLevel::Warning), 2);
  ASSERT_EQ(notifications_.Pending().size(), 1u);
  EXPECT_EQ(notifications_.Pending()[0].title, "far");
}

TEST_F(NotificationsTest, LauncherFailureDropsWithAWarning) {
  recorder_.succeed = false;
  notifications_.Schedule(0, "t", "x", kRed, "");
  log::Capture capture;
  // The result counts what was shown, so the failure gives 0. The entry is still removed and is
  // not tried again at the next update.
  EXPECT_EQ(notifications_.Update(), 0);
  EXPECT_TRUE(notifications_.Pending().empty());
  EXPECT_TRUE(capture.Contains("could not show 't'"));
}

TEST_F(NotificationsTest, ScheduleFileSurvivesARestart) {
  {
    Notifications first = MakeWithFile();
    // The text holds the characters the file itself uses: tabs part the fields, newlines the
    // entries, and a backslash starts an escape. They must be escaped on writing to come back
    // unchanged.
    first.Schedule(3600, "VestiquorelRPG", "tabs\tand\nlines \\ kept", {1, 0.5f, 0, 1}, "icon_bell");
    first.Schedule(60, "soon", "x", kRed, "icon_heart");
  }
  Notifications second = MakeWithFile();
  ASSERT_EQ(second.Pending().size(), 2u);
  EXPECT_EQ(second.Pending()[1].text, "tabs\tand\nlines \\ kept");
  EXPECT_FLOAT_EQ(second.Pending()[1].color.g, 0.5f);
  EXPECT_EQ(second.Pending()[1].dueMs, now_ + 3'600'000);
  EXPECT_EQ(second.Schedule(1, "new", "", kRed, ""), 3);  // ids go on after the loaded ones
  // In the save folder, owner-only like the save.
  EXPECT_EQ(std::filesystem::status(dir_ + "/save/notifications.txt").permissions(),
            std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
  EXPECT_EQ(std::filesystem::status(dir_ + "/save").permissions(), std::filesystem::perms::owner_all);

  // What fell due while the game was closed is shown at the first update.
  now_ += 7200'000;
  // The delays of 1, 60 and 3600 s all lie within the 7200 s just added. Showing them must also
  // rewrite the file, or the third instance would load them again.
  EXPECT_EQ(second.Update(), 3);
  Notifications third = MakeWithFile();
  EXPECT_TRUE(third.Pending().empty());
}

// After the largest id the file takes, new ids start again from the lowest
// free one, so a restart reads every notification back.
TEST_F(NotificationsTest, IdsStayWithinWhatTheScheduleFileTakes) {
  std::filesystem::create_directories(dir_ + "/save");
  // The unnamed stream closes at the end of this statement, so the text is on disk before an
  // instance loads it.
  std::ofstream(dir_ + "/save/notifications.txt")
      << "# scheduled notifications v1\n"
      << "1\t1700000060000\t1,0,0,1\tbell\tapp_icon\tfirst\ttext\n"
      << "999999999\t1700000060000\t1,0,0,1\tbell\tapp_icon\tsecond\ttext\n"
      << "1000000000\t1700000060000\t1,0,0,1\tbell\tapp_icon\tlast\ttext\n";
  {
    Notifications n = MakeWithFile();
    ASSERT_EQ(n.Pending().size(), 3u);
    // Id 1 is taken and the highest id is in use, so the search restarts at the bottom and gives
    // 2, then 3.
    EXPECT_EQ(n.Schedule(60, "a", "", kRed, ""), 2);
    EXPECT_EQ(n.Schedule(60, "b", "", kRed, ""), 3);
  }
  log::Capture capture;
  Notifications again = MakeWithFile();
  EXPECT_EQ(again.Pending().size(), 5u);
  EXPECT_EQ(capture.Count(LogLevel::Warning), 0);
}

TEST_F(NotificationsTest, DamagedScheduleLinesAreSkipped) {
  std::filesystem::create_directories(dir_ + "/save");
  // Each of the four bad lines fails in its own way: no fields, a due time that is no number, a
  // colour with three parts, and an unknown escape. Each costs one warning, and the bad line
  // before the good one does not stop the reading.
  std::ofstream(dir_ + "/save/notifications.txt")
      << "# scheduled notifications v1\n"
      << "garbage line\n"
      << "1\t1700000060000\t1,0,0,1\tbell\tapp_icon\tgood\ttext\n"
      << "2\tnotanumber\t1,0,0,1\tbell\tapp_icon\tbad\ttext\n"
      << "3\t1700000060000\t1,0,0\tbell\tapp_icon\tbad colour\ttext\n"
      << "4\t1700000060000\t1,0,0,1\tbell\tapp_icon\tbad \\q escape\ttext\n";
  log::Capture capture;
  Notifications n = MakeWithFile();
  ASSERT_EQ(n.Pending().size(), 1u);
  EXPECT_EQ(n.Pending()[0].title, "good");
  EXPECT_EQ(capture.Count(LogLevel::Warning), 4);
}

}  // namespace
}  // namespace engine
