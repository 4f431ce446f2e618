#pragma once
// Text forms of the values kept in the save store, and their readers.
//
//   int    decimal, minus sign for negatives, no grouping ("-1")
//   float  decimal point and the shortest digits that read back to the same
//          float ("30.1", "1000.2"), on every device
//   flag   "0" or "1" (read as an int)
//   date   local time as "yyyy-MM-dd HH:mm:ss" (whole seconds)
//
// Readers return nullopt for a text that does not parse; the caller keeps
// its field as it was. Float and date readers also accept a text written by
// an older build in the device's own culture (a decimal comma, a local date
// form), where that culture can read it.
#include <optional>
#include <string>
#include <string_view>

#include "platform/runtime/clock.h"

namespace game {

std::string FormatStoredInt(int value);
std::optional<int> ParseStoredInt(std::string_view text);

std::string FormatStoredFloat(float value);
std::optional<float> ParseStoredFloat(std::string_view text);

std::string FormatStoredDate(engine::DateTime date);
std::optional<engine::DateTime> ParseStoredDate(std::string_view text);

}  // namespace game
