/*
 * Reads stored end dates for the polling countdowns and formats what is left.
 */
#include "campaign/reincarnation/Countdown.h"

#include "state/SaveStore.h"
#include "state/StoredValue.h"
#include "platform/runtime/format.h"
#include "platform/runtime/log.h"

namespace game::countdown {

engine::DateTime ReadEnd(const char* key, double freshSeconds) {
  const engine::DateTime now = engine::Clock::Now();
  // A missing key falls back to the current time, which a countdown takes as already run out, and
  // nothing is stored.
  const std::string text = SaveStore::GetString(key, FormatStoredDate(now));
  if (std::optional<engine::DateTime> end = ParseStoredDate(text)) return *end;
  engine::log::Warning(std::string("the stored date ") + key + " '" + text + "' does not read; it starts afresh");
  const engine::DateTime fresh = now.AddSeconds(freshSeconds);
  // Storing the fresh end keeps the next poll from starting the time over again.
  SaveStore::SetString(key, FormatStoredDate(fresh));
  SaveStore::Flush();
  return fresh;
}

std::string Minutes(engine::TimeSpan left) { return engine::Format::D2(left.Minutes()); }

std::string Seconds(engine::TimeSpan left) { return engine::Format::D2(left.Seconds()); }

}  // namespace game::countdown
