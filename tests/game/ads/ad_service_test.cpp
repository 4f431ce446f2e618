// The rewarded-ad service in the shipped world on the simulated provider.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/ads/AdmobManager.h"
#include "hero/runes/BuffOn.h"
#include "rewards/Cash.h"
#include "core/record/PlayerData.h"
#include "state/SaveStore.h"
#include "state/StoredValue.h"
#include "items/model/Inventory.h"
#include "items/model/ItemDatabase.h"
#include "platform/device/services.h"
#include "platform/device/simulated_ad_provider.h"
#include "platform/runtime/clock.h"
#include "platform/runtime/journal.h"
#include "world/world_test.h"

namespace game::testing {
namespace {

// Each test seeds the store first and then calls Load, which starts the world. Most requests are
// then judged with no Run between call and check when ads are removed, and by running the
// simulated video and its delays otherwise.
class AdServiceTest : public WorldTest {
 protected:
  engine::SimulatedAdProvider& Ads() { return *engine::Services::Get().simulatedAds; }
  // The fill is set before the world starts, so loads made during the start already meet it. The
  // half-second video is the base of the Run lengths below.
  void Load(engine::AdFill fill) {
    Ads().SetFill(fill);
    Ads().SetVideoSeconds(0.5);
    StartWorld();
    Run(0.5f);
  }
  // The fill is put back before the base class tears down, because Ads() reaches the provider
  // through Services.
  void TearDown() override {
    Ads().SetFill(engine::AdFill::Always);
    WorldTest::TearDown();
  }
  PlayerData& Record() { return PlayerData::Instance(); }
  AdmobManager& Service() { return AdmobManager::Instance(); }
};

TEST_F(AdServiceTest, WithAdsRemovedTheGemsComeAtOnceWithoutTheProvider) {
  Seed({{"adPack", "1"}});
  // Counted before the world starts, so a load made at startup would fail the test too, not just
  // one made by GemAd.
  const int loads = Ads().LoadCount(), shows = Ads().ShowCount();
  Load(engine::AdFill::Always);
  const float gem = Record().gem;
  Service().GemAd();
  EXPECT_FLOAT_EQ(Record().gem, gem + 40);
  EXPECT_TRUE(engine::Journal::Contains("toast", "보석 +40 획득 완료"));
  EXPECT_EQ(Ads().LoadCount(), loads);
  EXPECT_EQ(Ads().ShowCount(), shows);
}

TEST_F(AdServiceTest, AClaimWhoseRequestFindsNoAdIsGivenBackAndOneThatPaidIsUsed) {
  Load(engine::AdFill::Never);
  Cash& cash = Cash::Instance();
  const struct {
    // Pointers to members let one loop put both requests and their claims through the same checks.
    void (AdmobManager::*request)();
    int Cash::*claim;
    const char* key;
  } claims[] = {{&AdmobManager::GemAd, &Cash::gemActive, "gemActive"},
                {&AdmobManager::KeyAd, &Cash::keyActive, "keyActive"}};
  for (const auto& c : claims) {
    cash.*c.claim = 1;  // the shop took the claim before asking for the ad
    SaveStore::SetString(c.key, "1");
    (Service().*c.request)();
    // The claim must fall back to 0 in memory and in the store alike, within the call itself: no
    // frame runs in between.
    EXPECT_EQ(cash.*c.claim, 0) << c.key;
    EXPECT_EQ(SaveStore::GetString(c.key, ""), "0") << c.key;
  }
  // With ads removed the gems come at once and their claim is used.
  Service().adPack = 1;
  // The loop left gemActive at 0, so the 1 expected next has to be written by this call.
  Service().GemAd();
  EXPECT_EQ(cash.gemActive, 1);
}

TEST_F(AdServiceTest, AFailedShowForgetsItsRequestSoTheNextAdGrantsOnlyItsOwn) {
  Seed({{"adKeyNumber", "2"}});
  Load(engine::AdFill::Never);
  const float gold = Record().gold;
  // With no tickets, a refill can't be refused for a full stock, and one granted late would show
  // at the end.
  Record().energy = 0;
  Service().AdKeyAd();  // no ad to show
  EXPECT_TRUE(engine::Journal::Contains("toast", "잠시 후 다시 시도해주세요.(광고 부족)"));
  EXPECT_EQ(SaveStore::GetString("adKeyNumber", ""), "2");  // the daily count is left alone
  Service().TestRewardAd();
  EXPECT_EQ(Service().mode, AdmobManager::Mode::None);

  Ads().SetFill(engine::AdFill::Always);
  Run(10.5f);  // the failed loads are tried again
  const float gem = Record().gem;
  Service().GemAd();
  Run(0.6f);  // the video plays and rewards
  EXPECT_FLOAT_EQ(Record().gem, gem);
  Run(2.1f);  // 1 s of real time, then the grant 1 s later
  EXPECT_FLOAT_EQ(Record().gem, gem + 40);
  // Gold and tickets are what the two failed requests would have given; unchanged, they show that
  // the gem reward carried nothing over.
  EXPECT_FLOAT_EQ(Record().gold, gold);
  EXPECT_EQ(Record().energy, 0);
}

TEST_F(AdServiceTest, TheDailyTicketRefillLimitBelongsToTheDayOfTheLastRefill) {
  const engine::DateTime now = engine::Clock::Now();
  struct Case {
    const char* count;
    int daysAgo;
    bool granted;
    const char* after;
  };
  // A count from today goes on, 2 to 3, and is refused at 3. One from an earlier day starts over,
  // so both 3 and 1 end at 1, the refill just made.
  const Case cases[] = {
      {"0", 0, true, "1"}, {"2", 0, true, "3"}, {"3", 0, false, "3"},
      {"3", 1, true, "1"}, {"1", 1, true, "1"}, {"2", 40, true, "1"},
  };
  Seed({{"adPack", "1"}});
  Load(engine::AdFill::Always);
  for (const Case& c : cases) {
    SaveStore::SetString("adKeyNumber", c.count);
    SaveStore::SetString("adKeyEnergyTime", FormatStoredDate(now.AddHours(-24.0 * c.daysAgo)));
    // Reset for each case, since a granted refill leaves 8 tickets, the full stock that is refused
    // further down.
    Record().energy = 2;
    Service().AdKeyAd();
    EXPECT_EQ(Record().energy, c.granted ? 8 : 2) << c.count << " " << c.daysAgo;
    EXPECT_EQ(SaveStore::GetString("adKeyNumber", ""), c.after) << c.count << " " << c.daysAgo;
  }
  EXPECT_TRUE(engine::Journal::Contains("toast", "일일 한도 3회를 초과하였습니다."));
  Record().energy = 8;
  // A count of 0 leaves the daily limit out of it, so only the full stock can refuse here, and a
  // refusal must not use up a refill.
  SaveStore::SetString("adKeyNumber", "0");
  Service().AdKeyAd();
  EXPECT_TRUE(engine::Journal::Contains("toast", "이미 입장권을 최대로 보유하고 있습니다."));
  EXPECT_EQ(SaveStore::GetString("adKeyNumber", ""), "0");
}

TEST_F(AdServiceTest, TheGoldAdWaitsEightHoursAfterTheLastGoldReward) {
  Seed({{"adPack", "1"}});
  Load(engine::AdFill::Always);
  const float gold = Record().gold;
  Service().GoldAd();  // the record starts the timer three hours back
  EXPECT_FLOAT_EQ(Record().gold, gold);
  Record().energyTime2 = engine::Clock::Now().AddHours(-9);
  Run(1.1f);
  Service().GoldAd();
  EXPECT_FLOAT_EQ(Record().gold, gold + 3000);
  Run(1.1f);
  // The test doesn't touch energyTime2 again, so this refusal shows that the reward itself
  // restarted the wait.
  Service().GoldAd();
  EXPECT_FLOAT_EQ(Record().gold, gold + 3000);
}

}  // namespace
}  // namespace game::testing

namespace game::testing {
namespace {

TEST_F(AdServiceTest, TheMagicKeyIsGivenOnlyWhenTheBagTakesIt) {
  Seed({{"adPack", "1"}});
  Load(engine::AdFill::Always);
  Inventory& bag = *Inventory::instance;
  Item& key = ItemDatabase::instance->itemDB[160];
  ASSERT_EQ(key.count, 0);
  // As many slots as items held leaves no room, and with a count of 0 there is no key already in
  // the bag to add to.
  bag.SetSlotCnt(static_cast<int>(bag.items.size()));
  auto shown = [] {
    int n = 0;
    // Adds one for each journal entry holding the text, whatever its kind.
    for (const auto& e : engine::Journal::Entries()) n += e.text.find("마법의 열쇠가 가방으로") != std::string::npos;
    return n;
  };
  Service().KeyAd();
  EXPECT_EQ(key.count, 0);
  EXPECT_EQ(shown(), 0);
  bag.SetSlotCnt(150);
  Service().KeyAd();
  EXPECT_EQ(key.count, 1);
  // The refused try added none, so both entries belong to the single key given.
  EXPECT_EQ(shown(), 2);
}

}  // namespace
}  // namespace game::testing

namespace game::testing {
namespace {

TEST_F(AdServiceTest, WithoutARewardedVideoTheInterstitialPlaysAndTheRewardStillComes) {
  Load(engine::AdFill::Always);
  // The one rewarded video is used up and cannot be replaced.
  Ads().SetFill(engine::AdFill::Never);
  const float gold = Record().gold;
  Service().TestRewardAd();
  Run(1.8f);
  EXPECT_FLOAT_EQ(Record().gold, gold + 3000);
  // Stops the test here if a rewarded video is still ready, as GemAd could then play that one and
  // the fallback would go untested.
  ASSERT_EQ(Service().rewardAd2, 0);

  const float gem = Record().gem;
  Service().GemAd();
  EXPECT_TRUE(Ads().IsShowing());
  EXPECT_EQ(Ads().ShowingFormat(), engine::AdFormat::Interstitial);
  Run(0.9f);
  EXPECT_FLOAT_EQ(Record().gem, gem);
  Run(1.3f);  // 1 s of real time after the start, then the grant 1 s later
  // 0.9 + 1.3 is 2.2 s in all, short of the 2.5 s a rewarded video takes (0.5 + 1 + 1), so the
  // first second must count from the interstitial's start.
  EXPECT_FLOAT_EQ(Record().gem, gem + 40);
}

TEST_F(AdServiceTest, ARuneAdAfterARevivalGrantsTheRuneAndNoSecondRevival) {
  Load(engine::AdFill::Always);
  PlayerData& p = Record();
  p.currentHp = 1;
  Service().ReviveAd();
  Run(1.7f);
  EXPECT_EQ(p.currentHp, p.maxHp);

  // Lowered again so that a second revival would be visible in the last check.
  p.currentHp = 1;
  BuffOn& runes = BuffOn::Instance();
  for (int i = 0; i < 4; ++i) runes.Activate(i);
  // Read after the first four runes, so the 5 fragments expected below come from rune 4 alone.
  const float fragments = p.energySoon;
  runes.Activate(4);
  Run(2.9f);  // the video, 1 s of real time, the rune's own 1 s
  EXPECT_EQ(runes.buffActive[4], 1);
  EXPECT_FLOAT_EQ(p.energySoon, fragments + 5);
  EXPECT_EQ(p.currentHp, 1);
}

TEST_F(AdServiceTest, RewardsOfOtherSubsystemsComeFromTheirHooksAndAreChecked) {
  Seed({{"adPack", "1"}, {"gemSlot1", "1"}, {"gemSlot2", "3"}});
  Load(engine::AdFill::Always);
  AdmobManager& ads = Service();
  // Nothing gives the mine's or the altars' rewards yet: no request goes out.
  ads.OffAd();
  ads.ElementAd1();
  EXPECT_EQ(ads.mode, AdmobManager::Mode::None);

  int doubled = 0, altar2 = 0;
  std::vector<int> jewelers;
  // The comma counts the call and then returns true, which tells the service the reward was given.
  ads.mineDouble = [&] { return ++doubled, true; };
  ads.altar2 = [&] { return ++altar2, true; };
  ads.jewelerFinish = [&](int slot) { return jewelers.push_back(slot), true; };
  ads.OffAd();
  ads.ElementAd2();
  ads.Shop1();  // an empty slot
  EXPECT_TRUE(engine::Journal::Contains("toast", "인벤토리가 비어있습니다."));
  ads.Shop2();
  // OffAd was called twice, but the first call, made without a hook, is not kept and paid out
  // later.
  EXPECT_EQ(doubled, 1);
  EXPECT_EQ(altar2, 1);
  EXPECT_EQ(jewelers, std::vector<int>{2});

  // The free item draw: a draw the bag refused leaves the claim open.
  bool drawn = false;
  // Captures drawn by reference, so the same hook refuses first and accepts once the flag is
  // turned.
  ads.itemDraw = [&] { return drawn; };
  ads.ItemAd();
  EXPECT_EQ(Cash::Instance().itemActive, 0);
  drawn = true;
  ads.ItemAd();
  EXPECT_EQ(Cash::Instance().itemActive, 1);
  EXPECT_EQ(ads.mode, AdmobManager::Mode::None);
}

}  // namespace
}  // namespace game::testing
