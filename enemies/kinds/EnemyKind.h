#pragma once
// What every enemy kind does on top of its state machine (Fsm is
// EnemyMeleeFSM or MageFSM): it sets its ranges and attack damage when it
// starts, deals its blow (the melee hitbox, re-armed after each blow, or the
// kind's shot), takes the hero's and the allies' bullets and blows and hands
// them to its health bar, answers "Freeze" and "Stun", lets the player pick
// it as the hero's target, and watches its own death: the kill count,
// experience, drops, and then either the raise offer or its removal.
//
// The kinds themselves (EnemyDuck, EnemyMage, ...) give their values in a
// KindProfile and override what they do differently.
#include <type_traits>

#include "core/language/Texts.h"
#include "enemies/fsm/EnemyMeleeFSM.h"
#include "enemies/fsm/MageFSM.h"
#include "enemies/units/EnemyClass.h"
#include "hero/DamageSetArgs.h"
#include "platform/runtime/routine.h"

namespace engine {
class Collider;
struct Collision;
}  // namespace engine

namespace game {

class HpBar;

// The kinds' rewards and deaths: the tutorial enemy, the raisable kinds and
// the boss tier.
enum class KindTier { Tutorial, Raisable, Boss };

struct KindProfile {
  EnemyClass enemyClass = EnemyClass::EnemyDuck;
  KindTier tier = KindTier::Raisable;
  float attackRange = 2, stoppingDistance = 1.3f, realizeRange = 3;
  // Melee kinds write their hitbox's damage this long after they start.
  float dmgSetDelay = 1;
  // Bullets are scaled by the boss artifact levels (else the common ones).
  bool bossArtifacts = false;
  // Knock-back of a melee blow; whether its number shows the attacker's
  // style (else the hero's); whether bullets push too.
  float meleePush = 5;
  bool meleeStyleFromWho = false;
  bool bulletPush = false;
  // Walks at moveSpeed from the start (else at the family's 0.4 x).
  bool fullSpeedAtStart = false;
  // The watch loop waits 2 s before its first death test; the golem waits
  // again after every tick.
  bool firstWait = false;
  bool waitEveryTick = false;
};

template <class Fsm>
class EnemyKind : public Fsm {
 public:
  static constexpr bool kMelee = std::is_base_of_v<EnemyMeleeFSM, Fsm>;
  static void Methods(engine::MethodTable& t);

  explicit EnemyKind(KindProfile profile) : profile_(profile) {}

  // ---- authored ----
  // The overhead canvas: carries the health bar; child 3 is the speech bubble.
  engine::Ref<engine::GameObject> enemyCanvasGo;
  // The melee hitbox ("MeleeAtk", carries a MeleeDmg); melee kinds only.
  engine::Ref<engine::GameObject> meleeAtkArea;
  // The revive button under a dead body, and the target button.
  engine::Ref<engine::GameObject> reviveBtn;
  engine::Ref<engine::GameObject> atkBtn;
  // Variant: 0 the ordinary golem or dwarf, others the story one.
  int monNum = 0;
  // ---- state ----
  // The last blow taken (ranged kinds: the last scaled bullet).
  float potatodmg = 0;
  // A raise has begun: blocks a second one.
  bool revive = false;
  // The hero's overhead canvas; child 0 is his speech line.
  engine::Ref<engine::GameObject> playerCanvas;
  // The kinds' waits: 2 s (boss-tier first death test), 0.1 s (the watch
  // loop), and the hitbox's re-arming wait (attackCoolTime at start, without
  // the slowdown of the machine's post-attack wait).
  engine::WaitSeconds setupWait{2.0f};
  engine::WaitSeconds watchWait{0.1f};
  engine::WaitSeconds rearmWait{0.0f};
  // Ranged kinds: the damage of each shot.
  float dmg = 0;
  engine::Ref<engine::GameObject> Dialogue;
  engine::Ref<HpBar> hpBar;
  // One "Freeze" per enemy life.
  bool freezed = false;

  const KindProfile& profile() const { return profile_; }
  EnemyClass enemyClass() const { return profile_.enemyClass; }

  // Melee kinds: writes the hitbox's damage.
  void DmgSet();
  // The target button: the "beam" marker, the hero's target, the allies told.
  void Select();
  void DamageSet(DamageSetArgs args);
  void Freeze(float level);
  void Stun();
  // The enemy's own blow landed (melee kinds).
  virtual void MeleeOff();
  // The raise (revive button, auto mode) and its second half 1 s later.
  virtual void Revive();
  void Revive2();
  void dialogueOff();
  void playerDiaOff();

  engine::Routine UpdateExc();
  engine::Routine ResetAtkArea();
  engine::Routine Atk();

  // What raising this body costs now: reqCon x (2 x grade + 1) x discount.
  float RaiseCost() const;
  // The template root (the body's parent), or nullptr.
  engine::GameObject* Root() const;

  void OnTriggerEnter(engine::Collider& other) override;
  void OnCollisionEnter(const engine::Collision& collision) override;
  void OnCopied(const engine::CopyMap& map) override;

 protected:
  void Start() override;
  void Recovered() override;
  // The kind's death, run once by the watch loop when the bar is empty.
  virtual void Die();
  // A death test found the bar empty; the story golem answers otherwise.
  virtual void Empty() { Die(); }
  // ---- steps of the deaths ----
  // Untagged, out of the registry, `dead`, the kill counted.
  void MarkDead(bool countKill = true);
  // Target button and hitbox off, "Death", the heal on kill, the agent stopped.
  void FallDown(bool heal = true);
  void PayExperience();
  void DropPickUps();
  // Moves the template root out of its room, under the allied units' parent.
  void LeaveRoom();
  // The offer test at death (one artifact level, no grade factor).
  bool CanOffer() const;
  // A line over the body, or the hero's line, in the player's language.
  void Say(const TextPair& line);
  void HeroSay(const TextPair& line);
  // The raise's common part: the hero faces the body and speaks, the body
  // rises, its canvas goes, Revive2 follows in 1 s.
  void BeginRaise();
  // Attack damage of this kind now.
  float AttackDamage() const;

 private:
  KindProfile profile_;
  engine::RoutineHandle rearm_;
};

extern template class EnemyKind<EnemyMeleeFSM>;
extern template class EnemyKind<MageFSM>;

// The allied units' parent (army's holder, child 1 of the hero's parent),
// made when missing.
engine::GameObject& UnitsParent();

}  // namespace game
