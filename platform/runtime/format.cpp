/*
 * Turns numbers and dates into text and back, following a culture that supplies the separators and
 * the date layout. One culture is current for the whole program, starts as the US one and can be
 * replaced; the number functions use the culture they are given, and the date functions use the
 * one they are called on. Parsers trim blanks, insist on consuming the rest of the text, and write
 * their output only on success. Number text is produced with '.' first, and the culture's
 * separator is swapped in afterwards; float parsing does the reverse.
 */
#include "platform/runtime/format.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

namespace engine {
namespace {

Culture MakeInvariant() { return Culture{}; }
Culture MakeUs() { return Culture{"en-US", '.', ',', Culture::DateStyle::MonthDayYear12h}; }
Culture MakeComma() { return Culture{"de-DE", ',', '.', Culture::DateStyle::DayMonthYearDots}; }

// Built on first use, so a call during static initialization also finds it ready. Current() hands
// out a reference to this one object and SetCurrent() assigns into it, so a reference kept by a
// caller shows the later culture.
Culture& CurrentCulture() {
  static Culture current = MakeUs();
  return current;
}

// The result is a view into the caller's text and must not outlive it. Text of blanks only gives
// an empty view.
std::string_view Trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t' || s.front() == '\r' || s.front() == '\n')) {
    s.remove_prefix(1);
  }
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r' || s.back() == '\n')) {
    s.remove_suffix(1);
  }
  return s;
}

// Reads digits at `pos`; returns false if none.
bool ReadNumber(std::string_view s, size_t& pos, int& out, int maxDigits = 4) {
  // maxDigits is an upper limit, not a required width: "7" and "07" both read as 7. A further
  // digit stays unread, so the separator expected next fails on it. The default of four digits
  // keeps `value` far from overflow.
  size_t start = pos;
  int value = 0;
  while (pos < s.size() && pos - start < static_cast<size_t>(maxDigits) && s[pos] >= '0' && s[pos] <= '9') {
    value = value * 10 + (s[pos] - '0');
    ++pos;
  }
  if (pos == start) return false;
  out = value;
  return true;
}

bool Expect(std::string_view s, size_t& pos, char c) {
  if (pos < s.size() && s[pos] == c) {
    ++pos;
    return true;
  }
  return false;
}

}  // namespace

const Culture& Culture::Invariant() {
  static const Culture c = MakeInvariant();
  return c;
}
const Culture& Culture::UnitedStates() {
  static const Culture c = MakeUs();
  return c;
}
const Culture& Culture::DecimalComma() {
  static const Culture c = MakeComma();
  return c;
}
const Culture& Culture::Current() { return CurrentCulture(); }
void Culture::SetCurrent(const Culture& culture) { CurrentCulture() = culture; }

std::string Culture::FormatDate(DateTime d) const {
  char buffer[48];
  switch (dateStyle) {
    case DateStyle::Iso: return d.ToIsoText();
    case DateStyle::MonthDayYear12h: {
      // Hours 0 and 12 both leave 0 here and are shown as 12, so 00:05 becomes 12:05 AM and 13:05
      // becomes 1:05 PM.
      int hour = d.Hour() % 12;
      if (hour == 0) hour = 12;
      std::snprintf(buffer, sizeof buffer, "%d/%d/%04d %d:%02d:%02d %s", d.Month(), d.Day(), d.Year(), hour,
                    d.Minute(), d.Second(), d.Hour() < 12 ? "AM" : "PM");
      return buffer;
    }
    case DateStyle::DayMonthYearDots:
      std::snprintf(buffer, sizeof buffer, "%02d.%02d.%04d %02d:%02d:%02d", d.Day(), d.Month(), d.Year(), d.Hour(),
                    d.Minute(), d.Second());
      return buffer;
  }
  return d.ToIsoText();
}

bool Culture::TryParseDate(std::string_view text, DateTime& out) const {
  std::string_view s = Trim(text);
  size_t p = 0;
  int y = 0, mo = 0, d = 0, h = 0, mi = 0, sec = 0;
  switch (dateStyle) {
    case DateStyle::Iso:
      if (!ReadNumber(s, p, y) || !Expect(s, p, '-') || !ReadNumber(s, p, mo, 2) || !Expect(s, p, '-') ||
          !ReadNumber(s, p, d, 2))
        return false;
      // Either separator between date and time is accepted, but one must be there; a date alone is
      // refused.
      if (!(Expect(s, p, ' ') || Expect(s, p, 'T'))) return false;
      if (!ReadNumber(s, p, h, 2) || !Expect(s, p, ':') || !ReadNumber(s, p, mi, 2) || !Expect(s, p, ':') ||
          !ReadNumber(s, p, sec, 2))
        return false;
      break;
    case DateStyle::MonthDayYear12h: {
      if (!ReadNumber(s, p, mo, 2) || !Expect(s, p, '/') || !ReadNumber(s, p, d, 2) || !Expect(s, p, '/') ||
          !ReadNumber(s, p, y) || !Expect(s, p, ' '))
        return false;
      if (!ReadNumber(s, p, h, 2) || !Expect(s, p, ':') || !ReadNumber(s, p, mi, 2) || !Expect(s, p, ':') ||
          !ReadNumber(s, p, sec, 2))
        return false;
      while (p < s.size() && s[p] == ' ') ++p;
      // The AM/PM mark is optional and case-sensitive. Without it the hour is taken as a 24-hour
      // one.
      std::string_view ampm = s.substr(p);
      if (ampm == "AM" || ampm == "PM") {
        if (h < 1 || h > 12) return false;
        // The modulo maps 12 to 0 before the half day is added: 12 AM gives 0, 12 PM gives 12, 1
        // PM gives 13.
        h = h % 12 + (ampm == "PM" ? 12 : 0);
        p = s.size();
      } else if (!ampm.empty()) {
        return false;
      }
      break;
    }
    case DateStyle::DayMonthYearDots:
      if (!ReadNumber(s, p, d, 2) || !Expect(s, p, '.') || !ReadNumber(s, p, mo, 2) || !Expect(s, p, '.') ||
          !ReadNumber(s, p, y) || !Expect(s, p, ' '))
        return false;
      if (!ReadNumber(s, p, h, 2) || !Expect(s, p, ':') || !ReadNumber(s, p, mi, 2) || !Expect(s, p, ':') ||
          !ReadNumber(s, p, sec, 2))
        return false;
      break;
  }
  if (p != s.size()) return false;
  // The reads above only limit digit counts, so a month of 13 gets this far and must be refused
  // before FromParts.
  if (!DateTime::ValidParts(y, mo, d, h, mi, sec)) return false;
  out = DateTime::FromParts(y, mo, d, h, mi, sec);
  return true;
}

std::string Format::Grouped(double value, int decimals, const Culture& culture) {
  // Must come first: the grouping loop below would treat the letters of "inf" or "nan" as digits.
  if (!std::isfinite(value)) return value != value ? "NaN" : (value > 0 ? "∞" : "-∞");
  if (decimals < 0) decimals = 0;
  // Round half away from zero, as money-like displays expect.
  double scale = std::pow(10.0, decimals);
  // Rounding happens before printing because printf rounds exact ties to even: 2.5 with no
  // decimals would print as 2, while here it gives 3. The sign is dropped here and put back below.
  double rounded = std::round(std::fabs(value) * scale) / scale;
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.*f", decimals, rounded);
  std::string digits = buffer;
  size_t dot = digits.find('.');
  std::string whole = digits.substr(0, dot);
  std::string out;
  // Tests the rounded value too, so -0.004 with two decimals gives "0.00" and not "-0.00".
  bool negative = value < 0 && rounded != 0;
  if (negative) out += '-';
  for (size_t i = 0; i < whole.size(); ++i) {
    // A separator goes in wherever a multiple of three digits remains: "1234567" gets one at i = 1
    // (six left) and i = 4 (three left), giving 1,234,567 in the US culture.
    if (i > 0 && (whole.size() - i) % 3 == 0) out += culture.groupSeparator;
    out += whole[i];
  }
  if (dot != std::string::npos) {
    out += culture.decimalSeparator;
    out += digits.substr(dot + 1);
  }
  return out;
}

// Two is a minimum width: 5 gives "05", 123 stays "123", and a minus sign counts toward it, so -5
// stays "-5".
std::string Format::D2(int value) {
  char buffer[16];
  std::snprintf(buffer, sizeof buffer, "%02d", value);
  return buffer;
}

std::string Format::Float(float value, const Culture& culture) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
  char buffer[64];
  // Without a precision, to_chars writes the shortest text that reads back as the same float. It
  // adds no terminating zero, hence the string built from result.ptr.
  auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  std::string text(buffer, result.ptr);
  for (char& c : text) {
    if (c == '.') c = culture.decimalSeparator;
    if (c == 'e') c = 'E';
  }
  return text;
}

// Unlike Float, this gives up exact round trips for shorter text: a third gives "0.3333333" here
// and "0.33333334" there.
std::string Format::Shown(float value, const Culture& culture) {
  if (!std::isfinite(value)) return Float(value, culture);
  char buffer[64];
  std::to_chars_result result;
  // Large values are written as whole numbers, since the general format with seven digits would
  // turn 12345678 into an exponent form.
  if (std::fabs(value) >= 1e6f) {
    result = std::to_chars(buffer, buffer + sizeof buffer, std::round(static_cast<double>(value)),
                           std::chars_format::fixed, 0);
  } else {
    result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 7);
  }
  std::string_view digits(buffer, static_cast<std::size_t>(result.ptr - buffer));
  // Negative zero loses its sign.
  if (digits == "-0") digits.remove_prefix(1);
  std::string text(digits);
  for (char& c : text) {
    if (c == '.') c = culture.decimalSeparator;
  }
  return text;
}

bool Format::TryParseInt(std::string_view text, int& out) {
  std::string_view s = Trim(text);
  // from_chars does not accept a leading plus, so it is removed first.
  if (!s.empty() && s.front() == '+') s.remove_prefix(1);
  if (s.empty()) return false;
  int value = 0;
  auto result = std::from_chars(s.data(), s.data() + s.size(), value);
  // An out-of-range number sets ec, and trailing characters as in "12x" leave ptr short of the
  // end; both are refused.
  if (result.ec != std::errc() || result.ptr != s.data() + s.size()) return false;
  out = value;
  return true;
}

bool Format::TryParseFloat(std::string_view text, float& out, const Culture& culture) {
  std::string_view s = Trim(text);
  if (s.empty()) return false;
  std::string normalized;
  normalized.reserve(s.size());
  for (char c : s) {
    // Group separators are not accepted: in the US culture "1.5" parses but "1,234" fails, so
    // Grouped's output does not always read back.
    if (c == culture.decimalSeparator) {
      normalized += '.';
    } else if (c == '.' || c == ',') {
      return false;  // a separator this culture does not write
    } else {
      normalized += c;
    }
  }
  if (!normalized.empty() && normalized.front() == '+') normalized.erase(0, 1);
  // These are the spellings Float writes for non-finite values, so its output can be read back.
  if (normalized == "NaN" || normalized == "Infinity" || normalized == "-Infinity") {
    out = normalized == "NaN" ? std::numeric_limits<float>::quiet_NaN()
                              : (normalized[0] == '-' ? -std::numeric_limits<float>::infinity()
                                                      : std::numeric_limits<float>::infinity());
    return true;
  }
  float value = 0;
  auto result = std::from_chars(normalized.data(), normalized.data() + normalized.size(), value);
  if (result.ec != std::errc() || result.ptr != normalized.data() + normalized.size()) return false;
  out = value;
  return true;
}

}  // namespace engine
