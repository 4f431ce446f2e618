#include "core/camera/CameraSetup.h"

#include "core/camera/CameraMovement.h"
#include "core/camera/CameraResolution.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/world/camera.h"

namespace game {

namespace {

// Above every HUD canvas, so the fades cover the panels too.
constexpr int kFadeSortOrder = 100;
constexpr float kImg2Alpha = 0.1f;

engine::Image& AddFadeImage(engine::Engine& engine, engine::GameObject& parent, const char* name, engine::Color color) {
  engine::GameObject& object = engine.CreateObject(name, &parent);
  engine::Image& image = object.AddComponent<engine::Image>();
  image.color = color;
  image.raycastTarget = false;
  object.SetActive(false);
  return image;
}

}  // namespace

CameraMovement& BuildCamera(engine::Engine& engine) {
  engine::Engine::Batch batch(engine);

  engine::GameObject& object = engine.CreateObject("Main Camera");
  engine::Camera& camera = object.AddComponent<engine::Camera>();
  camera.orthographicSize = CameraMovement::kBaseSize;
  // The bars the letterbox leaves are cleared to opaque black.
  camera.backgroundColor = engine::Color::Black();
  object.AddComponent<CameraResolution>();
  CameraMovement& movement = object.AddComponent<CameraMovement>();
  movement.uiCamera = &camera;
  // Looks down on the target from the follow offset; never turned again.
  object.transform.SetPosition({0, movement.offsetY, movement.offsetZ});
  object.transform.LookAt({0, 0, 0});

  engine::GameObject& fades = engine.CreateObject("FadeCanvas");
  fades.AddComponent<engine::Canvas>().sortOrder = kFadeSortOrder;
  // Img2 lies beneath the fade image and only tints the view a little, so
  // that the room fade from black to 30 % shows through it.
  movement.Img2 = &AddFadeImage(engine, fades, "Img2", {0, 0, 0, kImg2Alpha});
  movement.FadeInOutImg = &AddFadeImage(engine, fades, "FadeInOutImg", engine::Color::Black());

  if (engine::GameObject* hero = engine.FindObjectWithTag("Player")) {
    movement.soldier = hero;
    movement.Player = hero;
  }
  return movement;
}

}  // namespace game
