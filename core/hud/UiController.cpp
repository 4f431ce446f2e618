/*
 * Keeps the experience bar in step with the player record and runs the death screen. Start caches
 * the record and launches an endless polling routine. EndGame plays the sound and starts
 * GameOverRoutine, which branches on the isDead flag held by GameOver: clear leads to the panel
 * and stopped time, set leads to a scene load.
 */
#include "core/hud/UiController.h"

#include "core/death/GameOver.h"
#include "core/record/PlayerData.h"
#include "core/sound/SoundManager.h"
#include "platform/runtime/engine.h"
#include "platform/runtime/time.h"

namespace game {

UiController& UiController::Instance() { return engine::FindOrCreate<UiController>(); }

void UiController::Methods(engine::MethodTable& t) {
  t.Routine("Sometimes", &UiController::Sometimes);
  t.Method("EndGame", &UiController::EndGame);
  t.Routine("GameOverRoutine", &UiController::GameOverRoutine);
}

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

void UiController::EndGame() {
  SoundManager::instance().SFXPlay("GameOver", GameoverClip);
  StartRoutine(GameOverRoutine());
}

engine::Routine UiController::GameOverRoutine() {
  // Kept as a Ref because the object may be gone after the one-second wait; it is tested again
  // before the flag is written.
  engine::Ref<GameOver> over = &GameOver::Instance();
  if (!over->isDead) {
    // The game still runs during this second.
    co_await engine::WaitRealtime(1);
    PlayerData::Instance().Save();
    engine::ShowIfAlive(EndGameGO, true);
    if (GameOver* g = over.get()) g->isDead = true;
    engine::Time::SetTimeScale(0);
  } else {
    // One death screen per scene: a later death goes back to the town.
    PlayerData::Instance().Save();
    // Undoes the 0 set by the first death.
    engine::Time::SetTimeScale(1);
    engine().LoadScene(1);
    engine::ShowIfAlive(EndGameGO, false);
    over->isDead = false;
  }
}

}  // namespace game
