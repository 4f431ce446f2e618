#include "core/hud/PlayerHpBar.h"

#include <algorithm>
#include <string>

#include "core/record/PlayerData.h"
#include "platform/runtime/engine.h"
#include "platform/runtime/format.h"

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
  // The numbers are written into one string kept for the routine's life and
  // copied into the text only when they changed, so a long number (over
  // the fifteen characters a string holds in place) allocates only once.
  std::string line;
  while (true) {
    if (const PlayerData* p = playerData.get()) {
      if (engine::Slider* bar = hpBar.get()) bar->SetValue(p->currentHp / p->maxHp);
      if (engine::Slider* bar = bulletBar.get()) bar->SetValue(p->currentBullet / p->bullet);
      if (engine::Slider* bar = controlBar.get()) bar->SetValue(p->currentControl / p->control);
      if (engine::Slider* bar = hudHp.get()) bar->SetValue(p->currentHp / p->maxHp);
      if (engine::Slider* bar = hudMp.get()) bar->SetValue(p->currentBullet / p->bullet);
      auto show = [&line](engine::Text* text, float value, float most) {
        if (!text) return;
        line.clear();
        line += engine::Format::N0(std::max(value, 0.0f));
        line += " / ";
        line += engine::Format::N0(most);
        if (text->text != line) text->text = line;
      };
      show(hudHpTxt.get(), p->currentHp, p->maxHp);
      show(hudMpTxt.get(), p->currentBullet, p->bullet);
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
  map.Remap(hudHp);
  map.Remap(hudMp);
  map.Remap(hudHpTxt);
  map.Remap(hudMpTxt);
}

}  // namespace game
