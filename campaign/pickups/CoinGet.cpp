/*
 * Pays gold and gems when the player touches the drop, then switches the object off, which sends
 * it back to the pool. OnEnable prepares each reuse and, in magnet mode, starts the flight that
 * brings the drop into contact. The slot counter kept by MapScore sets the gold.
 */
#include "campaign/pickups/CoinGet.h"

#include "campaign/map/MapScore.h"
#include "campaign/pickups/ItemExp.h"
#include "core/hud/EffectSet.h"
#include "core/language/Texts.h"
#include "core/pool/ObjectPooler.h"
#include "core/record/PlayerData.h"
#include "platform/runtime/format.h"
#include "platform/world/collider.h"

namespace game {

void CoinGet::Methods(engine::MethodTable& t) { t.Routine("WaitClearRoom", &CoinGet::WaitClearRoom); }

float CoinGet::Amount(int go) { return 100.0f + 5.0f * static_cast<float>(go); }

// Works the sum out separately from Amount, so the two formulas must change together: at go = 3
// both give 115.
std::string CoinGet::Toast(const PlayerData& record, int go) {
  const std::string amount = engine::Format::Shown((1 + 0.05f * static_cast<float>(go)) * 100);
  return record.Pick("pickup.coin.head"_text) + amount + record.Pick("pickup.coin.tail"_text);
}

void CoinGet::OnEnable() {
  PlayerData& record = PlayerData::Instance();
  playerData = &record;
  player = record.Player;
  if (record.magnetMode == 1) StartRoutine(engine::Name("WaitClearRoom"));
}

engine::Routine CoinGet::WaitClearRoom() {
  for (;;) {
    FlightStep(gameObject(), player.get());
    co_await engine::NextFrame();
  }
}

void CoinGet::OnTriggerEnter(engine::Collider& other) {
  // The activeSelf test stops a second contact from paying again once the drop is switched off.
  if (!other.CompareTag("Player") || !gameObject().activeSelf()) return;
  PlayerData& record = playerData ? *playerData : PlayerData::Instance();
  const int go = MapScore::Instance().go;
  record.GoldGet(Amount(go));
  record.GemGet(kGems);
  EffectSet::Instance().TextSet(Toast(record, go));
  gameObject().SetActive(false);
}

void CoinGet::OnDisable() {
  ObjectPooler::ReturnToPool(gameObject());
  CancelInvoke();
}

}  // namespace game
