#pragma once
// The root of a tree of widgets. Every widget object below a Canvas belongs to
// it (a Canvas nested under another one is laid out and drawn as part of the
// outer one).
//
// Screen space: the canvas covers the reference area (1080 x 1920 by default,
// portrait) scaled uniformly into the letterboxed view. Its own UiRect, if
// any, is ignored.
// World space: the canvas floats over a point of the world (the overhead bars
// of the hero and the enemies, the floating numbers): its pivot sits at the
// screen point of its object's world position, its UiRect's size in reference
// pixels gives its area. Without a UiRect it is a zero-size area at that
// point. Nothing is drawn when the UI system has no world-to-screen function
// or the point is behind the camera.
//
// Draw order: world canvases first, then screen canvases; within each group
// by ascending sortOrder, ties in hierarchy order; within a canvas in
// hierarchy order (parents before children, earlier siblings first). Later
// drawn is on top and is hit first.
#include <cstddef>
#include <utility>
#include <vector>

#include "platform/runtime/component.h"
#include "platform/runtime/math.h"

namespace engine {

class UiSystem;

enum class CanvasMode { ScreenSpace, WorldSpace };

class Canvas : public Component {
 public:
  static constexpr Vec2 kReferenceResolution{1080, 1920};

  CanvasMode renderMode = CanvasMode::ScreenSpace;
  int sortOrder = 0;
  Vec2 referenceResolution = kReferenceResolution;

  bool isWorldSpace() const { return renderMode == CanvasMode::WorldSpace; }
  // The outermost active canvas above or at this one (itself when it is a root).
  Canvas* rootCanvas();

 protected:
  // A canvas is listed with the UI systems of its engine while it is active
  // and enabled, so drawing and hit testing never search the scene for it.
  // A subclass that overrides these calls them.
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class UiSystem;
  // Where the canvas stands in each UI system's list while it is listed, so
  // that switching it on and off finds its place at once (a fight's floating
  // numbers are thousands of canvases). A copy starts unlisted.
  struct Listing {
    std::vector<std::pair<const UiSystem*, size_t>> at;
    Listing() = default;
    Listing(const Listing&) : at() {}
    Listing& operator=(const Listing&) { return *this; }
  };
  Listing listing_;
};

}  // namespace engine
