#pragma once
// The sound slots of the title and the world scene (data/sounds.tsv) and the
// clips they play. A slot's clip comes from the device's clip library; a
// name the library does not know (no sound file, as in headless runs) is
// registered there with the length the table gives, so that one-shot sounds
// end on time whether or not they are heard, and with the art package's
// clip file the table names when that file is there (the desktop plays it).
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
struct AudioClip;
}

namespace game {

class SoundClips {
 public:
  static std::filesystem::path DefaultTable();
  // Reads the table; throws DataTableError naming the file and line.
  static SoundClips Load(const std::filesystem::path& file = DefaultTable());
  // The table shipped with the game, read once.
  static const SoundClips& Shipped();
  // The boot's load-and-check: the table of the data folder, read afresh.
  static std::vector<std::string> CheckShipped();

  // The clip of `slot`; null for a slot the table does not have.
  const engine::AudioClip* Clip(std::string_view slot) const;
  // The clips of the slots `prefix`0, `prefix`1, ... up to the first gap.
  std::vector<const engine::AudioClip*> List(std::string_view prefix) const;

 private:
  struct Entry {
    std::string slot;
    std::string clip;
    int ms = 0;
    std::string file;  // in the art folder; empty: none
  };
  std::vector<Entry> entries_;
};

}  // namespace game
