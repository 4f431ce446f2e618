#pragma once
// The summoner: a stationary enemy that never attacks. Its bar (SummonHpBar)
// calls its waves; it is targeted, hit and killed like any enemy and pays
// experience and drops, but counts no kill and is never raised. Its death
// watch runs every 0.1 s and removes its whole template at once.
//
// Template layout (like every enemy's: the body is child 1):
//   root  0 Twin (empty, off)  1 the body, this component  2 RaiseEffect (off)
//         3 the overhead canvas with the SummonHpBar  4 Gen, where waves appear
#include "hero/DamageSetArgs.h"
#include "platform/runtime/component.h"
#include "platform/runtime/game_object.h"
#include "platform/runtime/ref.h"
#include "platform/runtime/routine.h"

namespace game {

class PlayerData;
class PlayerTargeting;
class SummonHpBar;

class EnemySummon : public engine::Component {
 public:
  static void Methods(engine::MethodTable& t);

  // ---- authored ----
  engine::Ref<engine::GameObject> enemyCanvasGo;
  engine::Ref<engine::GameObject> atkBtn;
  // ---- state ----
  float potatodmg = 0;
  engine::WaitSeconds Delay50{0.1f};
  engine::Ref<PlayerTargeting> playerTargeting;
  engine::Ref<PlayerData> playerData;
  bool dead = false;
  engine::Ref<engine::GameObject> playerCanvas;

  // Experience of the summoner's death: h x (e + 1) / L while the hero's
  // level L is above the area s, else 2 x e + 2.
  static float Experience(float playerLv, int stage, int hard, int exp);
  // The field-item roll's threshold (a drop when above the number drawn).
  static float FieldItemThreshold(int stage, int artifactLevels);

  void Select();
  void DamageSet(DamageSetArgs args);
  void Freeze(float level) { (void)level; }
  void playerDiaOff();
  engine::Routine UpdateExc();

  void Start() override;
  void OnTriggerEnter(engine::Collider& other) override;
  void OnCopied(const engine::CopyMap& map) override;

 private:
  SummonHpBar* Bar() const;
  engine::GameObject* Root() const { return gameObject().parent(); }
  void Die();
};

// The summoner's template, made once per scene.
engine::GameObject& SummonerTemplate(engine::Engine& engine);
// Puts an asleep summoner into `room`'s monster group (child 3) at
// `position`, calling monsters of unit kind `summonee`; returns its root, or
// nullptr (logged) when the room has no monster group.
engine::GameObject* SpawnSummoner(engine::GameObject& room, engine::Vec3 position, int summonee);

}  // namespace game
