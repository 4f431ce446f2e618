#pragma once
// The rewarded-ad platform as the game sees it: initialise, load a rewarded
// video or an interstitial for an ad unit identifier, ask whether a loaded ad
// can be shown, show it, destroy it.
//
// Every callback runs on the frame thread from the engine's MainQueue drain,
// never inside the call that caused it and never on another thread.
#include <functional>
#include <string>

namespace engine {

enum class AdFormat { Rewarded, Interstitial };

// A loaded ad; 0 means none.
using AdId = int;

struct AdReward {
  std::string type;
  double amount = 0;
};

struct AdShowCallbacks {
  std::function<void(const AdReward&)> onReward;          // rewarded video watched to the end
  std::function<void()> onClosed;                         // the ad left the screen
  std::function<void(const std::string& error)> onFailed;  // could not show; nothing else follows
};

class AdService {
 public:
  virtual ~AdService() = default;

  virtual void Initialize(std::function<void()> onComplete) = 0;
  // `onLoaded` receives the new ad, or 0 and an error text.
  virtual void Load(AdFormat format, const std::string& unitId,
                    std::function<void(AdId ad, const std::string& error)> onLoaded) = 0;
  virtual bool CanShow(AdId ad) const = 0;
  // Shows the ad full screen. A rewarded video calls onReward then onClosed;
  // an interstitial only onClosed. An ad is shown once.
  virtual void Show(AdId ad, AdShowCallbacks callbacks) = 0;
  virtual void Destroy(AdId ad) = 0;
};

}  // namespace engine
