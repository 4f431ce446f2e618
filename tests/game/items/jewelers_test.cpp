// The jewelers: the price by tier, two hours on the device clock shown as
// hours and minutes, the ad that ends the wait, and a collection that pays
// once, from the stored item, only when the work is done.
#include <gtest/gtest.h>

#include "core/ads/AdmobManager.h"
#include "game/items/economy_fixture.h"
#include "items/jewelers/GemSlot.h"
#include "platform/runtime/clock.h"
#include "state/GameState.h"
#include "state/SaveStore.h"

namespace game::testing {
namespace {

constexpr int kLegendWand = 14;  // 104

class JewelersTest : public EconomyWorld {
 protected:
  GemSlot& Jeweler(int i) { return *GemSlot::Jeweler(i); }
  void OpenJewelers() { State().panels.Open(panels::kJewelers); }
  void HandOver(int index) {
    if (!Bag().Contains(&At(index))) Grant(index);
    Tap(index);
    Popups().GemSell();
  }
};

TEST(GemSlotRules, PricesAndCountdowns) {
  struct Price {
    int number, gems;
  };
  for (const Price& p : {Price{100, 7}, Price{101, 21}, Price{102, 63}, Price{103, 189}, Price{104, 567},
                         Price{26, 1700}, Price{96, 1700}, Price{835, 7}})
    EXPECT_EQ(GemSlot::Price(p.number), p.gems) << p.number;
  struct Left {
    double seconds;
    const char* shown;
  };
  for (const Left& l : {Left{7200, "01H59Min"}, Left{5420, "01H30Min"}, Left{60, "00H00Min"}, Left{61, "00H01Min"}})
    EXPECT_EQ(GemSlot::Countdown(engine::TimeSpan::FromSeconds(l.seconds)), l.shown) << l.seconds;
}

// Handed over at 10:00, a legend shows 01H59Min and is ready at 12:00;
// collecting pays 567 gems once and frees the jeweler.
TEST_F(JewelersTest, TwoHoursOfWorkPayTheTiersGemsOnce) {
  StartWorld();
  engine::Clock::SetFixed(engine::DateTime::FromParts(2026, 3, 2, 10, 0, 0));
  OpenJewelers();
  ASSERT_TRUE(Hub().gem->activeSelf());
  HandOver(kLegendWand);
  EXPECT_EQ(At(kLegendWand).count, 0);
  EXPECT_EQ(SaveStore::GetString("gemSlot0", "?"), "104");
  Frame();
  EXPECT_EQ(Jeweler(0).energyTxt->text, "01H59Min");
  EXPECT_EQ(Jeweler(0).cost->text, "567 gems");
  const int gems = static_cast<int>(Record().gem);
  // Too early: nothing is paid.
  Jeweler(0).Finish(0);
  EXPECT_EQ(static_cast<int>(Record().gem), gems);
  engine::Clock::SetFixed(engine::DateTime::FromParts(2026, 3, 2, 12, 0, 0));
  Run(1.2f);
  EXPECT_TRUE(Jeweler(0).complete->activeSelf());
  Jeweler(0).Finish(0);
  EXPECT_EQ(static_cast<int>(Record().gem), gems + 567);
  EXPECT_EQ(SaveStore::GetString("gemSlot0", "?"), "0");
  EXPECT_FALSE(Jeweler(0).complete->activeSelf());
  EXPECT_EQ(LastToast(), "Item Gem is ready to be sold.");
  Jeweler(0).Finish(0);
  EXPECT_EQ(static_cast<int>(Record().gem), gems + 567);
  // What was saved is what the store holds after a kill.
  KillAndRestart();
  EXPECT_EQ(static_cast<int>(Record().gem), gems + 567);
  EXPECT_EQ(SaveStore::GetString("gemSlot0", "?"), "0");
}

// The ad ends a working jeweler's wait (the ready mark within about a
// second while the panel is open); a free jeweler's ad grants nothing.
TEST_F(JewelersTest, TheAdEndsTheWaitOfAWorkingJewelerOnly) {
  StartWorld();
  OpenJewelers();
  HandOver(kLegendWand);
  AdmobManager& ads = AdmobManager::Instance();
  ASSERT_TRUE(ads.jewelerFinish);
  EXPECT_FALSE(ads.jewelerFinish(1));
  EXPECT_TRUE(ads.jewelerFinish(0));
  Run(1.2f);
  EXPECT_TRUE(Jeweler(0).complete->activeSelf());
  EXPECT_FALSE(Jeweler(1).complete->activeSelf());
}

// A stored number the table lacks, or an end that is not a date, falls back
// safely: the jeweler is free, or ready now; nothing is paid for nothing.
TEST_F(JewelersTest, DamagedJewelerRowsFallBackSafely) {
  Seed({{"gemSlot1", "12345"}, {"gemSlot2", "103"}, {"gemTime2", "soon"}});
  StartWorld();
  OpenJewelers();
  Run(1.2f);
  EXPECT_FALSE(Jeweler(1).itemIcon->gameObject().activeSelf());
  const int gems = static_cast<int>(Record().gem);
  Jeweler(1).Finish(1);
  EXPECT_EQ(static_cast<int>(Record().gem), gems);
  EXPECT_TRUE(Jeweler(2).complete->activeSelf());
  Jeweler(2).Finish(2);
  EXPECT_EQ(static_cast<int>(Record().gem), gems + 189);
}

}  // namespace
}  // namespace game::testing
