#pragma once
// How the UI meets the screen: the window size, the letterboxed view the game
// draws into, and the world-to-screen function of the game camera for world
// canvases. Screen points are pixels with the origin bottom-left and y up, the
// same points the input service reports.
#include <functional>
#include <optional>

#include "platform/runtime/math.h"
#include "platform/ui/ui_box.h"

namespace engine {

struct UiView {
  // A screen point of a world position, or nothing when it is behind the camera.
  using WorldToScreen = std::function<std::optional<Vec2>(Vec3)>;

  float screenWidth = 1080;
  float screenHeight = 1920;
  UiBox viewport{0, 0, 1080, 1920};
  WorldToScreen worldToScreen;

  // Sets the window size and the viewport to its 9:16 letterbox.
  void SetScreen(float width, float height);

  // Reference pixels of a canvas with reference resolution `ref` are scaled
  // uniformly to fit the viewport and centred in it.
  float Scale(Vec2 ref) const;
  Vec2 ToScreen(Vec2 referencePoint, Vec2 ref) const;
  Vec2 ToReference(Vec2 screenPoint, Vec2 ref) const;
  UiBox BoxToScreen(const UiBox& referenceBox, Vec2 ref) const;

 private:
  Vec2 Origin(Vec2 ref) const;
};

}  // namespace engine
