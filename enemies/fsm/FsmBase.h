#pragma once
// What the two enemy state machines share: the fields of an enemy on the
// navigation mesh (ranges, cooldown, target search results, the scene parts
// it drives) and the two operations every enemy runs, the target search and
// the cooldown tick. `EnemyBase` (melee) and `MageBase` (ranged) are the two
// families built on it.
//
// Targets are the members of the room registry PlayerListInRoom (the hero and
// his allied units); an enemy never targets anything else.
#include "enemies/FSMState.h"
#include "platform/runtime/component.h"
#include "platform/runtime/game_object.h"
#include "platform/runtime/math.h"
#include "platform/runtime/ref.h"
#include "platform/runtime/routine.h"

namespace engine {
class Animator;
class NavAgent;
class RigidBody;
}  // namespace engine

namespace game {

class PlayerTargeting;

class FsmBase : public engine::Component {
 public:
  // "FSM", "Idle", "Move" and "Attack" start by name.
  static void Methods(engine::MethodTable& t);

  // Bound of the target search: a member this far or farther never wins it.
  static constexpr float kSearchBound = 100;
  // Beyond this distance to its target an enemy stands still.
  static constexpr float kSightRange = 23;
  // The first cooldown after construction.
  static constexpr float kFirstCoolTime = 3;

  // Declared for the family; hit points live in the health bar, damage in
  // the kind.
  float maxHp = 0, currentHp = 0, damage = 0;
  // Command points that raising this enemy costs (set by the kind).
  float reqCon = 0;
  // Melee: inside this a chasing enemy stops and prepares a dash.
  float playerRealizeRange = 3;
  // Inside this the target counts as in reach.
  float attackRange = 2;
  // Seconds of the attack cooldown, and the running counter.
  float attackCoolTime = 2;
  float attackCoolTimeCacl = kFirstCoolTime;
  bool canAtk = true;
  // Authored walking speed.
  float moveSpeed = 3.5f;
  engine::Ref<engine::GameObject> Player;
  engine::Ref<engine::NavAgent> nvAgent;
  // Distance to the current target, written by every target search.
  float distance = 0;
  // The room, three levels above the enemy object.
  engine::Ref<engine::GameObject> parentRoom;
  engine::Ref<engine::Animator> Anim;
  engine::Ref<engine::RigidBody> rb;
  int layerMask = 0;
  float currentDist = 0;
  float TargetDist = kSearchBound;
  int TargetIndex = 0;

  // ---- the state machine ----
  FSMState currentState = FSMState::Move;
  // Set by the kind's death; Move and Attack then end at once.
  bool dead = false;
  // Set by "Stun"; taken between two state routines.
  bool stun = false;
  // The state machine's 1 s wait.
  engine::WaitSeconds Delay500{1.0f};
  // The animation triggers "Death", "Revive", "Idle", "Attack", "Walk".
  int deathHash, reviveHash, idleHash, attackHash, walkHash;
  engine::Ref<PlayerTargeting> playerTargeting;

  FsmBase();

  // The state loop: waits until the hero is in the room, then runs the
  // routine of the current state again and again; a stun ends it with the
  // knock-down, which starts a new loop unless the enemy died meanwhile.
  engine::Routine FSM();
  virtual engine::Routine Idle() = 0;
  virtual engine::Routine Move() = 0;
  virtual engine::Routine Attack() = 0;

  // Chooses the target (the nearest member of PlayerListInRoom, the earlier
  // one on a tie) and tells whether it is within attackRange. An empty
  // registry or a member that cannot be examined answers false; with no
  // member at all `distance` reads as out of sight.
  bool CanAtkStateFun();
  // One tick of the cooldown counter: one nominal frame's length.
  void CalcCoolTime();

  // The member the last search chose, or nullptr.
  engine::GameObject* Target() const;
  // Turns to face `target` in the ground plane.
  void Face(const engine::GameObject& target);
  // Agent helpers; each does nothing without an agent.
  void StopAgent(bool zeroVelocity = false);
  void ReleaseAgent();
  bool SetAgentDestination(engine::Vec3 point);
  void SetAgentSpeed(float speed);
  // The shared start of a Move step: the walk animation, the switch to
  // Attack when the target is in reach and the cooldown has run out, and
  // standing still while nobody is within sight. The target to chase, or
  // nullptr when the step has nothing more to do.
  engine::GameObject* ChaseTarget();
  // The room's wake flag; an enemy that stands in no room is awake.
  bool RoomAwake() const;

 protected:
  // Fetches the scene parts both families use.
  void FetchParts();
  // After a knock-down the enemy did not die of: the kind rearms what the
  // stun ended.
  virtual void Recovered() {}
  // The ranged loop waits 1 s before it looks at the room; the ranged
  // knock-down leaves the enemy in Idle.
  bool firstWait_ = false;
  bool idleAfterKnockDown_ = false;

 private:
  // 3 s down: two "Death" triggers at five times the animation speed.
  engine::Routine KnockDown();
};

}  // namespace game
