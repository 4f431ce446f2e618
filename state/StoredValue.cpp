/*
 * Converts stored values to text and back. Floats and dates are written in the invariant culture,
 * so a save does not depend on the device's settings.
 */
#include "state/StoredValue.h"

#include "platform/runtime/format.h"

namespace game {

std::string FormatStoredInt(int value) { return engine::Format::Int(value); }

std::optional<int> ParseStoredInt(std::string_view text) {
  int value = 0;
  if (!engine::Format::TryParseInt(text, value)) return std::nullopt;
  return value;
}

std::string FormatStoredFloat(float value) { return engine::Format::FloatInvariant(value); }

std::optional<float> ParseStoredFloat(std::string_view text) {
  float value = 0;
  // Invariant has to come first: a culture that groups digits with a point could take "1.500" for
  // 1500.
  if (engine::Format::TryParseFloat(text, value, engine::Culture::Invariant())) return value;
  if (engine::Format::TryParseFloat(text, value, engine::Culture::Current())) return value;
  return std::nullopt;
}

std::string FormatStoredDate(engine::DateTime date) { return engine::Culture::Invariant().FormatDate(date); }

std::optional<engine::DateTime> ParseStoredDate(std::string_view text) {
  engine::DateTime date;
  // The same order as for floats, so the device's culture sees only texts the invariant form
  // rejects.
  if (engine::Culture::Invariant().TryParseDate(text, date)) return date;
  if (engine::Culture::Current().TryParseDate(text, date)) return date;
  return std::nullopt;
}

}  // namespace game
