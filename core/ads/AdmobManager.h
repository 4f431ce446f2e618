#pragma once
// The rewarded-ad service of the world: keeps one rewarded video and one
// interstitial loaded (a failed load retries after 10 s), remembers the one
// request waiting for its ad and grants exactly that request's reward after
// the ad. With ads removed ("adPack" = 1) no ad is shown and every request is
// granted at once. The platform is reached only through engine::AdService.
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
  enum class Mode { None, Gold, Revive, Buff, Gem, Key, AdKey };

  static constexpr const char* kNoAdKorean = "잠시 후 다시 시도해주세요.(광고 부족)";
  static constexpr const char* kNoAdEnglish = "Please try again later. (Lack of ads)";
  static constexpr int kDailyRefills = 3;
  static constexpr double kGoldCooldownMinutes = 480;

  int adPack = 0;
  Mode mode = Mode::None;
  engine::Ref<engine::Text> goldAdTime;
  engine::DateTime currentTime;
  engine::AdId rewardAd2 = 0, frontAd = 0;

  void Start() override;

  void ReviveAd();
  void BuffAd();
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
  void keyWait();
  void adKeyWait();

 private:
  void Request(Mode m);
  void Dispatch(bool atOnce);
  void GoldReward();
  void Load(engine::AdFormat format, engine::AdId& held, const char* retry);
};

}  // namespace game
