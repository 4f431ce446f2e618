#pragma once
// What the device-clock countdowns of the stage map share: the end dates
// they keep in the save store and the two-digit parts of a remaining time.
#include <string>

#include "platform/runtime/clock.h"

namespace game::countdown {

// The end date stored under `key`; now when there is none. A text that does
// not read as a date is warned about and replaced by a fresh end, now +
// `freshSeconds` (stored and flushed), so the effect it belongs to is not
// lost.
engine::DateTime ReadEnd(const char* key, double freshSeconds);

// The minutes and the seconds part of a time, two digits each ("09", "05").
std::string Minutes(engine::TimeSpan left);
std::string Seconds(engine::TimeSpan left);

}  // namespace game::countdown
