#pragma once
// The melee boss: never dashes; its landed blow flashes and shakes the camera.
#include "enemies/kinds/EnemyKind.h"

namespace game {

class EnemyDuckBoss : public EnemyKind<EnemyMeleeFSM> {
 public:
  EnemyDuckBoss();

  static void Methods(engine::MethodTable& t);
  // The hit effect switched on when its blow lands.
  engine::Ref<engine::GameObject> atkEff;
  void MeleeOff() override;
  void OnCopied(const engine::CopyMap& map) override;

 protected:
  void Start() override;
};

}  // namespace game
