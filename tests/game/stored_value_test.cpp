// Stored value forms read back the same on any device culture.
#include <gtest/gtest.h>

#include "state/StoredValue.h"
#include "platform/runtime/format.h"

namespace game {
namespace {

// Sets a culture for one scope and puts the former one back even when an ASSERT leaves the test
// early, since the current culture is shared by the whole process. The tests format and parse
// under a point culture and a comma culture and expect the same stored text from both.
class CultureGuard {
 public:
  explicit CultureGuard(const engine::Culture& culture) : previous_(engine::Culture::Current()) {
    engine::Culture::SetCurrent(culture);
  }
  ~CultureGuard() { engine::Culture::SetCurrent(previous_); }

 private:
  engine::Culture previous_;
};

TEST(StoredValueTest, FloatsKeepADecimalPointAndReadBackExactly) {
  for (const engine::Culture* culture : {&engine::Culture::UnitedStates(), &engine::Culture::DecimalComma()}) {
    CultureGuard guard(*culture);
    // The last value is the largest finite float, so a text rounded up in its last digit would not
    // read back.
    for (float value : {30.1f, 1000.2f, 0.1f, -7.25f, 123456.7f, 1e20f, 3.4028235e38f}) {
      std::string text = FormatStoredFloat(value);
      EXPECT_EQ(text.find(','), std::string::npos) << text;
      auto back = ParseStoredFloat(text);
      ASSERT_TRUE(back) << text;
      EXPECT_EQ(*back, value) << culture->name << " " << text;
    }
    EXPECT_EQ(FormatStoredFloat(1000.2f), "1000.2");
  }
}

TEST(StoredValueTest, ReadersAcceptTheDeviceFormOfOlderSaves) {
  CultureGuard guard(engine::Culture::DecimalComma());
  EXPECT_EQ(ParseStoredFloat("1000,2"), 1000.2f);
  auto date = ParseStoredDate("30.12.2026 21:05:09");
  ASSERT_TRUE(date);
  EXPECT_EQ(*date, engine::DateTime::FromParts(2026, 12, 30, 21, 5, 9));
}

TEST(StoredValueTest, DatesAreStoredInOneCultureFreeForm) {
  engine::DateTime when = engine::DateTime::FromParts(2026, 1, 2, 3, 4, 5, 678);
  for (const engine::Culture* culture : {&engine::Culture::UnitedStates(), &engine::Culture::DecimalComma()}) {
    CultureGuard guard(*culture);
    EXPECT_EQ(FormatStoredDate(when), "2026-01-02 03:04:05");
    // The 678 milliseconds are not stored, so the date reads back at the full second.
    EXPECT_EQ(ParseStoredDate(FormatStoredDate(when)), engine::DateTime::FromParts(2026, 1, 2, 3, 4, 5));
  }
}

TEST(StoredValueTest, TextsThatDoNotParse) {
  // 2147483648 is one above the largest 32-bit int and is refused, not wrapped.
  for (const char* text : {"", "abc", "1.5", "2147483648", "0x10", "1 2"}) EXPECT_FALSE(ParseStoredInt(text)) << text;
  EXPECT_EQ(ParseStoredInt(" -1 "), -1);
  // No guard is set here: the comma accepted under the comma culture above is refused.
  for (const char* text : {"", "abc", "1.2.3", "1,5"}) EXPECT_FALSE(ParseStoredFloat(text)) << text;
  EXPECT_FALSE(ParseStoredDate("yesterday"));
  EXPECT_FALSE(ParseStoredDate("2026-02-30 10:00:00"));
}

}  // namespace
}  // namespace game
