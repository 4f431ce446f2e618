#pragma once
// An enemy's health bar: the component on the enemy's overhead canvas that
// owns its hit points and is the one place where damage to the enemy is
// taken off. Its set-up (when it starts) fixes the maximum from the area and
// the difficulty; each hit may turn critical on the hero's critical stats and
// shows a floating number from the pool. The bar never ends anything: the
// enemy's own watch loop reads currentHp.
//
// Every enemy family has its own bar class (EnemyHpBar, MageHpBar, ...); they
// differ only in the factor of their maximum and the height they hover at.
#include "platform/runtime/component.h"
#include "platform/runtime/game_object.h"
#include "platform/runtime/ref.h"
#include "platform/runtime/routine.h"

namespace engine {
class Slider;
}  // namespace engine

namespace game {

class HpBar : public engine::Component {
 public:
  static void Methods(engine::MethodTable& t);

  HpBar(int factor, float height) : factor_(factor), height_(height) {}

  // ---- authored ----
  engine::Ref<engine::Slider> hpSlider;
  engine::Ref<engine::GameObject> enemy;
  // ---- state ----
  float maxHp = 0;
  // May fall below 0.
  float currentHp = 0;
  engine::WaitSeconds Delay50{0.1f};

  // Hit points at full health for a factor, an area and a difficulty:
  // 1.18^area x (hard x factor).
  static float MaxHpFor(int factor, int area, int hard);

  // Takes one hit of `amount` before the critical roll; `textStyle` is the
  // DamageTextStyle of a non-critical number.
  void Dmg(float amount, float textStyle);
  // The slider loop: value = currentHp / maxHp every 0.1 s.
  engine::Routine UpdateExc();

  // The set-up has run: until then the bar holds no hit points to test.
  bool ready() const { return ready_; }
  int factor() const { return factor_; }
  float height() const { return height_; }

  void Start() override;
  void PhysicsStep() override;
  void OnCopied(const engine::CopyMap& map) override;

 protected:
  // The set-up: hit points full at MaxHpFor(factor, area, difficulty).
  void FillHitPoints();

 private:
  int factor_;
  float height_;
  bool ready_ = false;
};

// ---- the families' bars ----
class EnemyHpBar : public HpBar {
 public:
  EnemyHpBar() : HpBar(45, 3) {}
};
class MageHpBar : public HpBar {
 public:
  MageHpBar() : HpBar(45, 3) {}
};
class EnemyHpBarBoss : public HpBar {
 public:
  EnemyHpBarBoss() : HpBar(450, 3) {}
};
class GolemHpBar : public HpBar {
 public:
  GolemHpBar() : HpBar(450, 3) {}
};
class MageGolemHpBar : public HpBar {
 public:
  MageGolemHpBar() : HpBar(450, 6) {}
};
class DwarfHpBar : public HpBar {
 public:
  DwarfHpBar() : HpBar(450, 3) {}
};
class BossBetrayerHpBar : public HpBar {
 public:
  BossBetrayerHpBar() : HpBar(450, 4) {}
};
class BossDarkHpBar : public HpBar {
 public:
  BossDarkHpBar() : HpBar(500, 4) {}
};

}  // namespace game
