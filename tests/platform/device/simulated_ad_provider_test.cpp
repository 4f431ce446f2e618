#include "platform/device/simulated_ad_provider.h"

#include <gtest/gtest.h>

#include "platform/runtime/log.h"
#include "platform/runtime/main_queue.h"

namespace engine {
namespace {

class AdsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The queue outlives each test, and its callbacks refer to locals and fixtures of the test
    // that queued them, so it is emptied here and again in TearDown.
    MainQueue::Get().Clear();
    ads_.SetVideoSeconds(3);
  }
  void TearDown() override { MainQueue::Get().Clear(); }

  void Init() {
    bool done = false;
    ads_.Initialize([&] { done = true; });
    EXPECT_FALSE(done);  // never inside the call
    MainQueue::Get().Drain();
    ASSERT_TRUE(done);
  }
  // Loads an ad and drains the queue so the answer is there on return. An id above 0 is a loaded
  // ad and 0 is a failure, so the starting value of -1 can only mean that no answer has come,
  // which is checked before the drain.
  AdId LoadNow(AdFormat format, const std::string& unit, std::string* error = nullptr) {
    AdId got = -1;
    std::string text;
    ads_.Load(format, unit, [&](AdId ad, const std::string& e) {
      got = ad;
      text = e;
    });
    EXPECT_EQ(got, -1);
    MainQueue::Get().Drain();
    if (error != nullptr) *error = text;
    return got;
  }

  SimulatedAdProvider ads_;
  std::vector<std::string> events_;
  AdShowCallbacks Recording() {
    return {[this](const AdReward&) { events_.push_back("reward"); }, [this] { events_.push_back("closed"); },
            [this](const std::string& e) { events_.push_back("failed: " + e); }};
  }
};

TEST_F(AdsTest, RewardedVideoShowsForItsLengthThenRewardsOnTheFrameLoop) {
  Init();
  AdId ad = LoadNow(AdFormat::Rewarded, "unit-r");
  ASSERT_GT(ad, 0);
  EXPECT_TRUE(ads_.CanShow(ad));
  ads_.Show(ad, Recording());
  EXPECT_TRUE(ads_.IsShowing());
  EXPECT_EQ(ads_.ShowingUnit(), "unit-r");
  EXPECT_FALSE(ads_.CanShow(ad));  // shown once
  // The video lasts 3 s: after this step 2 s remain, after the next 0.5 s, and the step of 0.6 s
  // goes past the end.
  ads_.Update(1);
  EXPECT_DOUBLE_EQ(ads_.RemainingSeconds(), 2);
  ads_.Update(1.5);
  MainQueue::Get().Drain();
  EXPECT_TRUE(events_.empty());
  ads_.Update(0.6);
  EXPECT_FALSE(ads_.IsShowing());
  EXPECT_TRUE(events_.empty());  // delivered at the drain, not inside Update
  MainQueue::Get().Drain();
  EXPECT_EQ(events_, (std::vector<std::string>{"reward", "closed"}));
}

TEST_F(AdsTest, InterstitialClosesWithoutReward) {
  Init();
  AdId ad = LoadNow(AdFormat::Interstitial, "unit-i");
  ads_.Show(ad, Recording());
  EXPECT_EQ(ads_.ShowingFormat(), AdFormat::Interstitial);
  // A single step of exactly the video's length is enough to end it.
  ads_.Update(3);
  MainQueue::Get().Drain();
  EXPECT_EQ(events_, (std::vector<std::string>{"closed"}));
}

TEST_F(AdsTest, FillSettingsDecideLoads) {
  Init();
  std::string error;
  ads_.SetFill(AdFill::Never);
  EXPECT_EQ(LoadNow(AdFormat::Rewarded, "u", &error), 0);
  EXPECT_EQ(error, "no fill");
  // FailNext is used up by one load, and the provider then fills again without a further call to
  // SetFill.
  ads_.SetFill(AdFill::FailNext);
  EXPECT_EQ(LoadNow(AdFormat::Rewarded, "u", &error), 0);
  EXPECT_FALSE(error.empty());
  EXPECT_GT(LoadNow(AdFormat::Rewarded, "u", &error), 0);  // the one after the failure fills
  EXPECT_EQ(error, "");
  EXPECT_EQ(LoadNow(AdFormat::Rewarded, "", &error), 0);
  EXPECT_EQ(error, "no ad unit identifier");
}

TEST_F(AdsTest, LoadBeforeInitialiseFails) {
  std::string error;
  EXPECT_EQ(LoadNow(AdFormat::Rewarded, "u", &error), 0);
  EXPECT_EQ(error, "ads not initialised");
}

TEST_F(AdsTest, ShowingWhatCannotBeShownFailsOnTheFrameLoop) {
  Init();
  AdId first = LoadNow(AdFormat::Rewarded, "u");
  AdId second = LoadNow(AdFormat::Rewarded, "u");
  // No ad has the id 999, so this fails as not ready. The next call really starts a video, which
  // is why it adds no event before the first drain.
  ads_.Show(999, Recording());
  ads_.Show(first, Recording());
  EXPECT_FALSE(ads_.CanShow(second));  // one ad on screen at a time
  ads_.Show(second, Recording());
  EXPECT_TRUE(events_.empty());
  MainQueue::Get().Drain();
  EXPECT_EQ(events_, (std::vector<std::string>{"failed: ad not ready", "failed: another ad is on screen"}));
  // Dropping an ad that is waiting leaves the one on screen alone, so its close still arrives.
  // Afterwards the screen is free, and second cannot be shown only because it was destroyed.
  ads_.Destroy(second);
  ads_.Update(3);
  MainQueue::Get().Drain();
  EXPECT_FALSE(ads_.CanShow(second));
  EXPECT_EQ(events_.back(), "closed");
}

TEST_F(AdsTest, SettingsConfigureTheProvider) {
  Settings settings;
  settings.Set(Settings::kAdFill, "never");
  settings.Set(Settings::kAdVideoSeconds, "0.5");
  ads_.ApplySettings(settings);
  EXPECT_EQ(ads_.Fill(), AdFill::Never);
  EXPECT_DOUBLE_EQ(ads_.VideoSeconds(), 0.5);

  settings.Set(Settings::kAdFill, "sometimes");
  settings.Set(Settings::kAdVideoSeconds, "-4");
  log::Capture capture;
  ads_.ApplySettings(settings);
  // An unknown word falls back to Always and a negative length is raised to 0, with one warning
  // for each.
  EXPECT_EQ(ads_.Fill(), AdFill::Always);
  EXPECT_DOUBLE_EQ(ads_.VideoSeconds(), 0);
  EXPECT_EQ(capture.Count(LogLevel::Warning), 2);
}

TEST_F(AdsTest, CompletionAfterTheProviderIsGoneStillAnswers) {
  auto provider = std::make_unique<SimulatedAdProvider>();
  bool initDone = false;
  AdId got = -1;
  std::string error;
  provider->Initialize([&] { initDone = true; });
  provider->Load(AdFormat::Rewarded, "u", [&](AdId ad, const std::string& e) {
    got = ad;
    error = e;
  });
  // Both answers are still queued when the provider goes. They must run without touching it: the
  // initialise callback still fires, and the load reports id 0 with an error so that its caller is
  // not left waiting.
  provider.reset();
  MainQueue::Get().Drain();
  EXPECT_TRUE(initDone);
  EXPECT_EQ(got, 0);
  EXPECT_FALSE(error.empty());
}

}  // namespace
}  // namespace engine
