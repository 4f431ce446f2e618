#pragma once
// Local notifications: the game cancels them all and schedules new ones (delay,
// title, text, accent colour, icon names) when it goes to the background or
// quits.
//
// Every scheduled notification is kept in Pending() in due order. Update(),
// called by the engine every frame (and once more at quit), shows the ones that
// are due by starting `notify-send` through the current ProcessLauncher
// (Services) and drops them. Headless the recording launcher receives those
// calls and nothing is shown.
//
// Desktop: UseScheduleFile() keeps the schedule in a file (in the save folder),
// rewritten after every change, so that a quit does not lose it; the next run
// loads it and shows what fell due meanwhile at its first Update(). Limit:
// there is no background service on the desktop, so a notification only
// appears while the game runs; one that falls due while the game is closed
// appears, late, when it starts again. notify-send shows the title, the text
// and the small icon (an icon theme name or a file path); it has no accent
// colour and no large icon, which are kept in the schedule but not shown.
//
// A delay of 0 or less (a moment already past) makes the notification due at
// once: it is shown on the next Update().
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct NotificationColor {
  float r = 1, g = 1, b = 1, a = 1;
};

struct ScheduledNotification {
  int id = 0;
  std::int64_t dueMs = 0;  // Unix time in milliseconds
  std::string title;
  std::string text;
  NotificationColor color;
  std::string smallIcon;
  std::string largeIcon;
};

class Notifications {
 public:
  // Unix time in milliseconds; the default reads the system clock.
  using Clock = std::function<std::int64_t()>;

  Notifications();
  void SetClock(Clock clock);

  void CancelAll();
  // Returns the notification's id (1 to 1,000,000,000, none pending has it). A NaN delay counts as 0; a delay beyond ten
  // years is cut to ten years (both with a warning).
  int Schedule(double delaySeconds, std::string_view title, std::string_view text, NotificationColor color,
               std::string_view smallIcon, std::string_view largeIcon = "app_icon");
  const std::vector<ScheduledNotification>& Pending() const { return pending_; }

  // Shows and drops every due notification; returns how many were shown.
  // A notification whose program could not be started is dropped too, with
  // a warning (retrying each frame would spawn it again and again).
  int Update();

  // Loads the schedule kept in `path` (a missing file is an empty schedule;
  // unreadable lines are skipped with a warning) and keeps it there from now
  // on. Returns false when an existing file could not be read.
  bool UseScheduleFile(const std::string& path);

 private:
  void Save() const;
  void Sort();
  // A new id: one the schedule file can hold and no pending notification has.
  int TakeId();

  Clock clock_;
  std::vector<ScheduledNotification> pending_;
  int nextId_ = 1;
  std::string file_;
};

}  // namespace engine
