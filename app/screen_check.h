#pragma once
// What a player cannot read or does not see drawn in a frame the renderer
// drew with its report on: a text that does not fit its box even at the
// smallest size it may shrink to, a screen text running off the picture, two
// texts drawn over one another (unless an opaque picture drawn between them
// covers where they meet), a world label (a station's sign) with a screen
// widget over part of it, a flat rectangle where a picture of the art
// package belongs, a world object drawn as its plain stand-in shape. Texts
// and images that a later opaque one covers whole are not seen, so they are
// not checked. Each problem names the widget by its path.
#include <string>
#include <vector>

#include "app/renderer.h"

namespace app {

struct ScreenCheck {
  bool fit = true;      // texts fit their boxes and the picture
  bool overlap = true;  // no two texts over one another
  bool art = true;      // no flat stand-in where art belongs

  // An image is opaque (hides what is under it) from this alpha on.
  static constexpr float kOpaque = 0.85f;
  // What a flat (pictureless) image may be. One that names a sprite wants a
  // picture: drawn flat, it is a stand-in whatever its size or alpha (unless
  // it is all but invisible, below `kUnseen`). One that names none is a
  // stand-in unless it is a tint (below `kTint`: a flash that lights what
  // lies under it), a shade (dark and below `kShade`: it dims what lies
  // under it), a backdrop (it fills the picture), or a line or a dot
  // (narrower or lower than `kSmallest` pixels of a 960-pixel-high picture).
  // A bright square one sees through but also sees (a glow) is a stand-in.
  static constexpr float kTint = 0.3f;
  static constexpr float kShade = 0.6f;
  static constexpr float kUnseen = 0.05f;
  static constexpr float kSmallest = 8;
  // A world label is cut by a screen image over part of it from this alpha on.
  static constexpr float kUnder = 0.25f;

  std::vector<std::string> Problems(const Renderer::FrameReport& frame) const;
};

// "HUD/HeroButtons/AttackBtn/Label": the object's path from its root.
std::string PathOf(const engine::GameObject* object);

}  // namespace app
