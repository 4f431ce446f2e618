#include "rewards/Cash.h"

#include "state/SaveStore.h"
#include "state/StoredValue.h"
#include "platform/runtime/engine.h"

namespace game {

namespace {

engine::DateTime NextUtcMidnight() { return engine::Clock::UtcNow().Date().AddDays(1); }

void MarkTaken(const char* timeKey, engine::DateTime reopens, const char* flagKey) {
  SaveStore::SetString(timeKey, FormatStoredDate(reopens));
  SaveStore::SetString(flagKey, "1");
  SaveStore::Flush();
}

}  // namespace

Cash& Cash::Instance() { return engine::FindOrCreate<Cash>(); }

void Cash::DoneGem() {
  energyTimeGem = NextUtcMidnight();
  MarkTaken("energyTimeGem", energyTimeGem, "gemActive");
  gemActive = 1;
}

void Cash::Done() {
  energyTimeKey = NextUtcMidnight();
  MarkTaken("energyTimeKey", energyTimeKey, "keyActive");
  keyActive = 1;
}

void Cash::DoneItem() {
  energyTimeItem = engine::Clock::Now().AddHours(12);
  MarkTaken("energyTimeItem", energyTimeItem, "itemActive");
  itemActive = 1;
}

}  // namespace game
