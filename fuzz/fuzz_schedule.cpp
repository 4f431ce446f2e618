// The reminder schedule file lives in the save folder, where anything may
// have been written into it. Loading it, showing what is due and scheduling
// more (which rewrites the file) must hold for any content, and the file it
// writes back must load again to the same schedule.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "fuzz/fuzz_support.h"
#include "platform/device/notifications.h"
#include "platform/device/recording_launcher.h"
#include "platform/device/services.h"
#include "platform/runtime/log.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  engine::log::SetMinimumLevel(engine::LogLevel::Error);
  engine::RecordingLauncher launcher;
  engine::Services::Scoped scoped;
  engine::Services::Get().launcher = &launcher;
  const std::string path = fuzz::WriteScratch("notifications.txt", fuzz::Text(data, size)).string();

  constexpr std::int64_t kNow = 1'798'000'000'000;  // a moment in 2026
  engine::Notifications first;
  first.SetClock([] { return kNow; });
  first.UseScheduleFile(path);
  first.Update();
  first.Schedule(60, "title\tline", "text\nline\\", {0.5f, 0.5f, 0.5f, 1}, "icon");

  engine::Notifications again;
  again.SetClock([] { return kNow; });
  again.UseScheduleFile(path);
  if (again.Pending().size() != first.Pending().size()) std::abort();
  for (std::size_t i = 0; i < first.Pending().size(); ++i) {
    const engine::ScheduledNotification &a = first.Pending()[i], &b = again.Pending()[i];
    if (a.id != b.id || a.dueMs != b.dueMs || a.title != b.title || a.text != b.text || a.smallIcon != b.smallIcon ||
        a.largeIcon != b.largeIcon) {
      std::abort();
    }
  }
  return 0;
}
