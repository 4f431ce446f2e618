#include <gtest/gtest.h>

#include "platform/runtime/engine.h"
#include "platform/world/camera.h"
#include "platform/world/screen.h"

namespace engine {
namespace {

TEST(CameraLetterbox, FitsNineBySixteenOnAnyScreen) {
  struct Case {
    float w, h;
    ViewportRect want;
  };
  const Case cases[] = {
      {1080, 2400, {0, 0.1f, 1, 0.8f}},     // taller: bars above and below
      {1200, 1600, {0.125f, 0, 0.75f, 1}},  // wider: bars at the sides
      {1080, 1920, {0, 0, 1, 1}},           // exactly 9:16
  };
  for (const Case& c : cases) {
    const ViewportRect r = Camera::Letterbox(c.w, c.h);
    EXPECT_NEAR(r.x, c.want.x, 1e-5f) << c.w << "x" << c.h;
    EXPECT_NEAR(r.y, c.want.y, 1e-5f) << c.w << "x" << c.h;
    EXPECT_NEAR(r.width, c.want.width, 1e-5f) << c.w << "x" << c.h;
    EXPECT_NEAR(r.height, c.want.height, 1e-5f) << c.w << "x" << c.h;
  }
  // The other axis keeps what the camera had.
  const ViewportRect kept = Camera::Letterbox(1080, 2400, {0.2f, 0, 0.6f, 1});
  EXPECT_EQ(kept.x, 0.2f);
  EXPECT_EQ(kept.width, 0.6f);
  // A screen with no size leaves the viewport alone.
  EXPECT_EQ(Camera::Letterbox(0, 0, {0.1f, 0.2f, 0.3f, 0.4f}), (ViewportRect{0.1f, 0.2f, 0.3f, 0.4f}));
}

TEST(CameraRays, ScreenPointsAndWorldPointsRoundTrip) {
  Engine engine;
  GameObject& o = engine.CreateObject("Main Camera");
  auto& cam = o.AddComponent<Camera>();
  cam.orthographicSize = 20;
  o.transform.SetPosition({3, 40, -45});
  o.transform.SetEulerAngles({45, 0, 0});
  Screen::SetSize(1080, 2400);
  cam.FitToPortrait();
  EXPECT_NEAR(cam.rect.height, 0.8f, 1e-5f);

  // The centre of the viewport looks along the camera's forward axis.
  const Ray centre = cam.ScreenPointToRay({540, 1200});
  EXPECT_NEAR(Vec3::Distance(centre.origin, o.transform.position()), 0, 1e-3f);
  EXPECT_NEAR(Vec3::Distance(centre.direction, o.transform.forward()), 0, 1e-5f);
  // The top edge of the viewport is orthographicSize above the centre.
  const Ray top = cam.ScreenPointToRay({540, 2400 * 0.9f});
  EXPECT_NEAR(Vec3::Distance(top.origin, o.transform.position() + o.transform.up() * 20), 0, 1e-3f);

  for (Vec3 world : {Vec3{3, 0, 0}, Vec3{10, 0, 5}, Vec3{-4, 2, -3}}) {
    const Vec3 screen = cam.WorldToScreenPoint(world);
    const Ray r = cam.ScreenPointToRay({screen.x, screen.y});
    EXPECT_NEAR(Vec3::Distance(r.GetPoint(screen.z), world), 0, 1e-3f);
  }
  // An explicit size wins over the screen service.
  const Vec3 p = cam.WorldToScreenPoint({3, 0, 0}, 540, 1200);
  EXPECT_NEAR(p.x, 270, 1e-2f);
  Screen::SetSize(0, 5);  // refused
  EXPECT_EQ(Screen::width(), 1080);
}

}  // namespace
}  // namespace engine
