#include "app/game_host.h"

#include <string>
#include <vector>

#include "app/art.h"
#include "core/GameSettings.h"
#include "core/language/Texts.h"
#include "platform/device/device.h"
#include "scenes/Scenes.h"
#include "scenes/ShippedTables.h"
#include "platform/device/services.h"
#include "platform/device/settings.h"
#include "platform/store/encrypted_store.h"
#include "platform/runtime/guard.h"
#include "platform/runtime/journal.h"
#include "platform/runtime/random.h"
#include "platform/world/screen.h"

namespace app {

namespace {

using game::operator""_text;

// The language of what the program says before a save is open: the --lang
// flag, else the system's.
int StartLanguage(const Options& options) {
  if (options.language) return *options.language;
  engine::Device device;
  device.UseSystemLocale();
  return device.SystemLanguage() == "Korean" ? 0 : 1;
}

// What the settings could not use, each by the flag, key or file it names.
std::string SettingsReport(const engine::Settings& settings, int language) {
  using Kind = engine::Settings::Problem::Kind;
  std::string report = "boot.settings"_text.In(language);
  bool first = true;
  for (const engine::Settings::Problem& problem : settings.problems()) {
    auto named = [&](const game::TextPair& head, const game::TextPair& tail) {
      return head.In(language) + problem.subject + tail.In(language);
    };
    std::string said;
    switch (problem.kind) {
      case Kind::UnknownKey: said = named("boot.unknown_key.head"_text, "boot.unknown_key.tail"_text); break;
      case Kind::UnknownFlag: said = named("boot.unknown_flag.head"_text, "boot.unknown_flag.tail"_text); break;
      case Kind::MissingValue: said = named("boot.missing_value.head"_text, "boot.missing_value.tail"_text); break;
      case Kind::NotKeyValue: said = "boot.not_key_value"_text.In(language); break;
      case Kind::EmptyValue: said = named("boot.empty_value.head"_text, "boot.empty_value.tail"_text); break;
      case Kind::UnreadableFile: said = named("boot.unreadable_file.head"_text, "boot.unreadable_file.tail"_text); break;
    }
    report += (first ? "" : "; ") + said;
    first = false;
  }
  return report;
}

}  // namespace

GameHost::GameHost(Options options) : options_(std::move(options)) {}

GameHost::~GameHost() = default;

bool GameHost::Prepare(std::string* error) {
  if (prepared_) return true;
  game::InstallSettings();  // the game's keys and data folder, before any is read
  engine::Services& services = engine::Services::Get();
  std::vector<const char*> args{"vestiquorel"};
  for (const std::string& a : options_.settingsArgs) args.push_back(a.c_str());
  if (!options_.saveDir.empty()) {
    args.push_back("--save-dir");
    args.push_back(options_.saveDir.c_str());
  }
  // The environment first (the key's place), then the flags over it.
  services.settings->LoadEnvironment();
  services.settings->ClearProblems();
  if (!services.settings->ApplyCommandLine(static_cast<int>(args.size()), args.data())) {
    if (error) *error = SettingsReport(*services.settings, StartLanguage(options_));
    return false;
  }
  // A key setting that is not a key must not quietly become a fallback to the
  // key file: in a new folder that would start a save under a random key.
  const std::string key = services.settings->GetString(engine::Settings::kSaveKey, "");
  if (!key.empty() && !engine::ParseStoreKey(key)) {
    if (error) *error = "boot.save_key_not_a_key"_text.In(StartLanguage(options_));
    return false;
  }
  services.ApplySettings();
  // Every table of the data folder, before anything is built from one.
  const game::ShippedTable art{"art.tsv, art_places.tsv, ui_art.tsv, ui_frames.tsv", ArtLibrary::CheckShipped};
  tableProblems_ = game::CheckShippedTables({&art, 1});
  if (!tableProblems_.empty()) {
    if (error) {
      error->clear();
      for (const std::string& problem : tableProblems_) *error += (error->empty() ? "" : "\n") + problem;
    }
    return false;
  }
  prepared_ = true;
  return true;
}

bool GameHost::Boot(bool desktop, std::string* error) {
  if (!Prepare(error)) return false;
  engine::Services& services = engine::Services::Get();
  if (desktop) engine::Services::InstallDesktop();
  if (options_.seed) engine::Random::Seed(*options_.seed);
  // The language flag stands in for the system language, which the title
  // reads only while no language has been saved: so it acts on a first start.
  if (options_.language) services.device->SetSystemLanguage(*options_.language == 0 ? "Korean" : "English");
  SetScreen(options_.width, options_.height);
  ui_.UseWorldCamera();
  game::RegisterScenes(engine_);
  engine_.onSceneBuildFailed = [this, told = std::move(engine_.onSceneBuildFailed)](int buildIndex) {
    sceneFailures_.push_back("scene " + std::to_string(buildIndex) + " failed to build: " +
                             engine::detail::LastFailure());
    if (told) told(buildIndex);
  };
  engine_.LoadSceneNow(0);
  return true;
}

int RunCheckData(const Options& options, std::ostream& out, std::ostream& err) {
  GameHost host(options);
  std::string error;
  if (host.Prepare(&error)) {
    out << "data: every table of " << game::DataDir().string() << " is sound\n";
    return 0;
  }
  err << error << "\n";
  return host.tableProblems().empty() ? 2 : 1;
}

void GameHost::SetScreen(int width, int height) {
  width_ = width < 1 ? 1 : width;
  height_ = height < 1 ? 1 : height;
  engine::Screen::SetSize(width_, height_);
  ui_.SetScreen(static_cast<float>(width_), static_cast<float>(height_));
}

void GameHost::BeginFrame() { engine::Services::Get().input->BeginFrame(); }

void GameHost::Step(float realDelta) {
  engine_.Step(realDelta);
  engine::Services::Get().Update(engine_.time().unscaledDelta);
}

void GameHost::Quit() {
  engine_.Quit();
  engine::Services::Get().Update(0);
}

bool GameHost::quitRequested() const {
  return engine_.quitRequested() || engine::Services::Get().device->QuitRequested();
}

engine::Camera* GameHost::WorldCamera() const { return ui_.WorldCamera(); }

}  // namespace app
