#pragma once
// The game's own settings keys and its data folder's name. InstallSettings()
// declares them with the engine's settings (see platform/device/settings.h)
// and names the data folder where the save lives; the program calls it first
// thing, and any use of a key below brings the declaration along.
namespace game {

extern const char* const kStoreUrl;       // the store page read by the version check
extern const char* const kSupportMail;    // the support mail address
extern const char* const kInfoPageUrl;    // the game's information page
extern const char* const kCouponPageUrl;  // the coupon notice page
extern const char* const kDataFolderName; // "vestiquorel"
extern const char* const kArtDir;         // the folder of the art package (sprites, tiles, music, sounds)
extern const char* const kDataDir;        // the folder of the authored tables (data/README.md)

// Idempotent.
void InstallSettings();

}  // namespace game
