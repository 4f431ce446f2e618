// Marking an achievement by each place's rule, against the real store: what is
// stored, and when the alarm lights. A fresh set of marks is a world loaded
// again: the marks in memory are 0 while the store remembers.
#include <gtest/gtest.h>

#include <string>

#include "game/record_fixture.h"
#include "state/AchievementMarks.h"
#include "state/SaveStore.h"

namespace game::testing {
namespace {

using MarkingTest = RecordTest;

struct MarkCase {
  MarkRule rule;
  int inMemory;        // the mark in memory before
  const char* stored;  // "achDoing" + n before (nullptr: absent)
  bool alarm;          // the alarm lights
  const char* after;   // "achDoing" + n after
};

TEST_F(MarkingTest, EachRuleStoresTheMarkAndLightsTheAlarmWhenItSays) {
  const MarkCase cases[] = {
      {MarkRule::A, 0, nullptr, true, "1"},  // first time
      {MarkRule::A, 0, "1", true, "1"},      // again after a reload
      {MarkRule::A, 1, "1", false, "1"},     // again in the same world
      {MarkRule::K, 0, nullptr, true, "1"},
      {MarkRule::K, 0, "1", false, "1"},     // the store remembers across the reload
      {MarkRule::K, 0, "x", true, "1"},      // a stored text that does not read is 0
      {MarkRule::L, 1, "1", true, "1"},      // every time
      {MarkRule::G, 0, nullptr, true, "1"},
      {MarkRule::G, 0, "1", true, "1"},      // again after a reload
      {MarkRule::G, 1, "0", false, "0"},     // marked in memory: nothing at all
      {MarkRule::S, 0, nullptr, false, "1"},
  };
  int n = 0;  // one achievement per case, so that each starts from its own key
  for (const MarkCase& c : cases) {
    SCOPED_TRACE(n);
    const std::string key = "achDoing" + std::to_string(n);
    if (c.stored) SaveStore::SetString(key, c.stored);
    AchievementMarks marks;
    int badge = 0;
    marks.showBadge = [&badge] { ++badge; };
    marks.doing[static_cast<size_t>(n)] = c.inMemory;
    marks.Mark(n, c.rule);
    EXPECT_EQ(marks.alarmShown, c.alarm);
    EXPECT_EQ(badge, c.alarm ? 1 : 0);
    EXPECT_EQ(SaveStore::GetString(key, "none"), c.after);
    EXPECT_EQ(marks.doing[static_cast<size_t>(n)], 1);
    ++n;
  }
}

TEST_F(MarkingTest, ANumberOffTheBoardIsRefusedAndTheBoardsCloseTakesTheBadgeDown) {
  AchievementMarks marks;
  int shown = 0;
  marks.showBadge = [&shown] { ++shown; };
  marks.hideBadge = [&shown] { shown = 0; };
  marks.Mark(38);
  marks.Mark(-1);
  EXPECT_FALSE(marks.alarmShown);
  EXPECT_EQ(SaveStore::GetString("achDoing38", "none"), "none");
  marks.Mark(37);
  EXPECT_EQ(shown, 1);
  marks.ClearAlarm();
  EXPECT_FALSE(marks.alarmShown);
  EXPECT_EQ(shown, 0);
  EXPECT_TRUE(AchievementMarks::StoredReached(37));
  EXPECT_FALSE(AchievementMarks::StoredReached(36));
}

}  // namespace
}  // namespace game::testing
