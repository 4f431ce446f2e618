#include "core/GameSettings.h"

#include "platform/device/settings.h"
#include "platform/runtime/data_folder.h"

namespace game {

const char* const kStoreUrl = "store.url";
const char* const kSupportMail = "support.mail";
const char* const kInfoPageUrl = "web.info";
const char* const kCouponPageUrl = "web.coupon";
const char* const kDataFolderName = "vestiquorel";
const char* const kArtDir = "art.dir";
const char* const kDataDir = "data.dir";

namespace {
// The build's data folder: a run from the build tree finds the tables without
// a setting; an installed game or a modder's copy sets data.dir.
#ifdef GAME_DATA_DIR
constexpr const char* kBuildDataDir = GAME_DATA_DIR;
#else
constexpr const char* kBuildDataDir = "data";
#endif
}  // namespace

void InstallSettings() {
  static const bool installed = [] {
    // The .example addresses are placeholders; a release sets real ones in
    // the settings file.
    engine::Settings::Declare({kStoreUrl, "https://vestiquorel.example/store", "store web page read by the version check"});
    engine::Settings::Declare({kSupportMail, "support@vestiquorel.example", "support mail address"});
    engine::Settings::Declare({kInfoPageUrl, "https://vestiquorel.example/", "the game's information page"});
    engine::Settings::Declare({kCouponPageUrl, "https://vestiquorel.example/coupon", "the coupon notice page"});
    engine::Settings::Declare({kArtDir, "/usr/share/games/flare/mods/fantasycore",
                               "folder of the art package: sprites, tiles, music and sounds"});
    engine::Settings::Declare({kDataDir, kBuildDataDir, "folder of the authored tables (units.tsv, labyrinth/, ...)"});
    engine::SetDataFolderName(kDataFolderName);
    return true;
  }();
  (void)installed;
}

namespace {
// Whatever links a key of the game links this: the keys are declared before
// main, so tests and tools that never call InstallSettings see them too.
const bool kInstalledAtStart = (InstallSettings(), true);
}  // namespace

}  // namespace game
