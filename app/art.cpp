#include "app/art.h"

#include <SDL_image.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "core/GameSettings.h"
#include "core/record/DataTable.h"
#include "platform/device/services.h"
#include "platform/runtime/format.h"
#include "platform/runtime/log.h"

namespace app {

namespace {

float Number(const game::DataTable& table, const game::DataTable::Row& row, std::string_view column) {
  float v = 0;
  if (!engine::Format::TryParseFloat(row.Text(column), v, engine::Culture::Invariant()) || !(v > 0))
    table.Fail(row.line(), std::string(column) + " must be a number above 0");
  return v;
}

// "#rrggbb" or "-" (no tint).
engine::Color Colour(const game::DataTable& table, const game::DataTable::Row& row, std::string_view column) {
  const std::string& text = row.Text(column);
  if (text == "-") return engine::Color::White();
  auto hex = [&](size_t at) {
    int v = 0;
    for (size_t i = at; i < at + 2; ++i) {
      const char c = text[i];
      if (!std::isxdigit(static_cast<unsigned char>(c))) table.Fail(row.line(), std::string(column) + " must be #rrggbb or -");
      v = v * 16 + (std::isdigit(static_cast<unsigned char>(c)) ? c - '0' : std::tolower(c) - 'a' + 10);
    }
    return static_cast<float>(v) / 255.0f;
  };
  if (text.size() != 7 || text[0] != '#') table.Fail(row.line(), std::string(column) + " must be #rrggbb or -");
  return {hex(1), hex(3), hex(5), 1};
}

SDL_Rect Crop(const game::DataTable& table, const game::DataTable::Row& row, std::string_view column) {
  int v[4];
  std::stringstream in(row.Text(column));
  std::string part;
  int n = 0;
  while (std::getline(in, part, ',')) {
    if (n == 4 || !engine::Format::TryParseInt(part, v[n])) n = 5;
    ++n;
  }
  if (n != 4 || v[0] < 0 || v[1] < 0 || v[2] <= 0 || v[3] <= 0)
    table.Fail(row.line(), std::string(column) + " must be x,y,w,h with a size");
  return {v[0], v[1], v[2], v[3]};
}

std::vector<std::string> Split(const std::string& text, char by) {
  std::vector<std::string> out;
  std::stringstream in(text);
  std::string part;
  while (std::getline(in, part, by)) {
    if (!part.empty()) out.push_back(part);
  }
  return out;
}

// A file named by a table stays inside the package folder.
bool InsideFolder(const std::string& relative) {
  std::filesystem::path p(relative);
  if (p.is_absolute() || relative.empty()) return false;
  for (const auto& part : p) {
    if (part == "..") return false;
  }
  return true;
}

}  // namespace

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

ArtLibrary::ArtLibrary(std::string folder, std::string looks, std::string places, std::string ui)
    : folder_(std::move(folder)) {
  if (looks.empty()) looks = (game::DataDir() / "art.tsv").string();
  if (places.empty()) places = (game::DataDir() / "art_places.tsv").string();
  if (ui.empty()) ui = (game::DataDir() / "ui_art.tsv").string();
  try {
    game::DataTable table = game::DataTable::Load(looks);
    for (const game::DataTable::Row& row : table.rows()) {
      ArtLook look;
      look.key = row.Text("look");
      look.layers = Split(row.Text("layers"), '+');
      if (look.key.empty()) table.Fail(row.line(), "empty look");
      if (look.layers.empty()) table.Fail(row.line(), "no layers");
      for (const std::string& layer : look.layers) {
        if (!InsideFolder(layer)) table.Fail(row.line(), "layer '" + layer + "' must be a path inside the art folder");
      }
      look.scale = Number(table, row, "scale");
      look.tint = Colour(table, row, "tint");
      const std::string& drawn = row.Text("drawn");
      if (drawn == "light") {
        look.additive = true;
      } else if (drawn == "ground") {
        look.ground = true;
      } else if (drawn != "solid") {
        table.Fail(row.line(), "drawn must be solid, light or ground");
      }
      look.attack = row.Text("attack");
      if (look.attack != "swing" && look.attack != "cast" && look.attack != "shoot")
        table.Fail(row.line(), "attack must be swing, cast or shoot");
      // "-", "seconds" or "seconds>speed".
      const std::string& trail = row.Text("trail");
      if (trail != "-") {
        const size_t gt = trail.find('>');
        const bool ok = engine::Format::TryParseFloat(trail.substr(0, gt), look.trail, engine::Culture::Invariant()) &&
                        look.trail > 0 &&
                        (gt == std::string::npos ||
                         (engine::Format::TryParseFloat(trail.substr(gt + 1), look.trailSpeed, engine::Culture::Invariant()) &&
                          look.trailSpeed >= 0));
        if (!ok || look.trail > 2) table.Fail(row.line(), "trail must be -, seconds (at most 2) or seconds>speed");
      }
      look.line = row.line();
      for (const ArtLook& other : looks_) {
        if (other.key == look.key) table.Fail(row.line(), "look " + look.key + " appears twice");
      }
      looks_.push_back(std::move(look));
    }
    game::DataTable placeTable = game::DataTable::Load(places);
    for (const game::DataTable::Row& row : placeTable.rows()) {
      ArtPlace p;
      const std::string& name = row.Text("place");
      // "Area0-4": a prefix and a range of numbers; otherwise one place's name.
      const size_t dash = name.find('-');
      if (dash != std::string::npos) {
        size_t digits = dash;
        while (digits > 0 && std::isdigit(static_cast<unsigned char>(name[digits - 1]))) --digits;
        if (digits == dash || !engine::Format::TryParseInt(name.substr(digits, dash - digits), p.from) ||
            !engine::Format::TryParseInt(name.substr(dash + 1), p.to) || p.to < p.from)
          placeTable.Fail(row.line(), "place range must be written Name0-4");
        p.prefix = name.substr(0, digits);
      } else {
        p.prefix = name;
      }
      p.floorImage = row.Text("floor");
      if (!InsideFolder(p.floorImage)) placeTable.Fail(row.line(), "floor must be a path inside the art folder");
      p.floorCrop = Crop(placeTable, row, "crop");
      p.cell = Number(placeTable, row, "cell");
      p.wallTop = Colour(placeTable, row, "wall_top");
      p.wallFront = Colour(placeTable, row, "wall_front");
      p.wallHeight = Number(placeTable, row, "wall_height");
      p.line = row.line();
      places_.push_back(std::move(p));
    }
    game::DataTable uiTable = game::DataTable::Load(ui);
    for (const game::DataTable::Row& row : uiTable.rows()) {
      UiArt a;
      a.widget = row.Text("widget");
      if (a.widget.empty()) uiTable.Fail(row.line(), "empty widget");
      a.image = row.Text("image");
      if (a.image == "-") {
        a.image.clear();  // kept flat, even as a button
      } else if (!InsideFolder(a.image)) {
        uiTable.Fail(row.line(), "image must be a path inside the art folder, or -");
      }
      if (row.Text("crop") != "-") a.crop = Crop(uiTable, row, "crop");
      if (!engine::Format::TryParseInt(row.Text("border"), a.border) || a.border < 0)
        uiTable.Fail(row.line(), "border must be a whole number of pixels, 0 or more");
      const std::string& colour = row.Text("colour");
      if (colour == "plain") {
        a.tinted = false;
      } else if (colour.size() == 7 && colour[0] == '#') {
        a.tinted = false;
        a.colour = Colour(uiTable, row, "colour");
      } else if (colour != "widget") {
        uiTable.Fail(row.line(), "colour must be widget, plain or #rrggbb");
      }
      a.line = row.line();
      const std::string key = a.widget;
      if (!ui_.emplace(key, std::move(a)).second) uiTable.Fail(row.line(), "widget " + key + " appears twice");
    }
  } catch (const game::DataTableError& e) {
    engine::log::Error(std::string("art tables: ") + e.what() + "; drawing plain shapes");
    looks_.clear();
    places_.clear();
    ui_.clear();
    return;
  }
  available_ = std::filesystem::is_directory(folder_);
  if (!available_) {
    engine::log::Warning("art package not found at " + folder_ + " (install flare-game or set art.dir); drawing plain shapes");
  }
}

std::string ArtLibrary::BaseName(std::string_view name) {
  constexpr std::string_view clone = "(Clone)";
  while (name.size() >= clone.size() && name.substr(name.size() - clone.size()) == clone) {
    name.remove_suffix(clone.size());
  }
  while (!name.empty() && std::isdigit(static_cast<unsigned char>(name.back()))) name.remove_suffix(1);
  return std::string(name);
}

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
    scratch_.assign(parentName).append("/").append(name);
    if (const UiArt* a = find(scratch_)) return a;
  }
  return find(name);
}

const AnimationDef* ArtLibrary::Def(const std::string& file) {
  auto it = defs_.find(file);
  if (it == defs_.end()) {
    std::optional<AnimationDef> def;
    std::ifstream in(std::filesystem::path(folder_) / file, std::ios::binary);
    if (!in) {
      engine::log::Warning("art: cannot read " + file + " in " + folder_ + "; its objects keep their shapes");
    } else {
      std::stringstream text;
      text << in.rdbuf();
      std::string error;
      def = ParseAnimationDef(text.str(), file, &error);
      if (!def) engine::log::Warning("art: " + error + "; its objects keep their shapes");
    }
    it = defs_.emplace(file, std::move(def)).first;
  }
  return it->second ? &*it->second : nullptr;
}

SDL_Texture* ArtLibrary::Texture(SDL_Renderer* renderer, const std::string& image) {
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
    if (texture) SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  } else {
    engine::log::Warning("art: cannot load " + image + ": " + IMG_GetError());
  }
  textures_.emplace(image, texture);
  return texture;
}

void ArtLibrary::ReleaseTextures() {
  for (auto& [name, texture] : textures_) {
    if (texture) SDL_DestroyTexture(texture);
  }
  textures_.clear();
  texturesOwner_ = nullptr;
}

}  // namespace app
