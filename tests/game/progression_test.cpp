// Experience and the level-up, gold and gem grants, the refill routine and
// its stored dates, in the shipped world scene.
#include <gtest/gtest.h>

#include <string>

#include "core/death/GameOver.h"
#include "core/hud/EffectSet.h"
#include "core/record/PlayerData.h"
#include "state/SaveStore.h"
#include "state/StoredValue.h"
#include "items/model/ItemDatabase.h"
#include "platform/device/input.h"
#include "platform/device/services.h"
#include "platform/runtime/clock.h"
#include "platform/runtime/journal.h"
#include "platform/runtime/random.h"
#include "platform/runtime/time.h"
#include "platform/ui/ui_find.h"
#include "rewards/Achievement.h"
#include "world/world_test.h"

namespace game::testing {
namespace {

class ProgressionTest : public WorldTest {
 protected:
  PlayerData& Record() { return PlayerData::Instance(); }
  // The level-up panel closes with a card, once its default has come.
  void ChooseCard() {
    Run(3.1f);
    ASSERT_TRUE(engine::ui::Click(*engine_, "levelUp/Reel0"));
  }
  engine::DateTime Now() const { return engine::Clock::Now(); }
  void TearDown() override {
    engine::Random::ClearScript();
    WorldTest::TearDown();
  }
};

TEST_F(ProgressionTest, ExperienceRaisesAtMostOneLevelPerGain) {
  StartWorld();
  PlayerData& p = Record();
  // The last column is the threshold the gain was measured against, so the first row still reads 7
  // after reaching level 5: 0 + 10 - 7 leaves 3. In the third row 20 - 7 leaves 13, enough for
  // another level, yet the level stops at 1.
  const struct {
    float level, stored, gain;
    float levelAfter, expAfter, threshold;
  } cases[] = {
      {4, 0, 10, 5, 3, 7},    // 7 per level below 5
      {5, 3, 1, 5, 4, 40},    // 40 from level 5 on
      {0, 0, 20, 1, 13, 7},   // the surplus waits for the next gain
      {9, 39, 1, 10, 0, 40},  // exactly the threshold
  };
  for (const auto& c : cases) {
    p.PlayerLv = c.level;
    p.PlayerCurrentExp = c.stored;
    p.PlayerExpCalc(c.gain);
    EXPECT_EQ(p.PlayerLv, c.levelAfter) << c.level << " + " << c.gain;
    EXPECT_FLOAT_EQ(p.PlayerCurrentExp, c.expAfter) << c.level << " + " << c.gain;
    EXPECT_EQ(p.PlayerLvUpExp, c.threshold) << c.level << " + " << c.gain;
    Run(0.1f);
    // The first two rows open no panel: level 5 runs a story instead, and the second row gains no
    // level. An open panel has to be closed here, or the game stays paused into the next row.
    if (engine::GameObject* panel = p.levelUp.get(); panel && panel->activeSelf()) ChooseCard();
  }
}

TEST_F(ProgressionTest, LevelUpPausesGrantsAndThePanelResumesAndSaves) {
  StartWorld();
  PlayerData& p = Record();
  ASSERT_EQ(p.energy, 20.1f);  // the first-start amount
  const float gold = p.gold, gem = p.gem;
  p.PlayerExpCalc(7);  // level 0 -> 1
  Run(0.05f);
  EXPECT_EQ(engine::Time::timeScale(), 0);
  // The starting 20.1 lies above the cap of 8, so this level-up lowers the tickets.
  EXPECT_EQ(p.energy, 8);  // capped whether or not a ticket was won
  EXPECT_FLOAT_EQ(p.gold, gold + 550);
  EXPECT_FLOAT_EQ(p.gem, gem + 3.3f);
  EXPECT_EQ(p.levGold.value(), "+550");
  // The label shows whole gems although 3.3 were granted.
  EXPECT_EQ(p.levGem.value(), "+3");
  EXPECT_TRUE(p.levelUp->activeSelf());
  EXPECT_TRUE(engine::Journal::Contains("toast", "레벨이 올랐습니다."));

  ChooseCard();
  EXPECT_EQ(engine::Time::timeScale(), 1);
  EXPECT_FALSE(p.levelUp->activeSelf());
  EXPECT_EQ(SaveStore::GetString("PlayerLv", ""), "1");
  EXPECT_EQ(SaveStore::GetString("energy", ""), "8");
}

// A level reached is stored with its rewards at once: a game killed while
// the panel is up (the store reopened from its file) keeps them. The panel's
// choice stays as it was.
TEST_F(ProgressionTest, ALevelReachedIsStoredWhileItsPanelIsUp) {
  StartWorld();
  PlayerData& p = Record();
  // Writes out what is pending, so the two strings below are the stored amounts from before the
  // gain, and a difference after Reopen comes from the level-up.
  SaveStore::Flush();
  const std::string gold = SaveStore::GetString("gold", ""), gem = SaveStore::GetString("gem", "");
  p.PlayerExpCalc(7);  // level 0 -> 1
  Run(0.05f);
  ASSERT_TRUE(p.levelUp->activeSelf());
  Reopen();
  EXPECT_EQ(SaveStore::GetString("PlayerLv", ""), "1");
  EXPECT_NE(SaveStore::GetString("gold", ""), gold);
  EXPECT_NE(SaveStore::GetString("gem", ""), gem);
  EXPECT_TRUE(p.levelUp->activeSelf());
  EXPECT_TRUE(engine::ui::FindWidget(*engine_, "levelUp/Reel0")->activeInHierarchy());
}

TEST_F(ProgressionTest, LevelUpTicketIsWonOnADrawOfOne) {
  StartWorld();
  PlayerData& p = Record();
  // A draw of 1 turns 3 tickets into 4, a draw of 3 leaves them at 3. Starting under the cap of 8
  // keeps the won ticket visible, and resetting level and experience makes the same gain of 7
  // reach level 1 both times.
  for (int draw : {1, 3}) {
    p.energy = 3;
    p.PlayerLv = 0;
    p.PlayerCurrentExp = 0;
    engine::Random::ScriptInts({draw});
    p.PlayerExpCalc(7);
    Run(0.05f);
    EXPECT_EQ(p.energy, draw == 1 ? 4 : 3) << draw;
    EXPECT_EQ(p.levEnergy.value(), draw == 1 ? "+1" : "-") << draw;
    ChooseCard();
  }
}

TEST_F(ProgressionTest, LevelsThreeAndFiveRunTheStoryInsteadOfThePanelAndNeverStayPaused) {
  StartWorld();
  PlayerData& p = Record();
  for (float reached : {3.0f, 5.0f}) {
    // One level short with no experience, so a gain of 7 is exactly enough: 2 to 3, then 4 to 5.
    p.PlayerLv = reached - 1;
    p.PlayerCurrentExp = 0;
    p.PlayerExpCalc(7);
    Run(0.05f);
    EXPECT_EQ(p.PlayerLv, reached);
    EXPECT_FALSE(p.levelUp->activeSelf()) << reached;
    // The skill's story holds the game until its line is tapped away.
    Run(3.5f);
    EXPECT_EQ(engine::Time::timeScale(), 0) << reached;
    // A frame with a tap on the line.
    Tap(540, 1300);
    Run(0.05f);
    EXPECT_EQ(engine::Time::timeScale(), 1) << reached;
  }
  // At level 10 the awakening is announced.
  p.PlayerLv = 9;
  // From level 5 on a level costs 40, so the 7 used above would not reach level 10.
  p.PlayerCurrentExp = 0;
  p.PlayerExpCalc(40);
  Run(0.05f);
  EXPECT_TRUE(engine::Journal::Contains("toast", "레벨 10에 도달했습니다."));
}

TEST_F(ProgressionTest, GoldAndGemGrantsSpendSaveAndMarkTheGoldAchievementOnce) {
  StartWorld();
  PlayerData& p = Record();
  // A negative amount spends: 30.3 gems become 20.3.
  p.GemGet(-10);
  EXPECT_FLOAT_EQ(p.gem, 20.3f);
  EXPECT_TRUE(EffectSet::Instance().gemGet->activeSelf());
  Run(3.1f);
  EXPECT_FALSE(EffectSet::Instance().gemGet->activeSelf());

  Achievement& board = Achievement::Instance();
  // Ten short of 100000: the first grant reaches the mark exactly and sets achievement 24, while
  // the next, to 100005, must not raise the alarm again.
  p.gold = 99990;
  p.GoldGet(10);
  EXPECT_TRUE(board.alarmShown);
  EXPECT_EQ(board.doing[24], 1);
  EXPECT_EQ(SaveStore::GetString("achDoing24", ""), "1");
  board.alarmShown = false;
  p.GoldGet(5);
  EXPECT_FALSE(board.alarmShown);
  // No flush is called here, so the amounts read below were written out by the grants themselves.
  Reopen();
  EXPECT_EQ(SaveStore::GetString("gold", ""), "100005");
  EXPECT_EQ(SaveStore::GetString("gem", ""), FormatStoredFloat(20.3f));
}

TEST_F(ProgressionTest, PotionsHealFifteenPercentCappedAndNeedOne) {
  StartWorld();
  PlayerData& p = Record();
  Item& hp = *ItemDatabase::instance->At(2);
  // With none in the bag the potion changes nothing, so hp stays at 100.
  hp.count = 0;
  p.currentHp = 100;
  p.HpPotion();
  EXPECT_EQ(p.currentHp, 100);
  hp.count = 2;
  p.HpPotion();
  EXPECT_FLOAT_EQ(p.currentHp, 100 + p.maxHp * 0.15f);
  EXPECT_EQ(hp.count, 1);
  // One hp below the maximum: 15 percent would overshoot, so the heal stops at maxHp. This uses
  // the potion left over from the count of 2.
  p.currentHp = p.maxHp - 1;
  p.HpPotion();
  EXPECT_EQ(p.currentHp, p.maxHp);
}

TEST_F(ProgressionTest, RefillTicksFollowTheStepTable) {
  StartWorld();
  PlayerData& p = Record();
  // The steps are uneven. From 0 tickets, 30 minutes give 2, 60 and 89 both give 4, 90 and 100
  // both give 5, and 105 fills up to 8 at once. At 14 minutes nothing is granted and the label
  // counts 1 minute to the step at 15.
  const struct {
    float energy;
    double minutes;
    float after;
    const char* text;
  } cases[] = {
      {7, 20, 8, ""}, {0, 100, 5, ""}, {0, 110, 8, "MAX"}, {3, 14, 3, "01분 후\n충전"}, {0, 30, 2, ""},
      {0, 60, 4, ""}, {0, 89, 4, ""}, {0, 90, 5, ""}, {0, 105, 8, "MAX"},
  };
  for (const auto& c : cases) {
    p.energy = c.energy;
    p.energyTime = Now().AddMinutes(-c.minutes);
    const engine::DateTime before = p.energyTime;
    p.RefillTick();
    EXPECT_EQ(p.energy, c.after) << c.energy << " at " << c.minutes;
    EXPECT_EQ(p.energyTxt.value(), c.text) << c.energy << " at " << c.minutes;
    // A grant restarts the timer from now. A tick that grants nothing keeps the old date, or the
    // 14 minutes already waited would be lost.
    const bool changed = c.after != c.energy;
    EXPECT_EQ(p.energyTime, changed ? Now() : before) << c.energy << " at " << c.minutes;
    if (changed) {
      EXPECT_EQ(ParseStoredDate(SaveStore::GetString("energyTime", "")), Now());
    }
  }
}

TEST_F(ProgressionTest, TicketsRefillByTheClockAndTheTimePastAStepIsNotCarried) {
  // The opening already seen: it hides the HUD's currencies while it plays.
  Seed({{"energy", "6"}, {"energyTime", FormatStoredDate(engine::Clock::Now().AddMinutes(-20))}, {"tut0", "1"}});
  StartWorld();
  PlayerData& p = Record();
  // Twenty minutes pay one ticket, 6 to 7, and the timer restarts at the tick, dropping the 5
  // minutes past the step.
  Run(5);  // the first tick
  EXPECT_EQ(p.energy, 7);
  // With those 5 minutes carried over this would make 19 and pay a ticket; without them 14 is one
  // short of 15.
  engine::Clock::Advance(engine::TimeSpan::FromMinutes(14));
  Run(5);
  EXPECT_EQ(p.energy, 7);
  engine::Clock::Advance(engine::TimeSpan::FromMinutes(1));
  Run(5);
  EXPECT_EQ(p.energy, 8);
  EXPECT_EQ(engine::ui::TextOf(*engine_, "ShowEnergy"), "8");
}

TEST_F(ProgressionTest, ATicketTheRefillPaidSurvivesAKillOfTheProgram) {
  // The opening already seen: it hides the HUD's currencies while it plays.
  Seed({{"energy", "6"}, {"energyTime", FormatStoredDate(engine::Clock::Now().AddMinutes(-20))},
        {"energyForest", "0"}, {"energyTimeForest", FormatStoredDate(engine::Clock::Now().AddMinutes(-125))},
        {"tut0", "1"}});
  StartWorld();
  Run(5);  // the first tick
  ASSERT_EQ(Record().energy, 7);
  ASSERT_EQ(Record().energyForest, 1);
  Reopen();  // the program killed: what was not flushed is gone
  EXPECT_EQ(SaveStore::GetString("energy", ""), "7");
  EXPECT_EQ(ParseStoredDate(SaveStore::GetString("energyTime", "")), Now());
  EXPECT_EQ(SaveStore::GetString("energyForest", ""), "1");
  EXPECT_EQ(ParseStoredDate(SaveStore::GetString("energyTimeForest", "")), Now());
}

TEST_F(ProgressionTest, UnreadableOrFutureDatesStartTheTimersAfresh) {
  // Both strings are built once, before the loop, so the future date stays fixed while the first
  // pass moves the clock on by 120 minutes; two days leave it well ahead.
  for (const std::string& stored : {std::string("not a date"), FormatStoredDate(engine::Clock::Now().AddDays(2))}) {
    Seed({{"energy", "0"}, {"energyTime", stored}, {"energyForest", "0"}, {"energyTimeForest", stored}});
    StartWorld();
    PlayerData& p = Record();
    Run(5);
    EXPECT_EQ(p.energy, 0) << stored;
    EXPECT_EQ(p.energyForest, 0) << stored;
    EXPECT_EQ(ParseStoredDate(SaveStore::GetString("energyTime", "")), Now()) << stored;
    EXPECT_EQ(ParseStoredDate(SaveStore::GetString("energyTimeForest", "")), Now()) << stored;
    // Counted from the restarted dates, 120 minutes fill the tickets to 8 and pay one forest
    // ticket.
    engine::Clock::Advance(engine::TimeSpan::FromMinutes(120));
    Run(5);
    EXPECT_EQ(p.energy, 8) << stored;
    EXPECT_EQ(p.energyForest, 1) << stored;
  }
}

TEST_F(ProgressionTest, ManaRefillsEachTickAndForestTicketsAtOneAreLeftAlone) {
  Seed({{"energyForest", "1"}});
  StartWorld();
  PlayerData& p = Record();
  p.currentBullet = 0;
  // A marker text: the tick would overwrite it if it handled a forest count of 1.
  p.energyTxtForest = "kept";
  Run(5);
  // The share of exactly one tick: a second one within the 5 seconds would give 30 percent.
  EXPECT_FLOAT_EQ(p.currentBullet, p.bullet * 0.15f);
  EXPECT_EQ(p.energyTxtForest.value(), "kept");
  // With skill3 at 4 and level3 at 2 the tick refills 25 percent instead of 15. Calling it
  // directly avoids another wait.
  p.skill3 = 4;
  p.level3 = 2;
  p.currentBullet = 0;
  p.RefillTick();
  EXPECT_FLOAT_EQ(p.currentBullet, p.bullet * 0.25f);
}

}  // namespace
}  // namespace game::testing
