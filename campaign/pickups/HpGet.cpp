/*
 * Heals the player on contact and then retires the drop to its pool through OnDisable. OnEnable
 * looks up the player again at each reuse and reads the magnet mode there, so a later change of
 * mode does not move drops already lying about.
 */
#include "campaign/pickups/HpGet.h"

#include <algorithm>

#include "campaign/pickups/ItemExp.h"
#include "core/hud/EffectSet.h"
#include "core/language/Texts.h"
#include "core/pool/ObjectPooler.h"
#include "core/record/PlayerData.h"
#include "core/sound/SoundManager.h"
#include "platform/world/collider.h"

namespace game {

void HpGet::Methods(engine::MethodTable& t) { t.Routine("WaitClearRoom", &HpGet::WaitClearRoom); }

void HpGet::OnEnable() {
  PlayerData& record = PlayerData::Instance();
  playerData = &record;
  player = record.Player;
  if (record.magnetMode == 1) StartRoutine(engine::Name("WaitClearRoom"));
}

engine::Routine HpGet::WaitClearRoom() {
  for (;;) {
    FlightStep(gameObject(), player.get());
    co_await engine::NextFrame();
  }
}

void HpGet::OnTriggerEnter(engine::Collider& other) {
  if (!other.CompareTag("Player") || !gameObject().activeSelf()) return;
  PlayerData& record = playerData ? *playerData : PlayerData::Instance();
  // With a maximum of 200, 50 becomes 70, while 190 would reach 210 and is cut to 200.
  record.currentHp = std::min(record.currentHp + kShare * record.maxHp, record.maxHp);
  EffectSet::Instance().TextSet(record.Pick("pickup.health"_text));
  gameObject().SetActive(false);
  SoundManager::instance().SFXPlay("hp", hp);
}

void HpGet::OnDisable() {
  ObjectPooler::ReturnToPool(gameObject());
  CancelInvoke();
}

}  // namespace game
