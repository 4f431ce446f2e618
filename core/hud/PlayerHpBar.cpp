#include "core/hud/PlayerHpBar.h"

#include "core/record/PlayerData.h"
#include "platform/runtime/engine.h"

namespace game {

PlayerHpBar& PlayerHpBar::Instance() { return engine::FindOrCreate<PlayerHpBar>(); }

void PlayerHpBar::Methods(engine::MethodTable& t) {
  t.Method("Dmg", &PlayerHpBar::Dmg);
  t.Routine("UpdateExc", &PlayerHpBar::UpdateExc);
}

void PlayerHpBar::Start() {
  playerData = &PlayerData::Instance();
  StartRoutine("UpdateExc");
}

engine::Routine PlayerHpBar::UpdateExc() {
  while (true) {
    if (const PlayerData* p = playerData.get()) {
      if (engine::Slider* bar = hpBar.get()) bar->SetValue(p->currentHp / p->maxHp);
      if (engine::Slider* bar = bulletBar.get()) bar->SetValue(p->currentBullet / p->bullet);
      if (engine::Slider* bar = controlBar.get()) bar->SetValue(p->currentControl / p->control);
    }
    co_await Delay50;
  }
}

void PlayerHpBar::PhysicsStep() {
  if (const engine::GameObject* hero = player.get()) transform().SetPosition(hero->transform.position());
}

void PlayerHpBar::OnCopied(const engine::CopyMap& map) {
  map.Remap(hpBar);
  map.Remap(bulletBar);
  map.Remap(controlBar);
}

}  // namespace game
