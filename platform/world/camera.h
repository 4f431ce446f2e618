#pragma once
// The game camera: an orthographic view along the object's forward axis.
// `orthographicSize` is half the height of the view in world units; the
// viewport is the part of the screen it draws into, in screen fractions
// (0..1, origin bottom-left). Switching the component off switches the
// camera off.
#include "platform/runtime/component.h"
#include "platform/runtime/math.h"
#include "platform/world/ray.h"

namespace engine {

struct ViewportRect {
  float x = 0, y = 0, width = 1, height = 1;
  constexpr bool operator==(const ViewportRect&) const = default;
};

class Camera : public Component {
 public:
  float orthographicSize = 5.0f;
  ViewportRect rect{};
  Color backgroundColor = Color::Black();
  // Draws the UI panels rather than the world.
  bool uiCamera = false;

  // Rays through a screen point (pixels, origin bottom-left), along the
  // camera's forward axis from the camera's plane. Without a size, the
  // current Screen size.
  Ray ScreenPointToRay(Vec2 screenPoint) const;
  Ray ScreenPointToRay(Vec2 screenPoint, float screenWidth, float screenHeight) const;
  // Screen pixels of a world point; z is its distance in front of the camera.
  Vec3 WorldToScreenPoint(Vec3 world) const;
  Vec3 WorldToScreenPoint(Vec3 world, float screenWidth, float screenHeight) const;
  // Width over height of the viewport on that screen.
  float aspect(float screenWidth, float screenHeight) const;

  // The viewport that fits a 9:16 picture on a screen: narrower screens keep
  // their horizontal start and width and get bars above and below, wider ones
  // keep the vertical start and height and get bars at the sides.
  static ViewportRect Letterbox(float screenWidth, float screenHeight, ViewportRect current = {});
  // Applies Letterbox for the current Screen size to this camera.
  void FitToPortrait();
};

}  // namespace engine
