/*
 * Turns calendar dates into a millisecond count from 1970-01-01 and back, and supplies the current
 * local and UTC time. DateTime works on that plain count, with floor division so that moments
 * before 1970 come out right too. Clock reads one process-wide state: while it is fixed, both
 * times come from the stored local time and offset, otherwise from the system clock.
 */
#include "platform/runtime/clock.h"

#include <chrono>
#include <cstdio>
#include <ctime>

namespace engine {
namespace {

// Days since 1970-01-01 of a civil date (proleptic Gregorian).
int64_t DaysFromCivil(int64_t y, unsigned m, unsigned d) {
  // Years are counted from March, so the leap day falls at the end of the year. For 1970-01-01
  // this gives year 1969, era 4, day 135080 of the era, and 584388 + 135080 - 719468 = 0.
  y -= m <= 2;
  const int64_t era = (y >= 0 ? y : y - 399) / 400;
  const unsigned yoe = static_cast<unsigned>(y - era * 400);
  const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + static_cast<int64_t>(doe) - 719468;
}

struct Civil {
  int year;
  int month;
  int day;
};

// Inverse of DaysFromCivil: day 0 becomes 719468, era 4, year 369 of the era and day 306 of a
// March-based year, which is 1 January 1970.
Civil CivilFromDays(int64_t z) {
  z += 719468;
  const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const unsigned doe = static_cast<unsigned>(z - era * 146097);
  const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const int64_t y = static_cast<int64_t>(yoe) + era * 400;
  const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const unsigned mp = (5 * doy + 2) / 153;
  const unsigned d = doy - (153 * mp + 2) / 5 + 1;
  const unsigned m = mp < 10 ? mp + 3 : mp - 9;
  return {static_cast<int>(y + (m <= 2)), static_cast<int>(m), static_cast<int>(d)};
}

// Rounds down where C++ division truncates toward zero: -1 ms falls on day -1, and FloorMod puts
// it at 23:59:59.999.
int64_t FloorDiv(int64_t a, int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }
int64_t FloorMod(int64_t a, int64_t b) { return a - FloorDiv(a, b) * b; }

struct ClockState {
  bool fixed = false;
  DateTime local;
  int offsetMinutes = 0;
};

ClockState& State() {
  static ClockState state;
  return state;
}

int SystemOffsetMinutes() {
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return static_cast<int>(local.tm_gmtoff / 60);
}

int64_t SystemUtcMs() {
  using namespace std::chrono;
  return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

}  // namespace

// Parts are not validated here; an hour of 24 carries into the next day. ValidParts is the check
// for input from outside.
DateTime DateTime::FromParts(int year, int month, int day, int hour, int minute, int second, int millisecond) {
  int64_t days = DaysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day));
  return {((days * 24 + hour) * 60 + minute) * 60000LL + second * 1000LL + millisecond};
}

bool DateTime::ValidParts(int year, int month, int day, int hour, int minute, int second) {
  // The month must be checked before it indexes kDays.
  if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1) return false;
  static const int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
  int limit = kDays[month - 1] + (month == 2 && leap ? 1 : 0);
  return day <= limit && hour >= 0 && hour < 24 && minute >= 0 && minute < 60 && second >= 0 && second < 60;
}

int DateTime::Year() const { return CivilFromDays(FloorDiv(ms, 86400000)).year; }
int DateTime::Month() const { return CivilFromDays(FloorDiv(ms, 86400000)).month; }
int DateTime::Day() const { return CivilFromDays(FloorDiv(ms, 86400000)).day; }
int DateTime::Hour() const { return static_cast<int>(FloorMod(ms, 86400000) / 3600000); }
int DateTime::Minute() const { return static_cast<int>(FloorMod(ms, 3600000) / 60000); }
int DateTime::Second() const { return static_cast<int>(FloorMod(ms, 60000) / 1000); }
int DateTime::Millisecond() const { return static_cast<int>(FloorMod(ms, 1000)); }
// Day 0 was a Thursday, so adding 4 makes 0 Sunday.
int DateTime::DayOfWeek() const { return static_cast<int>(FloorMod(FloorDiv(ms, 86400000) + 4, 7)); }
DateTime DateTime::Date() const { return {FloorDiv(ms, 86400000) * 86400000}; }

std::string DateTime::ToIsoText() const {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02d %02d:%02d:%02d", Year(), Month(), Day(), Hour(), Minute(),
                Second());
  return buffer;
}

DateTime Clock::Now() {
  ClockState& s = State();
  if (s.fixed) return s.local;
  return {SystemUtcMs() + SystemOffsetMinutes() * 60000LL};
}

DateTime Clock::UtcNow() {
  ClockState& s = State();
  // A fixed local 12:00 with offset 120 gives 10:00 UTC.
  if (s.fixed) return {s.local.ms - s.offsetMinutes * 60000LL};
  return {SystemUtcMs()};
}

void Clock::SetFixed(DateTime localNow, int utcOffsetMinutes) {
  ClockState& s = State();
  s.fixed = true;
  s.local = localNow;
  s.offsetMinutes = utcOffsetMinutes;
}

void Clock::Advance(TimeSpan by) {
  ClockState& s = State();
  // On a running clock the first Advance freezes it at the present; it then stands still between
  // calls until UseSystem.
  if (!s.fixed) SetFixed(Now(), SystemOffsetMinutes());
  s.local = s.local + by;
}

void Clock::UseSystem() { State().fixed = false; }
bool Clock::fixed() { return State().fixed; }

}  // namespace engine
