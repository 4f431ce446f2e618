// The level-up card slot: in the shipped world a new level deals three
// different cards, the reels come to rest on them, the first reel's card is
// applied after 3 s and a chosen card takes its place; the re-roll's price
// and its check against the gold the default card brought.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "core/record/PlayerData.h"
#include "game/campaign/campaign_fixture.h"
#include "platform/runtime/journal.h"
#include "platform/runtime/time.h"
#include "platform/ui/ui_find.h"
#include "platform/ui/ui_rect.h"
#include "rewards/levelup/SlotCards.h"
#include "rewards/levelup/SlotMachineMgr.h"
#include "state/GameState.h"
#include "state/SaveStore.h"
#include "state/StoredValue.h"

namespace game::testing {
namespace {

class CardSlotTest : public CampaignTest {
 protected:
  SlotMachineMgr& Slot() { return *Record().levelUp->GetComponent<SlotMachineMgr>(); }
  float StripY(int reel) {
    return Slot().SlotSkillObject[static_cast<size_t>(reel)]->GetComponent<engine::UiRect>()->anchoredPosition.y;
  }
  // From level 6 to 7.
  void LevelUp() {
    Record().PlayerLv = 6;
    Record().PlayerCurrentExp = 0;
    Record().PlayerExpCalc(Record().PlayerLvUpExp + 100000);
  }
  struct Stats {
    float hp, cur, dmg, bullet, control, curControl, gold;
  };
  Stats Now() {
    PlayerData& p = Record();
    return {p.maxHp, p.currentHp, p.dmg, p.bullet, p.control, p.currentControl, p.gold};
  }
  void ExpectGained(const Stats& before, int card) {
    const SlotCard& c = SlotCards::Card(card);
    const Stats after = Now();
    EXPECT_NEAR(after.hp - before.hp, c.hp, 0.01);
    EXPECT_NEAR(after.cur - before.cur, c.hp, 0.01);
    EXPECT_NEAR(after.dmg - before.dmg, c.dmg, 0.01);
    EXPECT_NEAR(after.bullet - before.bullet, c.bullet, 0.01);
    EXPECT_NEAR(after.control - before.control, c.control, 0.01);
    EXPECT_NEAR(after.curControl - before.curControl, c.control, 0.01);
    EXPECT_NEAR(after.gold - before.gold, c.gold, 0.01);
  }
};

TEST_F(CardSlotTest, ALevelUpDealsThreeCardsAppliesTheFirstAfterThreeSecondsAndAChoiceReplacesIt) {
  StartWorld();
  Record().language = 1;
  LevelUp();
  Frames(2);
  ASSERT_TRUE(Record().levelUp->activeSelf());
  EXPECT_EQ(engine::Time::timeScale(), 0);
  // The level's own gains are in; from here only the cards move the stats.
  const Stats before = Now();
  ASSERT_EQ(Slot().ResultIndexList.size(), 3u);
  const std::set<int> distinct(Slot().ResultIndexList.begin(), Slot().ResultIndexList.end());
  EXPECT_EQ(distinct.size(), 3u);
  // The reels' twelve pictures show the nine cards, each once (the fourth of
  // a strip is a copy of its first).
  std::multiset<std::string> dealt;
  for (const DisplayItemSlot& reel : Slot().DisplayItemSlots) {
    ASSERT_EQ(reel.SlotSprite.size(), 4u);
    for (int p = 0; p < 3; ++p) dealt.insert(reel.SlotSprite[static_cast<size_t>(p)]->sprite);
    EXPECT_EQ(reel.SlotSprite[3]->sprite, reel.SlotSprite[0]->sprite);
  }
  for (int n = 0; n < SlotCards::kCards; ++n) EXPECT_EQ(dealt.count("slot.card" + std::to_string(n)), 1u) << n;

  // The third reel rests last, after 50 steps of at least 0.02 s and a frame.
  Run(2);
  EXPECT_FLOAT_EQ(StripY(0), 300);
  EXPECT_FLOAT_EQ(StripY(1), 900);
  EXPECT_FLOAT_EQ(StripY(2), 600);
  EXPECT_FALSE(engine::ui::TextOf(*engine_, "levelUp/Result0/Text").empty());
  // Within the 3 s a tap is refused.
  ASSERT_TRUE(Slot().isDoing);
  engine::Journal::Clear();
  Slot().ClickBtn(2);
  EXPECT_TRUE(engine::Journal::Contains("toast", "아직 선택할 수 없습니다."));
  ExpectGained(before, 3);  // nothing yet

  Run(1.2f);
  EXPECT_FALSE(Slot().isDoing);
  const int first = Slot().ResultIndexList[0];
  ExpectGained(before, first);
  // The default is saved: leaving now keeps it.
  EXPECT_EQ(ParseStoredFloat(SaveStore::GetString("maxHp", "")).value_or(-1), Record().maxHp);

  const int chosen = Slot().ResultIndexList[2];
  ASSERT_TRUE(engine::ui::Click(*engine_, "levelUp/Reel2"));
  ExpectGained(before, chosen);
  EXPECT_FALSE(Record().levelUp->activeSelf());
  EXPECT_EQ(engine::Time::timeScale(), 1);
  EXPECT_TRUE(Slot().ResultIndexList.empty());
  EXPECT_FLOAT_EQ(StripY(0), SlotMachineMgr::kStripTop);
}

TEST_F(CardSlotTest, TheRerollCostsByThreeArtifactsAndIsPaidFromTheGoldWithoutTheDefaultCard) {
  StartWorld();
  struct PriceCase {
    int a2, a3, a5, price;
  };
  for (const PriceCase& c : {PriceCase{0, 0, 0, 1000}, PriceCase{1, 2, 3, 940}, PriceCase{20, 30, 50, 0}}) {
    State().artifacts.artifact2[13] = c.a2;
    State().artifacts.artifact3[23] = c.a3;
    State().artifacts.artifact5[17] = c.a5;
    EXPECT_EQ(SlotMachineMgr::RerollPrice(), c.price);
  }
  State().artifacts.artifact2[13] = 0;
  State().artifacts.artifact3[23] = 0;
  State().artifacts.artifact5[17] = 0;

  LevelUp();
  Frames(2);
  Run(3.5f);
  ASSERT_FALSE(Slot().isDoing);
  // The default card as a colossus: its 3000 gold does not pay the re-roll.
  Slot().zero = SlotCards::kColossus;
  Record().gold = 3999;  // 999 of the player's own, 3000 of the card
  Slot().Restart();
  EXPECT_FLOAT_EQ(Record().gold, 3999);
  EXPECT_FALSE(Slot().isDoing);
  Record().gold = 4000;
  Slot().Restart();
  EXPECT_FLOAT_EQ(Record().gold, 0);  // the price, then the card's 3000 taken back
  EXPECT_TRUE(Slot().isDoing);
  EXPECT_EQ(engine::ui::TextOf(*engine_, "levelUp/ShowGold/Text"), "3,000");
}

}  // namespace
}  // namespace game::testing
