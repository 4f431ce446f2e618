#pragma once
// Number and date texts. The culture object is the one place that knows how
// the device writes numbers and dates; code that stores values uses the
// invariant culture so that they read back on any device.
#include <string>
#include <string_view>

#include "platform/runtime/clock.h"

namespace engine {

struct Culture {
  enum class DateStyle { Iso, MonthDayYear12h, DayMonthYearDots };
  std::string name = "invariant";
  char decimalSeparator = '.';
  char groupSeparator = ',';
  DateStyle dateStyle = DateStyle::Iso;

  // Decimal point, "yyyy-MM-dd HH:mm:ss".
  static const Culture& Invariant();
  // The device default here: decimal point, "M/d/yyyy h:mm:ss AM".
  static const Culture& UnitedStates();
  // A culture writing a decimal comma, "dd.MM.yyyy HH:mm:ss" (for tests).
  static const Culture& DecimalComma();
  // The device's culture; starts as UnitedStates().
  static const Culture& Current();
  static void SetCurrent(const Culture& culture);

  std::string FormatDate(DateTime date) const;
  // Reads this culture's date text; false when it is not one.
  bool TryParseDate(std::string_view text, DateTime& out) const;
};

struct Format {
  // Grouped with `decimals` digits: N0 "1,234", N1 "1,234.5", N2 "1,234.50".
  static std::string Grouped(double value, int decimals, const Culture& culture = Culture::Current());
  static std::string N0(double value) { return Grouped(value, 0); }
  static std::string N1(double value) { return Grouped(value, 1); }
  static std::string N2(double value) { return Grouped(value, 2); }
  // At least two digits: "07", "12", "123".
  static std::string D2(int value);
  // Shortest text that reads back to the same float ("0.1", "20.1", "1E+20").
  static std::string Float(float value, const Culture& culture = Culture::Current());
  static std::string FloatInvariant(float value) { return Float(value, Culture::Invariant()); }
  // A number as a player reads it: at most seven significant digits, so the
  // noise in a float's last digits never shows ("120", "15.75", "3.15"); from
  // a million on, the whole number ("12345678"), never an exponent.
  static std::string Shown(float value, const Culture& culture = Culture::Current());
  static std::string Int(long long value) { return std::to_string(value); }

  // Whole-text parses; surrounding spaces are allowed, nothing else.
  static bool TryParseInt(std::string_view text, int& out);
  static bool TryParseFloat(std::string_view text, float& out, const Culture& culture = Culture::Current());
};

}  // namespace engine
