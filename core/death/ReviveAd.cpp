/*
 * Gets a rewarded ad in a chain of callbacks: start the ad platform, load, show, then run the
 * caller's reward. A missing service, a failed load and a failed show all end in the same notice,
 * without a reward.
 */
#include "core/death/ReviveAd.h"

#include <string>

#include "core/hud/EffectSet.h"
#include "core/record/PlayerData.h"
#include "platform/device/services.h"
#include "platform/device/settings.h"

namespace game {

namespace {

void NoAd() {
  EffectSet::Instance().TextSet(
      PlayerData::Instance().Pick("잠시 후 다시 시도해주세요.(광고 부족)", "Please try again later. (Lack of ads)"));
}

void LoadAndShow(engine::AdService& ads, std::function<void()> onReward) {
  const std::string unit = engine::Services::Get().settings->GetString(engine::Settings::kRewardedUnit);
  ads.Load(engine::AdFormat::Rewarded, unit,
           [&ads, onReward = std::move(onReward)](engine::AdId ad, const std::string&) {
             // An id of 0 means that the load brought no ad; a loaded ad may still not be ready to
             // show.
             if (ad == 0 || !ads.CanShow(ad)) {
               NoAd();
               return;
             }
             engine::AdShowCallbacks callbacks;
             // The reward hangs on this callback alone, so closing the ad without earning it
             // grants nothing.
             callbacks.onReward = [onReward](const engine::AdReward&) { onReward(); };
             // The ad is used up once it has been closed, so it is released here.
             callbacks.onClosed = [&ads, ad] { ads.Destroy(ad); };
             callbacks.onFailed = [](const std::string&) { NoAd(); };
             ads.Show(ad, std::move(callbacks));
           });
}

}  // namespace

void RequestReviveAd(std::function<void()> onReward) {
  engine::AdService* ads = engine::Services::Get().ads;
  if (ads == nullptr) {
    NoAd();
    return;
  }
  // Starting the platform again is harmless and keeps this seam free of a
  // remembered provider that may since have been replaced.
  ads->Initialize([ads, onReward = std::move(onReward)]() mutable { LoadAndShow(*ads, std::move(onReward)); });
}

}  // namespace game
