#pragma once
// The betrayer: a ranged boss that fires a poison volley of eight novas, the
// first along its facing and the rest 45 degrees apart around it.
#include "enemies/kinds/EnemyKind.h"

namespace game {

class BossBetrayer : public EnemyKind<MageFSM> {
 public:
  static constexpr int kVolley = 8;
  static constexpr float kVolleyStep = 45;

  BossBetrayer();

  void Shoot() override;
};

}  // namespace game
