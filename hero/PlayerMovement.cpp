/*
 * Walks the hero to tapped points on the navigation mesh, runs his dash, bounces him off walls and
 * takes enemy hits off his hit points. Update hands a tap to Click, WalkTo starts the agent, and
 * the Arrive routine, ticking from Start on, notices the arrival and switches the agent off again.
 * Three flags tie this together: `dontMove` bars taps, `moving` marks a tapped walk still under
 * way, and `dashBool` bars a new dash until the cooldown has run out.
 */
#include "hero/PlayerMovement.h"

#include <cmath>

#include "core/camera/CameraMovement.h"
#include "core/hud/EffectSet.h"
#include "core/language/Texts.h"
#include "core/pool/ObjectPooler.h"
#include "core/record/PlayerData.h"
#include "state/SaveStore.h"
#include "core/sound/SoundManager.h"
#include "hero/MeleeDmg.h"
#include "hero/Messages.h"
#include "hero/PlayerTargeting.h"
#include "hero/targeting/HeroBits.h"
#include "platform/device/services.h"
#include "platform/runtime/engine.h"
#include "platform/runtime/format.h"
#include "platform/runtime/random.h"
#include "platform/runtime/time.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_system.h"
#include "platform/world/animator.h"
#include "platform/world/camera.h"
#include "platform/world/collider.h"
#include "platform/world/collision.h"
#include "platform/world/nav_agent.h"
#include "platform/world/navigation_world.h"
#include "platform/world/physics_world.h"
#include "platform/world/rigid_body.h"

namespace game {

namespace {

constexpr float kTick = 0.15f;        // arrival watch, dash end, automatic dash
constexpr float kAutoDelay = 2.0f;    // automatic dash after a run starts
constexpr float kBounceSpeed = 10;    // wall bounce
constexpr float kBounceRest = 1.0f;   // agent off after a bounce
constexpr float kWarpReach = 1.0f;    // back onto the mesh
constexpr float kMarkerHeight = 2;
constexpr float kHitShake = 0.15f;

}  // namespace

PlayerMovement& PlayerMovement::Instance() { return engine::FindOrCreate<PlayerMovement>(); }

// Buttons, messages and StartRoutine find these members by text, so a changed string breaks its
// callers without a compile error. DashOff is not listed because it takes an argument and is
// started directly.
void PlayerMovement::Methods(engine::MethodTable& t) {
  t.Method("Dash", &PlayerMovement::Dash);
  t.Method("Auto", &PlayerMovement::Auto);
  t.Method("AutoStart", &PlayerMovement::AutoStart);
  t.Method(msg::DMG, &PlayerMovement::DMG);
  t.Routine("Arrive", &PlayerMovement::Arrive);
  t.Routine("ReactivateAgent", &PlayerMovement::ReactivateAgent);
  t.Routine("autoMode", &PlayerMovement::autoMode);
  t.Routine("autoMode2", &PlayerMovement::autoMode2);
}

// Found on first use, so a method called before Start still gets its data.
PlayerData& PlayerMovement::Data() {
  if (!playerData) playerData = &PlayerData::Instance();
  return *playerData;
}

PlayerTargeting& PlayerMovement::Targeting() {
  if (!playerTargeting) playerTargeting = &PlayerTargeting::Instance();
  return *playerTargeting;
}

void PlayerMovement::Shake(float time, float intensity) {
  if (!cameraMovement) cameraMovement = &CameraMovement::Instance();
  cameraMovement->OnShakeCamera(time, intensity);
}

// Being const, it cannot fill the cached pointer through Data(); it looks for an existing
// PlayerData and creates none. Korean is the answer when there is no data or the language is not
// 1.
std::string_view PlayerMovement::Tr(std::string_view korean, std::string_view english) const {
  const PlayerData* data = playerData.get();
  if (data == nullptr) data = engine::FindExisting<PlayerData>();
  return (data != nullptr && data->language == 1) ? english : korean;
}

void PlayerMovement::Start() {
  // The hero starts frozen; the camera's opening fade frees him.
  dontMove = true;
  // A factor on the walking speed in Click; 1 leaves `movespeed` as it is.
  isPower = 1;
  playerData = &PlayerData::Instance();
  cameraMovement = &CameraMovement::Instance();
  playerTargeting = &PlayerTargeting::Instance();
  PutOnMesh();
  StartRoutine(engine::Name("Arrive"));
}

// `out` is written only when the result is true.
bool PlayerMovement::NearestFloor(engine::Vec3 position, float reach, engine::Vec3& out) const {
  engine::NavigationWorld* nav = engine::NavigationWorld::Current();
  engine::NavMeshHit hit;
  if (nav == nullptr || !nav->SamplePosition(position, reach, hit) || !hit.hit) return false;
  out = hit.position;
  return true;
}

void PlayerMovement::PutOnMesh() {
  engine::NavAgent* a = agent.get();
  // An agent that is off is left alone, so callers must enable it first. Off the mesh with no
  // floor within kWarpReach, he stays where he is.
  if (a == nullptr || !a->isActiveAndEnabled() || a->isOnNavMesh()) return;
  engine::Vec3 floor;
  if (NearestFloor(a->transform().position(), kWarpReach, floor)) a->Warp(floor);
}

// ---- walking ----

void PlayerMovement::Update() {
  // The cooldown comes before the input checks, which may return early. `dashBool` falls in the
  // first frame that begins with `dashTime` below zero, and only then can he dash again.
  if (dashTime >= 0) {
    dashTime -= engine::Time::deltaTime();
    if (engine::Slider* s = Cool.get()) s->SetValue(dashTime / dashCool);
  } else {
    dashBool = false;
  }

  const engine::Input* input = engine::Services::Get().input;
  if (input == nullptr) return;
  engine::Vec2 at;
  // Exactly one finger steers; two or more end in the last branch. The position is read in each
  // frame of the press, not just the first, so a held finger keeps moving the goal.
  if (input->TouchCount() == 1) {
    const engine::Touch touch = input->GetTouch(0);
    at = {touch.x, touch.y};
  } else if (input->TouchCount() == 0 && input->GetMouseButton(0)) {
    // The window's left mouse button is the finger.
    at = {input->MouseX(), input->MouseY()};
  } else {
    return;
  }
  // Without this, pressing a HUD button would also send him walking to the ground behind it.
  if (IsPointerOverUIObject({at.x, at.y, 0})) return;
  engine::Camera* view = cameraSet.get();
  if (view == nullptr) return;
  if (!view->isActiveAndEnabled()) {
    // A full-screen panel is open.
    dontMove = true;
    if (engine::NavAgent* a = agent.get()) a->SetEnabled(false);
    return;
  }
  Click(at);
}

bool PlayerMovement::IsPointerOverUIObject(engine::Vec3 screenPosition) const {
  return engine::ui::IsPointerOverUi({screenPosition.x, screenPosition.y});
}

void PlayerMovement::Click(engine::Vec2 screenPoint) {
  if (dontMove) return;
  engine::NavAgent* a = agent.get();
  // The speed is set anew at each tap, so a change in `movespeed`, a running dash boost included,
  // takes effect with the next walk.
  if (a != nullptr) a->speed = Data().movespeed * isPower;
  engine::PhysicsWorld* physics = engine::PhysicsWorld::Current();
  engine::Camera* view = cameraSet.get();
  if (physics == nullptr || view == nullptr) return;
  engine::RaycastHit hit;
  if (!physics->RaycastFromScreen(*view, screenPoint, hit, 5000.0f)) return;
  engine::Vec3 floor;
  // The ray may hit something he cannot stand on; the goal becomes the nearest floor within
  // kTapReach, or the tap is dropped.
  if (!NearestFloor(hit.point, kTapReach, floor)) return;
  // Only a walk that really starts marks the hero as walking: a tap that
  // found no floor would otherwise leave `moving` set with nothing to clear
  // it, and the target passes would wait for good.
  WalkTo(floor, {floor.x, kMarkerHeight, floor.z}, true);
}

// Returns true only if the agent accepted the goal. On refusal the marker, the animation and
// `moving` are untouched and the agent is as enabled as it was before.
bool PlayerMovement::WalkTo(engine::Vec3 target, engine::Vec3 marker, bool tapped) {
  engine::NavAgent* a = agent.get();
  if (a == nullptr) return false;
  const bool wasOn = a->enabled();
  a->SetEnabled(true);
  // Has to stand between the two calls: PutOnMesh ignores a disabled agent, and a goal can be set
  // only for an agent on the mesh.
  PutOnMesh();
  if (!a->SetDestination(target)) {
    a->SetEnabled(wasOn);
    return false;
  }
  if (engine::GameObject* m = point.get()) m->transform.SetPosition(marker);
  WalkAnim();
  // Only the player's own walk holds the target passes off; the walks of
  // auto-move leave them running.
  if (tapped) moving = true;
  return true;
}

void PlayerMovement::WalkAnim() {
  engine::Animator* anim = Anim.get();
  // Arrive calls this at every tick of a walk; once the Walk state is reached there is nothing
  // left to set.
  if (anim == nullptr || anim->IsInState("Walk")) return;
  anim->SetBool("Idle", false);
  anim->SetBool("Walk", true);
}

void PlayerMovement::Stand() {
  if (engine::Animator* anim = Anim.get()) {
    anim->SetBool("Walk", false);
    anim->SetBool("Idle", true);
  }
}

void PlayerMovement::Freeze() {
  dontMove = true;
  if (engine::NavAgent* a = agent.get()) a->SetEnabled(false);
  // A walk cut short is over: left set, the target passes would wait for an
  // arrival that never comes (auto battle stood still for good).
  moving = false;
  Stand();
}

engine::Routine PlayerMovement::Arrive() {
  while (true) {
    co_await engine::WaitSeconds(kTick);
    engine::NavAgent* a = agent.get();
    // While the path is still being computed the remaining distance says nothing yet and could
    // pass for an arrival. The `continue` also skips the auto-battle step below.
    if (a == nullptr || !a->isActiveAndEnabled() || a->pathPending()) continue;
    if (a->remainingDistance() > a->stoppingDistance) {
      WalkAnim();
    } else {
      Stand();
      a->SetEnabled(false);
      moving = false;
    }
    PlayerTargeting& targeting = Targeting();
    if (targeting.isAuto2) {
      // An index of -1 means no target: this tick looks for one, and a later tick attacks it.
      if (targeting.idxAtk == -1) {
        targeting.SetTarget();
      } else {
        targeting.Attack();
      }
    }
  }
}

// ---- the dash ----

float PlayerMovement::DashBoost() const {
  // Reads the cached pointer unchecked, so Data() must have run first, as it has in Dash. With
  // skill3 at 1 and level3 at 5 the boost is 1.5 times kDashBoost.
  const PlayerData& data = *playerData;
  return data.skill3 == 1 ? (data.level3 * 0.1f + 1) * kDashBoost : kDashBoost;
}

// All the refusals come before the mana is taken, so a dash that does not happen costs none. The
// automatic loops rely on this, calling it every 0.15 s.
void PlayerMovement::Dash() {
  PlayerTargeting& targeting = Targeting();
  if (!targeting.isTown) return;
  PlayerData& data = Data();
  if (data.PlayerLv <= 2) {
    Say(Tr("hero.swift_too_early"_text));
    return;
  }
  if (dashBool) return;
  if (data.currentBullet < kDashMana) return;
  data.currentBullet -= kDashMana;
  dashBool = true;
  ObjectPooler::SpawnFromPool("DashClip", transform().position());
  gameObject().SetLayer(kDashLayer);

  // The boost taken off at the end is the one added here, whatever the gear
  // does meanwhile.
  const float boost = DashBoost();
  data.movespeed += boost;
  dashShare_ += boost;
  // `movespeed` serves walks started from now on; the agent's own speed is raised too, so that the
  // walk already under way gets faster.
  if (engine::NavAgent* a = agent.get()) a->speed += boost;

  if (targeting.autoMove) {
    // Keeps a tap from replacing the goal that SetDes picks for the dash; DashOff lifts it.
    dontMove = true;
    targeting.SetDes();
  }
  // Each level takes a tenth off the cooldown: level3 at 3 leaves 0.7 of `dashCool`, and the bar
  // then starts at 0.7 rather than full.
  dashTime = data.skill3 == 3 ? dashCool * (1 - 0.1f * data.level3) : dashCool;
  StartRoutine(DashOff(boost));
}

// Ends the boost and the dash layer after one tick of 0.15 s, while the cooldown in `dashTime`
// runs on in Update.
engine::Routine PlayerMovement::DashOff(float boost) {
  co_await engine::WaitSeconds(kTick);
  gameObject().SetLayer(kLayer);
  Data().movespeed -= boost;
  dashShare_ -= boost;
  if (engine::NavAgent* a = agent.get()) a->speed -= boost;
  dontMove = false;
}

void PlayerMovement::Auto() {
  PlayerData& data = Data();
  // `auto3` says whether the mode is unlocked, `isAuto3` whether it is on.
  if (data.auto3 != 1) {
    EffectSet::Instance().TextSet(Tr("hero.auto_dash_locked"_text));
    return;
  }
  dontMove = true;
  if (engine::NavAgent* a = agent.get()) a->SetEnabled(false);
  Stand();
  isAuto3 = !isAuto3;
  engine::ShowIfAlive(autoAlarm3, isAuto3);
  // Started on switching off as well: the loop's condition is then false at once and the routine
  // ends.
  StartRoutine(engine::Name("autoMode2"));
  SoundManager& sound = SoundManager::instance();
  sound.SFXPlay("click", sound.error);
  dontMove = false;
}

engine::Routine PlayerMovement::autoMode2() {
  while (isAuto3) {
    Dash();
    co_await engine::WaitSeconds(kTick);
  }
}

void PlayerMovement::AutoStart() { StartRoutine(engine::Name("autoMode")); }

engine::Routine PlayerMovement::autoMode() {
  co_await engine::WaitSeconds(kAutoDelay);
  if (hero::StoredOption("autoPower", 0) == 1) Targeting().PowerUp();
  // Replaces whatever the toggle said before: with the mode unlocked, each run starts with the
  // automatic dash on.
  isAuto3 = Data().auto3 == 1;
  engine::ShowIfAlive(autoAlarm3, isAuto3);
  while (isAuto3) {
    Dash();
    co_await engine::WaitSeconds(kTick);
  }
}

// ---- walls ----

void PlayerMovement::OnCollisionEnter(const engine::Collision& collision) {
  if (!collision.CompareTag("Wall")) return;
  Stand();
  // An agent left on would keep steering him into the wall against the push.
  if (engine::NavAgent* a = agent.get()) a->SetEnabled(false);
  if (engine::RigidBody* body = rb.get()) {
    engine::Vec3 forward = transform().rotation() * engine::Vec3::Forward();
    const float length = forward.Length();
    // Guards the division: a forward of almost no length becomes zero, and he gets no push instead
    // of an invalid speed.
    forward = length < 1e-5f ? engine::Vec3{} : forward * (1 / length);
    body->SetVelocity(forward * -kBounceSpeed);
  }
  StartRoutine(engine::Name("ReactivateAgent"));
}

engine::Routine PlayerMovement::ReactivateAgent() {
  co_await engine::WaitSeconds(kBounceRest);
  engine::NavAgent* a = agent.get();
  // The agent may have gone during the wait.
  if (a == nullptr) co_return;
  a->SetEnabled(true);
  // The bounce can carry him off the mesh; the agent is enabled first because PutOnMesh skips one
  // that is off.
  PutOnMesh();
}

// ---- hits ----

void PlayerMovement::OnTriggerEnter(engine::Collider& other) {
  engine::GameObject& hitbox = other.gameObject();
  if (!hitbox.CompareTag("MeleeAtk")) return;
  const engine::Vec3 at = transform().position();
  ObjectPooler::SpawnFromPool("Hit", at + engine::Vec3{0, 1, 0});
  // Sent before the dodge roll, so the hitbox is told of the strike even when he avoids the
  // damage.
  if (engine::GameObject* attacker = hitbox.parent()) attacker->SendMessage(msg::MeleeOff);

  PlayerData& data = Data();
  const int r = engine::Random::Range(0, 100);
  // With `avoid` 30 and `hard` 10, rolls of 0 to 20 dodge. At a difference of 0 a roll of 0 still
  // does.
  if (data.avoid - static_cast<float>(data.hard) >= static_cast<float>(r)) return;

  const MeleeDmg* melee = hitbox.GetComponent<MeleeDmg>();
  float d = melee != nullptr ? melee->dmg : 0;
  const float dashGuard = data.skill3 == 2 ? 0.03f * data.level3 : 0;
  if (data.skill2 == 1) {
    // The two reductions add up rather than multiply: level2 at 3 and a dash guard of 0.15 leave
    // 0.55, so a hit of 20 costs 11.
    d *= 1 - 0.1f * data.level2 - dashGuard;
  } else if (data.skill2 == 4) {
    d *= 1 - 0.05f * data.level2 - dashGuard;
  } else {
    d *= 1 - dashGuard;
  }
  data.currentHp -= d;
  Shake(kHitShake, kHitShake);
}

void PlayerMovement::DMG(float damage) {
  const engine::Vec3 at = transform().position();
  ObjectPooler::SpawnFromPool("RangeHit", at + engine::Vec3{0, 1, 0});
  PlayerData& data = Data();
  const int r1 = engine::Random::Range(0, 100);
  // A first chance to escape, rolled apart from the dodge below: `myth` at 2 lets rolls of 0 to 40
  // pass without damage.
  if (data.myth * 20 >= static_cast<float>(r1)) return;
  const int r2 = engine::Random::Range(0, 100);
  if (data.avoid - static_cast<float>(data.hard) >= static_cast<float>(r2)) return;
  float d = damage;
  // Against shots skill2 at 2 protects like 1, which it does not against melee, and the dash guard
  // plays no part. Level2 at 4 leaves 0.6 of the damage here, 0.8 in the branch below.
  if (data.skill2 == 1 || data.skill2 == 2) {
    d *= 1 - 0.1f * data.level2;
  } else if (data.skill2 == 4) {
    d *= 1 - 0.05f * data.level2;
  }
  data.currentHp -= d;
  Shake(kHitShake, kHitShake);
}

// ---- the speech line ----

void PlayerMovement::Say(std::string_view text) {
  engine::GameObject* canvas = playerCanvas.get();
  // Until BuildHeroControlsPart has linked the canvas there is no line to show, and the text is
  // dropped.
  if (canvas == nullptr || canvas->transform.childCount() == 0) return;
  engine::GameObject& line = canvas->transform.GetChild(0)->gameObject();
  if (engine::Text* t = line.GetComponent<engine::Text>()) t->SetText(std::string(text));
  // Shown anew, so that it hides itself 3 s from now.
  line.SetActive(false);
  line.SetActive(true);
}

}  // namespace game
