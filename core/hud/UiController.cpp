#include "core/hud/UiController.h"

#include "core/record/PlayerData.h"
#include "platform/runtime/engine.h"

namespace game {

UiController& UiController::Instance() { return engine::FindOrCreate<UiController>(); }

void UiController::Methods(engine::MethodTable& t) { t.Routine("Sometimes", &UiController::Sometimes); }

void UiController::Start() {
  playerData = &PlayerData::Instance();
  StartRoutine("Sometimes");
}

engine::Routine UiController::Sometimes() {
  while (true) {
    if (const PlayerData* p = playerData.get()) {
      if (engine::Slider* bar = PlayerExpBar.get()) bar->SetValue(p->PlayerCurrentExp / p->PlayerLvUpExp);
    }
    co_await Delay50;
  }
}

}  // namespace game
