// The artifact collection in the shipped world: its panel's pages and gates,
// prices and caps, opening and levelling with the stats they add, the marks,
// the opening lock, the quest step, what reaches the save at once, and the
// artifact station in town opening the panel for a token that survives a
// restart with the stat it raised.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "artifacts/ArtifactRules.h"
#include "artifacts/Character.h"
#include "campaign/hub/HubPanels.h"
#include "campaign/hub/TownLayout.h"
#include "core/camera/CameraMovement.h"
#include "items/hub/InventoryUI.h"
#include "platform/runtime/format.h"
#include "platform/runtime/journal.h"
#include "platform/ui/ui_find.h"
#include "state/ArtifactEffects.h"
#include "state/GameState.h"
#include "state/SaveStore.h"
#include "game/campaign/campaign_fixture.h"

namespace game::testing {
namespace {

class ArtifactTest : public CampaignTest {
 protected:
  void SetUp() override {
    CampaignTest::SetUp();
    SaveStore::SetInt("language", 1);
  }
  Character& Panel() { return Character::Instance(); }
  ArtifactRecord& Levels() { return State().artifacts; }
  PlayerRecord& Player() { return State().player; }
  static bool Toast(const char* text) { return engine::Journal::Contains("toast", text); }
  static std::string Shown(const engine::Ref<engine::Text>& t) { return t ? t->text : "(unset)"; }
  // Opens the first `n` artifacts of `grade` at `level` as a save would hold them.
  void Have(int grade, int n, int level = 1) {
    std::vector<int>& list = Levels().Grade(grade);
    for (int i = 0; i < n; ++i) list[static_cast<size_t>(i)] = level;
    Recount();
  }
  void Recount() {
    int sum = 0;
    for (int g = 1; g <= 5; ++g) sum += artifacts::Opened(Levels().Grade(g));
    Levels().artifactSum = sum;
  }
  // Tokens as the store holds them (the panel reads them from there).
  void Tokens(int n) {
    Levels().charCnt = n;
    Levels().StoreTokens();
  }
  // Shows grade `grade`'s page without its gate.
  void Show(int grade) {
    Panel().Open(grade - 1);
    Panel().pageNumber = grade - 1;
  }
  int ShownSlots() {
    int n = 0;
    for (const Character::Slot& s : Panel().slots) n += s.root->activeSelf() ? 1 : 0;
    return n;
  }
};

TEST_F(ArtifactTest, AFreshSaveShowsTheFirstPageFreeAndEachPageWaitsForTheWholeGradeBefore) {
  StartWorld();
  Panel().Open(0);
  ASSERT_TRUE(Panel().shown());
  EXPECT_EQ(ShownSlots(), 25);
  for (int i = 0; i < 25; ++i) {
    const Character::Slot& s = Panel().slots[static_cast<size_t>(i)];
    EXPECT_EQ(s.image->sprite, "arti.locked") << i;
    EXPECT_EQ(Shown(s.cost), "1") << i;
    EXPECT_EQ(Shown(s.level), "Lv.0") << i;
  }
  EXPECT_EQ(Shown(Panel().slots[3].name), "Worn Heartstone");
  EXPECT_EQ(Shown(Panel().required), "0");
  EXPECT_EQ(Shown(Panel().cntTxt), "0");

  // Page 1 (grade 2) waits for all 25 of grade 1.
  Have(1, 24);
  Panel().page(1);
  EXPECT_TRUE(Toast("All artifacts from the previous step must be opened."));
  EXPECT_EQ(Panel().pageNumber, 0);
  Have(1, 25);
  Panel().page(0);
  EXPECT_EQ(Shown(Panel().required), "<color=red>opened</color>");
  Panel().page(1);
  EXPECT_EQ(Panel().pageNumber, 1);
  EXPECT_EQ(ShownSlots(), 18);
  // Page 4 waits for grade 4 alone, whatever grades 1 to 3 hold.
  Have(4, 24);
  Panel().page(4);
  EXPECT_EQ(Panel().pageNumber, 1);
  Have(4, 25);
  Panel().page(4);
  EXPECT_EQ(Panel().pageNumber, 4);
  EXPECT_EQ(ShownSlots(), 33);
  Have(2, 18);
  Panel().page(2);
  EXPECT_EQ(ShownSlots(), 28);
  EXPECT_FALSE(Panel().slots[28].root->activeSelf());

  // The back key closes it.
  EXPECT_EQ(State().panels.back, PanelLevels::kPanel);
  PressBack();
  Run(0.05f);
  EXPECT_FALSE(Panel().shown());
  EXPECT_EQ(State().panels.back, PanelLevels::kNothing);
  EXPECT_FALSE(CameraMovement::Instance().already);
}

TEST_F(ArtifactTest, PricesGrowWithTheOpenedAndTheLevelAndTheCapShowsMax) {
  StartWorld();
  // Grade 3 with 11 open: the next costs 33.
  Have(3, 11, 5);
  Show(3);
  EXPECT_EQ(Shown(Panel().required), "33");
  Tokens(32);
  Panel().Activate();
  EXPECT_TRUE(Toast("Insufficient resurrection tokens"));
  EXPECT_EQ(artifacts::Opened(Levels().artifact3), 11);
  Tokens(33);
  Panel().Activate();
  EXPECT_EQ(artifacts::Opened(Levels().artifact3), 12);
  EXPECT_EQ(Levels().charCnt, 0);
  EXPECT_EQ(Shown(Panel().required), "36");
  EXPECT_EQ(Levels().artifactSum, 12);

  // A level-up of a grade-3 artifact at 5 costs 12; the next one 14.
  EXPECT_EQ(Shown(Panel().slots[0].cost), "12");
  Tokens(11);
  Panel().upgrade(0);
  EXPECT_EQ(Levels().artifact3[0], 5);
  Tokens(12);
  Panel().upgrade(0);
  EXPECT_EQ(Levels().artifact3[0], 6);
  EXPECT_EQ(Levels().charCnt, 0);
  EXPECT_EQ(Shown(Panel().slots[0].cost), "14");
  EXPECT_TRUE(Toast("Artifact's rank has risen"));

  // Not open, at the cap: refused, nothing taken.
  Tokens(1000);
  Panel().upgrade(20);
  EXPECT_TRUE(Toast("An artifact that has not been opened yet."));
  struct Cap {
    int grade, cap;
  };
  for (Cap c : {Cap{1, 10}, Cap{5, 50}}) {
    Levels().Grade(c.grade)[0] = c.cap;
    Show(c.grade);
    EXPECT_EQ(Shown(Panel().slots[0].cost), "<color=red>MAX</color>") << c.grade;
    Panel().upgrade(0);
    EXPECT_EQ(Levels().Grade(c.grade)[0], c.cap);
  }
  EXPECT_TRUE(Toast("You are already at max level"));
  EXPECT_EQ(Levels().charCnt, 1000);
  EXPECT_EQ(Levels().artifact3[20], 0);

  // The first of a grade is free; then the grade's price shows.
  Tokens(0);
  Show(2);
  Panel().Bool();
  Panel().Activate();
  EXPECT_EQ(artifacts::Opened(Levels().artifact2), 1);
  EXPECT_EQ(Shown(Panel().required), "2");
}

TEST_F(ArtifactTest, LevelTenOfTheFirstTwoGradesAndTheSixthAndLastOpeningsMarkTheirAchievements) {
  StartWorld();
  AchievementMarks& marks = State().achievements;
  Tokens(100000);
  // Level 10 on grade 3 marks nothing; on grade 2 (of its 20 levels) it does.
  Have(3, 1, 9);
  Show(3);
  Panel().upgrade(0);
  EXPECT_EQ(marks.doing[18], 0);
  Have(2, 1, 9);
  Show(2);
  Panel().upgrade(0);
  EXPECT_EQ(marks.doing[18], 1);
  EXPECT_EQ(SaveStore::GetString("achDoing18", ""), "1");

  // The sixth grade-2 opening marks 23, whichever six they are.
  for (int n = 2; n <= 6; ++n) {
    EXPECT_EQ(marks.doing[23], 0) << n;
    Panel().Bool();
    Panel().Activate();
  }
  EXPECT_EQ(artifacts::Opened(Levels().artifact2), 6);
  EXPECT_EQ(marks.doing[23], 1);

  Have(5, 32);
  Show(5);
  Panel().Bool();
  EXPECT_EQ(marks.doing[27], 0);
  Panel().Activate();
  EXPECT_EQ(marks.doing[27], 1);
  EXPECT_EQ(Shown(Panel().required), "<color=red>opened</color>");
  Run(2.1f);
  Panel().Activate();
  EXPECT_TRUE(Toast("All artifacts of the current level have been unlocked."));
}

TEST_F(ArtifactTest, ASecondTapWithinTwoSecondsOpensNothing) {
  StartWorld();
  Tokens(100);
  Show(1);
  Panel().Activate();
  Run(0.5f);
  Panel().Activate();
  EXPECT_EQ(Levels().artifactSum, 1);
  EXPECT_TRUE(Panel().actBool);
  Run(1.6f);
  EXPECT_FALSE(Panel().actBool);
  Panel().Activate();
  EXPECT_EQ(Levels().artifactSum, 2);
  EXPECT_EQ(Levels().charCnt, 99);
}

// An opening or level-up and what it added go out in one flush: a restart
// right after it (or after another writer flushed the levels alone) finds
// the level and the stat together.
TEST_F(ArtifactTest, WhatAnOpeningOrALevelUpAddsReachesTheSaveWithTheLevel) {
  StartWorld();
  // Everything of grade 1 open but the hit points artifact (index 3).
  for (int i = 0; i < 25; ++i) Levels().artifact1[static_cast<size_t>(i)] = i == 3 ? 0 : 1;
  Recount();
  Tokens(100);
  const float before = Player().maxHp;
  Show(1);
  Panel().Activate();
  ASSERT_EQ(Levels().artifact1[3], 1);
  Panel().upgrade(3);
  const float after = Player().maxHp;
  EXPECT_GT(after, before + 0.2f * Player().maxHpBasic - 0.01f);

  // Another writer flushes the store, then the game stops before any save
  // that was still to come.
  SaveStore::Flush();
  Reopen();
  ArtifactRecord levels;
  ArtifactRecord::Fields().Load(levels);
  PlayerRecord player;
  PlayerRecord::Fields().Load(player);
  EXPECT_EQ(levels.artifact1[3], 2);
  EXPECT_EQ(levels.charCnt, 100 - 24 - 2);
  EXPECT_EQ(levels.artifactSum, 25);
  EXPECT_FLOAT_EQ(player.maxHp, after);
}

// The collection bonus holds S x c x L x base: opening grade 1's index 18 as
// the tenth artifact adds 10 x 0.002 x 1 x base, the next opening of anything
// 0.002 x base more, a level-up of it at 11 open 0.022 x base.
TEST(ArtifactRulesTest, TheHitPointsBonusFollowsTheOpenedCount) {
  PlayerRecord player;
  const float base = player.maxHpBasic;
  ArtifactRecord r;
  for (int i = 0; i < 9; ++i) r.artifact2[static_cast<size_t>(i)] = 1;
  r.artifact1[18] = 1;
  r.artifactSum = 10;
  float hp = player.maxHp;
  artifacts::ApplyOpening(player, r, ArtifactEffect::kSetHitPoints);
  EXPECT_NEAR(player.maxHp - hp, 0.02f * base, 1e-3f);
  r.artifact2[9] = 1;
  r.artifactSum = 11;
  hp = player.maxHp;
  artifacts::ApplyOpening(player, r, ArtifactEffect::kStun);
  EXPECT_NEAR(player.maxHp - hp, 0.002f * base, 1e-3f);
  hp = player.maxHp;
  artifacts::ApplyCollectionLevel(player, ArtifactEffect::kSetHitPoints, r.artifactSum);
  EXPECT_NEAR(player.maxHp - hp, 0.022f * base, 1e-3f);
  // With no bonus levels at all, an opening changes no stat.
  PlayerRecord plain;
  const float dmg = plain.dmg, critical = plain.critical;
  artifacts::ApplyOpening(plain, ArtifactRecord{}, ArtifactEffect::kNone);
  EXPECT_EQ(plain.dmg, dmg);
  EXPECT_EQ(plain.critical, critical);
}

// What one level of each applied effect adds, and to what; the critical chance
// bonus has no base, the command ones raise what is left with the maximum.
TEST(ArtifactRulesTest, EachAppliedEffectAddsItsAmountToItsStat) {
  using E = ArtifactEffect;
  using Field = float PlayerRecord::*;
  struct Case {
    E effect;
    Field stat;
    float perLevel;  // with the record's bases
    Field also = nullptr;
  };
  const PlayerRecord bases;
  const std::vector<Case> cases = {
      {E::kSkillSlot2, &PlayerRecord::level2, 0.05f},
      {E::kSkillSlot6, &PlayerRecord::level6, 0.05f},
      {E::kHitPoints, &PlayerRecord::maxHp, 0.1f * bases.maxHpBasic},
      {E::kMana, &PlayerRecord::bullet, 0.08f * bases.bulletBasic},
      {E::kAttack, &PlayerRecord::dmg, 0.1f * bases.dmgBasic},
      {E::kEvasion, &PlayerRecord::avoid, 0.002f},
      {E::kCriticalChance, &PlayerRecord::critical, 0.2f},
      {E::kCriticalDamage, &PlayerRecord::criticalPower, 0.009f * bases.criticalPowerBasic},
      {E::kCommand, &PlayerRecord::control, 0.08f * bases.controlBasic, &PlayerRecord::currentControl},
      {E::kSetCriticalChance, &PlayerRecord::critical, 0},  // a bonus: nothing flat
      {E::kRunGold, &PlayerRecord::dmg, 0},
  };
  for (const Case& c : cases) {
    PlayerRecord p;
    const PlayerRecord before = p;
    // A flat artifact at level 10 has added ten times its amount.
    for (int level = 0; level < 10; ++level) artifacts::ApplyLevel(p, c.effect);
    EXPECT_NEAR(p.*c.stat - before.*c.stat, 10 * c.perLevel, 1e-3f) << ArtifactEffectName(c.effect);
    if (c.also) {
      EXPECT_NEAR(p.*c.also - before.*c.also, 10 * c.perLevel, 1e-3f);
    }
  }
  // A level-up of grade 1's critical chance bonus with 50 open adds 0.15.
  PlayerRecord p;
  const float critical = p.critical;
  artifacts::ApplyCollectionLevel(p, E::kSetCriticalChance, 50);
  EXPECT_NEAR(p.critical - critical, 0.15f, 1e-4f);
  PlayerRecord q;
  const float control = q.control, current = q.currentControl;
  artifacts::ApplyCollectionLevel(q, E::kSetCommand, 20);
  EXPECT_FLOAT_EQ(q.control - control, q.currentControl - current);
}

TEST_F(ArtifactTest, TheQuestStepClosesThePanelAndStartsTheCollectorsStory) {
  Seed({{"tut10", "4"}});
  StartWorld();
  Tokens(100);
  Player().artiQ = 1;
  Player().artiQ2 = 1;
  Show(1);
  Panel().Activate();  // artiQ 2
  EXPECT_TRUE(Panel().shown());
  int open = 0;
  while (Levels().artifact1[static_cast<size_t>(open)] == 0) ++open;
  const float fragments = Player().energySoon;
  Panel().upgrade(open);  // artiQ2 2
  EXPECT_FALSE(Panel().shown());
  Run(4);
  EXPECT_EQ(State().story.Slot(StoryProgress::kCollector), StoryProgress::kCollectorPaid);
  EXPECT_FLOAT_EQ(Player().energySoon, fragments + 10);
}

// Tokens from elsewhere (reincarnation, the gem shop, the board) are stored
// and flushed as they are given: the panel reads them back from the store.
TEST_F(ArtifactTest, TokensGivenElsewhereAreInTheSaveAtOnce) {
  StartWorld();
  Levels().AddTokens(7);
  Reopen();
  EXPECT_EQ(SaveStore::GetString("charCnt", ""), "7");
  Levels().charCnt = 0;  // a count in memory alone is not what the panel shows
  Panel().Open(0);
  EXPECT_EQ(Shown(Panel().cntTxt), "7");
  Levels().AddTokens(-3);
  EXPECT_EQ(Levels().charCnt, 7);
}

// A save that holds a level out of its grade's range, or tokens below 0, is
// read into range: a negative level's level-up would have cost a negative
// price and paid tokens out.
TEST_F(ArtifactTest, ASavesLevelsAndTokensOutOfRangeAreReadIntoRange) {
  Seed({{"artifact10", "-3"}, {"artifact13", "7"}, {"artifact20", "25"}, {"artifact532", "999"},
        {"charCnt", "-5"}, {"artifactSum", "-1"}});
  StartWorld();
  EXPECT_EQ(Levels().artifact1[0], 0);
  EXPECT_EQ(Levels().artifact1[3], 7);
  EXPECT_EQ(Levels().artifact2[0], 20);
  EXPECT_EQ(Levels().artifact5[32], 50);
  EXPECT_EQ(Levels().charCnt, 0);
  EXPECT_EQ(Levels().artifactSum, 0);
  Show(1);
  Panel().upgrade(0);
  EXPECT_TRUE(Toast("An artifact that has not been opened yet."));
  EXPECT_EQ(Levels().charCnt, 0);
  Show(5);
  EXPECT_EQ(Shown(Panel().slots[32].cost), "<color=red>MAX</color>");
}

// Through the town: the artifact station opens the panel (no stand-in), one
// artifact opens for one token, the stat panel shows the hit points it
// raised, and after a restart the level and the hit points are still there.
TEST_F(ArtifactTest, TheStationOpensThePanelAndAnOpeningForATokenSurvivesARestart) {
  // The collector met; the hit points bonus of grade 1 open at its cap and one token.
  Seed({{"tut10", "3"}, {"charCnt", "1"}, {"artifact118", "10"}, {"artifactSum", "1"}});
  StartWorld();
  ASSERT_EQ(Levels().artifact1[18], 10);
  const TownSpot* station = nullptr;
  for (const TownSpot& s : TownLayout::Shipped()) {
    if (s.kind == "CharShop") station = &s;
  }
  ASSERT_NE(station, nullptr);
  PutHero({static_cast<float>(station->x), 0, static_cast<float>(station->z)});
  Run(1.6f);
  ASSERT_TRUE(Panel().shown());
  EXPECT_FALSE(HubPanels::Current()->standIn->activeSelf());
  EXPECT_TRUE(CameraMovement::Instance().already);
  const float hp = Player().maxHp;
  ASSERT_TRUE(engine::ui::TapWidget(*engine_, "CharCanvas/CharPop/Activate"));
  EXPECT_EQ(Levels().artifactSum, 2);
  EXPECT_EQ(Levels().charCnt, 0);
  int opened = -1;
  for (int i = 0; i < 25; ++i) {
    if (i != 18 && Levels().artifact1[static_cast<size_t>(i)] == 1) opened = i;
  }
  ASSERT_GE(opened, 0);
  // The hit points bonus grows with the count (0.002 x its 10 levels); the
  // hit points artifact itself adds its own tenth.
  const float expected = hp + Player().maxHpBasic * (0.02f + (opened == 3 ? 0.1f : 0));
  EXPECT_NEAR(Player().maxHp, expected, 1e-2f);
  ASSERT_TRUE(engine::ui::TapWidget(*engine_, "CharCanvas/CharPop/CharClose"));
  EXPECT_FALSE(Panel().shown());
  EXPECT_FALSE(CameraMovement::Instance().already);
  auto statPanelShows = [&](const char* when) {
    InventoryUI& hub = InventoryUI::Instance();
    hub.ActiveStat();
    const InventoryUI::StatTexts& t = hub.statTexts[1];  // the stat panel's
    ASSERT_TRUE(t.hp && t.revTxt) << when;
    EXPECT_EQ(t.hp->text, engine::Format::N0(expected - 0.1f)) << when;
    EXPECT_NE(t.hp->text, engine::Format::N0(hp - 0.1f)) << when;
    EXPECT_EQ(t.revTxt->text, "0") << when;
    hub.DeActiveStat();
  };
  statPanelShows("after the opening");

  Reopen();
  StartWorld();
  EXPECT_EQ(Levels().artifact1[static_cast<size_t>(opened)], 1);
  EXPECT_EQ(Levels().artifactSum, 2);
  EXPECT_EQ(Levels().charCnt, 0);
  EXPECT_NEAR(Player().maxHp, expected, 1e-2f);
  statPanelShows("after a restart");
}

}  // namespace
}  // namespace game::testing
