/*
 * Keeps a bounded, process-wide list of entries in one lazily built state object. Write stamps and
 * stores an entry, trims the list, then calls the listener, so a listener that reads the journal
 * already finds the new entry there.
 */
#include "platform/runtime/journal.h"

#include "platform/runtime/engine.h"

namespace engine {
namespace {

struct State {
  std::deque<JournalEntry> entries;
  std::function<void(const JournalEntry&)> listener;
};

State& S() {
  static State state;
  return state;
}

constexpr size_t kKept = 1000;

}  // namespace

void Journal::Write(std::string_view kind, std::string_view text) {
  State& s = S();
  // Without a current engine the stamp is 0, so writing works before one exists.
  JournalEntry entry{Engine::HasCurrent() ? Engine::Current().time().unscaledTime : 0.0, std::string(kind),
                     std::string(text)};
  s.entries.push_back(entry);
  if (s.entries.size() > kKept) s.entries.pop_front();
  if (s.listener) s.listener(entry);
}

const std::deque<JournalEntry>& Journal::Entries() { return S().entries; }
void Journal::Clear() { S().entries.clear(); }
void Journal::SetListener(std::function<void(const JournalEntry&)> listener) { S().listener = std::move(listener); }

bool Journal::Contains(std::string_view kind, std::string_view fragment) {
  for (const JournalEntry& e : S().entries) {
    if (e.kind == kind && e.text.find(fragment) != std::string::npos) return true;
  }
  return false;
}

}  // namespace engine
