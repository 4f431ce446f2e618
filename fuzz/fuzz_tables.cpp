// The authored tables of data/: a broken one must stop the game with a
// DataTableError naming the file and line, never crash or throw anything
// else. The input's first line names the table (as its path under data/,
// without ".tsv"); the rest is the file. An unknown name feeds the reader
// all tables share. Labyrinth tables are read with the shipped others; an
// art table with the other two shipped ones. "anim" is an animation file of
// the art package: read, then every frame of every section looked up at any
// moment, which must stay on the section's frames.
#include <algorithm>
#include <cstddef>
#include <cstdlib>
#include <optional>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/animation_def.h"
#include "app/art.h"
#include "army/units/AllyTable.h"
#include "campaign/Places.h"
#include "campaign/hub/TownLayout.h"
#include "campaign/hub/TownStory.h"
#include "campaign/labyrinth/Labyrinth.h"
#include "core/hud/UiController.h"
#include "core/pool/PoolList.h"
#include "scenes/Scenes.h"
#include "core/record/DataTable.h"
#include "core/sound/SoundClips.h"
#include "enemies/units/UnitTable.h"
#include "fuzz/fuzz_support.h"
#include "items/model/ItemDatabase.h"
#include "items/model/ItemIcons.h"
#include "platform/runtime/engine.h"
#include "platform/runtime/log.h"
#include "spirits/ElementDatabase.h"

namespace {

namespace fs = std::filesystem;
using Loader = std::function<void(const fs::path& file)>;
// No package folder: the art tables are read, no picture is.
constexpr const char* kNoArt = "/nonexistent/art";

void Animation(std::string_view text) {
  std::string error;
  std::optional<app::AnimationDef> def = app::ParseAnimationDef(text, "anim.txt", &error);
  if (!def) return;
  for (const app::AnimSection& section : def->sections) {
    for (double at : {0.0, 0.016, 0.5, 3.0, 1e4, 1e9, 1e300}) {
      const int frame = section.FrameAt(at);
      if (frame < 0 || frame >= std::max(section.frames, 1)) std::abort();
      for (int direction = -1; direction <= app::AnimSection::kDirections; ++direction) section.Cell(frame, direction);
    }
  }
}

// The labyrinth's folder in the scratch space: the shipped tables, with one
// of them replaced by the input.
fs::path LabyrinthWith(const std::string& table, std::string_view text) {
  const fs::path folder = fuzz::ScratchFolder() / "labyrinth";
  fs::create_directories(folder);
  for (const fs::directory_entry& entry : fs::directory_iterator(game::Labyrinth::DefaultFolder())) {
    fs::copy_file(entry.path(), folder / entry.path().filename(), fs::copy_options::overwrite_existing);
  }
  fuzz::WriteScratch("labyrinth/" + table + ".tsv", text);
  return folder;
}

const std::vector<std::pair<std::string, Loader>>& Loaders() {
  static const std::vector<std::pair<std::string, Loader>> loaders = {
      {"items", [](const fs::path& f) { game::ItemDatabase::LoadTable(f); }},
      {"item_icons", [](const fs::path& f) { game::ItemIcons::Load(f); }},
      {"spirits", [](const fs::path& f) { game::ElementDatabase::LoadTable(f); }},
      {"units", [](const fs::path& f) { game::UnitTable::Load(f); }},
      {"allies", [](const fs::path& f) { game::AllyTable::Load(f); }},
      {"places", [](const fs::path& f) { game::Places::Load(f); }},
      {"town", [](const fs::path& f) { game::TownLayout::Check(game::TownLayout::Load(f), game::Places::Shipped(), {}); }},
      {"town_story",
       [](const fs::path& f) { game::TownStory::Check(game::TownStory::Load(f), game::TownLayout::Shipped()); }},
      {"sounds", [](const fs::path& f) { game::SoundClips::Load(f); }},
      {"pools",
       [](const fs::path& f) {
         game::RegisterSubsystems();
         engine::Engine engine;
         game::PoolList::Load(engine, f);
       }},
      {"hud",
       [](const fs::path& f) {
         engine::Engine engine;
         game::UiController::LoadHud(engine, f);
       }},
      // The art tables report a broken row to the log and draw plain shapes.
      {"art", [](const fs::path& f) { app::ArtLibrary(kNoArt, f.string()); }},
      {"art_places", [](const fs::path& f) { app::ArtLibrary(kNoArt, {}, f.string()); }},
      {"ui_art", [](const fs::path& f) { app::ArtLibrary(kNoArt, {}, {}, f.string()); }},
  };
  return loaders;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  engine::log::SetMinimumLevel(engine::LogLevel::Error);
  std::string_view input = fuzz::Text(data, size);
  const std::size_t newline = input.find('\n');
  const std::string name(input.substr(0, newline));
  const std::string_view table = newline == std::string_view::npos ? std::string_view() : input.substr(newline + 1);
  try {
    if (name.rfind("labyrinth/", 0) == 0) {
      const std::string file = name.substr(10);
      for (const char* known : {"pages", "areas", "rooms", "ways", "monsters"}) {
        if (file == known) {
          game::Labyrinth::Load(LabyrinthWith(file, table));
          return 0;
        }
      }
    }
    if (name == "anim") {
      Animation(table);
      return 0;
    }
    for (const auto& [known, load] : Loaders()) {
      if (name == known) {
        load(fuzz::WriteScratch(name + ".tsv", table));
        return 0;
      }
    }
    game::DataTable::Parse(input, "table.tsv");
  } catch (const game::DataTableError&) {
  }
  return 0;
}
