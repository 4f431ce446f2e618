#pragma once
// Animation definitions of the art package: a sheet image and named sections
// ("stance", "run", "swing", "cast", "hit", "die", "power", ...), each with a
// frame count, a duration, a play type and, per frame and direction, the
// rectangle on the sheet and the sprite's foot point inside it.
//
//   image=images/enemies/zombie.png
//   [stance]
//   frames=4
//   duration=533ms
//   type=back_forth
//   frame=0,0,503,191,26,56,11,50     # index, direction, x, y, w, h, foot x, foot y
//
// Keys the game has no use for (active_frame, render_size, ...) are passed
// over; a line that cannot be read is an error naming the file and line.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace app {

struct AnimCell {
  int x = 0, y = 0, w = 0, h = 0;
  int footX = 0, footY = 0;
  bool set = false;
};

struct AnimSection {
  enum class Type { Looped, BackForth, PlayOnce };
  static constexpr int kDirections = 8;

  std::string name;
  int frames = 0;
  float seconds = 0;  // the whole section
  Type type = Type::Looped;
  std::vector<AnimCell> cells;  // frames x kDirections, by frame then direction

  // The frame shown `elapsed` seconds into the section: looped sections
  // wrap, back-and-forth ones run back after the last frame, play-once ones
  // hold their last frame.
  int FrameAt(double elapsed) const;
  // The cell of `frame` facing `direction`; a direction the sheet does not
  // draw falls back to the first one it does.
  const AnimCell* Cell(int frame, int direction) const;
};

struct AnimationDef {
  std::string image;  // relative to the art folder
  std::vector<AnimSection> sections;

  const AnimSection* Find(std::string_view name) const;
};

// Reads a definition; on failure returns nothing and sets `error` to
// "name:line: what is wrong".
std::optional<AnimationDef> ParseAnimationDef(std::string_view text, const std::string& name, std::string* error);

// One tile of a tileset definition of the package as a still: a single
// "stance" frame facing every way, its foot the tile's offset (the point that
// stands on the ground). The definition holds `img=...` and lines
// `tile=id,x,y,w,h,offsetX,offsetY`; other keys are passed over.
//
// A look's layer names it as "tilesetdefs/tileset_grassland.txt#102".
std::optional<AnimationDef> ParseTileStill(std::string_view text, int tile, const std::string& name, std::string* error);

}  // namespace app
