/*
 * Drives the summoner's waves from its overhead bar. OnEnable finds the room, fills the hit points
 * and starts UpdateExc, which counts down while following the body, then calls Wave if there is
 * space. Waves are counted in max, and reaching kWaves empties the hit points, which EnemySummon's
 * watch treats as death.
 */
#include "enemies/summoner/SummonHpBar.h"

#include "core/FramePace.h"
#include "core/camera/CameraMovement.h"
#include "core/pool/ObjectPooler.h"
#include "enemies/EnemyRoom.h"
#include "hero/PlayerTargeting.h"
#include "platform/runtime/engine.h"
#include "platform/ui/slider.h"
#include "state/GameState.h"

namespace game {

void SummonHpBar::Methods(engine::MethodTable& t) {
  HpBar::Methods(t);
  t.Routine("UpdateExc", &SummonHpBar::UpdateExc);
}

// Stage 4 calls 2 monsters, stage 5 calls 3, and stage 6 or later calls 5.
int SummonHpBar::WaveSize(int stage) {
  if (stage <= 2) return 1;
  if (stage <= 4) return 2;
  if (stage == 5) return 3;
  return 5;
}

void SummonHpBar::OnEnable() {
  playerTargeting = &PlayerTargeting::Instance();
  // Three levels up: the bar's template root, the monster group, the room.
  engine::GameObject* up = &gameObject();
  // Stops at a missing parent, leaving room empty; waves then bring no monsters.
  for (int i = 0; i < 3 && up != nullptr; ++i) up = up->parent();
  room = up ? up->GetComponent<EnemyRoom>() : nullptr;
  FillHitPoints();
  StartRoutine(UpdateExc());
}

void SummonHpBar::Show() {
  // The checks on maxHp and summonCool prevent a division by zero; 30 of 120 hit points shows as
  // 0.25.
  if (engine::Slider* slider = hpSlider.get(); slider && maxHp > 0) slider->SetValueWithoutNotify(currentHp / maxHp);
  if (engine::Slider* slider = timeSlider.get(); slider && summonCool > 0) {
    slider->SetValueWithoutNotify(summonTime / summonCool);
  }
}

engine::Routine SummonHpBar::UpdateExc() {
  while (true) {
    while (summonTime > 0) {
      if (engine::GameObject* followed = enemy.get()) {
        transform().SetPosition(followed->transform.position() + engine::Vec3{0, kHeight, 0});
      }
      // One nominal frame per tick, whatever the tick's own length.
      summonTime -= kFrameSeconds;
      Show();
      co_await Delay50;
    }
    PlayerTargeting* registry = playerTargeting.get();
    const int crowd = registry ? static_cast<int>(registry->MonsterList.size()) : 0;
    // A crowded room skips the wave without counting it, and the next try comes after another full
    // countdown.
    if (crowd <= kCrowd && max < kWaves) Wave();
    if (max == kWaves) currentHp = 0;
    // The only wait is inside the countdown, so summonCool must be above zero or this loop would
    // never yield.
    summonTime = summonCool;
  }
}

void SummonHpBar::Wave() {
  CameraMovement::Instance().OnShakeCamera(0.3f, 0.1f);
  if (engine::GameObject* followed = enemy.get()) ObjectPooler::SpawnFromPool("ComeBack2", followed->transform.position());
  // Without a Gen the wave appears at the bar itself.
  const engine::Vec3 at = gen ? gen->transform.position() : transform().position();
  EnemyRoom* condition = room.get();
  engine::GameObject* prototype = condition ? condition->summonee.get() : nullptr;
  // Two levels up: the room's monster group.
  engine::GameObject* group = gameObject().parent() ? gameObject().parent()->parent() : nullptr;
  // Without a prototype or group nothing is created, yet the effects still play and the wave still
  // counts, so the summoner still reaches its end.
  if (prototype != nullptr && group != nullptr) {
    engine::Engine& e = engine::Engine::Current();
    engine::Engine::Batch batch(e);
    const int n = WaveSize(State().labyrinth.GoingStage);
    for (int i = 0; i < n; ++i) e.Instantiate(*prototype, at, engine::Quat::Identity(), group).SetActive(true);
  }
  ObjectPooler::SpawnFromPool("ComeBack3", at);
  max += 1;
}

// The base class remaps its own references first; the two added here would otherwise still point
// into the template.
void SummonHpBar::OnCopied(const engine::CopyMap& map) {
  HpBar::OnCopied(map);
  map.Remap(timeSlider);
  map.Remap(gen);
}

}  // namespace game
