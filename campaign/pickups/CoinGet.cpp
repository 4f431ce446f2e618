#include "campaign/pickups/CoinGet.h"

#include "campaign/map/MapScore.h"
#include "campaign/pickups/ItemExp.h"
#include "core/hud/EffectSet.h"
#include "core/pool/ObjectPooler.h"
#include "core/record/PlayerData.h"
#include "platform/runtime/format.h"
#include "platform/world/collider.h"

namespace game {

void CoinGet::Methods(engine::MethodTable& t) { t.Routine("WaitClearRoom", &CoinGet::WaitClearRoom); }

float CoinGet::Amount(int go) { return 100.0f + 5.0f * static_cast<float>(go); }

std::string CoinGet::Toast(const PlayerData& record, int go) {
  const std::string amount = engine::Format::Float((1 + 0.05f * static_cast<float>(go)) * 100);
  if (record.language == 0) return "<color=yellow>행운이로군요. 골드 " + amount + "와 보석 5를 획득했습니다.</color>";
  return "<color=yellow>You're lucky. Got gold " + amount + " and 5 gems.</color>";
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
