/*
 * Keeps a list of notifications sorted by due time, shows those that have come due through the
 * launcher, and mirrors the list to a file once a path is set. Schedule(), CancelAll() and an
 * Update() that removed something each end in Save(), which writes the whole list again. The file
 * holds one notification per line in seven tab-separated fields, and ParseLine() has to stay in
 * step with what Save() writes.
 */
#include "platform/device/notifications.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/device/services.h"
#include "platform/runtime/log.h"

namespace engine {
namespace {

constexpr double kMaxDelaySeconds = 10.0 * 365 * 24 * 3600;
constexpr const char* kFileHeader = "# scheduled notifications v1";
// The largest id the schedule file's reader takes; new ids stay within it.
constexpr int kMaxId = 1'000'000'000;

// Tabs separate fields and newlines end records, so neither may appear raw in a field. The
// backslash is doubled to keep the text reversible: a tab becomes \t, while a typed backslash and
// t become \\t.
std::string EscapeField(std::string_view text) {
  std::string out;
  for (char c : text) {
    switch (c) {
      case '\\': out += "\\\\"; break;
      case '\t': out += "\\t"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      default: out.push_back(c);
    }
  }
  return out;
}

// Fails on an unknown escape or a lone backslash at the end; `out` then holds the part decoded so
// far.
bool UnescapeField(std::string_view text, std::string& out) {
  out.clear();
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\\') {
      out.push_back(text[i]);
      continue;
    }
    if (++i >= text.size()) return false;
    switch (text[i]) {
      case '\\': out.push_back('\\'); break;
      case 't': out.push_back('\t'); break;
      case 'n': out.push_back('\n'); break;
      case 'r': out.push_back('\r'); break;
      default: return false;
    }
  }
  return true;
}

// Empty fields are kept, so six tabs always give seven fields. The views point into `line` and
// must not outlive it.
std::vector<std::string_view> SplitTabs(std::string_view line) {
  std::vector<std::string_view> fields;
  size_t start = 0;
  while (true) {
    size_t tab = line.find('\t', start);
    fields.push_back(line.substr(start, tab == std::string_view::npos ? std::string_view::npos : tab - start));
    if (tab == std::string_view::npos) return fields;
    start = tab + 1;
  }
}

// On failure `out` may be partly filled, since the text fields are decoded last; the caller has to
// discard it.
bool ParseLine(std::string_view line, ScheduledNotification& out) {
  std::vector<std::string_view> f = SplitTabs(line);
  if (f.size() != 7) return false;
  std::string id(f[0]), due(f[1]), color(f[2]);
  char* end = nullptr;
  long long idValue = std::strtoll(id.c_str(), &end, 10);
  if (id.empty() || *end != '\0' || idValue <= 0 || idValue > kMaxId) return false;
  long long dueValue = std::strtoll(due.c_str(), &end, 10);
  if (due.empty() || *end != '\0') return false;
  NotificationColor c;
  int used = 0;
  // %n stores how many characters were consumed, which exposes trailing text: "1,1,1,1" uses 7 of
  // 7 and passes, "1,1,1,1x" uses 7 of 8 and fails.
  if (std::sscanf(color.c_str(), "%f,%f,%f,%f%n", &c.r, &c.g, &c.b, &c.a, &used) != 4 ||
      used != static_cast<int>(color.size())) {
    return false;
  }
  out.id = static_cast<int>(idValue);
  out.dueMs = dueValue;
  out.color = c;
  return UnescapeField(f[3], out.smallIcon) && UnescapeField(f[4], out.largeIcon) &&
         UnescapeField(f[5], out.title) && UnescapeField(f[6], out.text);
}

}  // namespace

Notifications::Notifications() {
  SetClock(nullptr);
}

void Notifications::SetClock(Clock clock) {
  // An empty clock selects the system clock, so clock_ is always callable.
  if (clock) {
    clock_ = std::move(clock);
    return;
  }
  clock_ = [] {
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
  };
}

// nextId_ is left alone, so new ids carry on from the cancelled ones instead of starting again at
// 1.
void Notifications::CancelAll() {
  pending_.clear();
  Save();
}

void Notifications::Sort() {
  // A stable sort keeps notifications with the same due time in the order they were added.
  std::stable_sort(pending_.begin(), pending_.end(),
                   [](const ScheduledNotification& a, const ScheduledNotification& b) { return a.dueMs < b.dueMs; });
}

int Notifications::Schedule(double delaySeconds, std::string_view title, std::string_view text,
                            NotificationColor color, std::string_view smallIcon, std::string_view largeIcon) {
  // NaN is tested first because it compares false with everything and would slip past both range
  // checks into llround(). The upper cut also keeps the product with 1000 well inside 64 bits.
  if (std::isnan(delaySeconds)) {
    log::Warning("notifications: delay is NaN, showing it at once");
    delaySeconds = 0;
  } else if (delaySeconds > kMaxDelaySeconds) {
    log::Warning("notifications: delay beyond ten years, cut to ten years");
    delaySeconds = kMaxDelaySeconds;
  }
  if (delaySeconds < 0) delaySeconds = 0;
  ScheduledNotification n;
  n.id = TakeId();
  // The delay becomes an absolute time, so it still holds after a restart: 1.5 seconds at clock
  // 10000 is due at 11500.
  n.dueMs = clock_() + static_cast<std::int64_t>(std::llround(delaySeconds * 1000.0));
  n.title = std::string(title);
  n.text = std::string(text);
  n.color = color;
  n.smallIcon = std::string(smallIcon);
  n.largeIcon = std::string(largeIcon);
  const int id = n.id;
  pending_.push_back(std::move(n));
  Sort();
  Save();
  return id;
}

int Notifications::TakeId() {
  // Past the largest id the ids start again from 1, passing over those still pending.
  auto used = [this](int id) {
    return std::any_of(pending_.begin(), pending_.end(), [id](const ScheduledNotification& p) { return p.id == id; });
  };
  // Loading a file that contains the largest id leaves nextId_ one past the limit; this brings it
  // back to 1.
  if (nextId_ < 1 || nextId_ > kMaxId) nextId_ = 1;
  while (used(nextId_)) nextId_ = nextId_ == kMaxId ? 1 : nextId_ + 1;
  const int id = nextId_;
  nextId_ = id == kMaxId ? 1 : id + 1;
  return id;
}

int Notifications::Update() {
  if (pending_.empty()) return 0;
  std::int64_t now = clock_();
  int shown = 0;
  bool removed = false;
  // The list is sorted, so the loop can stop at the first entry that is not yet due. `now` is read
  // once, which gives the whole batch the same cut-off.
  while (!pending_.empty() && pending_.front().dueMs <= now) {
    ScheduledNotification n = std::move(pending_.front());
    pending_.erase(pending_.begin());
    removed = true;
    std::vector<std::string> args;
    if (!n.smallIcon.empty()) args.push_back("--icon=" + n.smallIcon);
    args.push_back("--");  // title and text are never read as options
    args.push_back(n.title);
    args.push_back(n.text);
    ProcessLauncher* launcher = Services::Get().launcher;
    if (launcher != nullptr && launcher->Launch("notify-send", args)) {
      ++shown;
    } else {
      log::Warning("notifications: could not show '" + n.title + "'");
    }
  }
  // One write covers the batch, including entries whose launch failed, so those do not return on
  // the next run.
  if (removed) Save();
  return shown;
}

// Loaded entries join whatever is already pending, and loading itself does not write the file.
bool Notifications::UseScheduleFile(const std::string& path) {
  file_ = path;
  std::error_code error;
  if (!std::filesystem::exists(path, error)) return true;
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    log::Warning("notifications: cannot read '" + path + "'");
    return false;
  }
  std::string line;
  int number = 0;
  while (std::getline(in, line)) {
    ++number;
    if (line.empty() || line[0] == '#') continue;
    ScheduledNotification n;
    if (!ParseLine(line, n)) {
      log::Warning("notifications: " + path + ":" + std::to_string(number) + " unreadable, skipped");
      continue;
    }
    // Moves the counter past each loaded id: after ids 3 and 7 the next one handed out is 8.
    nextId_ = std::max(nextId_, n.id + 1);
    pending_.push_back(std::move(n));
  }
  Sort();
  return true;
}

void Notifications::Save() const {
  if (file_.empty()) return;
  std::filesystem::path target(file_);
  std::error_code error;
  // It lives in the save folder: made owner-only like the save's own files.
  if (target.has_parent_path() && !std::filesystem::is_directory(target.parent_path(), error)) {
    // Only the last folder is made with mode 0700; the ones above it get the default permissions.
    std::filesystem::create_directories(target.parent_path().parent_path(), error);
    ::mkdir(target.parent_path().c_str(), 0700);
  }
  std::string temp = file_ + ".tmp";
  // Creating the file here fixes its mode before any text goes in. The stream below truncates the
  // existing file and leaves the mode as it is.
  const int made = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  if (made >= 0) {
    ::fchmod(made, 0600);
    ::close(made);
  }
  {
    // The inner block closes the stream before the rename, so the new file is completely written
    // when it takes over the old name.
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    out << kFileHeader << '\n';
    for (const ScheduledNotification& n : pending_) {
      std::ostringstream color;
      color << n.color.r << ',' << n.color.g << ',' << n.color.b << ',' << n.color.a;
      out << n.id << '\t' << n.dueMs << '\t' << color.str() << '\t' << EscapeField(n.smallIcon) << '\t'
          << EscapeField(n.largeIcon) << '\t' << EscapeField(n.title) << '\t' << EscapeField(n.text) << '\n';
    }
    out.flush();
    // The flush above brings out write errors, such as a full disk, while the previous schedule
    // file is still untouched.
    if (!out) {
      log::Warning("notifications: cannot write '" + temp + "'; the schedule is kept in memory only");
      return;
    }
  }
  std::filesystem::rename(temp, target, error);
  if (error) log::Warning("notifications: cannot replace '" + file_ + "': " + error.message());
}

}  // namespace engine
