#pragma once
// The game's look where the art package is installed: which sprite sheets,
// tiles and clips stand for which objects and places (the authored tables
// data/art.tsv and data/art_places.tsv), read from the package folder as
// data. Without the package, or for anything the tables or the package do
// not give, the window draws the plain shapes of each object's Look.
#include <SDL.h>

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/animation_def.h"
#include "platform/runtime/math.h"

namespace app {

// How one kind of object is drawn.
struct ArtLook {
  std::string key;                  // object name (without "(Clone)" and a trailing number) or tag
  std::vector<std::string> layers;  // animation definitions, drawn in order (a hero is several)
  float scale = 1;
  engine::Color tint = engine::Color::White();
  bool additive = false;            // light: added to what is under it
  bool ground = false;              // lies flat under the actors (markers, rings)
  std::string attack = "swing";     // the section an attack shows (swing, cast or shoot)
  float trail = 0;                  // seconds of fading afterimages behind it while it moves; 0 none
  float trailSpeed = 0;             // ...only where it moves faster than this (units a second)
  int line = 0;
};

// How the floors and walls of a place are drawn.
struct ArtPlace {
  std::string prefix;  // place name, or a prefix with a number range ("Area" 0-4)
  int from = -1, to = -1;
  std::string floorImage;
  SDL_Rect floorCrop{0, 0, 0, 0};
  float cell = 2;  // world units one copy of the floor crop covers
  engine::Color wallTop = engine::Color::White();
  engine::Color wallFront = engine::Color::White();
  float wallHeight = 1.5f;
  std::string wallImage;         // empty: the wall's face is its flat colour
  SDL_Rect wallCrop{0, 0, 0, 0};  // the part of it one wall height of face shows
  bool surround = false;          // the floor's picture also lies all around the place...
  engine::Color surroundTint = engine::Color::White();  // ...lit by this colour
  int line = 0;

  bool Matches(std::string_view place) const;
};

// How a UI image is drawn: a picture of the package in place of its flat
// rectangle (data/ui_art.tsv).
struct UiArt {
  std::string widget;  // a sprite name, "parent/name" or an object name
  std::string image;           // empty: the flat rectangle
  SDL_Rect crop{0, 0, 0, 0};  // w 0: the whole image
  int border = 0;             // source pixels of each edge kept unstretched; 0 stretches all
  bool tinted = true;         // the widget's colour multiplies the picture; else only its alpha...
  engine::Color colour = engine::Color::White();  // ...and this colour
  int line = 0;
};

// The readable part of a framed picture (data/ui_frames.tsv): a text drawn
// on it keeps `inset` source pixels off each side (a button's end caps, a
// window's border), scaled as the picture's border is.
struct UiFrame {
  std::string image;
  SDL_Rect crop{0, 0, 0, 0};  // w 0: the whole image
  int insetX = 0, insetY = 0;
  int line = 0;
};

// The art tables, read and checked.
struct ArtTables {
  std::vector<ArtLook> looks;
  std::vector<ArtPlace> places;
  std::map<std::string, UiArt, std::less<>> ui;
  std::vector<UiFrame> frames;
};

class ArtLibrary {
 public:
  // Reads the tables; throws game::DataTableError naming the file and line.
  static ArtTables ReadTables(const std::string& looks, const std::string& places, const std::string& ui);
  // data/art.tsv, data/art_places.tsv and data/ui_art.tsv of the data folder.
  static std::string LooksFile();
  static std::string PlacesFile();
  static std::string UiFile();
  static std::string FramesFile();
  // The boot's load-and-check: the four tables of the data folder, read afresh.
  static std::vector<std::string> CheckShipped();

  // The package folder: the "art.dir" setting, else where Debian installs it.
  static std::string DefaultFolder();

  // Reads the tables (the shipped ones unless given) and notes whether the
  // package folder is there. A broken table is logged and leaves the art off.
  explicit ArtLibrary(std::string folder = DefaultFolder(), std::string looks = {}, std::string places = {},
                      std::string ui = {}, std::string frames = {});

  bool available() const { return available_; }
  const std::string& folder() const { return folder_; }

  // The look for an object named `name` (copies' "(Clone)" and a trailing
  // number are dropped), else for its `parentName`, else for its `tag`.
  const ArtLook* Find(std::string_view name, std::string_view parentName, std::string_view tag) const;
  const ArtPlace* Place(std::string_view place) const;
  // The picture of a UI image: by its sprite name, else by its object's
  // "parent/name", else by its object's name; null: the flat rectangle.
  const UiArt* Ui(std::string_view sprite, std::string_view parentName, std::string_view name) const;
  // The frame of a picture (its image and crop), or null: no text inset.
  const UiFrame* Frame(const UiArt& picture) const;
  // The definition of a look's layer, read on first use; a definition that
  // is missing or unreadable is reported once and gives null from then on.
  const AnimationDef* Def(const std::string& file);
  // The texture of an image of the package for `renderer`; null (reported
  // once) when it cannot be loaded.
  SDL_Texture* Texture(SDL_Renderer* renderer, const std::string& image);
  // Textures belong to one SDL renderer: drop them before it goes.
  void ReleaseTextures();

  const std::vector<ArtLook>& looks() const { return looks_; }
  const std::vector<ArtPlace>& places() const { return places_; }
  const std::map<std::string, UiArt, std::less<>>& ui() const { return ui_; }
  const std::vector<UiFrame>& frames() const { return frames_; }

  static std::string BaseName(std::string_view objectName);

 private:
  std::string folder_;
  bool available_ = false;
  std::vector<ArtLook> looks_;
  std::vector<ArtPlace> places_;
  std::map<std::string, UiArt, std::less<>> ui_;
  std::vector<UiFrame> frames_;
  mutable std::string scratch_;  // "parent/name" of a lookup
  std::map<std::string, std::optional<AnimationDef>, std::less<>> defs_;
  std::map<std::string, SDL_Texture*, std::less<>> textures_;
  SDL_Renderer* texturesOwner_ = nullptr;

  static void ReadLooks(const std::string& file, ArtTables& tables);
  static void ReadPlaces(const std::string& file, ArtTables& tables);
  static void ReadUi(const std::string& file, ArtTables& tables);
  // Every item picture's icon (data/item_icons.tsv) as a UI sprite of its name.
  void AddItemIcons();
  static void ReadFrames(const std::string& file, ArtTables& tables);
};

}  // namespace app
