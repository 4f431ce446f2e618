/*
 * Holds the tree's health during a run and ends the run when it is gone. Start copies the health
 * from the tree, Dmg lowers it, and Watch polls it, draws the bar and, at 0 or below, stores the
 * record, pays the reward and loads the scene.
 */
#include "spirits/forest/RevForestHpBar.h"

#include "core/hud/EffectSet.h"
#include "core/language/Texts.h"
#include "core/record/PlayerData.h"
#include "platform/runtime/engine.h"
#include "platform/runtime/format.h"
#include "platform/runtime/random.h"
#include "platform/ui/slider.h"
#include "spirits/forest/ForestScore.h"
#include "spirits/forest/RevivedForest.h"

namespace game {

void RevForestHpBar::Methods(engine::MethodTable& t) {
  t.Method("sceneLoad", &RevForestHpBar::sceneLoad);
  t.Routine("Watch", &RevForestHpBar::Watch);
}

void RevForestHpBar::Start() {
  engine::GameObject* tree = enemy.get();
  // Must come before Watch starts, which would take a health of 0 for a lost run. Without a
  // RevivedForest the bar keeps the values it has.
  if (const RevivedForest* t = tree ? tree->GetComponent<RevivedForest>() : nullptr) {
    currentHp = t->currentHp;
    maxHp = t->maxHp;
  }
  StartRoutine(Watch());
}

void RevForestHpBar::Dmg(float amount) {
  const PlayerData& player = PlayerData::Instance();
  // Both stats are percentages: critical 25 hits one time in four, and criticalPower 50 then turns
  // 40 damage into 60.
  if (engine::Random::Value() < player.critical * 0.01f) amount *= 1 + player.criticalPower * 0.01f;
  currentHp -= amount;
}

engine::Routine RevForestHpBar::Watch() {
  while (true) {
    if (engine::Slider* slider = hpSlider.get(); slider && maxHp > 0) slider->SetValueWithoutNotify(currentHp / maxHp);
    if (currentHp <= 0) {
      ForestScore& score = ForestScore::Instance();
      score.CntFinish();
      // Pays for this run's kills, not for the best record.
      const float reward = ForestScore::RewardFor(score.killCnt);
      EffectSet& toasts = EffectSet::Instance();
      toasts.TextSet(std::to_string(score.killCnt) + "forest.defended"_text.ko + engine::Format::N0(reward) +
                     "forest.defended_end"_text.ko);
      PlayerData& player = PlayerData::Instance();
      player.elementCnt += reward;
      player.Save();
      toasts.TextSet("forest.returning"_text.ko);
      // The record and reward are saved before this wait, and the loop is never re-entered, so
      // further hits cannot pay twice.
      co_await engine::WaitSeconds(kReturnSeconds);
      sceneLoad();
      co_return;
    }
    co_await Delay;
  }
}

void RevForestHpBar::sceneLoad() {
  engine().LoadScene(1);
  gameObject().SetActive(false);
}

// Points a copy's slider and tree at the copied objects instead of the originals.
void RevForestHpBar::OnCopied(const engine::CopyMap& map) {
  map.Remap(hpSlider);
  map.Remap(enemy);
}

}  // namespace game
