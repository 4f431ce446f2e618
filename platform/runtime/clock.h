#pragma once
// Calendar dates and the device clock. The clock is a service: real by
// default, fixed and movable in tests and headless scripts.
#include <cstdint>
#include <string>

namespace engine {

// A length of time with millisecond resolution.
struct TimeSpan {
  int64_t ms = 0;
  static TimeSpan FromSeconds(double s) { return {static_cast<int64_t>(s * 1000.0)}; }
  static TimeSpan FromMinutes(double m) { return FromSeconds(m * 60.0); }
  static TimeSpan FromHours(double h) { return FromSeconds(h * 3600.0); }
  static TimeSpan FromDays(double d) { return FromSeconds(d * 86400.0); }
  double TotalSeconds() const { return static_cast<double>(ms) / 1000.0; }
  double TotalMinutes() const { return TotalSeconds() / 60.0; }
  double TotalHours() const { return TotalSeconds() / 3600.0; }
  double TotalDays() const { return TotalSeconds() / 86400.0; }
  // Components of the span, truncated towards zero like a countdown shows them.
  int Days() const { return static_cast<int>(ms / 86400000); }
  int Hours() const { return static_cast<int>((ms / 3600000) % 24); }
  int Minutes() const { return static_cast<int>((ms / 60000) % 60); }
  int Seconds() const { return static_cast<int>((ms / 1000) % 60); }
  auto operator<=>(const TimeSpan&) const = default;
  TimeSpan operator+(TimeSpan o) const { return {ms + o.ms}; }
  TimeSpan operator-(TimeSpan o) const { return {ms - o.ms}; }
  TimeSpan operator-() const { return {-ms}; }
};

// A calendar date and time of day (no time zone attached), milliseconds since
// 1970-01-01 00:00:00 of the same calendar.
struct DateTime {
  int64_t ms = 0;

  static DateTime FromParts(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
                            int millisecond = 0);
  // Unchecked parts give false (month 13, day 31 of February...).
  static bool ValidParts(int year, int month, int day, int hour, int minute, int second);
  int Year() const;
  int Month() const;
  int Day() const;
  int Hour() const;
  int Minute() const;
  int Second() const;
  int Millisecond() const;
  // 0 Sunday .. 6 Saturday
  int DayOfWeek() const;
  // Midnight of the same day.
  DateTime Date() const;

  DateTime AddSeconds(double s) const { return {ms + TimeSpan::FromSeconds(s).ms}; }
  DateTime AddMinutes(double m) const { return AddSeconds(m * 60.0); }
  DateTime AddHours(double h) const { return AddSeconds(h * 3600.0); }
  DateTime AddDays(double d) const { return AddSeconds(d * 86400.0); }
  DateTime operator+(TimeSpan t) const { return {ms + t.ms}; }
  DateTime operator-(TimeSpan t) const { return {ms - t.ms}; }
  TimeSpan operator-(DateTime o) const { return {ms - o.ms}; }
  auto operator<=>(const DateTime&) const = default;

  // "yyyy-MM-dd HH:mm:ss", the culture-free form.
  std::string ToIsoText() const;
};

class Clock {
 public:
  // Local time of the device.
  static DateTime Now();
  static DateTime UtcNow();
  // Fixes the clock at `localNow` (UTC = local - offset); it then moves only
  // with Advance or Set.
  static void SetFixed(DateTime localNow, int utcOffsetMinutes = 0);
  static void Advance(TimeSpan by);
  static void AdvanceSeconds(double seconds) { Advance(TimeSpan::FromSeconds(seconds)); }
  // Back to the real device clock.
  static void UseSystem();
  static bool fixed();
};

}  // namespace engine
