#pragma once
// The combat half of the hero controller: one component on the hero, whose
// transform turns to face the target and whose child `AttackPoint` is the
// muzzle of his shots.
//
// It keeps the room registry every fighter reads (the state's RoomRegistry,
// State().rooms, under the same names):
//   PlayerListInRoom  the hero and the allied units in the current room; a
//                     room trigger appends whoever enters ("Player" or
//                     "Summon", no duplicate test); a dying unit removes
//                     itself; emptied whenever the hero is teleported.
//   MonsterList       the living enemies of the room: each entry is an enemy
//                     root, whose child 1 is the enemy body. A dying enemy
//                     removes its root and sets idxAtk to -1. Not emptied at
//                     teleports.
//   idxAtk            index of the hero's target in MonsterList, -1 for none.
// Entries may be destroyed before anyone removes them: read them through
// MonsterAt / TargetBody / Allies, which treat a bad index or a destroyed
// entry as "nothing there". The target pass prunes one destroyed entry per
// pass.
//
// Besides the registry: the targeting loop of auto battle (first pass 3 s
// after the scene starts, then every 0.15 s), auto-move and auto-battle
// options, time acceleration, the melee swing, the rally, the held attack
// buttons, the attack cooldown, the four equipped spirits and the skill
// information page. The shot itself is the routine Attack2.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/runtime/component.h"
#include "platform/runtime/game_object.h"
#include "platform/runtime/ref.h"
#include "platform/runtime/routine.h"
#include "state/GameState.h"

namespace engine {
struct AudioClip;
class Slider;
class Text;
}  // namespace engine

namespace game {

class PlayerData;
class PlayerMovement;
class MeleeDmg;
class SoundManager;
class CameraMovement;

class PlayerTargeting : public engine::Component {
 public:
  // Find-or-create: the cached one, else the first in the scene, else a new
  // object "PlayerTargeting".
  static PlayerTargeting& Instance();
  static void Methods(engine::MethodTable& t);

  // Distances of the target pass.
  static constexpr float kFar = 100;        // bound of both searches
  static constexpr float kAttackReach = 6;  // nearest enemy close enough to shoot
  static constexpr float kWalkReach = 15;   // farther targets are walked to (Attack2)

  // ---- the target pass ----
  float closetDist = kFar;
  float TargetDist = kFar;
  int closeDistIndex = 0;
  int prevTargetIndex = -1;
  int attackHash = 0, playerCastHash = 0, idleHash = 0, walkHash = 0;

  // ---- the room registry ----
  // The state's (State().rooms), under its names.
  RoomRegistry& rooms = State().rooms;
  std::vector<engine::Ref<engine::GameObject>>& PlayerListInRoom = rooms.PlayerListInRoom;
  std::vector<engine::Ref<engine::GameObject>>& MonsterList = rooms.MonsterList;
  int& idxAtk = rooms.idxAtk;

  // ---- scene references (set when the scene is built; any may be unset) ----
  // The hero's overhead canvas; child 0 is the speech line.
  engine::Ref<engine::GameObject> playerCanvas;
  // Muzzle of the shots.
  engine::Ref<engine::GameObject> AttackPoint;
  // Effect objects: child 0 the time-acceleration aura, child 3 the flash
  // after a proc or skill.
  engine::Ref<engine::GameObject> effects;
  // The melee hitbox (tag "PlayerMeelee", carries a MeleeDmg); hidden when
  // not swinging.
  engine::Ref<engine::GameObject> Melee;
  // The information panel, pages 0 to 4 as children.
  engine::Ref<engine::GameObject> info;
  // Marks of auto battle, auto-move and auto time acceleration.
  engine::Ref<engine::GameObject> autoAlarm2, autoAlarm3, autoAlarm4;
  // The ground marker.
  engine::Ref<engine::GameObject> point;
  // Feedback restarted when the auto-move option changes.
  engine::Ref<engine::GameObject> eff;
  const engine::AudioClip* powerClip = nullptr;
  // Cooldown displays of the attack and melee buttons.
  engine::Ref<engine::Slider> Cool, coolMelee;
  // Chance line of the information page; label of the auto-move option.
  engine::Ref<engine::Text> chance, check;

  // ---- cached ----
  engine::Ref<PlayerData> playerData;
  engine::Ref<PlayerMovement> playerMovement;
  engine::Ref<MeleeDmg> meleeDmg;
  engine::Ref<SoundManager> soundManager;
  engine::Ref<CameraMovement> cameraMovement;

  // ---- state ----
  float power = 1;  // attack rate factor of time acceleration
  bool isAtk = false;
  bool push = false, push2 = false;
  float atkTime = 0;
  float atkCool = 0;
  // True while the hero is in a fight area (a labyrinth area or the training
  // arena); set on area entry, cleared only by a scene load (State().rooms).
  bool& isTown = rooms.isTown;
  bool autoMove = false;
  // Where auto-move walks on from an empty room (the way-on spot of the
  // first room ahead that is not clear, else the area's exit), or null to
  // stay. The campaign's part sets it: the areas and their rooms are its.
  std::function<engine::GameObject*()> wayOnSpot;
  bool isAuto2 = false;
  bool autoPower = false;
  bool powerActive = false;
  int element1 = 0, element2 = 0, element3 = 0, element4 = 0;
  float level1 = 0, level2 = 0, level3 = 0, level4 = 0;

  // ---- registry reads ----
  // Entry `index` of MonsterList, or nullptr when the index is outside the
  // list or the entry is destroyed.
  engine::GameObject* MonsterAt(int index) const;
  // The body (child 1) of that entry, or nullptr.
  engine::GameObject* BodyOf(int index) const;
  // The body of the current target, or nullptr when there is none.
  engine::GameObject* TargetBody() const { return BodyOf(idxAtk); }
  // The living members of PlayerListInRoom other than the hero himself
  // (told by identity, wherever he stands in the list).
  std::vector<engine::GameObject*> Allies() const;
  // Takes the first entry that is `object` out of the list.
  void RemoveMonster(const engine::GameObject* object);
  void RemovePlayer(const engine::GameObject* object);

  // ---- operations ----
  void SetTarget();
  void SetDes();
  void Attack();
  void PowerUp();
  void AutoPower();
  void Again();
  void PowerOff();
  void MeleeAtk();
  void MeleeOff();
  void Back();
  void Push();
  void Pull();
  void Push2();
  void Pull2();
  void AutoMove();
  void OptionMoveOn();
  void OptionMoveOff();
  void Auto2();
  void elementReset();
  void InfoGo(int page);
  void AtkFinish() { isAtk = false; }
  void AutoStart();
  void startFSM() {}

  // ---- routines ----
  engine::Routine autoMode();
  engine::Routine Dont();
  engine::Routine PushDo();
  engine::Routine PushDo2();
  // One shot of the hero (the attack sequence).
  engine::Routine Attack2();

  void Start() override;
  void PhysicsStep() override;

 private:
  PlayerData& Data();
  PlayerMovement& Movement();
  void Shake(float time, float intensity);
  void Click();
  void ShortOfMana();
  // The hero's agent is off (or missing).
  bool AgentOff() const;
  // One melee swing's effects (shown hitbox, damage, cooldown, clip).
  void Swing();
  void SetMoveOption(bool on);
  // The chance line of the information page; empty for an unknown skill.
  std::string ChanceText() const;

  // ---- the attack sequence (hero/attack/) ----
  // One spirit proc shot of kind `kind` at level `level`; `shot` 0 is the
  // rolled one, 1 and 2 the repeats. False when it could not be placed.
  bool ProcShot(int slot, int kind, float level, int shot, float playerDmg);
  // Fires a pooled shot of `tag` from the muzzle turned by `yaw` degrees.
  engine::GameObject* Fire(std::string_view tag, float yaw = 0);
  engine::Vec3 Muzzle() const;
};

}  // namespace game
