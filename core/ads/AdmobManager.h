#pragma once
// The rewarded-ad service of the world: keeps one rewarded video and one
// interstitial loaded (a failed load retries after 10 s), remembers the one
// request waiting for its ad and grants exactly that request's reward after
// the ad. With ads removed ("adPack" = 1) no ad is shown and every request is
// granted at once. The platform is reached only through engine::AdService.
#include <functional>
#include <string>

#include "platform/device/ad_service.h"
#include "platform/runtime/clock.h"
#include "platform/runtime/component.h"
#include "platform/runtime/ref.h"
#include "platform/runtime/routine.h"
#include "platform/ui/text.h"

namespace game {

class AdmobManager : public engine::Component {
 public:
  static AdmobManager& Instance();
  static void Methods(engine::MethodTable& t);

  // The request waiting for its ad (one at a time: a new request replaces
  // it; a show that fails clears it).
  enum class Mode { None, Gold, Revive, Buff, Off, Element1, Element2, Gem, Item, Shop, Key, AdKey };

  static constexpr int kDailyRefills = 3;
  static constexpr double kGoldCooldownMinutes = 480;
  // Real-time seconds before a failed load is tried again (real time, so a
  // load also recovers while the death screen has paused the game).
  static constexpr float kRetrySeconds = 10;
  static constexpr int kJewelerSlots = 4;
  // The magic key's place in the item database (granted through the bag).
  static constexpr int kMagicKeyItem = 160;

  int adPack = 0;
  Mode mode = Mode::None;
  int shopSlot = 0;  // the jeweler slot of a pending Shop request
  engine::Ref<engine::GameObject> gameOver;  // the death panel (GameOver)
  engine::Ref<engine::GameObject> alarmGem1, alarmGem2, alarmItem1, alarmItem2;
  engine::Ref<engine::Text> goldAdTime;
  engine::DateTime currentTime;
  engine::AdId rewardAd2 = 0, frontAd = 0;

  // The rewards that other subsystems give, set by their scene parts. Each
  // answers whether it granted; a request whose reward nobody gives is
  // refused before any ad (with a warning in the log).
  std::function<bool()> mineDouble;             // the mine's doubled income (Miner.DoubleFinish)
  std::function<bool()> altar1, altar2;         // two hours off the egg of altar 1 / 2 (AdGet1 / AdGet2)
  std::function<bool()> itemDraw;               // one basic item draw into the bag (RandomSelect.ResultSelect)
  std::function<bool(int slot)> jewelerFinish;  // the end of jeweler slot k's wait (GemSlot.Ad(k))
  std::function<bool()> runeFragments;          // the fragment rune's start (BuffOn.buffFinal)

  // The gem shop's free claims (Gem, Item, Key: rewards' Cash), set by its
  // part: a claim whose reward was given is used; one whose request found no
  // ad to show is given back.
  std::function<void(Mode)> claimUsed, claimGivenBack;

  void Start() override;

  void ReviveAd();
  void BuffAd();
  void OffAd();
  void ElementAd1();
  void ElementAd2();
  void ItemAd();
  void Shop0() { Shop(0); }
  void Shop1() { Shop(1); }
  void Shop2() { Shop(2); }
  void Shop3() { Shop(3); }
  void GoldAd();
  void TestRewardAd();
  void GemAd();
  void KeyAd();
  void AdKeyAd();

  void AdFree();
  void ShowRewardAd2();
  void LoadRewardAd2();
  void LoadFrontAd();
  engine::Routine rewardGo();
  engine::Routine goldTime();
  void gemWait();
  void itemWait();
  void keyWait();
  void adKeyWait();

 private:
  void Request(Mode m);
  // A request whose reward comes from a hook: refused when the hook is unset.
  void Request(Mode m, bool rewardable, const char* what);
  void Shop(int slot);
  void Dispatch(bool atOnce);
  void Grant(const std::function<bool()>& hook, const char* what);
  void GoldReward();
  void Load(engine::AdFormat format);
  engine::Routine RetryLoad(engine::AdFormat format);

  bool loadingRewarded_ = false, loadingFront_ = false;
  engine::RoutineHandle retryRewarded_, retryFront_;
};

}  // namespace game
