#pragma once
// The game camera of the world scene: follows the hero from a fixed offset
// without ever turning, shakes on request (on real time, so also while the
// game is paused), covers scene changes with fades, zooms onto stations and
// story targets, and goes into panel mode while a full-screen panel is open:
// the world camera off and the hero frozen. `already` is how every panel
// learns that another full-screen panel is open.
//
// The camera looks down with an orthographic projection; its size is the
// zoom. All fades and zoom sequences are routines of this component on real
// time; several may run at once and the last writer in a frame wins.
#include <functional>

#include "platform/runtime/component.h"
#include "platform/runtime/math.h"
#include "platform/runtime/ref.h"
#include "platform/runtime/routine.h"

namespace engine {
class Camera;
class GameObject;
class Image;
class Sky;
}  // namespace engine

namespace game {

class PlayerData;
struct HeroLink;

class CameraMovement : public engine::Component {
 public:
  // Find-or-create: the cached one, else the first in the scene, else a new
  // object "CameraMovement".
  static CameraMovement& Instance();
  static void Methods(engine::MethodTable& t);

  // Cached waits, all in real time.
  static constexpr float Delay100 = 1.0f;
  static constexpr float Delay20 = 0.2f;
  static constexpr float Delay2 = 0.04f;
  static constexpr float Delay1 = 0.02f;

  // The size of the normal view.
  static constexpr float kBaseSize = 20;

  // ---- scene references (set when the scene is built) ----
  // The orthographic world camera: its size is the zoom; switched off in
  // panel mode.
  engine::Ref<engine::Camera> uiCamera;
  // The follow target: the hero, or a station or story target while looking
  // at it.
  engine::Ref<engine::GameObject> Player;
  // The hero; the target the camera returns to.
  engine::Ref<engine::GameObject> soldier;
  // Full-screen images of the fades.
  engine::Ref<engine::Image> FadeInOutImg;
  engine::Ref<engine::Image> Img2;
  // A HUD canvas whose third child is shown during the room fade.
  engine::Ref<engine::GameObject> canvas;
  // HUD button groups hidden while the camera looks at a target.
  engine::Ref<engine::GameObject> buttons;
  engine::Ref<engine::GameObject> options;
  // The scene's sky, turned by the wide view; found when first needed.
  engine::Ref<engine::Sky> sky;

  // ---- state ----
  // A shake is running; the follow pauses meanwhile.
  bool isOnShake = false;
  // A full-screen panel is open (read and written by every panel).
  bool already = false;
  // Height of the camera above the target, and its distance behind it
  // along the world Z axis.
  float offsetY = 45;
  float offsetZ = -45;
  float shakeTime = 0;       // seconds of real time left of the running shake
  float shakeIntensity = 0;  // its radius

  // Called every 300th frame. Memory here is owned and freed by scope, so
  // nothing needs collecting; the hook keeps the rhythm for a trim if the
  // game ever needs one.
  std::function<void()> collectGarbage;

  // ---- operations ----
  // Panel mode on (before a full-screen panel opens) and off (after it
  // closed). Not counted: one uiCameraOn ends it however many uiCameraOff
  // came before.
  void uiCameraOff();
  void uiCameraOn();
  // Looks at a station or story target and zooms in; Look comes back to the
  // hero by itself, OnlyLook stays until its caller calls Base(). Both leave
  // the hero frozen.
  void Look(engine::GameObject* target);
  void OnlyLook(engine::GameObject* target);
  // The zoomed-out look at a target; stays on it.
  void FarLook(engine::GameObject* target);
  // The wide opening view; only once the first story step is done.
  void Far();
  // Follow the hero again at the normal size.
  void Base();
  void Reset();
  // Room fade; CarmeraNextRoom freezes the hero first, birthEffect does not.
  void CarmeraNextRoom();
  void birthEffect();
  // A white flash, and a shorter one.
  void Fade2();
  void Fade();
  // A black blink that leaves the fade image cleared and hidden.
  void ClearTool();
  // Shakes for `time` seconds of real time with radius `intensity`,
  // replacing a running shake.
  void OnShakeCamera(float time, float intensity);

  // ---- engine hooks ----
  void OnCreate() override;
  void OnEnable() override;
  void Start() override;
  void Update() override;

 private:
  engine::Routine ShakeByPosition();
  void BeginLook(engine::GameObject* target, bool backToHero);
  engine::Routine LookSequence(bool backToHero);
  engine::Routine FarLookSequence();
  engine::Routine FarSequence();
  engine::Routine RoomFade();
  engine::Routine Flash(float alpha, float step, float wait);
  engine::Routine Blink();

  // The hero as the state shares him (State().hero).
  HeroLink& Hero();
  PlayerData& Data();
  // Hero frozen: input off and agent off, its speed 0 when `stopAgent`.
  void FreezeHero(bool stopAgent);
  // The hero's animator to standing.
  void StandHero();
  // The agent's speed back to the hero's walking speed.
  void RestoreAgentSpeed();
  void SetAgentSpeed(float speed);
  void ShowHud(bool shown);
  void ShowFade(bool shown);
  // Img2 and the HUD canvas's third child, shown during the room fade.
  void ShowRoomFadeExtras(bool shown);
  void SetFadeColor(engine::Color color);
  float Size() const;
  void SetSize(float size);
  void SetSkyboxRotation(float degrees);
  // Plays the look's click effect.
  void Click();

  engine::Ref<PlayerData> playerData;
  // The running shake routine, if any.
  engine::RoutineHandle shake_;
};

}  // namespace game
