/*
 * Converts between screen pixels and world space for an orthographic camera, and fits its viewport
 * to a 9:16 picture. Both directions go through fractions of the viewport rect and the half
 * extents given by orthographicSize and aspect, so a change to one conversion needs its
 * counterpart in the other. The overloads without a size pass on the current Screen size.
 */
#include "platform/world/camera.h"

#include "platform/runtime/game_object.h"
#include "platform/world/screen.h"

namespace engine {

float Camera::aspect(float screenWidth, float screenHeight) const {
  const float h = rect.height * screenHeight;
  // A viewport without height gives 1 rather than a division by zero.
  return h > 0 ? rect.width * screenWidth / h : 1.0f;
}

Ray Camera::ScreenPointToRay(Vec2 screenPoint) const {
  return ScreenPointToRay(screenPoint, static_cast<float>(Screen::width()), static_cast<float>(Screen::height()));
}

Ray Camera::ScreenPointToRay(Vec2 p, float screenWidth, float screenHeight) const {
  const Transform& t = transform();
  const Quat q = t.rotation();
  // Viewport coordinates, -0.5..0.5 across the view.
  const float vx = screenWidth > 0 && rect.width > 0 ? (p.x / screenWidth - rect.x) / rect.width - 0.5f : 0;
  const float vy = screenHeight > 0 && rect.height > 0 ? (p.y / screenHeight - rect.y) / rect.height - 0.5f : 0;
  const float halfHeight = orthographicSize;
  const float halfWidth = orthographicSize * aspect(screenWidth, screenHeight);
  Ray ray;
  // The view is orthographic, so the screen point shifts the origin across the camera's plane
  // while the direction stays the same for all points.
  ray.origin = t.position() + q * Vec3::Right() * (vx * 2 * halfWidth) + q * Vec3::Up() * (vy * 2 * halfHeight);
  ray.direction = q * Vec3::Forward();
  return ray;
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
  return WorldToScreenPoint(world, static_cast<float>(Screen::width()), static_cast<float>(Screen::height()));
}

Vec3 Camera::WorldToScreenPoint(Vec3 world, float screenWidth, float screenHeight) const {
  const Transform& t = transform();
  const Quat inv = t.rotation().Inverse();
  // In camera space z runs along the forward axis, so points behind the camera get a negative z in
  // the result.
  const Vec3 local = inv * (world - t.position());
  const float halfHeight = orthographicSize;
  const float halfWidth = orthographicSize * aspect(screenWidth, screenHeight);
  const float vx = halfWidth > 0 ? local.x / (2 * halfWidth) + 0.5f : 0.5f;
  const float vy = halfHeight > 0 ? local.y / (2 * halfHeight) + 0.5f : 0.5f;
  return {(rect.x + vx * rect.width) * screenWidth, (rect.y + vy * rect.height) * screenHeight, local.z};
}

ViewportRect Camera::Letterbox(float screenWidth, float screenHeight, ViewportRect current) {
  if (!(screenWidth > 0) || !(screenHeight > 0)) return current;
  // The screen's aspect relative to 9:16. For 1920x1080 it is about 3.16, giving a width of about
  // 0.316 starting at x of about 0.342.
  const float x = (screenWidth / screenHeight) / 0.5625f;
  ViewportRect r = current;
  if (x >= 1.0f) {
    r.x = (1.0f - 1.0f / x) / 2.0f;
    r.width = 1.0f / x;
  } else {
    r.y = (1.0f - x) / 2.0f;
    r.height = x;
  }
  return r;
}

void Camera::FitToPortrait() {
  rect = Letterbox(static_cast<float>(Screen::width()), static_cast<float>(Screen::height()), rect);
}

}  // namespace engine
