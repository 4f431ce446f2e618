// The authored tables of data/, read as the game reads them at every start:
// the input replaces one table in a copy of the shipped data folder (the
// data.dir setting points there), and the boot's own list of loads and checks
// (scenes/ShippedTables, with the window's art tables the program adds) runs
// over it. A broken table must come back as problems naming the file and
// line, never crash, hang or throw. A changed table that passes is then built
// from: a labyrinth's every area with its rooms, doors, enemies, summoners and
// traps, as the world builds it, and for every table the title and, after
// START, the world from a fresh save, as the program boots. A hook that fails
// there (the engine logs it and plays on) is a finding: the check let through
// a table the game stands half built on.
//
// The input's first line names the table (its path under data/ without
// ".tsv": "items", "labyrinth/rooms", "story"); the rest is the file. "anim"
// is an animation file of the art package: read, then every frame of every
// section looked up at any moment, which must stay on the section's frames.
// Any other name feeds the reader all tables share.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "app/animation_def.h"
#include "app/art.h"
#include "app/game_host.h"
#include "campaign/labyrinth/AreaBuilder.h"
#include "campaign/labyrinth/Labyrinth.h"
#include "core/GameSettings.h"
#include "core/record/DataTable.h"
#include "enemies/EnemySpawn.h"
#include "enemies/summoner/EnemySummon.h"
#include "fuzz/fuzz_support.h"
#include "platform/device/services.h"
#include "platform/device/settings.h"
#include "platform/runtime/engine.h"
#include "platform/runtime/guard.h"
#include "platform/runtime/log.h"
#include "platform/world/world_services.h"
#include "scenes/Scenes.h"
#include "scenes/ShippedTables.h"
#include "state/SaveStore.h"
#include "platform/ui/ui_find.h"

namespace {

namespace fs = std::filesystem;

// The shipped tables, copied once into the scratch folder; each input changes
// one of them and puts it back afterwards.
struct DataCopy {
  DataCopy() {
    game::InstallSettings();
    game::RegisterSubsystems();
    const fs::path shipped = game::DataDir();
    folder = fuzz::ScratchFolder() / "data";
    fs::copy(shipped, folder, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
      if (entry.path().extension() != ".tsv") continue;
      std::ifstream in(entry.path(), std::ios::binary);
      tables[fs::relative(entry.path(), folder).replace_extension().string()] = {std::istreambuf_iterator<char>(in),
                                                                                std::istreambuf_iterator<char>()};
    }
    engine::Services::Get().settings->Set(game::kDataDir, folder.string());
  }
  fs::path folder;
  std::map<std::string, std::string, std::less<>> tables;  // "labyrinth/rooms" -> its text
};

DataCopy& Data() {
  static DataCopy copy;
  return copy;
}

void Write(const fs::path& path, std::string_view text) {
  std::ofstream(path, std::ios::binary | std::ios::trunc).write(text.data(), static_cast<std::streamsize>(text.size()));
}

// The window's tables, which the program adds to the boot's list.
const game::ShippedTable kArtTables{"art.tsv, art_places.tsv, ui_art.tsv, ui_frames.tsv", app::ArtLibrary::CheckShipped};

// Every area of a labyrinth that passed its check, built into a world of its
// own as the world builds them, and each switched on for a frame. A hook that
// fails there (the engine logs it and plays on) is a finding too: the game
// would stand with an area only half built.
void BuildAreas() {
  const game::Labyrinth labyrinth = game::Labyrinth::Load(game::Labyrinth::DefaultFolder());
  engine::Engine engine;
  engine::WorldServices world(engine);
  const std::uint64_t failures = engine::detail::FailureCount();
  for (const game::LabyrinthArea& area : labyrinth.areas) {
    engine::GameObject& root = game::AreaBuilder::Build(
        engine, area, [](int kind, engine::GameObject& room, engine::Vec3 at) { game::SpawnEnemy(kind, room, at); },
        [](int summonee, engine::GameObject& room, engine::Vec3 at) { game::SpawnSummoner(room, at, summonee); });
    root.SetActive(true);
    engine.Step(1.0f / 60.0f);
    root.SetActive(false);
    if (engine::detail::FailureCount() != failures) {
      std::fprintf(stderr, "area %d of a labyrinth that passed the check failed to build\n", area.index);
      std::abort();
    }
  }
}

// The title and then the world, as the program boots and builds them from a
// fresh save over tables that passed the check. A hook that fails there, or a
// boot that refuses them, is a finding: the check let through a table the
// game cannot be built from.
void BuildWorld(const fs::path& folder) {
  game::SaveStore::Close();
  engine::Services::Reset();
  app::Options options;
  options.headless = true;
  options.saveDir = (fuzz::ScratchFolder() / "save").string();
  options.seed = 1;
  options.settingsArgs = {"--set", "data.dir=" + folder.string()};
  fs::remove_all(options.saveDir);
  const std::uint64_t failures = engine::detail::FailureCount();
  {
    app::GameHost host(options);
    std::string error;
    if (!host.Boot(false, &error)) {
      std::fprintf(stderr, "tables that passed the check stop the boot: %s\n", error.c_str());
      std::abort();
    }
    // Up to `seconds` of frames, or until `done`.
    auto run = [&host](double seconds, auto done) {
      for (double until = host.engine().time().unscaledTime + seconds;
           host.engine().time().unscaledTime < until && !done();) {
        host.BeginFrame();
        host.Step(1.0f / 60.0f);
      }
    };
    auto never = [] { return false; };
    run(0.5, never);
    engine::ui::Click(host.engine(), "StartBtn");
    run(5, [&host] { return host.engine().activeScene() == 1; });
    run(0.25, never);
    if (host.engine().activeScene() != 1) {
      std::fprintf(stderr, "START did not lead to the world over tables that passed the check\n");
      std::abort();
    }
    host.Quit();
  }
  game::SaveStore::Close();
  engine::Services::Reset();
  if (engine::detail::FailureCount() != failures) {
    std::fprintf(stderr, "the title or the world failed to build over tables that passed the check: %s\n",
                 engine::detail::LastFailure().c_str());
    std::abort();
  }
}

// The boot's check over the copy with `name` replaced by `text`.
void CheckAsTheBootDoes(const std::string& name, std::string_view text) {
  DataCopy& data = Data();
  const fs::path file = data.folder / (name + ".tsv");
  Write(file, text);
  engine::Services::Get().settings->Set(game::kDataDir, data.folder.string());
  const game::DataProblems problems = game::CheckShippedTables({&kArtTables, 1});
  // The shipped tables build as the tests build them: only a change is built.
  const std::string& shipped = data.tables.find(name)->second;
  if (problems.empty() && text != shipped) {
    if (name.rfind("labyrinth/", 0) == 0) BuildAreas();
    BuildWorld(data.folder);
  }
  Write(file, shipped);
}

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

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  engine::log::SetMinimumLevel(engine::LogLevel::Error);
  std::string_view input = fuzz::Text(data, size);
  const std::size_t newline = input.find('\n');
  const std::string name(input.substr(0, newline));
  const std::string_view table = newline == std::string_view::npos ? std::string_view() : input.substr(newline + 1);
  if (name == "anim") {
    Animation(table);
    return 0;
  }
  if (Data().tables.count(name) != 0) {
    CheckAsTheBootDoes(name, table);
    return 0;
  }
  try {
    game::DataTable::Parse(input, "table.tsv");
  } catch (const game::DataTableError&) {
  }
  return 0;
}
