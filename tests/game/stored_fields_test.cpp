// A record's table of stored fields against the real store: defaults, a text
// that does not read, groups, bounds, lists to their first 0, suffixed keys,
// and what Save and Write put into the store.
#include <gtest/gtest.h>

#include <array>

#include "platform/runtime/log.h"
#include "record_fixture.h"
#include "state/StoredFields.h"

namespace game::testing {
namespace {

// One record with a row of each form the table offers, which the tests drive through Fields().
// They put raw texts into the store, run Load, Save or Write on a fresh Sample, then compare its
// members or the stored texts. The members start at zero while most defaults do not, so a default
// that was read can be told from a member left alone.
struct Sample {
  int count = 0, a = 0, b = 0, c = 0, row = 0;
  float speed = 0;
  engine::DateTime since;
  std::array<int, 4> grades{};

  static const StoredFields<Sample>& Fields() {
    static const StoredFields<Sample> fields = [] {
      StoredFields<Sample> f("Sample");
      // The rows a, b and c form group 1 in this order, so a text in a that does not read leaves b
      // and c alone too. The false on c and kWrittenElsewhere on since keep Save from writing
      // them. The default of since is counted in hours from now.
      f.Int("count", &Sample::count, 3, {.low = 0, .high = 10})
          .Float("speed", &Sample::speed, 7.1f)
          .Date("since", &Sample::since, -3, kWrittenElsewhere)
          .Int("a", &Sample::a, 1, InGroup(1))
          .Int("b", &Sample::b, 2, InGroup(1))
          .Int("c", &Sample::c, 5, InGroup(1, false))
          .IntRow("row", &Sample::row, 9)
          .Ints("grade", &Sample::grades, 0, {.untilZero = true});
      return f;
    }();
    return fields;
  }
};

void Store(const std::string& key, const std::string& value) { SaveStore::SetString(key, value); }

using StoredFieldsTest = RecordTest;

TEST_F(StoredFieldsTest, AbsentKeysReadTheirDefaults) {
  Sample s;
  Sample::Fields().SetDefaults(s);
  EXPECT_EQ(s.count, 3);
  EXPECT_FLOAT_EQ(s.speed, 7.1f);
  EXPECT_EQ(s.row, 9);
  // Cleared again, so that the values below can come from Load alone.
  s = {};
  EXPECT_FALSE(Sample::Fields().Load(s).Has(s, &Sample::count));
  EXPECT_EQ(s.count, 3);
  EXPECT_EQ(s.c, 5);
  EXPECT_EQ(s.row, 9);
  // An exact comparison: the clock must stand still between Load and this line.
  EXPECT_EQ(s.since, engine::Clock::Now().AddHours(-3));
}

TEST_F(StoredFieldsTest, ABadTextKeepsItsFieldWarnsAndStopsItsGroup) {
  Store("speed", "fast");
  Store("a", "1x");
  Store("b", "4");
  Store("c", "6");
  Store("count", "4");
  Sample s;
  s.speed = 2.5f;
  s.b = 8;
  engine::log::Capture log;
  // The text in a is the bad one of its group. The 4 in b and the 6 in c would read, yet b keeps
  // its 8 and c its 0, and c is reported as unread.
  auto unread = Sample::Fields().Load(s);
  EXPECT_FLOAT_EQ(s.speed, 2.5f);
  EXPECT_TRUE(unread.Has(s, &Sample::speed));
  EXPECT_TRUE(log.Contains("Sample: \"speed\" holds \"fast\""));
  EXPECT_EQ(s.b, 8);  // skipped with its group
  EXPECT_EQ(s.c, 0);
  EXPECT_TRUE(unread.Has(s, &Sample::c));
  EXPECT_EQ(s.count, 4);  // other rows read on
}

TEST_F(StoredFieldsTest, IntsOutsideTheirRangeComeToTheNearerBound) {
  struct Case {
    const char* stored;
    int read;
    int warnings;
  };
  for (Case c : {Case{"-2", 0, 1}, Case{"11", 10, 1}, Case{"10", 10, 0}}) {
    Store("count", c.stored);
    Sample s;
    engine::log::Capture log;
    Sample::Fields().Load(s);
    EXPECT_EQ(s.count, c.read) << c.stored;
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), c.warnings) << c.stored;
  }
}

TEST_F(StoredFieldsTest, AListStopsAtItsFirstZeroOnLoadAndSave) {
  Store("grade0", "5");
  Store("grade1", "0");
  Store("grade2", "3");
  Sample s;
  s.grades = {9, 9, 9, 9};
  Sample::Fields().Load(s);
  // Load takes the 5, takes the 0 and ends there: the stored 3 is not read, and the last two
  // members keep their 9.
  EXPECT_EQ(s.grades, (std::array<int, 4>{5, 0, 9, 9}));

  s.grades = {4, 0, 2, 2};
  Sample::Fields().Save(s);
  EXPECT_EQ(SaveStore::GetString("grade0", ""), "4");
  EXPECT_EQ(SaveStore::GetString("grade1", ""), "0");
  EXPECT_EQ(SaveStore::GetString("grade2", ""), "3");  // not written
}

TEST_F(StoredFieldsTest, SaveWritesItsRowsAndWriteOneFieldInItsForm) {
  Sample s;
  s.count = 7;
  s.speed = 30.1f;
  s.row = 12;
  s.c = 6;
  s.since = engine::DateTime::FromParts(2026, 1, 2, 3, 4, 5);
  Sample::Fields().Save(s);
  EXPECT_EQ(SaveStore::GetString("count", ""), "7");
  EXPECT_EQ(SaveStore::GetString("speed", ""), "30.1");
  EXPECT_EQ(SaveStore::GetInt("row", 0), 12);
  EXPECT_EQ(SaveStore::GetString("row", "text?"), "text?");  // an int row
  EXPECT_EQ(SaveStore::GetString("c", "none"), "none");      // its writer is elsewhere
  EXPECT_EQ(SaveStore::GetString("since", "none"), "none");
  Sample::Fields().Write(s, &Sample::since);
  Sample::Fields().Write(s, &Sample::c);
  EXPECT_EQ(SaveStore::GetString("since", ""), "2026-01-02 03:04:05");
  EXPECT_EQ(SaveStore::GetString("c", ""), "6");
}

TEST_F(StoredFieldsTest, ASuffixNamesOneOfManyRecords) {
  Store("count12", "2");
  Sample s;
  // The suffix is joined to the key, so count is read from count12.
  Sample::Fields().Load(s, "12");
  EXPECT_EQ(s.count, 2);
  s.count = 6;
  Sample::Fields().Save(s, "3");
  EXPECT_EQ(SaveStore::GetString("count3", ""), "6");
  EXPECT_EQ(SaveStore::GetString("grade0", ""), "0");  // lists keep their own keys
}

}  // namespace
}  // namespace game::testing
