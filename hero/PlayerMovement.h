#pragma once
// The movement half of the hero controller: one component on the hero.
//
// It turns taps into walking on the navigation mesh with a ground marker
// (every frame one finger is down, or the window's left mouse button is
// held, re-aims the walk, so dragging steers), watches for arrival and on
// each arrival tick lets auto battle act, runs the dash ("swift") with its
// mana cost, cooldown and gear variants and its automatic mode, bounces the
// hero back from walls, and takes every hit aimed at him: enemy melee
// hitboxes tagged "MeleeAtk" and the ranged message "DMG", with the myth
// roll, the evasion roll and the gear reductions.
//
// `dontMove` is the hero's input freeze, set and cleared by the panels,
// dialogues and cut scenes of every subsystem. It, the dash's share of the
// speed and the agent and animator handles are the state's HeroLink
// (State().hero), which the subsystems below the hero read; the names here
// forward to it.
#include <string_view>

#include "core/PhysicsLayers.h"
#include "core/language/Texts.h"
#include "platform/runtime/component.h"
#include "platform/runtime/game_object.h"
#include "platform/runtime/math.h"
#include "platform/runtime/ref.h"
#include "platform/runtime/routine.h"
#include "state/GameState.h"

namespace engine {
class Animator;
class Camera;
class NavAgent;
class RigidBody;
class Slider;
}  // namespace engine

namespace game {

class PlayerData;
class CameraMovement;
class PlayerTargeting;

class PlayerMovement : public engine::Component {
 public:
  // Find-or-create: the cached one, else the first in the scene, else a new
  // object "PlayerMovement".
  static PlayerMovement& Instance();
  static void Methods(engine::MethodTable& t);

  // Layers of the hero: normal, and while dashing (the layer matrix lets the
  // dashing hero pass through enemies and their attacks).
  static constexpr int kLayer = layers::kHero;
  static constexpr int kDashLayer = layers::kHeroDash;
  // Mana a dash costs; a tap off the floor finds the floor within this reach.
  static constexpr float kDashMana = 5;
  static constexpr float kTapReach = 3;
  // Speed added during a dash before gear.
  static constexpr float kDashBoost = 50;

  // ---- cached when the component starts ----
  engine::Ref<PlayerData> playerData;
  engine::Ref<CameraMovement> cameraMovement;
  engine::Ref<PlayerTargeting> playerTargeting;

  // ---- scene references (set when the scene is built; any may be unset) ----
  engine::Ref<engine::RigidBody> rb;
  // The world camera taps are cast through; off while a full-screen panel
  // is open.
  engine::Ref<engine::Camera> cameraSet;
  engine::Ref<engine::Animator>& Anim = State().hero.anim;
  engine::Ref<engine::Slider> Cool;  // dash cooldown display
  // The hero's overhead canvas; child 0 is his speech line.
  engine::Ref<engine::GameObject> playerCanvas;
  // The ground marker where the hero walks to.
  engine::Ref<engine::GameObject> point;
  // Shown while the automatic dash is on.
  engine::Ref<engine::GameObject> autoAlarm3;
  // Enabled only while walking.
  engine::Ref<engine::NavAgent>& agent = State().hero.agent;

  // ---- state ----
  float dashTime = 0;  // dash cooldown still to run; counts down while >= 0
  float dashCool = 3;
  float isPower = 1;  // walking factor of time acceleration
  bool dashBool = false;
  // Input freeze: while set, a tap does not move the hero.
  bool& dontMove = State().hero.dontMove;
  bool isAuto3 = false;
  // A walk started by a tap is under way; the target passes wait for it.
  bool moving = false;

  // Speed the running dashes have added to PlayerData.movespeed; the record
  // leaves it out of what it saves.
  float dashShare() const { return dashShare_; }

  // ---- operations ----
  void Dash();
  void Auto();
  void AutoStart();
  // The message "DMG": a ranged hit on the hero.
  void DMG(float damage);
  // True when a UI element lies under the screen point.
  bool IsPointerOverUIObject(engine::Vec3 screenPosition) const;
  // One tap at a screen point: walk to the floor under it.
  void Click(engine::Vec2 screenPoint);

  // ---- helpers shared with the targeting half ----
  // Input off, agent off, standing.
  void Freeze();
  // Animator to standing / walking.
  void Stand();
  void WalkAnim();
  // Agent on, walking towards `target`, the marker at `marker`. The player's
  // own walk (`tapped`) also sets `moving`, which holds the target passes
  // off; the walks of auto-move pass false. False when no walk could start.
  bool WalkTo(engine::Vec3 target, engine::Vec3 marker, bool tapped = true);
  // Shows `text` on the speech line (child 0 of the overhead canvas).
  void Say(std::string_view text);
  // The text of the player's language.
  std::string_view Tr(std::string_view korean, std::string_view english) const;
  std::string_view Tr(const TextPair& text) const { return Tr(text.ko, text.en); }

  // ---- routines ----
  engine::Routine Arrive();
  engine::Routine DashOff(float boost);
  engine::Routine ReactivateAgent();
  engine::Routine autoMode();
  engine::Routine autoMode2();

  void Start() override;
  void Update() override;
  void OnCollisionEnter(const engine::Collision& collision) override;
  void OnTriggerEnter(engine::Collider& other) override;

 private:
  PlayerData& Data();
  PlayerTargeting& Targeting();
  void Shake(float time, float intensity);
  // The point on the mesh nearest `position` within `reach`, if any.
  bool NearestFloor(engine::Vec3 position, float reach, engine::Vec3& out) const;
  void PutOnMesh();
  float DashBoost() const;

  float& dashShare_ = State().hero.dashShare;
};

}  // namespace game
