/*
 * Imitates an ad platform: Load creates an ad record, a posted completion marks it ready, Show
 * puts it on screen and Update counts its time down to the closing callbacks. At most one ad is on
 * screen, and each can be shown once. Callbacks are posted to MainQueue rather than called
 * directly, and the completions that touch the provider first check that it still exists.
 */
#include "platform/device/simulated_ad_provider.h"

#include <algorithm>
#include <cmath>

#include "platform/runtime/log.h"
#include "platform/runtime/main_queue.h"

namespace engine {

SimulatedAdProvider::SimulatedAdProvider() { ApplySettings(Settings()); }

void SimulatedAdProvider::ApplySettings(const Settings& settings) {
  std::string fill = settings.GetString(Settings::kAdFill);
  if (fill == "always") {
    fill_ = AdFill::Always;
  } else if (fill == "never") {
    fill_ = AdFill::Never;
  } else if (fill == "fail_next") {
    fill_ = AdFill::FailNext;
  } else {
    log::Warning("ads: " + std::string(Settings::kAdFill) + " = '" + fill +
                 "' is not always, never or fail_next; using always");
    fill_ = AdFill::Always;
  }
  double seconds = settings.GetDouble(Settings::kAdVideoSeconds);
  if (seconds < 0) log::Warning("ads: a negative video length is taken as 0");
  SetVideoSeconds(seconds);
}

void SimulatedAdProvider::SetVideoSeconds(double seconds) {
  videoSeconds_ = std::isfinite(seconds) && seconds > 0 ? seconds : 0;
}

SimulatedAdProvider::Ad* SimulatedAdProvider::FindAd(AdId id) {
  for (Ad& ad : ads_) {
    if (ad.id == id) return &ad;
  }
  return nullptr;
}

const SimulatedAdProvider::Ad* SimulatedAdProvider::FindAd(AdId id) const {
  for (const Ad& ad : ads_) {
    if (ad.id == id) return &ad;
  }
  return nullptr;
}

void SimulatedAdProvider::Initialize(std::function<void()> onComplete) {
  initializing_ = true;
  // alive expires with the provider, so the flag is written only while the object exists;
  // onComplete runs either way.
  MainQueue::Get().Post([this, alive = std::weak_ptr<int>(alive_), onComplete = std::move(onComplete)] {
    if (!alive.expired()) initialized_ = true;
    if (onComplete) onComplete();
  });
}

void SimulatedAdProvider::Load(AdFormat format, const std::string& unitId,
                               std::function<void(AdId, const std::string&)> onLoaded) {
  ++loadCount_;
  std::string error;
  if (!initialized_ && !initializing_) {
    error = "ads not initialised";
  } else if (unitId.empty()) {
    error = "no ad unit identifier";
  } else if (fill_ == AdFill::Never) {
    error = "no fill";
  } else if (fill_ == AdFill::FailNext) {
    error = "load failed";
    // Reached only with a non-empty unit after Initialize, so calls refused earlier leave the
    // pending failure in place.
    fill_ = AdFill::Always;
  }
  AdId id = 0;
  if (error.empty()) {
    id = nextId_++;
    ads_.push_back({id, format, unitId, false});
  }
  // The ad becomes ready when its completion runs, on the next drain.
  MainQueue::Get().Post([this, alive = std::weak_ptr<int>(alive_), id, error, onLoaded = std::move(onLoaded)] {
    if (alive.expired()) {
      if (onLoaded) onLoaded(0, "ad service shut down");
      return;
    }
    // A failed load carries id 0, which no ad has since ids start at 1, and a destroyed ad is gone
    // from the list; both find nothing here.
    if (Ad* ad = FindAd(id)) ad->ready = true;
    if (onLoaded) onLoaded(id, error);
  });
}

bool SimulatedAdProvider::CanShow(AdId id) const {
  const Ad* ad = FindAd(id);
  return ad != nullptr && ad->ready && !showing_;
}

void SimulatedAdProvider::Show(AdId id, AdShowCallbacks callbacks) {
  Ad* ad = FindAd(id);
  std::string error;
  if (showing_) {
    error = "another ad is on screen";
  } else if (ad == nullptr || !ad->ready) {
    error = "ad not ready";
  }
  if (!error.empty()) {
    MainQueue::Get().Post([onFailed = std::move(callbacks.onFailed), error] {
      if (onFailed) onFailed(error);
    });
    return;
  }
  ad->ready = false;  // shown once
  ++showCount_;
  showing_ = true;
  // Format and unit are copied, so destroying the ad while it is on screen does not disturb the
  // countdown or the reward.
  showingFormat_ = ad->format;
  showingUnit_ = ad->unit;
  remaining_ = videoSeconds_;
  showingCallbacks_ = std::move(callbacks);
}

void SimulatedAdProvider::Destroy(AdId id) {
  ads_.erase(std::remove_if(ads_.begin(), ads_.end(), [id](const Ad& ad) { return ad.id == id; }), ads_.end());
}

void SimulatedAdProvider::Update(double realDeltaSeconds) {
  if (!showing_) return;
  // Zero, negative or non-finite steps do not move the countdown. From 5 with steps of 2 it goes
  // 3, 1, -1 and ends on the third.
  if (std::isfinite(realDeltaSeconds) && realDeltaSeconds > 0) remaining_ -= realDeltaSeconds;
  if (remaining_ > 0) return;
  showing_ = false;
  remaining_ = 0;
  // State is cleared before the callbacks are posted, so a callback may Show the next ad. The
  // closure holds no pointer to the provider.
  AdShowCallbacks callbacks = std::move(showingCallbacks_);
  showingCallbacks_ = {};
  bool rewarded = showingFormat_ == AdFormat::Rewarded;
  MainQueue::Get().Post([callbacks = std::move(callbacks), rewarded] {
    if (rewarded && callbacks.onReward) callbacks.onReward(AdReward{"reward", 1});
    if (callbacks.onClosed) callbacks.onClosed();
  });
}

}  // namespace engine
