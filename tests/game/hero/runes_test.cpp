// The runes in the shipped world: the panel opened from the HUD, starts,
// levels, the stat shares in and out, the countdown by the device clock
// (also across a quit) and the fragment rune behind its ad.
#include <gtest/gtest.h>

#include <string>

#include "state/GameState.h"
#include "campaign/TutorialMgr.h"
#include "core/camera/CameraMovement.h"
#include "core/record/PlayerData.h"
#include "state/SaveStore.h"
#include "state/StoredValue.h"
#include "hero/runes/BuffOn.h"
#include "platform/device/input.h"
#include "platform/device/services.h"
#include "platform/runtime/clock.h"
#include "platform/runtime/journal.h"
#include "platform/ui/ui_find.h"
#include "world/world_test.h"

namespace game::testing {
namespace {

class RunesTest : public WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    SaveStore::SetString("tut0", "1");  // the opening seen: it hides the rune button while it plays
  }
  PlayerData& Record() { return PlayerData::Instance(); }
  BuffOn& Runes() { return BuffOn::Instance(); }
  void Open() { ASSERT_TRUE(engine::ui::Click(*engine_, "BuffBtn")); }
  void Start(int i) { ASSERT_TRUE(engine::ui::Click(*engine_, "BuffPop/Rune" + std::to_string(i) + "/BuffStart" + std::to_string(i))); }
  std::string Line(int i, const char* part) {
    return engine::ui::TextOf(*engine_, "BuffPop/Rune" + std::to_string(i) + "/" + part + "/Text");
  }
  // Past the end of a rune started now, and long enough for its countdown
  // to notice (two 3 s steps).
  void RunOut() {
    engine::Clock::AdvanceSeconds(BuffOn::kRuneSeconds + 1);
    Run(6.5f);
  }
};

TEST_F(RunesTest, TheAttackRuneAddsItsShareAtItsStartLevelAndTakesTheSameBack) {
  StartWorld();
  PlayerData& p = Record();
  const float base = p.dmg;
  Open();
  EXPECT_TRUE(CameraMovement::Instance().already);
  Start(0);
  // Level 0: 0.4 x the base; the start levels the rune up at once.
  EXPECT_FLOAT_EQ(p.dmg, base + 0.4f * p.dmgBasic);
  EXPECT_EQ(Line(0, "Lv"), "40% (+10%) 현재 단계: 1");
  EXPECT_EQ(Line(0, "Exp"), "0/2");
  EXPECT_EQ(SaveStore::GetString("buffActive0", ""), "1");
  EXPECT_EQ(SaveStore::GetString("buffLv0", ""), "1");
  // What the record saves has no share in it.
  p.Save();
  EXPECT_EQ(SaveStore::GetString("dmg", ""), FormatStoredFloat(base));
  // A second start while it runs is refused.
  Start(0);
  EXPECT_TRUE(engine::Journal::Contains("toast", "해당 버프는 이미 활성화 중입니다."));
  EXPECT_FLOAT_EQ(p.dmg, base + 0.4f * p.dmgBasic);

  RunOut();
  EXPECT_EQ(p.dmg, base);
  EXPECT_EQ(Runes().buffActive[0], 0);
  EXPECT_EQ(SaveStore::GetString("buffActive0", ""), "0");

  // Level 1: 0.5 x the base, experience 1 of 2, no level-up.
  p.language = 1;
  Start(0);
  EXPECT_FLOAT_EQ(p.dmg, base + 0.5f * p.dmgBasic);
  EXPECT_EQ(Line(0, "Lv"), "40% (+10%) current level: 1");
  EXPECT_EQ(Line(0, "Exp"), "1/2");
  RunOut();
  EXPECT_EQ(p.dmg, base);
  ASSERT_TRUE(engine::ui::Click(*engine_, "BuffPop/BuffClose"));
  EXPECT_FALSE(CameraMovement::Instance().already);
}

TEST_F(RunesTest, TheBackKeyClosesTheHelpThenThePanelAndTheHintWaitsForTheArtifactQuest) {
  StartWorld();
  Open();
  ASSERT_TRUE(engine::ui::Click(*engine_, "BuffPop/BuffHelp"));
  auto back = [this] { PressBack(); };  // the key goes down in this frame
  back();
  EXPECT_EQ(engine::ui::FindWidget(*engine_, "BuffHelpPop"), nullptr);
  EXPECT_NE(engine::ui::FindWidget(*engine_, "BuffPop"), nullptr);
  back();
  EXPECT_EQ(engine::ui::FindWidget(*engine_, "BuffPop"), nullptr);
  EXPECT_FALSE(CameraMovement::Instance().already);

  // The legion rune moves no stat of the hero: the raised units read it
  // through the record.
  Runes().Activate(1);
  EXPECT_EQ(Record().runeLevels().buffActive[1], 1);
  EXPECT_EQ(Record().runeLevels().buffLv[1], 1);
  State().story.Set(10, 3);
  RunOut();
  Run(3);
  EXPECT_TRUE(Runes().reqBuff->activeSelf());
  Open();
  EXPECT_FALSE(Runes().reqBuff->activeSelf());
}

TEST_F(RunesTest, EverySharedStatComesBackExactlyAtEveryLevel) {
  StartWorld();
  PlayerData& p = Record();
  const float dmg = p.dmg, move = p.movespeed, critical = p.criticalPower;
  Open();
  // Six starts of each rune start at the levels 0, 1, 1, 2, 2, 2.
  for (int round = 0; round < 6; ++round) {
    for (int i = 0; i < 4; ++i) Start(i);
    EXPECT_GT(p.dmg, dmg);
    EXPECT_GT(p.movespeed, move);
    EXPECT_GT(p.criticalPower, critical);
    RunOut();
    EXPECT_EQ(p.dmg, dmg) << round;
    EXPECT_EQ(p.movespeed, move) << round;
    EXPECT_EQ(p.criticalPower, critical) << round;
  }
  EXPECT_EQ(Runes().buffLv[2], 3);
  EXPECT_EQ(Runes().buffExp[2], 0);
  EXPECT_EQ(Line(2, "Exp"), "0/4");
}

TEST_F(RunesTest, AStartRightAfterTheWorldStartsEndsOnce) {
  // The world's own countdown is still in its first wait: the start's
  // countdown replaces it rather than running beside it.
  engine_->LoadSceneNow(1);
  Run(0.4f);
  PlayerData& p = Record();
  const float base = p.dmg;
  Runes().Activate(0);
  Run(4);
  RunOut();
  Run(6);
  EXPECT_EQ(p.dmg, base);
}

TEST_F(RunesTest, TheMinutesLeftShowTheMinutesPart) {
  StartWorld();
  Open();
  Start(2);
  Run(3.1f);
  struct Case {
    double advance;
    const char* shown;
  };
  // From 1800 s left: 1799 s, 61 s, 30 s.
  for (const Case& c : {Case{1, "29min"}, Case{1738, "01min"}, Case{31, "00min"}}) {
    engine::Clock::AdvanceSeconds(c.advance);
    Run(3.1f);
    EXPECT_EQ(Line(2, "Time"), c.shown);
  }
  RunOut();
  Run(3);  // the countdown clears its line on its next look
  EXPECT_EQ(Line(2, "Time"), "");
}

TEST_F(RunesTest, ARuneThatRanOutWhileTheGameWasClosedEndsSoonAfterTheStart) {
  const engine::DateTime now = engine::Clock::Now();
  Seed({{"dmg", "30.1"},
        {"buffActive0", "1"}, {"buffLv0", "1"}, {"buffExp0", "0"},
        {"energyTimeBuff0", FormatStoredDate(now.AddSeconds(-60))},
        {"buffActive2", "1"}, {"buffLv2", "1"}, {"buffExp2", "1"},
        {"energyTimeBuff2", FormatStoredDate(now.AddSeconds(600))}});
  StartWorld();
  PlayerData& p = Record();
  const float stored = 30.1f;
  EXPECT_FLOAT_EQ(p.dmg, stored + 0.4f * p.dmgBasic);  // loaded with the share in it
  const float move = p.movespeed;
  Run(6.5f);
  EXPECT_FLOAT_EQ(p.dmg, stored);
  EXPECT_EQ(SaveStore::GetString("buffActive0", ""), "0");
  // The rune still running keeps its share and its countdown.
  EXPECT_EQ(Runes().buffActive[2], 1);
  EXPECT_EQ(p.movespeed, move);
  Open();
  EXPECT_EQ(Line(2, "Time"), "10min");
  EXPECT_EQ(Line(0, "Time"), "");
}

TEST_F(RunesTest, TheFragmentRuneNeedsTheFourOthersThenGrantsFragmentsOnce) {
  Seed({{"adPack", "1"}});
  StartWorld();
  PlayerData& p = Record();
  p.language = 1;
  Open();
  for (int i : {0, 1, 3}) Start(i);
  Start(4);
  EXPECT_TRUE(engine::Journal::Contains("toast", "All 4 runes must be activated to activate."));
  EXPECT_EQ(Runes().buffActive[4], 0);

  Start(2);
  // The artifacts of the fragment rune: 10 + 4 + 6 levels give +10 %.
  ArtifactRecord& artifacts = State().artifacts;
  artifacts.artifact1[15] = 10;
  artifacts.artifact4[15] = 4;
  artifacts.artifact5[20] = 6;
  const float fragments = p.energySoon;
  Start(4);  // ads removed: granted at once, the fragments 1 s later
  EXPECT_EQ(Runes().buffActive[4], 1);
  EXPECT_FLOAT_EQ(p.energySoon, fragments);
  Run(1.1f);
  EXPECT_FLOAT_EQ(p.energySoon, fragments + 5.5f);
  EXPECT_EQ(Line(4, "Lv"), "5 (+1) chapter current level: 1");
  EXPECT_EQ(SaveStore::GetString("energySoon", ""), FormatStoredFloat(p.energySoon));
  EXPECT_EQ(SaveStore::GetString("buffActive4", ""), "1");
  EXPECT_EQ(SaveStore::GetString("achDoing19", ""), "1");
  Start(4);
  EXPECT_TRUE(engine::Journal::Contains("toast", "This buff is already active"));
  Run(1.1f);
  EXPECT_FLOAT_EQ(p.energySoon, fragments + 5.5f);
  Open();  // the panel's own wording of the same line
  EXPECT_EQ(Line(4, "Lv"), "5 (+1) current level: 1");
}

}  // namespace
}  // namespace game::testing
