#pragma once
// The spirit tree the forest run defends. Enemy blows ("MeleeAtk" areas
// touching it) and enemy shots ("DMG") reach it here; its health lives in
// its bar (RevForestHpBar), which ends the run.
#include "platform/runtime/component.h"
#include "platform/runtime/game_object.h"
#include "platform/runtime/ref.h"

namespace game {

class RevivedForest : public engine::Component {
 public:
  static void Methods(engine::MethodTable& t);

  // ---- authored ----
  float currentHp = 0, maxHp = 0;
  engine::Ref<engine::GameObject> enemyCanvasGo;

  // One hit: the bar takes it with the artifacts' added points.
  void DMG(float amount);
  void hpRecover();
  void achieveSet(int n);

  void OnTriggerEnter(engine::Collider& other) override;
  void OnCopied(const engine::CopyMap& map) override;
};

}  // namespace game
