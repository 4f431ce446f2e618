/*
 * Trades ads for rewards. A button's method checks its own limits, then Request notes the wanted
 * reward in mode. With adPack set the reward is dispatched at once; otherwise ShowRewardAd2 tries
 * the rewarded ad, then the interstitial, and with neither gives the claim back. After an ad
 * rewardGo waits a second and Dispatch reads mode to choose the reward. mode holds a single
 * request, and rewards that belong to other subsystems run through hooks such as itemDraw, which
 * may be unset.
 */
#include "core/ads/AdmobManager.h"

#include "core/death/GameOver.h"
#include "core/hud/EffectSet.h"
#include "core/language/Texts.h"
#include "core/record/PlayerData.h"
#include "state/GameState.h"
#include "state/SaveStore.h"
#include "state/StoredValue.h"
#include "platform/device/services.h"
#include "platform/device/settings.h"
#include "platform/runtime/engine.h"
#include "platform/runtime/format.h"
#include "platform/runtime/game_object.h"
#include "platform/runtime/log.h"

namespace game {

namespace {
engine::AdService* Ads() { return engine::Services::Get().ads; }
const std::string& Pick(const TextPair& text) { return PlayerData::Instance().Pick(text); }
void Notice(const TextPair& text) { EffectSet::Instance().TextSet(Pick(text)); }
// Numbers are stored as text. Text that does not parse gives 0 and not the fallback: with "abc"
// stored and a fallback of "5" the result is 0.
int StoredInt(const char* key, const char* fallback) {
  int value = 0;
  return engine::Format::TryParseInt(SaveStore::GetString(key, fallback), value) ? value : 0;
}
}  // namespace

AdmobManager& AdmobManager::Instance() { return engine::FindOrCreate<AdmobManager>(); }

// The four waits have to be listed here although no button needs them: Dispatch hands their names
// to Invoke, which finds them as text.
void AdmobManager::Methods(engine::MethodTable& t) {
  t.Method("LoadRewardAd2", &AdmobManager::LoadRewardAd2);
  t.Method("LoadFrontAd", &AdmobManager::LoadFrontAd);
  t.Method("gemWait", &AdmobManager::gemWait);
  t.Method("itemWait", &AdmobManager::itemWait);
  t.Method("OffAd", &AdmobManager::OffAd);
  t.Method("ElementAd1", &AdmobManager::ElementAd1);
  t.Method("ElementAd2", &AdmobManager::ElementAd2);
  t.Method("ItemAd", &AdmobManager::ItemAd);
  t.Method("Shop0", &AdmobManager::Shop0);
  t.Method("Shop1", &AdmobManager::Shop1);
  t.Method("Shop2", &AdmobManager::Shop2);
  t.Method("Shop3", &AdmobManager::Shop3);
  t.Method("keyWait", &AdmobManager::keyWait);
  t.Method("adKeyWait", &AdmobManager::adKeyWait);
  t.Method("ReviveAd", &AdmobManager::ReviveAd);
  t.Method("BuffAd", &AdmobManager::BuffAd);
  t.Method("GoldAd", &AdmobManager::GoldAd);
  t.Method("GemAd", &AdmobManager::GemAd);
  t.Method("KeyAd", &AdmobManager::KeyAd);
  t.Method("AdKeyAd", &AdmobManager::AdKeyAd);
}

void AdmobManager::Start() {
  adPack = StoredInt("adPack", "0");
  // The gold ad's countdown keeps `currentTime` fresh; without it the gold
  // ad would never pass its cooldown test.
  StartRoutine(goldTime());
  // With the ad pack nothing is initialised or loaded from here, since Request then goes to
  // AdFree, which needs no ad.
  if (adPack != 0) return;
  engine::AdService* ads = Ads();
  if (ads == nullptr) return;
  // The service may answer after this component is gone, so its callbacks hold a checked reference
  // and do nothing when it is empty.
  engine::Ref<AdmobManager> self = this;
  ads->Initialize([self] {
    if (AdmobManager* m = self.get()) {
      m->LoadFrontAd();
      m->LoadRewardAd2();
    }
  });
}

// Serves both formats with one body; each format has its own held ad, loading flag and retry
// routine, so a failing interstitial does not hold up the rewarded ad.
void AdmobManager::Load(engine::AdFormat format) {
  engine::AdService* ads = Ads();
  if (ads == nullptr) return;
  const bool rewarded = format == engine::AdFormat::Rewarded;
  engine::AdId& held = rewarded ? rewardAd2 : frontAd;
  if (held != 0 && ads->CanShow(held)) return;
  bool& loading = rewarded ? loadingRewarded_ : loadingFront_;
  if (loading) return;  // one load of a format at a time
  // An ad that can no longer be shown is released before its id is cleared, as the id is the only
  // handle kept to it.
  if (held != 0) ads->Destroy(held);
  held = 0;
  // Set before the service is called, so that an answer arriving within the call finds the flag to
  // clear and is not overwritten by it.
  loading = true;
  const auto key = rewarded ? engine::Settings::kRewardedUnit : engine::Settings::kInterstitialUnit;
  const std::string unit = engine::Services::Get().settings->GetString(key);
  engine::Ref<AdmobManager> self = this;
  ads->Load(format, unit, [self, rewarded, format](engine::AdId ad, const std::string&) {
    AdmobManager* m = self.get();
    if (m == nullptr) return;
    (rewarded ? m->loadingRewarded_ : m->loadingFront_) = false;
    // An id of 0 means the load failed. A new attempt is scheduled only if none is waiting for
    // this format, so repeated failures do not pile up routines.
    if (ad == 0) {
      engine::RoutineHandle& retry = rewarded ? m->retryRewarded_ : m->retryFront_;
      if (!m->IsRoutineRunning(retry)) retry = m->StartRoutine(m->RetryLoad(format));
      return;
    }
    (rewarded ? m->rewardAd2 : m->frontAd) = ad;
  });
}

engine::Routine AdmobManager::RetryLoad(engine::AdFormat format) {
  co_await engine::WaitRealtime(kRetrySeconds);
  Load(format);
}

void AdmobManager::LoadRewardAd2() { Load(engine::AdFormat::Rewarded); }
void AdmobManager::LoadFrontAd() { Load(engine::AdFormat::Interstitial); }

// mode must be set before either branch, because both AdFree and ShowRewardAd2 read it instead of
// taking an argument.
void AdmobManager::Request(Mode m) {
  mode = m;
  if (adPack != 0)
    AdFree();
  else
    ShowRewardAd2();
}

void AdmobManager::ReviveAd() { Request(Mode::Revive); }
void AdmobManager::BuffAd() { Request(Mode::Buff, static_cast<bool>(runeFragments), "BuffAd"); }
void AdmobManager::OffAd() { Request(Mode::Off, static_cast<bool>(mineDouble), "OffAd"); }
void AdmobManager::ElementAd1() { Request(Mode::Element1, static_cast<bool>(altar1), "ElementAd1"); }
void AdmobManager::ElementAd2() { Request(Mode::Element2, static_cast<bool>(altar2), "ElementAd2"); }
void AdmobManager::ItemAd() { Request(Mode::Item, static_cast<bool>(itemDraw), "ItemAd"); }

void AdmobManager::Shop(int slot) {
  // Slot 2 reads "gemSlot2". A stored 0 or 1, or text that is no number, is refused; from 2 on the
  // request goes ahead.
  if (StoredInt(("gemSlot" + std::to_string(slot)).c_str(), "0") <= 1) {
    Notice("ads.bag_empty"_text);
    return;
  }
  shopSlot = slot;
  Request(Mode::Shop, static_cast<bool>(jewelerFinish), "Shop");
}

void AdmobManager::Request(Mode m, bool rewardable, const char* what) {
  // Tested before any ad is shown, so the player does not watch one for a reward whose hook is
  // unset.
  if (!rewardable) {
    engine::log::Warning(std::string(what) + ": nothing in this world gives its reward; no ad shown");
    return;
  }
  Request(m);
}
void AdmobManager::TestRewardAd() { Request(Mode::Gold); }
void AdmobManager::GoldAd() {
  // Compares with currentTime, which goldTime refreshes, and not with the clock, so the button
  // agrees with the countdown on screen.
  if ((currentTime - PlayerData::Instance().energyTime2).TotalMinutes() <= kGoldCooldownMinutes) return;
  Request(Mode::Gold);
}
void AdmobManager::GemAd() { Request(Mode::Gem); }
void AdmobManager::KeyAd() { Request(Mode::Key); }

void AdmobManager::AdKeyAd() {
  PlayerData& p = PlayerData::Instance();
  if (p.energy >= 8) {
    Notice("ads.tickets_full"_text);
    return;
  }
  // The count belongs to the day of the last refill: another day starts it
  // again, whatever it had reached.
  engine::DateTime last = engine::Clock::Now();
  if (auto stored = ParseStoredDate(SaveStore::GetString("adKeyEnergyTime", FormatStoredDate(last)))) last = *stored;
  // Compares calendar days, not 24 hours: a refill at 23:59 and a request at 00:01 fall on
  // different days, so the count restarts. With no stored date the fallback is today and the count
  // is checked as it stands.
  if (last.Date() != engine::Clock::Now().Date()) {
    if (StoredInt("adKeyNumber", "0") != 0) {
      SaveStore::SetString("adKeyNumber", "0");
      SaveStore::Flush();
    }
  } else if (StoredInt("adKeyNumber", "0") >= kDailyRefills) {
    Notice("ads.daily_limit"_text);
    return;
  }
  Request(Mode::AdKey);
}

void AdmobManager::ShowRewardAd2() {
  engine::AdService* ads = Ads();
  engine::Ref<AdmobManager> self = this;
  if (ads != nullptr && rewardAd2 != 0 && ads->CanShow(rewardAd2)) {
    engine::AdShowCallbacks callbacks;
    // The reward hangs on this callback alone. Closing the ad only releases it and loads the next,
    // leaving mode untouched because rewardGo may still have to read it.
    callbacks.onReward = [self](const engine::AdReward&) {
      if (AdmobManager* m = self.get()) m->StartRoutine(m->rewardGo());
    };
    engine::AdId shown = rewardAd2;
    callbacks.onClosed = [self, shown] {
      if (engine::AdService* a = Ads()) a->Destroy(shown);
      if (AdmobManager* m = self.get()) m->LoadRewardAd2();
    };
    callbacks.onFailed = [self](const std::string&) {
      if (AdmobManager* m = self.get()) m->mode = Mode::None;
    };
    ads->Show(rewardAd2, std::move(callbacks));
    return;
  }
  if (ads != nullptr && frontAd != 0 && ads->CanShow(frontAd)) {
    engine::AdId shown = frontAd;
    engine::AdShowCallbacks callbacks;
    callbacks.onClosed = [self, shown] {
      if (engine::AdService* a = Ads()) a->Destroy(shown);
      if (AdmobManager* m = self.get()) m->LoadFrontAd();
    };
    ads->Show(frontAd, std::move(callbacks));
    // An interstitial reports no reward, so the reward is started as soon as the ad is shown.
    StartRoutine(rewardGo());
    return;
  }
  Notice("ads.no_ad"_text);
  // Give back the claim the request took. The ticket refill took none yet:
  // its daily count is left as it was.
  if (mode == Mode::Item || mode == Mode::Gem || mode == Mode::Key) {
    if (claimGivenBack) claimGivenBack(mode);
  } else if (mode == Mode::Buff) {
    SaveStore::SetString("buffActive4", "0");
  }
  SaveStore::Flush();
  mode = Mode::None;
  LoadRewardAd2();
  LoadFrontAd();
}

engine::Routine AdmobManager::rewardGo() {
  co_await engine::WaitRealtime(1);
  Dispatch(false);
}

void AdmobManager::AdFree() { Dispatch(true); }

// Rewards given right here clear mode first, so that it is free again when the hook runs. The four
// waits clear it themselves, since they may run a second later.
void AdmobManager::Dispatch(bool atOnce) {
  const Mode m = mode;
  switch (m) {
    case Mode::None:
      return;
    case Mode::Gold:
      mode = Mode::None;
      GoldReward();
      return;
    case Mode::Revive: {
      mode = Mode::None;
      engine::GameObject* panel = gameOver.get();
      GameOver* death = panel != nullptr ? panel->GetComponent<GameOver>() : nullptr;
      (death != nullptr ? *death : GameOver::Instance()).Ad();
      return;
    }
    case Mode::Buff:
      mode = Mode::None;
      Grant(runeFragments, "BuffAd");
      return;
    case Mode::Off:
      mode = Mode::None;
      Grant(mineDouble, "OffAd");
      return;
    case Mode::Element1:
    case Mode::Element2:
      mode = Mode::None;
      Grant(m == Mode::Element1 ? altar1 : altar2, "ElementAd");
      return;
    case Mode::Shop: {
      mode = Mode::None;
      const int slot = shopSlot;
      // Binds the slot to fit the argumentless hook Grant expects; an unset jewelerFinish is
      // passed on as null, which Grant logs as a reward not given.
      Grant(jewelerFinish ? std::function<bool()>([this, slot] { return jewelerFinish(slot); }) : nullptr, "Shop");
      return;
    }
    case Mode::Gem:
    case Mode::Item:
    case Mode::Key:
    case Mode::AdKey: {
      using Wait = void (AdmobManager::*)();
      struct Named {
        const char* name;
        Wait wait;
      };
      const Named named = m == Mode::Gem    ? Named{"gemWait", &AdmobManager::gemWait}
                          : m == Mode::Item ? Named{"itemWait", &AdmobManager::itemWait}
                          : m == Mode::Key  ? Named{"keyWait", &AdmobManager::keyWait}
                                            : Named{"adKeyWait", &AdmobManager::adKeyWait};
      if (atOnce)
        (this->*named.wait)();
      else
        Invoke(named.name, 1);
      return;
    }
  }
}

void AdmobManager::Grant(const std::function<bool()>& hook, const char* what) {
  if (!hook || !hook()) engine::log::Warning(std::string(what) + ": the reward was not given");
}

void AdmobManager::GoldReward() {
  PlayerData& p = PlayerData::Instance();
  p.gold += 3000;
  Notice("ads.gold_given"_text);
  // Restarts the cooldown. currentTime is now older than this moment: last refreshed at 11:50 and
  // claimed at 12:00, the difference is -10 minutes, which is within the cooldown, so goldTime
  // starts refreshing again.
  p.energyTime2 = engine::Clock::Now();
  p.Store(&PlayerRecord::energyTime2);
  p.Save();
}

// Ticks each second for as long as the component runs. Once the cooldown has passed, currentTime
// is left standing and the ready text stays until the next claim.
engine::Routine AdmobManager::goldTime() {
  for (;;) {
    const engine::DateTime ready = PlayerData::Instance().energyTime2.AddMinutes(kGoldCooldownMinutes);
    if ((currentTime - PlayerData::Instance().energyTime2).TotalMinutes() <= kGoldCooldownMinutes) {
      currentTime = engine::Clock::Now();
      const engine::TimeSpan left = ready - currentTime;
      if (engine::Text* t = goldAdTime.get())
        t->SetText(engine::Format::D2(static_cast<int>(left.TotalHours())) + Pick("ads.wait.hours"_text) +
                   engine::Format::D2(left.Minutes()) + Pick("ads.wait.minutes"_text) +
                   engine::Format::D2(left.Seconds()) + Pick("ads.wait.seconds"_text));
    } else if (engine::Text* t = goldAdTime.get()) {
      t->SetText(Pick("ads.ready"_text));
    }
    co_await engine::WaitSeconds(1);
  }
}

void AdmobManager::gemWait() {
  // Clears only its own mode: a different request made during the delay stays pending.
  if (mode == Mode::Gem) mode = Mode::None;
  if (claimUsed) claimUsed(Mode::Gem);
  PlayerData& p = PlayerData::Instance();
  p.gem += 40;
  p.Save();
  for (engine::Ref<engine::GameObject>* alarm : {&alarmGem1, &alarmGem2})
    if (engine::GameObject* o = alarm->get()) o->SetActive(false);
  Notice("ads.gems_given"_text);
}

void AdmobManager::itemWait() {
  if (mode == Mode::Item) mode = Mode::None;
  // The draw puts its item into the bag; when it could not, the free claim
  // stays open for another try.
  if (!itemDraw || !itemDraw()) return;
  if (claimUsed) claimUsed(Mode::Item);
  for (engine::Ref<engine::GameObject>* alarm : {&alarmItem1, &alarmItem2})
    if (engine::GameObject* o = alarm->get()) o->SetActive(false);
}

void AdmobManager::keyWait() {
  if (mode == Mode::Key) mode = Mode::None;
  // The key goes into the bag before the claim is marked used, so a full bag costs the player
  // nothing.
  if (!State().grants.ToBag(kMagicKeyItem, 1)) {
    // The bag refused the key: the claim stays open for another try.
    Notice("bag.full"_text);
    return;
  }
  if (claimUsed) claimUsed(Mode::Key);
  PlayerData::Instance().Save();
  for (int i = 0; i < 2; ++i)
    Notice("ads.key_given"_text);
}

void AdmobManager::adKeyWait() {
  if (mode == Mode::AdKey) mode = Mode::None;
  PlayerData& p = PlayerData::Instance();
  // Sets the tickets to 8 and adds nothing to what is there; AdKeyAd turns away a player who
  // already has 8.
  p.energy = 8;
  Notice("ads.tickets_filled"_text);
  SaveStore::SetString("adKeyEnergyTime", FormatStoredDate(engine::Clock::Now()));
  // The daily count rises only here, when the refill is given: a stored "2" becomes "3". The date
  // written beside it is the day AdKeyAd compares with next time.
  SaveStore::SetString("adKeyNumber", std::to_string(StoredInt("adKeyNumber", "0") + 1));
  p.Save();
}

}  // namespace game
