/*
 * Carries out the choices of the death panel. An ad or a payment ends in Revive, which restores
 * the hero and the running of time, saves and hides the panel; the town choice saves and loads the
 * scene anew.
 */
#include "core/death/GameOver.h"

#include "core/ads/AdmobManager.h"
#include "core/camera/CameraMovement.h"
#include "core/hud/EffectSet.h"
#include "core/language/Texts.h"
#include "core/record/PlayerData.h"
#include "platform/runtime/engine.h"
#include "platform/runtime/time.h"
#include "platform/world/animator.h"
#include "state/GameState.h"

namespace game {

GameOver& GameOver::Instance() {
  static engine::Ref<GameOver> cached;
  // A panel that is about to be destroyed is not handed out again; the search below replaces it.
  if (GameOver* g = cached.get(); g && !g->destroyPending()) return *g;
  engine::Engine& e = engine::Engine::Current();
  GameOver* found = e.FindObjectOfType<GameOver>(true);
  if (!found) found = &e.CreateObject("GameOver").AddComponent<GameOver>();
  cached = found;
  return *found;
}

void GameOver::Methods(engine::MethodTable& t) {
  t.Method("Ad", &GameOver::Ad);
  t.Method("ReviveAd", &GameOver::ReviveAd);
  t.Method("Gem", &GameOver::Gem);
  t.Method("Town", &GameOver::Town);
}

void GameOver::Start() {
  playerData = &PlayerData::Instance();
}

PlayerData& GameOver::Data() {
  if (PlayerData* p = playerData.get()) return *p;
  playerData = &PlayerData::Instance();
  return *playerData.get();
}

bool GameOver::PanelUp() {
  // Looks only for an existing panel: Instance() would create one, and a new active object would
  // count as a panel that is up.
  const GameOver* panel = engine::FindExisting<GameOver>();
  return panel != nullptr && panel->gameObject().activeInHierarchy();
}

void GameOver::ResumeTime() {
  if (!PanelUp()) engine::Time::SetTimeScale(1);
}

void GameOver::Ad() { Revive(); }

void GameOver::ReviveAd() { AdmobManager::Instance().ReviveAd(); }

void GameOver::Gem() {
  PlayerData& p = Data();
  // Exactly the price is enough and leaves 0 gold; with less, nothing changes and the panel stays
  // up.
  if (p.gold < PlayerData::kReviveGold) {
    EffectSet::Instance().TextSet(p.Pick("death.no_gold"_text));
    return;
  }
  // Paid before Revive, because the save in there has to include the lower gold.
  p.gold -= PlayerData::kReviveGold;
  Revive();
}

void GameOver::Revive() {
  if (engine::Animator* anim = State().hero.anim.get()) {
    anim->SetBool("Death", false);
    anim->SetBool("Revive", true);
    anim->SetSpeed(1);
  }
  PlayerData& p = Data();
  p.currentHp = p.maxHp;
  p.currentBullet = p.bullet;
  engine::Time::SetTimeScale(1);
  // Set here too, so the next death counts as a later one even if nothing else has marked the
  // first.
  isDead = true;
  CameraMovement::Instance().ClearTool();
  p.playerDead = false;
  // The paid gold and the revived state are kept even if the game is quit
  // right after.
  p.Save();
  gameObject().SetActive(false);
}

void GameOver::Town() {
  // Saved before the load, so the state at death is on record when the world starts again.
  Data().Save();
  engine::Time::SetTimeScale(1);
  engine().LoadScene(1);
}

}  // namespace game
