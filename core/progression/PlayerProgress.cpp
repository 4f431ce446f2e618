// The player record's progression: experience and the level-up reward, gold
// and gem grants (also the spending path), the potions, the small switches
// bound to controls, and the record's timed routines (refill, HUD with the
// death check, offers).
#include <cmath>
#include <cstdlib>
#include <string>

#include "state/GameState.h"
#include "core/camera/CameraMovement.h"
#include "core/death/GameOver.h"
#include "core/hud/EffectSet.h"
#include "core/hud/UiController.h"
#include "core/language/Texts.h"
#include "core/pool/ObjectPooler.h"
#include "core/record/PlayerData.h"
#include "state/SaveStore.h"
#include "state/StoredValue.h"
#include "core/sound/SoundManager.h"
#include "platform/device/services.h"
#include "platform/runtime/engine.h"
#include "platform/runtime/format.h"
#include "platform/runtime/random.h"
#include "platform/world/animator.h"
#include "platform/world/nav_agent.h"
#include "state/AchievementMarks.h"
#include "core/StoryHooks.h"
#include "state/ArtifactEffects.h"

namespace game {

namespace {

// Switches a gain mark off and on again, so that its effect restarts.
void Flash(const engine::Ref<engine::GameObject>& mark) {
  if (engine::GameObject* o = mark.get()) {
    o->SetActive(false);
    o->SetActive(true);
  }
}

// Ticket steps by whole minutes since the interval started.
float TicketStep(double minutes) {
  if (minutes >= 90) return 5;
  if (minutes >= 60) return 4;
  if (minutes >= 30) return 2;
  if (minutes >= 15) return 1;
  return 0;
}

constexpr double kTicketsFullMinutes = 105;
constexpr double kForestTicketMinutes = 120;
// Seconds to the next ticket on the shown countdown, before the artifacts
// that shorten it.
constexpr double kTicketCountdownSeconds = 900;

// A stored interval start that can be used: it parses and does not lie in
// the future. Anything else starts the interval afresh now, and the fresh
// start is stored.
engine::DateTime IntervalStart(PlayerRecord& record, engine::DateTime PlayerRecord::*start, engine::DateTime now) {
  const std::string& key = PlayerRecord::Fields().KeyOf(record, start);
  std::optional<engine::DateTime> stored = ParseStoredDate(SaveStore::GetString(key, ""));
  if (stored && *stored <= now) return *stored;
  record.*start = now;
  record.Store(start);
  SaveStore::Flush();
  return now;
}

}  // namespace

// ---- experience and the level-up ----

void PlayerData::PlayerExpCalc(float exp) {
  PlayerCurrentExp += exp;
  PlayerLvUpExp = PlayerLv < 5 ? kExpEarly : kExpLater;
  if (PlayerCurrentExp < PlayerLvUpExp) return;
  PlayerLv += 1;
  PlayerCurrentExp -= PlayerLvUpExp;
  StartRoutine(PlayerLevelUp());
}

engine::Routine PlayerData::PlayerLevelUp() {
  co_await engine::NextFrame();
  engine::Time::SetTimeScale(0);
  PlayerLvTxt = engine::Format::Shown(PlayerLv);
  EffectSet::Instance().TextSet(Pick("progress.level_up"_text));
  PlaySlot("levelUp");
  if (engine::Random::Range(0, 5) == 1) {
    energy += 1;
    levEnergy = "+1";
  } else {
    levEnergy = "-";
  }
  if (energy > kTicketCap) energy = kTicketCap;
  const float gems = (PlayerLv * 0.1f + 1) * 3;
  gem += gems;
  levGem = "+" + engine::Format::N0(gems);
  const float golds = (PlayerLv * 0.1f + 1) * 500;
  gold += golds;
  levGold = "+" + engine::Format::N0(golds);

  // The level and its rewards are the player's from now on: stored at once,
  // not when the panel (or the level's story scene) is closed.
  Save();

  const int lv = static_cast<int>(PlayerLv);
  if (static_cast<float>(lv) == PlayerLv && lv >= 10 && lv <= 80 && lv % 10 == 0) {
    const std::string n = engine::Format::N0(PlayerLv);
    EffectSet::Instance().TextSet(Pick("progress.awakening_level.head"_text) + n +
                                  Pick("progress.awakening_level.tail"_text));
  }

  if (PlayerLv == 5) {
    StartStory("Lev5");
    engine::ShowIfAlive(req2, false);
  } else if (PlayerLv == 3) {
    StartStory("Lev3");
    engine::ShowIfAlive(req1, false);
  } else if (engine::GameObject* panel = levelUp.get()) {
    panel->SetActive(true);
  } else {
    // No panel to choose from: nothing would ever resume the game.
    GameOver::ResumeTime();
  }
}

void PlayerData::StartStory(engine::Name sequence) {
  // The story director's level sequences restore the time scale themselves;
  // while the director has none, the game resumes here.
  if (!CallStoryHook(sequence)) GameOver::ResumeTime();
}

// ---- gold and gems ----

void PlayerData::GoldGet(float amount) {
  EffectSet& notices = EffectSet::Instance();
  Flash(notices.goldGet);
  SoundManager& sound = SoundManager::instance();
  sound.SFXPlay("get", sound.get);
  Invoke("getOffGold", 3);
  gold += amount;
  Save();
  if (gold > kGoldAchievement) markAchievement(24);
}

void PlayerData::GemGet(int amount) {
  EffectSet& notices = EffectSet::Instance();
  Flash(notices.gemGet);
  SoundManager& sound = SoundManager::instance();
  sound.SFXPlay("get", sound.get);
  Invoke("getOff", 3);
  gem += static_cast<float>(amount);
  Save();
}

void PlayerData::Gold50() {
  if (gem < 40) return;
  gem -= 40;
  GoldGet(4000);
  Save();
}

void PlayerData::getOff() { engine::ShowIfAlive(EffectSet::Instance().gemGet, false); }
void PlayerData::getOffGold() { engine::ShowIfAlive(EffectSet::Instance().goldGet, false); }

// ---- potions ----

namespace {

// The potions' places in the item database.
constexpr int kHpPotion = 2, kMpPotion = 3;

void Drink(int index, engine::Vec3 at, float& current, float maximum) {
  const Grants& grants = State().grants;
  if (grants.InBag(index) <= 0 || !grants.bag->Remove(index, 1)) return;
  ObjectPooler::SpawnFromPool("Potion", at);
  current = std::min(current + maximum * 0.15f, maximum);
}

}  // namespace

void PlayerData::HpPotion() {
  Drink(kHpPotion, transform().position(), currentHp, maxHp);
}

void PlayerData::MpPotion() {
  Drink(kMpPotion, transform().position(), currentBullet, bullet);
}

// ---- small switches ----

void PlayerData::Auto() {
  if (auto2 != 1) {
    EffectSet::Instance().TextSet(Pick("progress.auto_locked"_text));
    return;
  }
  HeroLink& hero = State().hero;
  hero.dontMove = true;
  if (engine::NavAgent* agent = hero.agent.get()) agent->SetEnabled(false);
  if (engine::Animator* anim = hero.anim.get()) {
    anim->SetBool("Walk", false);
    anim->SetBool("Idle", true);
  }
  isAuto = !isAuto;
  engine::ShowIfAlive(autoAlarm, isAuto);
  SoundManager& sound = SoundManager::instance();
  sound.SFXPlay("click", sound.error);
  hero.dontMove = false;
}

void PlayerData::BuffMode() {
  buffMode = 1;
  Save();
}

void PlayerData::MagnetItem() {
  magnetMode = 1;
  Store(&PlayerRecord::magnetMode);
  SaveStore::Flush();
}

void PlayerData::Tester() {
  energy += 1;
  energyForest += 1;
}

void PlayerData::Quit() {
  Save();
  engine::Services::Get().device->RequestQuit();
  engine().Quit();
}

void PlayerData::OnAppQuit() {
  Save();
  // Writes what others stored without a flush (the title's first language)
  // even when the record was not loaded yet and refused to save.
  if (SaveStore::IsLoaded()) SaveStore::Flush();
}

// ---- timed routines ----

engine::Routine PlayerData::Refill() {
  CameraMovement::Instance().Far();
  co_await Delay5000;
  PlayerLvTxt = engine::Format::Shown(PlayerLv);
  while (true) {
    RefillTick();
    co_await Delay5000;
  }
}

void PlayerData::RefillTick() {
  const engine::DateTime now = engine::Clock::Now();
  const ArtifactRecord* artifacts = &State().artifacts;
  if (energy < kTicketCap) {
    currentTime = now;
    if (energyTime > now) {
      // A clock set back (or a stored start in the future) would hold the
      // tickets until the clock caught up: the interval starts afresh.
      energyTime = now;
      Store(&PlayerRecord::energyTime);
      SaveStore::Flush();
    }
    const double elapsed = (now - energyTime).TotalMinutes();
    const double countdown = kTicketCountdownSeconds - ArtifactLevels(*artifacts, ArtifactEffect::kTicketCountdown);
    const engine::TimeSpan left = energyTime.AddSeconds(countdown) - now;
    energyTxt = engine::Format::D2(std::abs(left.Minutes())) + Pick("progress.ticket_minutes"_text);
    bool changed = false;
    if (elapsed >= kTicketsFullMinutes) {
      energy = kTicketCap;
      energyTxt = Pick("progress.tickets_max"_text);
      changed = true;
    } else if (float step = TicketStep(elapsed); step > 0) {
      energy = std::min(energy + step, kTicketCap);
      energyTxt = "";
      changed = true;
    }
    if (changed) {
      // The tickets and the start of their next interval in one flush: a
      // kill between two flushes would lose the tickets paid for.
      energyTime = now;
      Store(&PlayerRecord::energy);
      Store(&PlayerRecord::energyTime);
      SaveStore::Flush();
    }
  }
  if (energyForest < 1) {
    currentTime = now;
    energyTimeForest = IntervalStart(record, &PlayerRecord::energyTimeForest, now);
    const engine::TimeSpan left = energyTimeForest.AddHours(2) - now;
    energyTxtForest = engine::Format::D2(std::abs(left.Hours() + left.Days() * 24)) + "H" +
                      engine::Format::D2(std::abs(left.Minutes())) + "Min";
    if ((now - energyTimeForest).TotalMinutes() >= kForestTicketMinutes) {
      energyForest += 1;
      energyTimeForest = now;
      Store(&PlayerRecord::energyForest);
      Store(&PlayerRecord::energyTimeForest);
      SaveStore::Flush();
      energyTxtForest = "";
    }
  }
  const float share = skill3 == 4 ? 0.15f + 0.05f * level3 : 0.15f;
  currentBullet = std::min(currentBullet + bullet * share, bullet);
  soonTxt = engine::Format::N0(energySoon);
}

engine::Routine PlayerData::Show() {
  co_await Delay50;
  if (State().story.openingSeen()) EffectSet::Instance().TextSet(Pick("progress.back_from_death"_text));
  co_await Delay5000;
  ShowGold = engine::Format::N0(gold);
  ShowGem = engine::Format::N0(gem);
  ShowEnergy = engine::Format::N0(energy);
  ShowEnergyForest = engine::Format::N0(energyForest);
  totalTxt = engine::Format::N1(totalLv * 2.5);
  while (true) {
    auto refresh = [](float value, float& shown, HudText& text) {
      if (value == shown) return;
      text = engine::Format::N0(value);
      shown = value;
    };
    refresh(gold, oldgold, ShowGold);
    refresh(gem, oldgem, ShowGem);
    refresh(energy, oldenergy, ShowEnergy);
    refresh(energyForest, oldenergyForest, ShowEnergyForest);
    if (!playerDead && currentHp <= 0) {
      currentHp = 0;
      playerDead = true;
      deadPoint += 1;
      Store(&PlayerRecord::deadPoint);
      Save();
      HeroLink& hero = State().hero;
      if (engine::Animator* anim = hero.anim.get()) anim->SetBool("Death", true);
      UiController::Instance().EndGame();
      co_await engine::WaitRealtime(1);
      if (engine::Animator* anim = hero.anim.get()) anim->SetSpeed(0);
    }
    co_await Delay50;
  }
}

engine::Routine PlayerData::limitedBuyOff() {
  while (true) {
    co_await Delay5000;
    if (limited == 1) {
      engine::ShowIfAlive(limitedBuy, false);
      engine::ShowIfAlive(limitedBuy1, false);
    }
    if (ad == 1) {
      engine::ShowIfAlive(adBuy, false);
      engine::ShowIfAlive(adBuy1, false);
    }
    if (buffMode == 1) {
      engine::ShowIfAlive(buffBuy, false);
      engine::ShowIfAlive(buffBuy1, false);
    }
  }
}

}  // namespace game
