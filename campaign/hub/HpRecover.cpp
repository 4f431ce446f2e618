/*
 * Refills the hero on entry, passes the refill on to his units, then ignores further entries while
 * healing is set, until the delayed finish clears it.
 */
#include "campaign/hub/HpRecover.h"

#include "campaign/hub/StationSteps.h"
#include "core/hud/EffectSet.h"
#include "core/language/Texts.h"
#include "core/record/PlayerData.h"
#include "core/sound/SoundManager.h"
#include "hero/Messages.h"

namespace game {

void HpRecover::Methods(engine::MethodTable& t) { t.Method("finish", &HpRecover::finish); }

void HpRecover::OnTriggerEnter(engine::Collider& other) {
  if (!station::IsHero(other) || healing) return;
  PlayerData& record = PlayerData::Instance();
  record.currentHp = record.maxHp;
  record.currentBullet = record.bullet;
  if (engine::GameObject* holder = summon.get()) {
    for (int i = 0; i < holder->transform.childCount(); ++i) {
      engine::Transform& group = *holder->transform.GetChild(i);
      // A group without children is skipped, since GetChild(0) needs one.
      if (group.childCount() > 0) group.GetChild(0)->gameObject().SendMessage(msg::hpRecover);
    }
  }
  EffectSet::Instance().TextSet(record.Pick("hub.sanctuary.healed"_text));
  if (engine::GameObject* flame = fire.get()) flame->transform.SetLocalScale({2, 2, 2});
  SoundManager::instance().SFXPlay("Heal", heal);
  healing = true;
  // The string must match the name registered in Methods: finish is what clears healing, and
  // without it the sanctuary would heal only once.
  Invoke(engine::Name("finish"), kBlock);
}

void HpRecover::finish() {
  if (engine::GameObject* flame = fire.get()) flame->transform.SetLocalScale({1, 1, 1});
  healing = false;
}

}  // namespace game
