/*
 * Handles the death and the raising of the tutorial enemy. Die turns auto-move off and offers the
 * raise; Revive counts raises and turns auto-move on again at every second one. The counter lives
 * in the save store, so it carries over from one enemy to the next.
 */
#include "enemies/kinds/EnemyBeginner.h"

#include "core/hud/EffectSet.h"
#include "core/language/Texts.h"
#include "core/record/PlayerData.h"
#include "state/SaveStore.h"
#include "enemies/EnemyTemplate.h"
#include "hero/PlayerMovement.h"
#include "hero/PlayerTargeting.h"
#include "platform/runtime/format.h"
#include "platform/world/nav_agent.h"
#include "state/StoryProgress.h"

namespace game {

namespace {

KindProfile BeginnerProfile() {
  KindProfile s;
  s.enemyClass = EnemyClass::EnemyBeginner;
  s.tier = KindTier::Tutorial;
  s.dmgSetDelay = 2;
  s.bulletPush = true;
  s.fullSpeedAtStart = true;
  return s;
}

}  // namespace

EnemyBeginner::EnemyBeginner() : EnemyKind(BeginnerProfile()) {}

void EnemyBeginner::Die() {
  PlayerTargeting& targeting = PlayerTargeting::Instance();
  targeting.autoMove = false;
  engine::ShowIfAlive(targeting.autoAlarm3, false);
  MarkDead();
  engine::ShowIfAlive(reviveBtn, true);
  Say("enemy.raise.offer"_text);
  FallDown(false);
  if (StoryProgress::StoredAutoBattleWordPending()) {
    EffectSet::Instance().RewardSet(PlayerData::Instance().Pick("enemy.raise.lesson"_text));
  }
  LeaveRoom();
}

void EnemyBeginner::Revive() {
  // Does nothing for a living enemy or one with revive already set, so neither is charged or
  // counted.
  if (!dead || revive) return;
  int stored = 0;
  // Text that is not a number counts as 0.
  kill = engine::Format::TryParseInt(SaveStore::GetString("beginner", "0"), stored) ? stored : 0;
  // Stored 0 becomes 1 and is saved; stored 1 becomes 2, which switches auto-move on below and
  // puts the counter back to 0.
  if (kill <= 1) {
    kill += 1;
    SaveStore::SetString("beginner", std::to_string(kill));
    SaveStore::Flush();
  }
  if (kill == 2) {
    PlayerTargeting& targeting = PlayerTargeting::Instance();
    targeting.autoMove = true;
    engine::ShowIfAlive(targeting.autoAlarm3, true);
    SaveStore::SetString("beginner", "0");
    SaveStore::Flush();
    kill = 0;
  }
  PlayerMovement& hero = PlayerMovement::Instance();
  hero.dontMove = true;
  if (engine::NavAgent* agent = hero.agent.get()) agent->SetEnabled(false);
  BeginRaise();
  PlayerData::Instance().currentControl -= kRaiseCost;
  if (engine::GameObject* root = Root()) {
    if (engine::GameObject* twin = EnemyTemplate::Twin(*root)) EnemyTemplate::RecordCharge(*twin, kRaiseCost);
  }
}

}  // namespace game
