#pragma once
// The ad platform of this build: a local stand-in with no network. Loads fill
// from the "ads.fill" setting (always, never, or fail_next: the next load
// fails, later ones fill); a shown ad stays on screen for "ads.video_seconds"
// of real time and then rewards (rewarded videos) and closes. The program's
// full-screen ad panel (app/ad_panel.h) follows IsShowing() and
// RemainingSeconds().
//
// Time advances only through Update(realDeltaSeconds), which the engine calls
// every frame with the unscaled frame time (so an ad finishes while the game
// is paused). Results are posted to the MainQueue.
#include <memory>
#include <string>
#include <vector>

#include "platform/device/ad_service.h"
#include "platform/device/settings.h"

namespace engine {

enum class AdFill { Always, Never, FailNext };

class SimulatedAdProvider : public AdService {
 public:
  SimulatedAdProvider();  // settings' defaults
  // Reads "ads.fill" and "ads.video_seconds"; a bad value keeps the default
  // with a warning.
  void ApplySettings(const Settings& settings);

  void SetFill(AdFill fill) { fill_ = fill; }
  AdFill Fill() const { return fill_; }
  // Negative or NaN: 0 (the ad ends on the next Update).
  void SetVideoSeconds(double seconds);
  double VideoSeconds() const { return videoSeconds_; }

  void Initialize(std::function<void()> onComplete) override;
  void Load(AdFormat format, const std::string& unitId,
            std::function<void(AdId ad, const std::string& error)> onLoaded) override;
  bool CanShow(AdId ad) const override;
  void Show(AdId ad, AdShowCallbacks callbacks) override;
  void Destroy(AdId ad) override;

  void Update(double realDeltaSeconds);

  // Observable state.
  bool IsInitialized() const { return initialized_; }
  bool IsShowing() const { return showing_; }
  AdFormat ShowingFormat() const { return showingFormat_; }
  const std::string& ShowingUnit() const { return showingUnit_; }
  double RemainingSeconds() const { return showing_ ? remaining_ : 0; }
  int LoadCount() const { return loadCount_; }
  int ShowCount() const { return showCount_; }

 private:
  struct Ad {
    AdId id = 0;
    AdFormat format = AdFormat::Rewarded;
    std::string unit;
    bool ready = false;  // loaded and not yet shown or destroyed
  };
  Ad* FindAd(AdId id);
  const Ad* FindAd(AdId id) const;

  AdFill fill_ = AdFill::Always;
  double videoSeconds_ = 5;
  bool initialized_ = false;
  bool initializing_ = false;
  std::vector<Ad> ads_;
  AdId nextId_ = 1;

  bool showing_ = false;
  AdFormat showingFormat_ = AdFormat::Rewarded;
  std::string showingUnit_;
  double remaining_ = 0;
  AdShowCallbacks showingCallbacks_;
  int loadCount_ = 0;
  int showCount_ = 0;
  // Completions posted to the MainQueue check it: a provider destroyed before
  // the drain is not touched.
  std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

}  // namespace engine
