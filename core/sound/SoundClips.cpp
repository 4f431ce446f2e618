#include "core/sound/SoundClips.h"

#include <unordered_set>

#include "core/GameSettings.h"

#include "core/record/DataTable.h"
#include "platform/device/services.h"
#include "platform/runtime/log.h"

namespace game {

std::filesystem::path SoundClips::DefaultTable() { return DataDir() / "sounds.tsv"; }

SoundClips SoundClips::Load(const std::filesystem::path& file) {
  DataTable table = DataTable::Load(file);
  SoundClips out;
  std::unordered_set<std::string> seen;
  for (const DataTable::Row& row : table.rows()) {
    Entry e{row.Text("slot"), row.Text("clip"), row.Int("ms"), row.Text("file")};
    if (e.file == "-") e.file.clear();
    if (!e.file.empty() && (std::filesystem::path(e.file).is_absolute() || e.file.find("..") != std::string::npos))
      table.Fail(row.line(), "file must be a path inside the art folder, or -");
    if (e.slot.empty()) table.Fail(row.line(), "empty slot");
    if (e.clip.empty()) table.Fail(row.line(), "empty clip name");
    if (e.ms < 0) table.Fail(row.line(), "negative length");
    if (!seen.insert(e.slot).second) table.Fail(row.line(), "slot " + e.slot + " appears twice");
    out.entries_.push_back(std::move(e));
  }
  return out;
}

const SoundClips& SoundClips::Shipped() {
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
      clip = library.Find(e.clip);
    }
    if (!clip) {
      std::string path;
      if (!e.file.empty()) {
        std::filesystem::path p = std::filesystem::path(engine::Services::Get().settings->GetString(kArtDir)) / e.file;
        std::error_code ec;
        if (std::filesystem::is_regular_file(p, ec)) path = p.string();
      }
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
