/*
 * Reads the sound table into a list of slots and resolves a slot to a device clip on request.
 * Loading checks the whole table and throws on the first problem, so lookups can rely on unique
 * slots and a music list without gaps. Clips are looked up or registered at each request; the
 * entries themselves hold only names, lengths and file names.
 */
#include "core/sound/SoundClips.h"

#include <unordered_set>

#include "core/GameSettings.h"

#include "core/record/DataTable.h"
#include "platform/device/services.h"
#include "platform/runtime/log.h"

namespace game {

namespace {

// A clip lasts at most 10 minutes (data/README.md).
constexpr IntRange kClipMs{.min = 0, .max = 600000};

constexpr std::string_view kMusic = "bglist";
constexpr size_t kMinMusic = 5;

}  // namespace

std::filesystem::path SoundClips::DefaultTable() { return DataDir() / "sounds.tsv"; }

SoundClips SoundClips::Load(const std::filesystem::path& file) {
  DataTable table = DataTable::Load(file);
  SoundClips out;
  std::unordered_set<std::string> seen;
  for (const DataTable::Row& row : table.rows()) {
    Entry e{row.NonEmpty("slot"), row.NonEmpty("clip"), row.Int("ms", kClipMs),
            row.Unset("file") ? std::string() : row.Path("file")};
    // Has to come before the push_back below, which moves the slot's text out of `e`.
    if (!seen.insert(e.slot).second) row.Fail("slot " + e.slot + " appears twice");
    out.entries_.push_back(std::move(e));
  }
  // The music list runs from bglist0 without gaps; the opening plays entry 4.
  size_t music = 0;
  while (seen.count(std::string(kMusic) + std::to_string(music))) ++music;
  // A second pass, since the gap is known only once all slots are collected. With bglist0, 1, 2
  // and 4, `music` is 3 and the row of bglist4 fails. A slot whose ending is not a number is left
  // alone.
  for (const DataTable::Row& row : table.rows()) {
    const std::string& slot = row.Text("slot");
    if (!slot.starts_with(kMusic)) continue;
    const std::optional<int> n = ParseWholeNumber(std::string_view(slot).substr(kMusic.size()));
    if (n && *n >= 0 && static_cast<size_t>(*n) >= music)
      row.Fail("slot " + slot + " comes after a gap in the music list (no " + std::string(kMusic) +
               std::to_string(music) + ")");
  }
  if (music < kMinMusic)
    table.Fail(table.lastLine(), "the music list needs at least " + std::to_string(kMinMusic) + " entries, " +
                                     std::string(kMusic) + "0 to " + std::string(kMusic) +
                                     std::to_string(kMinMusic - 1));
  return out;
}

DataProblems SoundClips::CheckShipped() {
  DataProblems problems;
  // The loaded table is thrown away; only the problems are kept, and the table held by Shipped is
  // not touched.
  TryLoad(problems, [] { Load(DefaultTable()); });
  return problems;
}

const SoundClips& SoundClips::Shipped() {
  // Loaded on the first call. If that load throws, nothing is kept and the next call tries again.
  static const SoundClips shipped = Load();
  return shipped;
}

const engine::AudioClip* SoundClips::Clip(std::string_view slot) const {
  for (const Entry& e : entries_) {
    if (e.slot != slot) continue;
    engine::AudioClipLibrary& library = *engine::Services::Get().clips;
    const engine::AudioClip* clip = nullptr;
    {
      // An unknown name is expected here (no file); keep its warning out of the log.
      engine::log::Capture quiet;
      // The capture ends with this block, so warnings from Add below still reach the log.
      clip = library.Find(e.clip);
    }
    if (!clip) {
      std::string path;
      if (!e.file.empty()) {
        std::filesystem::path p = std::filesystem::path(engine::Services::Get().settings->GetString(kArtDir)) / e.file;
        // The error code overload reports a missing or unreadable path as false instead of
        // throwing; `path` then stays empty.
        std::error_code ec;
        if (std::filesystem::is_regular_file(p, ec)) path = p.string();
      }
      // The table holds milliseconds, the library takes seconds: 1500 becomes 1.5.
      clip = library.Add(e.clip, e.ms / 1000.0, path);
    }
    return clip;
  }
  return nullptr;
}

std::vector<const engine::AudioClip*> SoundClips::List(std::string_view prefix) const {
  std::vector<const engine::AudioClip*> out;
  for (int i = 0;; ++i) {
    const engine::AudioClip* clip = Clip(std::string(prefix) + std::to_string(i));
    if (!clip) break;
    out.push_back(clip);
  }
  return out;
}

}  // namespace game
