// The two egg altars in the shipped world: hatch hours by egg and package,
// the ad cut once per egg, the odds of each altar, a hatch against the clock
// of the tap, and the altar's place refusals.
#include <gtest/gtest.h>

#include "core/ads/AdmobManager.h"
#include "platform/runtime/clock.h"
#include "platform/runtime/random.h"
#include "state/GameState.h"
#include "state/SaveStore.h"
#include "game/spirits/spirit_world.h"

namespace game::testing {
namespace {

class EggAltarTest : public SpiritWorld {
 protected:
  // Puts egg `number` (55 to 60) from the storage on a free altar.
  void Place(int number) {
    Grant(EggIndex(number));
    Open();
    TapSpirit(EggIndex(number));
    Panel().ItemUse();
  }
  int Owned() {
    int owned = 0;
    for (int i = 0; i < 45; ++i) owned += At(i).count;
    return owned;
  }
  void Hours(double h) { engine::Clock::Advance(engine::TimeSpan::FromSeconds(h * 3600)); }
  void Minutes(int m) { engine::Clock::Advance(engine::TimeSpan::FromSeconds(m * 60)); }
};

TEST_F(EggAltarTest, TheHighEggHatchesInNineHoursFiveWithBothPackagesThreeWithTheAd) {
  StartWorld();
  AdmobManager::Instance().adPack = 1;
  struct Case {
    int pack1, pack2;
    bool ad;
    double hours;
  };
  for (const Case& c : {Case{0, 0, false, 9}, Case{1, 1, false, 5}, Case{1, 1, true, 3}}) {
    SCOPED_TRACE(c.hours);
    Record().pack1 = c.pack1;
    Record().pack2 = c.pack2;
    Place(57);
    EXPECT_EQ(SaveStore::GetString("elementFusionSlot1", ""), "57");
    if (c.ad) {
      AdmobManager::Instance().ElementAd1();
      Frames(2);
      EXPECT_EQ(SaveStore::GetString("adDone1", ""), "1");
      // One cut per egg.
      EXPECT_FALSE(Altar(1).AdGet1());
    }
    Hours(c.hours);
    Minutes(-3);
    Altar(1).Finish(0);
    EXPECT_EQ(Notice(), "해방에 시간이 더 필요합니다.");
    EXPECT_EQ(Owned(), 0);
    // Tapped the moment it is due, though the countdown has not looked again.
    Minutes(3);
    Altar(1).Finish(0);
    EXPECT_EQ(Owned(), 1);
    EXPECT_EQ(SaveStore::GetString("elementFusionSlot1", ""), "0");
    EXPECT_EQ(SaveStore::GetString("adDone1", ""), "0");
    for (int i = 0; i < 45; ++i) At(i).count = 0;
    Storage().items.clear();
  }
}

TEST_F(EggAltarTest, EachAltarRollsItsOwnOdds) {
  struct Case {
    int egg, altar, r, step;
  };
  const Case cases[] = {{55, 1, 89, 0}, {55, 1, 90, 1}, {55, 2, 79, 0}, {55, 2, 80, 1}, {56, 1, 59, 0},
                        {56, 1, 89, 1}, {56, 1, 90, 2}, {56, 2, 69, 0}, {56, 2, 94, 1}, {56, 2, 95, 2},
                        {57, 1, 39, 0}, {57, 1, 79, 1}, {57, 1, 94, 2}, {57, 1, 95, 3}, {57, 2, 59, 0},
                        {57, 2, 89, 1}, {57, 2, 96, 2}, {57, 2, 97, 3}, {58, 2, 0, 1},  {59, 1, 99, 2},
                        {60, 2, 50, 3}, {61, 1, 0, -1}};
  for (const Case& c : cases) {
    EXPECT_EQ(ElementFusionSlot::Step(c.egg, c.altar, c.r), c.step) << c.egg << " on " << c.altar << " at " << c.r;
  }
}

TEST_F(EggAltarTest, TheSecondAltarTakesTheSecondEggAndBetterOdds) {
  StartWorld();
  Place(55);
  Place(56);
  EXPECT_EQ(Notice(), "제단이 가득차있습니다.");
  EXPECT_EQ(At(EggIndex(56)).count, 1);
  Panel().unlock = 1;
  TapSpirit(EggIndex(56));
  Panel().ItemUse();
  EXPECT_EQ(SaveStore::GetString("elementFusionSlot2", ""), "56");
  Place(57);
  EXPECT_EQ(Notice(), "제단에 공간이 부족합니다.");
  // Altar 2 at r 95: a rare spirit of kind 4.
  Hours(5);
  engine::Random::ScriptInts({95, 4});
  Altar(2).Finish(1);
  EXPECT_EQ(At(Spirit(4, 2)).count, 1);
  EXPECT_NE(Notice().find("<color=purple>"), std::string::npos);
}

TEST_F(EggAltarTest, AFullStorageKeepsTheEggAndAnUnreadableMomentReadsAsCome) {
  StartWorld();
  Place(58);
  FillStorage();
  Hours(4);
  Altar(1).Finish(0);
  EXPECT_EQ(Notice(), "정령 보관소에 자리가 부족합니다.");
  EXPECT_EQ(SaveStore::GetString("elementFusionSlot1", ""), "58");
  Storage().SlotCnt = ElementInventory::kCells;
  SaveStore::SetString("elementFusionTime", "soon");
  engine::Random::ScriptInts({0, 3});
  Altar(1).Finish(0);
  EXPECT_EQ(At(Spirit(3, 1)).count, 1);
}

// A countdown goes on while the game is closed: after a restart past the
// moment the altar shows its egg ready.
TEST_F(EggAltarTest, ARestartPastTheMomentShowsTheEggReady) {
  StartWorld();
  Place(55);
  Run(1.5f);
  EXPECT_EQ(Altar(1).energyTxt->text, "03시간00분 후 완료");
  Record().Save();
  Reopen();
  Hours(3.1);
  StartWorld();
  Open();
  Run(1.5f);
  EXPECT_TRUE(Altar(1).itemIcon->gameObject().activeSelf());
  EXPECT_EQ(Altar(1).energyTxt->text, "해방 완료");
}

}  // namespace
}  // namespace game::testing
