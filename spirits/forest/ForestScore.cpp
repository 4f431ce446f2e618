/*
 * Runs the forest's bookkeeping around one shared instance. Go spends a ticket, zeroes the kill
 * count, makes the tree the target and places the first enemies; CntSet then counts kills, and
 * CntFinish folds the count into the stored best. GoSoon skips the run and pays for that best at
 * once. Start must have read the stored best before either CntFinish or GoSoon uses maxCnt.
 */
#include "spirits/forest/ForestScore.h"

#include "core/camera/CameraMovement.h"
#include "core/hud/EffectSet.h"
#include "core/language/Texts.h"
#include "core/record/PlayerData.h"
#include "core/sound/SoundManager.h"
#include "hero/PlayerMovement.h"
#include "hero/PlayerTargeting.h"
#include "platform/runtime/clock.h"
#include "platform/runtime/engine.h"
#include "platform/runtime/format.h"
#include "platform/runtime/log.h"
#include "platform/runtime/random.h"
#include "platform/world/animator.h"
#include "platform/world/nav_agent.h"
#include "spirits/forest/ForestRules.h"
#include "state/ArtifactEffects.h"
#include "state/GameState.h"
#include "state/SaveStore.h"
#include "state/StoredValue.h"

namespace game {

namespace {
engine::Ref<ForestScore>& Cached() {
  static engine::Ref<ForestScore> cached;
  return cached;
}
}  // namespace

void ForestScore::Methods(engine::MethodTable& t) {
  t.Method("goPop", &ForestScore::goPop);
  t.Method("goPopClose", &ForestScore::goPopClose);
  t.Method("pop", &ForestScore::pop);
  t.Method("popOff", &ForestScore::popOff);
  t.Method("Go", &ForestScore::Go);
  t.Method("GoSoon", &ForestScore::GoSoon);
  t.Method("CntSet", &ForestScore::CntSet);
  t.Method("CntFinish", &ForestScore::CntFinish);
}

ForestScore& ForestScore::Instance() {
  ForestScore* found = Cached().get();
  // The cache is static and so can outlive an engine; an instance that belongs to another engine
  // is passed over and the current one searched.
  if (found != nullptr && &found->engine() == &engine::Engine::Current()) return *found;
  found = engine::Engine::Current().FindObjectOfType<ForestScore>(true);
  if (found == nullptr) found = &engine::Engine::Current().CreateObject("ForestScore").AddComponent<ForestScore>();
  Cached() = found;
  return *found;
}

void ForestScore::OnCreate() {
  // The first instance created keeps the cache; a later one does not replace it.
  if (Cached().get() == nullptr) Cached() = this;
}

void ForestScore::Start() {
  playerData = &PlayerData::Instance();
  // Before any run can end or a sweep be paid: a run's end compares against it.
  maxCnt = StoredBest();
}

void ForestScore::OnDestroy() {
  // Only the cached instance clears the cache, so destroying a second one leaves the first in use.
  if (Cached().get() == this) Cached() = nullptr;
}

// A missing key takes the default "0" and reads as 0 without a warning; unreadable or negative
// text also reads as 0 but is logged.
int ForestScore::StoredBest() {
  const std::string text = SaveStore::GetString(kBestKey, "0");
  const std::optional<int> value = ParseStoredInt(text);
  if (!value || *value < 0) {
    engine::log::Warning(std::string("maxCnt: '") + text + "' is not a kill count; it counts as 0");
    return 0;
  }
  return *value;
}

float ForestScore::RewardFor(int kills) { return forest::Reward(kills, ArtifactLevels(ArtifactEffect::kForestEmblems)); }

void ForestScore::goPop() { engine::ShowIfAlive(goPopUp, true); }
void ForestScore::goPopClose() { engine::ShowIfAlive(goPopUp, false); }

void ForestScore::ShowTickets() {
  if (engine::Text* text = energyTxt.get()) text->text = engine::Format::N0(PlayerData::Instance().energyForest);
}

void ForestScore::pop() {
  engine::ShowIfAlive(go, true);
  ShowTickets();
  if (engine::Text* text = title.get())
    text->text = PlayerData::Instance().Pick("forest.marks"_text) + engine::Format::N0(PlayerData::Instance().elementCnt);
}

void ForestScore::popOff() { engine::ShowIfAlive(go, false); }

// Returns null when the group, the template or the spawn point holder is missing, or when index
// lies outside the template array. A point outside the holder's children is no failure: the copy
// is placed at the holder itself.
engine::GameObject* ForestScore::Spawn(int index, int point) {
  engine::GameObject* group = monster.get();
  engine::GameObject* prototype = index >= 0 && index < static_cast<int>(monsters.size())
                                      ? monsters[static_cast<size_t>(index)].get()
                                      : nullptr;
  engine::GameObject* spots = points.get();
  if (group == nullptr || prototype == nullptr || spots == nullptr) return nullptr;
  engine::Vec3 at = spots->transform.position();
  if (point >= 0 && point < spots->transform.childCount())
    at = spots->transform.GetChild(point)->position();
  return &engine().Instantiate(*prototype, at, engine::Quat::Identity(), group);
}

// The ticket test comes before any change, so a refused start leaves the run state, the music and
// the panels as they were.
void ForestScore::Go() {
  PlayerData& player = PlayerData::Instance();
  if (player.energyForest < 1) {
    EffectSet::Instance().TextSet(player.Pick("forest.no_tickets"_text));
    return;
  }
  PlayerMovement& hero = PlayerMovement::Instance();
  // Switched off before the hero is moved to the goal below, so the agent does not steer or hold
  // the hero during the jump.
  if (engine::NavAgent* agent = hero.agent.get()) agent->SetEnabled(false);
  CameraMovement::Instance().birthEffect();
  SoundManager& sound = SoundManager::instance();
  if (sound.bglist.size() > 2) sound.BGMPlay(sound.bglist[2]);
  // Must be zeroed before the enemies are made: their bars take their health from this count,
  // which gives 100 at 0 kills.
  killCnt = 0;
  player.energyForest -= 1;
  // The ticket and the start of its refill stored at once: a kill of the
  // program now must not give the ticket back.
  player.energyTimeForest = engine::Clock::Now();
  player.Store(&PlayerRecord::energyForest);
  player.Store(&PlayerRecord::energyTimeForest);
  if (State().story.Slot(StoryProgress::kForest) == StoryProgress::kOpen)
    State().story.StoreForNextLoad(StoryProgress::kForest, StoryProgress::kForestRewardWaits);
  // Puts the ticket, its refill time and the story slot in the store together, before the run is
  // set up.
  SaveStore::Flush();

  engine::GameObject* arrival = goal.get();
  if (arrival != nullptr) {
    if (engine::GameObject* area = arrival->parent()) area->SetActive(true);
  }
  engine::ShowIfAlive(hp, true);
  engine::ShowIfAlive(option, false);
  if (arrival != nullptr) hero.gameObject().transform.SetPosition(arrival->transform.position());
  engine::ShowIfAlive(goPopUp, false);
  engine::ShowIfAlive(go, false);
  PlayerTargeting& targeting = PlayerTargeting::Instance();
  // ForestBase::Tree takes the front of this list, so the old entries go and the tree is put
  // first. Without a tree the list stays empty and the enemies have no target.
  targeting.PlayerListInRoom.clear();
  targeting.isTown = true;
  if (engine::GameObject* t = tree.get()) targeting.PlayerListInRoom.insert(targeting.PlayerListInRoom.begin(), t);
  // Template 0 is the one TemplateFor gives at 0 kills. Each point is drawn on its own from 0 to
  // 9, so several enemies can start at the same point.
  for (int i = 0; i < forest::kEnemies; ++i) Spawn(0, engine::Random::RangeInclusive(0, forest::kSpawnPoints - 1));
  if (engine::Animator* anim = hero.Anim.get()) {
    anim->SetBool("Walk", false);
    anim->SetBool("Idle", true);
  }
  engine::ShowIfAlive(autos, true);
  if (engine::Text* text = cnt.get()) text->text = "0";
}

void ForestScore::CntSet() {
  killCnt += 1;
  if (engine::Text* text = cnt.get()) text->text = std::to_string(killCnt);
}

// The best only ever rises here: with a best of 40, a run of 25 kills stores 40 again.
void ForestScore::CntFinish() {
  if (maxCnt < killCnt) maxCnt = killCnt;
  SaveStore::SetString(kBestKey, std::to_string(maxCnt));
  SaveStore::Flush();
}

// Both refusals come before the ticket is taken, so a player without a record keeps it. The reward
// follows the best record, not killCnt: a best of 250 with no artifact levels pays 250 / 10 + 100
// = 125.
void ForestScore::GoSoon() {
  PlayerData& player = PlayerData::Instance();
  if (player.energyForest < 1) {
    EffectSet::Instance().TextSet(player.Pick("forest.no_tickets"_text));
    return;
  }
  if (maxCnt < 1) {
    EffectSet::Instance().TextSet(player.Pick("forest.no_record"_text));
    return;
  }
  player.energyForest -= 1;
  player.energyTimeForest = engine::Clock::Now();
  player.Store(&PlayerRecord::energyTimeForest);
  SaveStore::Flush();
  const float reward = RewardFor(maxCnt);
  player.elementCnt += reward;
  player.Save();
  // The open panel is refreshed by hand, since its texts hold the values from when they were last
  // written.
  ShowTickets();
  if (engine::Text* text = title.get()) text->text = player.Pick("forest.marks"_text) + engine::Format::N0(player.elementCnt);
  SoundManager& sound = SoundManager::instance();
  sound.SFXPlay("soon", sound.shoot1);
  EffectSet::Instance().RewardSet(engine::Format::N0(reward) + "forest.swept"_text.ko);
}

}  // namespace game
