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
