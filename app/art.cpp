/*
 * Reads the art tables and serves looks, places, pictures, definitions and textures to the drawing
 * code. The constructor reads four tables into a local ArtTables and moves them into the members
 * only when all succeed, adds the item icons, then sets available_ from the folder; Find, Place
 * and Ui give null while it is false. Definitions and textures are loaded from the folder on first
 * request and kept, failures included. Textures are tied to the last renderer passed in and are
 * freed when another one comes or ReleaseTextures is called.
 */
#include "app/art.h"

#include <SDL_image.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "artifacts/ArtifactTable.h"
#include "core/GameSettings.h"
#include "core/record/DataTable.h"
#include "items/model/ItemIcons.h"
#include "platform/device/services.h"
#include "platform/runtime/format.h"
#include "platform/runtime/log.h"

namespace app {

namespace {

// The longest trail a look may leave, in seconds.
constexpr float kMaxTrail = 2;
// A look drawn at most 10 times its size, a trail only above at most 1000
// units a second; a floor copy or a wall at most 100 units; a crop and a
// border within an image of 16384 pixels a side (data/README.md).
constexpr float kLargestScale = 10, kFastestTrail = 1000, kLargestCell = 100;
// Every layer of a look is drawn each frame for every object wearing it.
constexpr size_t kMostLayers = 16;
constexpr game::IntRange kInImage{.min = 0, .max = 16384};

// "#rrggbb" or "-" (no tint).
engine::Color TintOf(const game::DataTable::Row& row, std::string_view column) {
  return row.Unset(column) ? engine::Color::White() : row.Colour(column);
}

SDL_Rect Crop(const game::DataTable::Row& row, std::string_view column) {
  const std::vector<int> v = row.Ints(column, ',', 4, 4, kInImage);
  if (v[2] <= 0 || v[3] <= 0) row.Refuse(column, "is not x,y,w,h with a size");
  return {v[0], v[1], v[2], v[3]};
}

// A file named by a table stays inside the package folder.
bool InsideFolder(const std::string& relative) {
  // Judged by the path's text alone: a/../b is refused even though it stays inside, while a file
  // called a..b passes. An empty name is refused too, since it would stand for the folder itself.
  std::filesystem::path p(relative);
  if (p.is_absolute() || relative.empty()) return false;
  for (const auto& part : p) {
    if (part == "..") return false;
  }
  return true;
}

}  // namespace

// A negative from marks an exact name. Otherwise what follows the prefix must be a number within
// both ends: for Area0-4, Area0 and Area4 match and Area5 does not.
bool ArtPlace::Matches(std::string_view place) const {
  if (from < 0) return place == prefix;
  if (place.substr(0, prefix.size()) != prefix) return false;
  int n = 0;
  if (!engine::Format::TryParseInt(place.substr(prefix.size()), n)) return false;
  return n >= from && n <= to;
}

std::string ArtLibrary::DefaultFolder() {
  game::InstallSettings();
  return engine::Services::Get().settings->GetString(game::kArtDir);
}

// The frames table is not among these; the constructor adds it with ReadFrames. An error in one
// table ends the call before the later ones are read.
ArtTables ArtLibrary::ReadTables(const std::string& looksFile, const std::string& placesFile,
                                 const std::string& uiFile) {
  ArtTables tables;
  ReadLooks(looksFile, tables);
  ReadPlaces(placesFile, tables);
  ReadUi(uiFile, tables);
  return tables;
}

void ArtLibrary::ReadLooks(const std::string& looksFile, ArtTables& tables) {
  game::DataTable table = game::DataTable::Load(looksFile);
  for (const game::DataTable::Row& row : table.rows()) {
    ArtLook look;
    look.key = row.NonEmpty("look");
    look.layers = row.Paths("layers", '+');
    if (look.layers.size() > kMostLayers) row.Refuse("layers", "holds more than 16 layers");
    for (const std::string& layer : look.layers) {
      // A tile of a tileset: "tilesetdefs/tileset_x.txt#102".
      const size_t hash = layer.find('#');
      if (hash == std::string::npos) continue;
      if (!game::ParseWholeNumber(std::string_view(layer).substr(hash + 1)) || layer.find('#', hash + 1) != std::string::npos)
        row.Refuse("layers", "holds '" + layer + "', not a definition or a tileset's file#tile");
    }
    look.scale = row.Positive("scale", kLargestScale);
    look.tint = TintOf(row, "tint");
    enum class Drawn { Solid, Light, Ground };
    // One column sets two flags, so a look read here is never both additive and ground; solid
    // leaves both false.
    const Drawn drawn = row.Enum<Drawn>("drawn", {{"solid", Drawn::Solid}, {"light", Drawn::Light}, {"ground", Drawn::Ground}});
    look.additive = drawn == Drawn::Light;
    look.ground = drawn == Drawn::Ground;
    look.attack = row.OneOf("attack", {"swing", "cast", "shoot"});
    // "-", "seconds" or "seconds>speed".
    if (!row.Unset("trail")) {
      // 0.4>6 gives trail 0.4 and trailSpeed 6, while a lone 0.4 leaves trailSpeed at 0. The
      // column's lower bound lets 0 through for the speed, so the seconds are tested again: no
      // trail is written as -.
      const std::vector<float> trail = row.Numbers("trail", '>', 1, 2, {.min = 0});
      if (!(trail[0] > 0) || trail[0] > kMaxTrail) row.Refuse("trail", "is not -, seconds (at most 2) or seconds>speed");
      look.trail = trail[0];
      if (trail.size() == 2) look.trailSpeed = trail[1];
      if (look.trailSpeed > kFastestTrail) row.Refuse("trail", "has a speed above 1000");
    }
    look.line = row.line();
    // Find returns the first look with a key, so a second one would never be reached.
    for (const ArtLook& other : tables.looks) {
      if (other.key == look.key) row.Fail("look " + look.key + " appears twice");
    }
    tables.looks.push_back(std::move(look));
  }
}

void ArtLibrary::ReadPlaces(const std::string& placesFile, ArtTables& tables) {
  game::DataTable placeTable = game::DataTable::Load(placesFile);
  for (const game::DataTable::Row& row : placeTable.rows()) {
    ArtPlace p;
    const std::string& name = row.NonEmpty("place");
    // "Area0-4": a prefix and a range of numbers; otherwise one place's name.
    const size_t dash = name.find('-');
    if (dash != std::string::npos) {
      // In Area10-12 the dash is at 6 and digits walks back to 4, giving the prefix Area, from 10
      // and to 12. Any dash makes the name a range, so a plain place name cannot hold one.
      size_t digits = dash;
      while (digits > 0 && std::isdigit(static_cast<unsigned char>(name[digits - 1]))) --digits;
      const std::optional<int> from = game::ParseWholeNumber(std::string_view(name).substr(digits, dash - digits));
      const std::optional<int> to = game::ParseWholeNumber(std::string_view(name).substr(dash + 1));
      // The lines below read from and to without another test, so they count on Refuse not
      // returning.
      if (digits == dash || !from || !to || *to < *from) row.Refuse("place", "is not a name or a range Name0-4");
      p.prefix = name.substr(0, digits);
      p.from = *from;
      p.to = *to;
    } else {
      p.prefix = name;
    }
    p.floorImage = row.Path("floor");
    p.floorCrop = Crop(row, "crop");
    p.cell = row.Positive("cell", kLargestCell);
    p.wallTop = row.Colour("wall_top");
    p.wallFront = row.Colour("wall_front");
    p.wallHeight = row.Positive("wall_height", kLargestCell);
    // The face towards the camera: a picture's crop, tinted by wall_front.
    if (row.Unset("wall_image") != row.Unset("wall_crop")) row.Refuse("wall_crop", "must be set with wall_image, or both -");
    if (!row.Unset("wall_image")) {
      p.wallImage = row.Path("wall_image");
      p.wallCrop = Crop(row, "wall_crop");
    }
    if (!row.Unset("surround")) {
      p.surround = true;
      p.surroundTint = row.Colour("surround");
    }
    p.line = row.line();
    tables.places.push_back(std::move(p));
  }
}

void ArtLibrary::ReadUi(const std::string& uiFile, ArtTables& tables) {
  game::DataTable uiTable = game::DataTable::Load(uiFile);
  for (const game::DataTable::Row& row : uiTable.rows()) {
    UiArt a;
    a.widget = row.NonEmpty("widget");
    if (!row.Unset("image")) a.image = row.Path("image");  // "-": kept flat, even as a button
    if (!row.Unset("crop")) a.crop = Crop(row, "crop");
    a.border = row.Int("border", kInImage);
    // The word widget keeps tinted true, plain turns it off and leaves colour white, and #rrggbb
    // turns it off and sets that colour.
    const std::string& colour = row.Text("colour");
    if (colour == "plain") {
      a.tinted = false;
    } else if (colour != "widget") {
      a.tinted = false;
      if (!game::ParseColour(colour)) row.Refuse("colour", "is not widget, plain or a colour #rrggbb");
      a.colour = row.Colour("colour");
    }
    a.line = row.line();
    // Copied because a is moved from below and the message still needs the name.
    const std::string key = a.widget;
    if (!tables.ui.emplace(key, std::move(a)).second) row.Fail("widget " + key + " appears twice");
  }
}

void ArtLibrary::ReadFrames(const std::string& framesFile, ArtTables& tables) {
  game::DataTable table = game::DataTable::Load(framesFile);
  for (const game::DataTable::Row& row : table.rows()) {
    UiFrame f;
    f.image = row.Path("image");
    // A row without a crop keeps the zero rectangle, which Frame matches to a picture that was
    // also left without one.
    if (!row.Unset("crop")) f.crop = Crop(row, "crop");
    const std::vector<int> inset = row.Ints("inset", ',', 2, 2, {.min = 0});
    f.insetX = inset[0];
    f.insetY = inset[1];
    f.line = row.line();
    // Image and crop together identify a frame, as in Frame's lookup, so one image may have
    // several rows with different crops.
    for (const UiFrame& other : tables.frames) {
      if (other.image == f.image && SDL_RectEquals(&other.crop, &f.crop)) row.Fail("frame " + f.image + " appears twice");
    }
    tables.frames.push_back(std::move(f));
  }
}

std::string ArtLibrary::LooksFile() { return (game::DataDir() / "art.tsv").string(); }
std::string ArtLibrary::PlacesFile() { return (game::DataDir() / "art_places.tsv").string(); }
std::string ArtLibrary::UiFile() { return (game::DataDir() / "ui_art.tsv").string(); }
std::string ArtLibrary::FramesFile() { return (game::DataDir() / "ui_frames.tsv").string(); }

// The constructor gives up at the first bad table; here each table has its own TryLoad, and all of
// them share one list of problems.
game::DataProblems ArtLibrary::CheckShipped() {
  game::DataProblems problems;
  ArtTables tables;
  game::TryLoad(problems, [&] { ReadLooks(LooksFile(), tables); });
  game::TryLoad(problems, [&] { ReadPlaces(PlacesFile(), tables); });
  // Pictures are looked up only when this table loaded: ReadUi fills the map row by row, so after
  // an error the rows beyond the bad one would be reported as missing.
  if (game::TryLoad(problems, [&] { ReadUi(UiFile(), tables); })) {
    // Every artifact's picture and the artifact panel's own are rows here.
    using game::ArtifactTable;
    for (std::string_view icon : {ArtifactTable::kLockedIcon, ArtifactTable::kTokenIcon, ArtifactTable::kPanelPicture,
                                  ArtifactTable::kRowPicture, ArtifactTable::kTabPicture, ArtifactTable::kClosePicture}) {
      if (!tables.ui.contains(icon)) {
        problems.push_back(UiFile() + ": no row for '" + std::string(icon) + "', a picture of the artifacts' panel");
      }
    }
    game::TryLoad(problems, [&] {
      const game::ArtifactTable artifacts = game::ArtifactTable::Load(game::ArtifactTable::DefaultFile());
      for (const game::ArtifactRow& row : artifacts.rows()) {
        if (!tables.ui.contains(row.icon)) {
          problems.push_back(row.where + ": column 'icon': '" + row.icon + "' has no picture in ui_art.tsv");
        }
      }
    });
  }
  game::TryLoad(problems, [&] { ReadFrames(FramesFile(), tables); });
  return problems;
}

ArtLibrary::ArtLibrary(std::string folder, std::string looks, std::string places, std::string ui,
                       std::string frames)
    : folder_(std::move(folder)) {
  try {
    ArtTables tables = ReadTables(looks.empty() ? LooksFile() : looks, places.empty() ? PlacesFile() : places,
                                  ui.empty() ? UiFile() : ui);
    ReadFrames(frames.empty() ? FramesFile() : frames, tables);
    looks_ = std::move(tables.looks);
    places_ = std::move(tables.places);
    ui_ = std::move(tables.ui);
    frames_ = std::move(tables.frames);
  } catch (const game::DataTableError& e) {
    // The members are still empty and available_ is still false at this point, so the lookups give
    // null.
    engine::log::Error(std::string("art tables: ") + e.what() + "; drawing plain shapes");
    return;
  }
  AddItemIcons();
  // The tables stay loaded without the folder, so looks() and the other accessors still answer
  // while Find, Place and Ui give null.
  available_ = std::filesystem::is_directory(folder_);
  if (!available_) {
    engine::log::Warning("art package not found at " + folder_ + " (install flare-game or set art.dir); drawing plain shapes");
  }
}

// Has its own try, so a broken icon file costs only the icons and the rest of the art stays on. It
// must run after ui_ is filled: emplace leaves a taken key alone, which is what gives the table's
// rows precedence.
void ArtLibrary::AddItemIcons() {
  try {
    for (const game::ItemIcon& icon : game::ItemIcons::Load(game::ItemIcons::DefaultFile())) {
      UiArt a;
      a.widget = icon.image;
      a.image = game::ItemIcons::kSheet;
      a.crop = {game::ItemIcons::X(icon.icon), game::ItemIcons::Y(icon.icon), game::ItemIcons::kCellPixels,
                game::ItemIcons::kCellPixels};
      a.line = icon.line;
      // A row of ui_art.tsv of the same name is the one drawn.
      ui_.emplace(a.widget, std::move(a));
    }
  } catch (const game::DataTableError& e) {
    engine::log::Error(std::string("item icons: ") + e.what() + "; items show their frames only");
  }
}

// Copy marks go first, however many, and then the digits: Zombie12(Clone)(Clone) becomes Zombie. A
// name of digits alone becomes empty, which Find passes over.
std::string ArtLibrary::BaseName(std::string_view name) {
  constexpr std::string_view clone = "(Clone)";
  while (name.size() >= clone.size() && name.substr(name.size() - clone.size()) == clone) {
    name.remove_suffix(clone.size());
  }
  while (!name.empty() && std::isdigit(static_cast<unsigned char>(name.back()))) name.remove_suffix(1);
  return std::string(name);
}

// Each key is tried against all looks before the next one, so a match on the name beats one on the
// parent wherever its row stands. The tag is compared as it is, without BaseName.
const ArtLook* ArtLibrary::Find(std::string_view name, std::string_view parentName, std::string_view tag) const {
  if (!available_) return nullptr;
  for (const std::string& key : {BaseName(name), BaseName(parentName), std::string(tag)}) {
    if (key.empty()) continue;
    for (const ArtLook& look : looks_) {
      if (look.key == key) return &look;
    }
  }
  return nullptr;
}

// ReadPlaces does not refuse overlapping rows, and the first match in file order wins: a row for
// Area2 alone must stand above Area0-4 to be found.
const ArtPlace* ArtLibrary::Place(std::string_view place) const {
  if (!available_) return nullptr;
  for (const ArtPlace& p : places_) {
    if (p.Matches(place)) return &p;
  }
  return nullptr;
}

const UiArt* ArtLibrary::Ui(std::string_view sprite, std::string_view parentName, std::string_view name) const {
  if (!available_ || ui_.empty()) return nullptr;
  auto find = [&](std::string_view key) -> const UiArt* {
    auto it = ui_.find(key);
    return it == ui_.end() ? nullptr : &it->second;
  };
  if (!sprite.empty()) {
    if (const UiArt* a = find(sprite)) return a;
  }
  if (!parentName.empty()) {
    // A member, so its storage is reused from call to call. This const method therefore writes
    // shared state, and two threads must not run it at once.
    scratch_.assign(parentName).append("/").append(name);
    if (const UiArt* a = find(scratch_)) return a;
  }
  return find(name);
}

const UiFrame* ArtLibrary::Frame(const UiArt& picture) const {
  for (const UiFrame& f : frames_) {
    if (f.image == picture.image && SDL_RectEquals(&f.crop, &picture.crop)) return &f;
  }
  return nullptr;
}

// The key is the full layer text, so two tiles of one file are separate entries and the file is
// read for each. The pointer stays valid while the library lives, as defs_ entries are not erased
// and a map does not move its nodes.
const AnimationDef* ArtLibrary::Def(const std::string& file) {
  auto it = defs_.find(file);
  if (it == defs_.end()) {
    std::optional<AnimationDef> def;
    // "tilesetdefs/tileset_x.txt#102": one tile of a tileset as a still.
    const size_t hash = file.find('#');
    const std::string path = file.substr(0, hash);
    std::ifstream in(std::filesystem::path(folder_) / path, std::ios::binary);
    if (!in) {
      engine::log::Warning("art: cannot read " + path + " in " + folder_ + "; its objects keep their shapes");
    } else {
      std::stringstream text;
      text << in.rdbuf();
      std::string error;
      int tile = 0;
      if (hash == std::string::npos) {
        def = ParseAnimationDef(text.str(), file, &error);
      } else if (engine::Format::TryParseInt(std::string_view(file).substr(hash + 1), tile)) {
        def = ParseTileStill(text.str(), tile, path, &error);
      } else {
        error = file + ": not a tile number after '#'";
      }
      if (!def) engine::log::Warning("art: " + error + "; its objects keep their shapes");
    }
    // A failure is stored as an empty optional, so the next call finds it and neither reads nor
    // warns again.
    it = defs_.emplace(file, std::move(def)).first;
  }
  return it->second ? &*it->second : nullptr;
}

SDL_Texture* ArtLibrary::Texture(SDL_Renderer* renderer, const std::string& image) {
  // A texture works only with the renderer that made it, so a new renderer drops them all.
  // ReleaseTextures sets texturesOwner_ to null, so the new owner must be stored after it.
  if (renderer != texturesOwner_) {
    ReleaseTextures();
    texturesOwner_ = renderer;
  }
  auto it = textures_.find(image);
  if (it != textures_.end()) return it->second;
  SDL_Texture* texture = nullptr;
  if (!InsideFolder(image)) {
    engine::log::Warning("art: image " + image + " lies outside the art folder");
  } else if (SDL_Surface* s = IMG_Load((std::filesystem::path(folder_) / image).c_str())) {
    texture = SDL_CreateTextureFromSurface(renderer, s);
    SDL_FreeSurface(s);
    if (texture) {
      SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
      // Scaled pictures are filtered: a sprite drawn three times its size
      // (a keeper the camera looks at) stays smooth rather than blocky.
      SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    }
  } else {
    engine::log::Warning("art: cannot load " + image + ": " + IMG_GetError());
  }
  textures_.emplace(image, texture);
  return texture;
}

// Must run while the renderer is alive: SDL destroys a renderer's textures along with it, and the
// pointers here would then be stale. Null entries stand for failed loads; clearing them too means
// those images are tried again afterwards.
void ArtLibrary::ReleaseTextures() {
  for (auto& [name, texture] : textures_) {
    if (texture) SDL_DestroyTexture(texture);
  }
  textures_.clear();
  texturesOwner_ = nullptr;
}

}  // namespace app
