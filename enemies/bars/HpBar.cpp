/*
 * Holds an enemy's hit points, takes damage off them and shows them on a slider. Start fills them
 * before it launches the slider loop; Dmg then lowers currentHp, and the loop picks the change up
 * on its next pass.
 */
#include "enemies/bars/HpBar.h"

#include <cmath>

#include "core/hud/DmgText.h"
#include "core/pool/ObjectPooler.h"
#include "core/record/PlayerData.h"
#include "platform/runtime/random.h"
#include "platform/ui/slider.h"
#include "state/GameState.h"

namespace game {

void HpBar::Methods(engine::MethodTable& t) { t.Routine("UpdateExc", &HpBar::UpdateExc); }

// Factor 45, area 2 and difficulty 1 give 1.3924 x 45, about 62.7; area 0 gives just hard x
// factor.
float HpBar::MaxHpFor(int factor, int area, int hard) {
  return std::pow(1.18f, static_cast<float>(area)) * static_cast<float>(hard * factor);
}

void HpBar::FillHitPoints() {
  maxHp = MaxHpFor(factor_, State().labyrinth.GoingStage, PlayerData::Instance().hard);
  currentHp = maxHp;
  ready_ = true;
}

void HpBar::Start() {
  FillHitPoints();
  StartRoutine(UpdateExc());
}

void HpBar::Dmg(float amount, float textStyle) {
  const PlayerData& player = PlayerData::Instance();
  const float r = engine::Random::Value();
  const engine::Vec3 at = transform().position() + engine::Vec3{0, 1, 0};
  // Both stats are percentages: critical 25 hits when the roll is below 0.25, and criticalPower 50
  // turns a hit of 40 into 60. The damage is taken off even if the pool yields no number.
  if (r < player.critical * 0.01f) {
    const float dealt = amount + amount * 0.01f * player.criticalPower;
    currentHp -= dealt;
    if (DmgText* number = ObjectPooler::SpawnFromPool<DmgText>("DmgTxtCri", at)) {
      number->DisplayDamage(dealt, static_cast<float>(DamageTextStyle::Critical));
    }
  } else {
    currentHp -= amount;
    if (DmgText* number = ObjectPooler::SpawnFromPool<DmgText>("DmgTxt", at)) {
      number->DisplayDamage(amount, textStyle);
    }
  }
}

engine::Routine HpBar::UpdateExc() {
  while (true) {
    // Before the set-up maxHp is 0, and the test avoids dividing by it.
    if (engine::Slider* slider = hpSlider.get(); slider && maxHp > 0) slider->SetValueWithoutNotify(currentHp / maxHp);
    co_await Delay50;
  }
}

void HpBar::PhysicsStep() {
  if (engine::GameObject* followed = enemy.get()) {
    transform().SetPosition(followed->transform.position() + engine::Vec3{0, height_, 0});
  }
}

// Without this a copy's bar would go on pointing at the template's slider and body.
void HpBar::OnCopied(const engine::CopyMap& map) {
  map.Remap(hpSlider);
  map.Remap(enemy);
}

}  // namespace game
