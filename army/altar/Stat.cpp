/*
 * Opens the stat window when the player enters the trigger and shows a mark while another point
 * can be had. PointWaiting holds the rule, Mark applies it, and Watch repeats Mark for as long as
 * the component is enabled.
 */
#include "army/altar/Stat.h"

#include "army/altar/AltarRules.h"
#include "army/altar/PanelBack.h"
#include "core/camera/CameraMovement.h"
#include "platform/world/collider.h"
#include "state/GameState.h"

namespace game {

void Stat::Methods(engine::MethodTable& t) { t.Routine("Watch", &Stat::Watch); }

bool Stat::PointWaiting() {
  const PlayerRecord& player = State().player;
  int dealt = 0;
  // The points already dealt set the next threshold: 3 melee and 1 hp make 4, so monsterKill must
  // reach KillsNeeded(4).
  for (int points : player.summonStat) dealt += points;
  return player.monsterKill >= altar::KillsNeeded(dealt);
}

void Stat::Mark() {
  const engine::GameObject* window = summonPop.get();
  // The mark stays hidden while the window is open, even with a point waiting.
  engine::ShowIfAlive(alarm, PointWaiting() && (window == nullptr || !window->activeSelf()));
}

engine::Routine Stat::Watch() {
  while (true) {
    co_await engine::WaitSeconds(4);
    Mark();
  }
}

void Stat::OnEnable() {
  // The back level belongs to the window, not to the keeper standing there.
  const engine::GameObject* window = summonPop.get();
  if (window != nullptr && window->activeSelf()) SetPanelBack(kBackPanel);
  // Watch waits before its first look, so the mark is set here at once.
  Mark();
  StartRoutine(Watch());
}

void Stat::OnDisable() {
  const engine::GameObject* window = summonPop.get();
  // With the window closed, the back level may belong to another panel and is left alone.
  if (window != nullptr && window->activeSelf()) SetPanelBack(kBackNothing);
}

void Stat::OnTriggerEnter(engine::Collider& other) {
  if (!other.CompareTag("Player")) return;
  SetPanelBack(kBackPanel);
  CameraMovement::Instance().uiCameraOff();
  engine::ShowIfAlive(summonPop, true);
  engine::ShowIfAlive(alarm, false);
}

}  // namespace game
