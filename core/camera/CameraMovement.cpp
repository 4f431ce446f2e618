/*
 * Keeps the world camera over its target, except during a shake, and runs zooms, fades and shakes
 * as routines that change a value, wait and change it again. A look swaps the follow target in
 * `Player`, and Base puts the hero back; Update then carries the camera there without a further
 * call. Freezing the hero goes through the hero link of the shared state: input flag, agent switch
 * and agent speed are separate, so what one step takes away a later one has to give back. Scene
 * references may be empty, and the helpers at the end skip those that are.
 */
#include "core/camera/CameraMovement.h"

#include "core/record/PlayerData.h"
#include "core/sound/SoundManager.h"
#include "platform/device/services.h"
#include "platform/runtime/engine.h"
#include "platform/runtime/random.h"
#include "platform/runtime/time.h"
#include "platform/ui/image.h"
#include "platform/world/animator.h"
#include "platform/world/camera.h"
#include "platform/world/nav_agent.h"
#include "platform/world/sky.h"
#include "state/GameState.h"

namespace game {

namespace {

constexpr int kCollectEvery = 300;

// Zoom steps of the looks: the close look, the far look and the wide view.
constexpr float kLookStep = 0.7f, kLookClosest = 5;
constexpr float kFarLookSize = 53, kFarLookStep = 0.2f, kFarLookClosest = 33, kFarLookOffsetZ = -35;
constexpr float kWideSize = 40, kWideStep = 0.26f;
constexpr float kFadeOffsetZ = -45;

// The room fade: from opaque black down to 30 % before the image goes.
constexpr float kRoomFadeStep = 0.015f, kRoomFadeLast = 0.3f;

}  // namespace

CameraMovement& CameraMovement::Instance() { return engine::FindOrCreate<CameraMovement>(); }

// These are the names that calls by string can use. OnShakeCamera starts its routine by name, so
// "ShakeByPosition" has to stay registered here.
void CameraMovement::Methods(engine::MethodTable& t) {
  t.Method("uiCameraOff", &CameraMovement::uiCameraOff);
  t.Method("uiCameraOn", &CameraMovement::uiCameraOn);
  t.Method("Far", &CameraMovement::Far);
  t.Method("Base", &CameraMovement::Base);
  t.Method("Reset", &CameraMovement::Reset);
  t.Method("CarmeraNextRoom", &CameraMovement::CarmeraNextRoom);
  t.Method("birthEffect", &CameraMovement::birthEffect);
  t.Method("Fade2", &CameraMovement::Fade2);
  t.Method("Fade", &CameraMovement::Fade);
  t.Method("ClearTool", &CameraMovement::ClearTool);
  t.Routine("ShakeByPosition", &CameraMovement::ShakeByPosition);
}

void CameraMovement::OnCreate() { engine::Services::Get().device->SetScreenNeverSleeps(true); }

void CameraMovement::OnEnable() {
  // Switching the camera object off stops a running shake before it could
  // clear the flag; left set, the follow would stay paused until the next
  // shake.
  if (isOnShake && !IsRoutineRunning(shake_)) isOnShake = false;
}

void CameraMovement::Start() {
  playerData = &PlayerData::Instance();
  // Every entry into the world opens with the room fade, the hero frozen.
  CarmeraNextRoom();
}

void CameraMovement::Update() {
  // Tested before the shake check, so the hook keeps its rhythm during a shake; an unset hook is
  // skipped.
  if (engine::Time::frameCount() % kCollectEvery == 0 && collectGarbage) collectGarbage();
  // The shake sets the position itself, and following here as well could overwrite its offset.
  if (isOnShake) return;
  if (engine::GameObject* target = Player.get()) {
    engine::Vec3 p = target->transform.position();
    transform().SetPosition({p.x, p.y + offsetY, p.z + offsetZ});
  }
}

// ---- panel mode ----

void CameraMovement::uiCameraOff() {
  // Drops a look target, so the camera is over the hero when the panel closes.
  Player = soldier;
  already = true;
  FreezeHero(true);
  if (engine::Camera* cam = uiCamera.get()) cam->SetEnabled(false);
}

void CameraMovement::uiCameraOn() {
  already = false;
  if (engine::Camera* cam = uiCamera.get()) cam->SetEnabled(true);
  Hero().dontMove = false;
  StandHero();
  // The agent stays off: the hero's movement switches it on at the next tap.
  RestoreAgentSpeed();
}

// ---- looks ----

void CameraMovement::Look(engine::GameObject* target) { BeginLook(target, true); }

void CameraMovement::OnlyLook(engine::GameObject* target) { BeginLook(target, false); }

void CameraMovement::BeginLook(engine::GameObject* target, bool backToHero) {
  ShowHud(false);
  Player = target;
  FreezeHero(true);
  StandHero();
  StartRoutine(LookSequence(backToHero));
}

engine::Routine CameraMovement::LookSequence(bool backToHero) {
  Click();
  SetSize(kBaseSize);
  // Without a camera Size() stays at the base size of 20, so the uiCamera test is what ends the
  // loop then. From 20 in steps of 0.7, the 22nd step goes from 5.3 to 4.6 and is the last.
  while (uiCamera && Size() >= kLookClosest) {
    SetSize(Size() - kLookStep);
    co_await engine::WaitRealtime(Delay1);
  }
  co_await engine::WaitRealtime(Delay100);
  if (backToHero) Base();
  // The hero stays frozen until a panel or the caller frees him.
  RestoreAgentSpeed();
  ShowHud(true);
}

void CameraMovement::FarLook(engine::GameObject* target) {
  Player = target;
  FreezeHero(true);
  StandHero();
  SetSize(kFarLookSize);
  offsetZ = kFarLookOffsetZ;
  StartRoutine(FarLookSequence());
}

engine::Routine CameraMovement::FarLookSequence() {
  Click();
  // From 53 to about 33 takes some hundred steps with a wait of 0.02 s each, so about two seconds
  // or a little more.
  while (uiCamera && Size() >= kFarLookClosest) {
    SetSize(Size() - kFarLookStep);
    co_await engine::WaitRealtime(Delay1);
  }
  co_await engine::WaitRealtime(Delay100);
  RestoreAgentSpeed();
}

void CameraMovement::Far() {
  // Only a world with a story director that has seen the opening: a mere
  // read of the gate must not create one (and start the opening).
  if (!State().story.openingSeen()) return;
  // Takes away only the speed: the agent stays switched on and the input flag is not touched, so
  // restoring the speed at the end of the sequence is enough.
  SetAgentSpeed(0);
  offsetZ = kFadeOffsetZ;
  SetSize(kWideSize);
  StartRoutine(FarSequence());
}

engine::Routine CameraMovement::FarSequence() {
  co_await engine::WaitRealtime(Delay100);
  // The first step comes before the test. From 40 in steps of 0.26 the loop takes 77 steps and
  // stops at 19.98, just under the base size; the sky gets the same numbers as degrees and turns
  // from 39.74 to 19.98.
  do {
    SetSize(Size() - kWideStep);
    co_await engine::WaitRealtime(Delay1);
    SetSkyboxRotation(Size());
  } while (uiCamera && Size() >= kBaseSize);
  RestoreAgentSpeed();
}

// Restores target and size only; offsetZ keeps the value that the last look or fade gave it.
void CameraMovement::Base() {
  Player = soldier;
  SetSize(kBaseSize);
}

void CameraMovement::Reset() { Base(); }

// ---- fades ----

void CameraMovement::CarmeraNextRoom() {
  // The agent keeps its speed, because RoomFade switches the agent on again at its end but does
  // not restore a speed.
  FreezeHero(false);
  StartRoutine(RoomFade());
}

void CameraMovement::birthEffect() { StartRoutine(RoomFade()); }

engine::Routine CameraMovement::RoomFade() {
  ShowFade(true);
  SetSize(kBaseSize);
  offsetZ = kFadeOffsetZ;
  SetFadeColor(engine::Color::Black());
  ShowRoomFadeExtras(true);
  // The two waits together hold full black for 1.2 s before it starts to thin.
  co_await engine::WaitRealtime(Delay100);
  co_await engine::WaitRealtime(Delay20);
  // Alpha runs from 1 to 0.31 in 47 steps, about 1.9 s of waits; the next value, 0.295, is under
  // the limit, and the image is hidden from there.
  for (float a = 1; a >= kRoomFadeLast; a -= kRoomFadeStep) {
    SetFadeColor({0, 0, 0, a});
    co_await engine::WaitRealtime(Delay2);
  }
  ShowFade(false);
  ShowRoomFadeExtras(false);
  // birthEffect arrives here without an earlier freeze, and closing a panel during the fade frees
  // the hero, so he is held again for the last second.
  FreezeHero(false);
  co_await engine::WaitRealtime(Delay100);
  HeroLink& hero = Hero();
  hero.dontMove = false;
  if (engine::NavAgent* agent = hero.agent.get()) agent->SetEnabled(true);
}

void CameraMovement::Fade2() { StartRoutine(Flash(0.8f, 0.03f, Delay2)); }

void CameraMovement::Fade() { StartRoutine(Flash(1.0f, 0.5f, Delay20)); }

// Fade2 passes 0.8 and 0.03, which gives 27 steps down to 0.02 in about 1.1 s. Fade passes 1 and
// 0.5, which gives the alphas 1, 0.5 and 0 for 0.2 s each.
engine::Routine CameraMovement::Flash(float alpha, float step, float wait) {
  ShowFade(true);
  for (float a = alpha; a >= 0; a -= step) {
    SetFadeColor({1, 1, 1, a});
    co_await engine::WaitRealtime(wait);
  }
  ShowFade(false);
}

void CameraMovement::ClearTool() { StartRoutine(Blink()); }

engine::Routine CameraMovement::Blink() {
  ShowFade(true);
  SetFadeColor(engine::Color::Black());
  co_await engine::NextFrame();
  // Puts black back in case another fade routine has written the shared image since the last
  // frame.
  SetFadeColor(engine::Color::Black());
  co_await engine::NextFrame();
  SetFadeColor(engine::Color::Clear());
  co_await engine::NextFrame();
  ShowFade(false);
}

// ---- shake ----

void CameraMovement::OnShakeCamera(float time, float intensity) {
  shakeTime = time;
  shakeIntensity = intensity;
  // A stopped shake does not reach the line that clears isOnShake; the routine started next sets
  // the flag itself and clears it at its end.
  StopRoutine(engine::Name("ShakeByPosition"));
  shake_ = StartRoutine(engine::Name("ShakeByPosition"));
}

engine::Routine CameraMovement::ShakeByPosition() {
  isOnShake = true;
  // Each offset is added to this fixed point and not to the last position, so the camera does not
  // wander off during a shake.
  const engine::Vec3 rest = transform().position();
  // The time left may end below zero: a shake of 0.02 s at 60 frames a second displaces two
  // frames, with 0.02 and then about 0.003 s left.
  while (shakeTime > 0) {
    transform().SetPosition(rest + engine::Random::InsideUnitSphere() * shakeIntensity);
    shakeTime -= engine::Time::unscaledDeltaTime();
    co_await engine::NextFrame();
  }
  transform().SetPosition(rest);
  isOnShake = false;
}

// ---- helpers ----

HeroLink& CameraMovement::Hero() { return State().hero; }

// Fetches the record when first needed, so calls that come before Start work too.
PlayerData& CameraMovement::Data() {
  if (!playerData) playerData = &PlayerData::Instance();
  return *playerData;
}

// Pass true only where RestoreAgentSpeed follows later, as after the looks and in uiCameraOn;
// otherwise the agent would be left with speed 0.
void CameraMovement::FreezeHero(bool stopAgent) {
  HeroLink& hero = Hero();
  hero.dontMove = true;
  if (engine::NavAgent* agent = hero.agent.get()) {
    agent->SetEnabled(false);
    if (stopAgent) agent->speed = 0;
  }
}

void CameraMovement::StandHero() {
  if (engine::Animator* anim = Hero().anim.get()) {
    anim->SetBool("Walk", false);
    anim->SetBool("Idle", true);
  }
}

// Reads the walking speed at the time of the call, so a change made during a look counts.
void CameraMovement::RestoreAgentSpeed() { SetAgentSpeed(Data().movespeed); }

void CameraMovement::SetAgentSpeed(float speed) {
  if (engine::NavAgent* agent = Hero().agent.get()) agent->speed = speed;
}

void CameraMovement::ShowHud(bool shown) {
  engine::ShowIfAlive(buttons, shown);
  engine::ShowIfAlive(options, shown);
}

void CameraMovement::ShowFade(bool shown) {
  engine::ShowIfAlive(FadeInOutImg, shown);
}

void CameraMovement::ShowRoomFadeExtras(bool shown) {
  engine::ShowIfAlive(Img2, shown);
  if (engine::GameObject* c = canvas.get()) {
    if (engine::Transform* third = c->transform.GetChild(2)) third->gameObject().SetActive(shown);
  }
}

void CameraMovement::SetFadeColor(engine::Color color) {
  if (engine::Image* img = FadeInOutImg.get()) img->color = color;
}

float CameraMovement::Size() const {
  const engine::Camera* cam = uiCamera.get();
  return cam ? cam->orthographicSize : kBaseSize;
}

void CameraMovement::SetSize(float size) {
  if (engine::Camera* cam = uiCamera.get()) cam->orthographicSize = size;
}

void CameraMovement::SetSkyboxRotation(float degrees) {
  // The sky is searched for once and kept; as long as none is found, each call searches again.
  if (!sky) sky = engine().FindObjectOfType<engine::Sky>();
  if (engine::Sky* s = sky.get()) s->SetFloat("_Rotation", degrees);
}

void CameraMovement::Click() {
  SoundManager& sound = SoundManager::instance();
  sound.SFXPlay("click", sound.error);
}

}  // namespace game
