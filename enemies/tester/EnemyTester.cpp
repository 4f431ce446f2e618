/*
 * Adds up the damage dealt during a timed test. Switching it on sets the timer, reads the stored
 * best and starts CheckTime; physics steps then lower the timer while DamageSet and the melee
 * trigger raise the shared total. CheckTime decides when the test is over, compares total and
 * best, and loads scene 1.
 */
#include "enemies/tester/EnemyTester.h"

#include <cmath>

#include "state/GameState.h"
#include "core/hud/EffectSet.h"
#include "core/language/Texts.h"
#include "core/pool/ObjectPooler.h"
#include "core/record/PlayerData.h"
#include "state/SaveStore.h"
#include "state/StoredValue.h"
#include "hero/MeleeDmg.h"
#include "platform/runtime/engine.h"
#include "platform/runtime/format.h"
#include "platform/runtime/log.h"
#include "platform/runtime/time.h"
#include "platform/world/collider.h"
#include "platform/world/collision.h"
#include "state/ArtifactEffects.h"

namespace game {

void EnemyTester::Methods(engine::MethodTable& t) {
  t.Method("DamageSet", &EnemyTester::DamageSet);
  t.Routine("CheckTime", &EnemyTester::CheckTime);
}

// A missing key reads as "0" and gives no warning; a stored "-3" warns and reads as 0.
float EnemyTester::StoredBest() {
  const std::string text = SaveStore::GetString(kKey, "0");
  const std::optional<float> value = ParseStoredFloat(text);
  if (!value || !std::isfinite(*value) || *value < 0) {
    // A best that cannot be read would never be beaten (or always be): the
    // next test's total replaces it.
    engine::log::Warning(std::string("bestScore: '") + text + "' is not a score; it counts as 0");
    return 0;
  }
  return *value;
}

void EnemyTester::OnEnable() {
  engine::ShowIfAlive(bar, true);
  timer = kTestSeconds;
  best = StoredBest();
  if (engine::Text* text = bestScore.get())
    text->text = "tester.best"_text.In(PlayerData::Instance().language) + engine::Format::N0(best);
  ShowTotal();
  StartRoutine(CheckTime());
}

void EnemyTester::ShowTotal() {
  if (engine::Text* text = score.get()) text->text = engine::Format::N0(dmgTotal);
}

// Each artifact level adds 0.1 %: a hit of 200 at 50 levels counts as 200 * 1.05 = 210. Melee
// blows from the trigger enter the total without this factor.
void EnemyTester::DamageSet(DamageSetArgs args) {
  const int levels = ArtifactLevels(ArtifactEffect::kOtherEnemies);
  dmgTotal += args.amount * (1 + 0.001f * static_cast<float>(levels));
  ShowTotal();
}

void EnemyTester::OnTriggerEnter(engine::Collider& other) {
  if (!other.CompareTag("PlayerMeelee")) return;
  ObjectPooler::SpawnFromPool("Hit", transform().position() + engine::Vec3{0, 1, 0});
  // Without a MeleeDmg the blow counts as 0, but the effect and MeleeOff still happen.
  const MeleeDmg* blow = other.GetComponent<MeleeDmg>();
  potatodmg = blow ? blow->dmg : 0;
  dmgTotal += potatodmg;
  ShowTotal();
  if (engine::GameObject* attacker = other.gameObject().parent()) attacker->SendMessage("MeleeOff");
}

void EnemyTester::OnCollisionEnter(const engine::Collision& collision) {
  if (!collision.CompareTag("Potato")) return;
  ObjectPooler::SpawnFromPool("RangeHit", transform().position() + engine::Vec3{0, 1, 0});
}

void EnemyTester::PhysicsStep() { timer -= engine::Time::fixedDeltaTime(); }

void EnemyTester::Toast(const TextPair& head, float total) {
  EffectSet::Instance().TextSet((korean_ ? head.ko : head.en) + engine::Format::N0(total));
}

// The timer already runs during the 5 s wait, so the time left first shows near 30. It is then
// checked every 0.5 s, so hits just after it passes 0 can still count.
engine::Routine EnemyTester::CheckTime() {
  co_await engine::WaitSeconds(5);
  while (timer > 0) {
    if (engine::Text* text = showTime.get()) {
      const bool korean = PlayerData::Instance().language == 0;
      text->text = (korean ? "tester.time_left"_text.ko : "tester.time_left"_text.en) + engine::Format::N0(timer);
    }
    co_await Delay50;
  }
  // Copied once, so hits landing during the repeated toasts change neither the number shown nor
  // the one stored.
  const float total = dmgTotal;
  korean_ = PlayerData::Instance().language == 0;
  if (IsRecord(total, best)) {
    Toast("tester.record"_text, total);
    SaveStore::SetString(kKey, FormatStoredFloat(total));
    PlayerData::Instance().Save();
    for (int i = 0; i < 3; ++i) {
      co_await Delay50;
      Toast("tester.record"_text, total);
    }
  } else {
    Toast("tester.result"_text, total);
  }
  co_await Delay50;
  engine().LoadScene(1);
}

void EnemyTester::OnCopied(const engine::CopyMap& map) {
  map.Remap(bar);
  map.Remap(score);
  map.Remap(showTime);
  map.Remap(bestScore);
}

}  // namespace game
