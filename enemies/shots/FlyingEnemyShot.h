#pragma once
// An enemy shot that flies along its facing at its speed (slowed by the
// slow-down option) for its lifetime, then switches itself off and goes back
// to its pool. "Damage" sets what it deals; each kind says what a touch does.
#include "platform/runtime/component.h"

namespace game {

class FlyingEnemyShot : public engine::Component {
 public:
  static void Methods(engine::MethodTable& t);

  float dmg = 0;

  void Damage(float value) { dmg = value; }
  void DeactiveDelay();

  void OnEnable() override;
  void OnDisable() override;

 protected:
  FlyingEnemyShot(float speed, float lifetime) : speed_(speed), lifetime_(lifetime) {}

 private:
  float speed_;
  float lifetime_;
};

}  // namespace game
