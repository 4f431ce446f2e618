// The gem shop's claim hooks record when each free claim reopens.
#include <gtest/gtest.h>

#include "state/StoredValue.h"
#include "record_fixture.h"
#include "rewards/Cash.h"

namespace game::testing {
namespace {

using FreeClaimsTest = RecordTest;

TEST_F(FreeClaimsTest, EachClaimStoresItsReopeningAndIsFlushed) {
  // The zone offset is 540 minutes, nine hours ahead of UTC. From 09:00 local time the gem and key
  // claims must reopen at the next local midnight, 12-31 00:00, and the item claim twelve hours
  // on, at 21:00 the same day.
  engine::Clock::SetFixed(engine::DateTime::FromParts(2026, 12, 30, 9, 0, 0), 540);  // UTC 00:00
  struct Case {
    void (Cash::*done)();
    const char* timeKey;
    const char* flagKey;
    int Cash::*flag;
    engine::DateTime reopens;
  };
  const Case cases[] = {
      {&Cash::DoneGem, "energyTimeGem", "gemActive", &Cash::gemActive, engine::DateTime::FromParts(2026, 12, 31)},
      {&Cash::Done, "energyTimeKey", "keyActive", &Cash::keyActive, engine::DateTime::FromParts(2026, 12, 31)},
      {&Cash::DoneItem, "energyTimeItem", "itemActive", &Cash::itemActive,
       engine::DateTime::FromParts(2026, 12, 30, 21, 0, 0)},
  };
  engine::Engine engine;
  for (const Case& c : cases) {
    Cash& cash = Cash::Instance();
    (cash.*c.done)();
    EXPECT_EQ(cash.*c.flag, 1) << c.flagKey;
    // The keys are read back only after the reopening, so a claim that raised its flag in memory
    // but stored nothing passes the check above and fails below.
    Reopen();
    EXPECT_EQ(SaveStore::GetString(c.flagKey, "0"), "1");
    EXPECT_EQ(ParseStoredDate(SaveStore::GetString(c.timeKey, "")), c.reopens) << c.timeKey;
  }
}

}  // namespace
}  // namespace game::testing
