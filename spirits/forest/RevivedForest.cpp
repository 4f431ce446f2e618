/*
 * Turns what touches the tree into damage on its bar. A touching collider tagged "MeleeAtk" brings
 * up a hit effect, its parent is told "MeleeOff", and its MeleeDmg amount goes on to DMG. DMG then
 * finds the RevForestHpBar on enemyCanvasGo and passes the hit there. Without a canvas or a bar
 * the effects still show and no health is taken.
 */
#include "spirits/forest/RevivedForest.h"

#include "core/pool/ObjectPooler.h"
#include "core/record/PlayerData.h"
#include "hero/MeleeDmg.h"
#include "platform/world/collider.h"
#include "spirits/forest/RevForestHpBar.h"
#include "state/ArtifactEffects.h"

namespace game {

void RevivedForest::Methods(engine::MethodTable& t) {
  t.Method("DMG", &RevivedForest::DMG);
  t.Method("hpRecover", &RevivedForest::hpRecover);
  t.Method("achieveSet", &RevivedForest::achieveSet);
}

void RevivedForest::OnTriggerEnter(engine::Collider& other) {
  if (!other.CompareTag("MeleeAtk")) return;
  ObjectPooler::SpawnFromPool("Hit", transform().position() + engine::Vec3{0, 5, -5});
  if (engine::GameObject* striker = other.gameObject().parent()) striker->SendMessage("MeleeOff");
  const MeleeDmg* blow = other.GetComponent<MeleeDmg>();
  // A blow without MeleeDmg counts as 0 but still runs DMG and shows its effect.
  DMG(blow != nullptr ? blow->dmg : 0);
}

void RevivedForest::DMG(float amount) {
  ObjectPooler::SpawnFromPool("RangeHit", transform().position() + engine::Vec3{1, 5, -5});
  // Each artifact level adds 0.001 to the hit: 20 levels turn a hit of 10 into 10.02.
  const int levels = ArtifactLevels(ArtifactEffect::kOtherEnemies);
  engine::GameObject* canvas = enemyCanvasGo.get();
  if (RevForestHpBar* bar = canvas ? canvas->GetComponent<RevForestHpBar>() : nullptr)
    bar->Dmg(amount + 0.001f * static_cast<float>(levels));
}

void RevivedForest::hpRecover() { currentHp = maxHp; }

void RevivedForest::achieveSet(int n) {
  const auto& bonus = PlayerData::Instance().achieveStat0;
  if (n >= 0 && static_cast<size_t>(n) < bonus.size()) currentHp += maxHp * static_cast<float>(bonus[static_cast<size_t>(n)]);
}

void RevivedForest::OnCopied(const engine::CopyMap& map) { map.Remap(enemyCanvasGo); }

}  // namespace game
