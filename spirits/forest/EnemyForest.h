#pragma once
// A spirit forest enemy: its stats grow with the run's kill count, its attack
// area is armed again after every blow, it takes the hero's and the allies'
// hits through its bar, freezes once, falls to a stun for 3 s, and at its
// death counts the kill and puts a new enemy in its place.
#include "hero/DamageSetArgs.h"
#include "platform/runtime/routine.h"
#include "spirits/forest/ForestMeleeFSM.h"

namespace game {

class ForestHpBar;
class ForestScore;

class EnemyForest : public ForestMeleeFSM {
 public:
  static void Methods(engine::MethodTable& t);

  // The cooldown counter's pace: two frames' length each 0.1 s pass, the
  // pace the forest was balanced at.
  static constexpr int kCoolFramesPerPass = 2;
  // A freeze slows the walk by at most this share.
  static constexpr float kMostSlowdown = 0.9f;

  // ---- authored ----
  engine::Ref<engine::GameObject> enemyCanvasGo;
  engine::Ref<engine::GameObject> meleeAtkArea;
  // ---- state ----
  float potatodmg = 0;
  engine::Ref<engine::GameObject> playerCanvas;
  engine::Ref<ForestScore> forestScore;
  engine::Ref<engine::GameObject> Monster;
  engine::Ref<ForestHpBar> forestHpBar;
  bool freezed = false;
  bool statsSet = false;
  engine::WaitSeconds Delay2{2.0f};
  engine::WaitSeconds Delay01{0.1f};
  engine::WaitSeconds areaWait{0.0f};

  void DamageSet(DamageSetArgs args);
  void Freeze(float level);
  void Stun();
  void MeleeOff();
  void Select();
  void playerDiaOff();
  void DmgSet();

  engine::Routine UpdateExc();
  engine::Routine ResetAtkArea();
  engine::Routine Atk();

  // The stat step: damage and walking speed for the kill count.
  void SetStats();
  // The death: the kill counted, the replacement made, the group destroyed.
  void Die();

  void Start() override;
  void OnTriggerEnter(engine::Collider& other) override;
  void OnCollisionEnter(const engine::Collision& collision) override;
  void OnCopied(const engine::CopyMap& map) override;

 protected:
  void Recovered() override;

 private:
  engine::GameObject* Root() const;
  engine::RoutineHandle rearm_{};
};

}  // namespace game
