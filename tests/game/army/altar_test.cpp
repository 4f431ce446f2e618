// The grave's altars in the shipped world: summoning and its gates, levels,
// grades, refunds and bonuses, awakenings, summon stat points and the reel,
// the dismissal altar and the stat keeper, and what the save keeps of them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "army/AlliedTwin.h"
#include "army/altar/PanelBack.h"
#include "army/altar/Remover.h"
#include "army/altar/SlotMachineMgrSummon.h"
#include "army/altar/Stat.h"
#include "army/altar/Summon.h"
#include "army/altar/SummonStart.h"
#include "army/altar/SummonStat.h"
#include "army/units/RaisedUnit.h"
#include "army_fixture.h"
#include "core/camera/CameraMovement.h"
#include "core/hud/EffectSet.h"
#include "platform/runtime/journal.h"
#include "platform/runtime/log.h"
#include "platform/runtime/random.h"
#include "platform/ui/text.h"
#include "state/GameState.h"
#include "state/SaveStore.h"

namespace game::testing {
namespace {

class AltarTest : public ArmyWorld {
 protected:
  AltarTest() {
    options_.openingSeen = true;
    options_.language = 1;
  }
  void SetUp() override {
    ArmyWorld::SetUp();
    OpenGrave();
  }

  // The grave switched on, as its portal does, so its stations live.
  void OpenGrave() {
    engine::GameObject* place = &Altar().gameObject();
    while (place->parent() != nullptr) place = place->parent();
    place->SetActive(true);
    Frame();
  }
  // The world built again from the save, as a restart does.
  void Restart() {
    Reopen();
    engine_->LoadSceneNow(1);
    Run(options_.boot);
    OpenGrave();
  }

  Summon& Altar() { return *engine_->FindObjectOfType<Summon>(true); }
  Remover& Release() { return *engine_->FindObjectOfType<Remover>(true); }
  Stat& Keeper() { return *engine_->FindObjectOfType<Stat>(true); }
  SummonStat& Stats() { return *engine_->FindObjectOfType<SummonStat>(true); }
  SlotMachineMgrSummon& Reel() { return *engine_->FindObjectOfType<SlotMachineMgrSummon>(true); }
  PlayerRecord& Record() { return State().player; }
  std::string Toast() { return EffectSet::Instance().lastText; }
  std::string Stored(const std::string& key) { return SaveStore::GetString(key, "(none)"); }

  // The raised units standing under the holder.
  std::vector<RaisedUnit*> Units() {
    std::vector<RaisedUnit*> units;
    engine::GameObject& holder = Holder();
    for (int i = 0; i < holder.transform.childCount(); ++i) {
      engine::Transform& group = *holder.transform.GetChild(i);
      if (group.childCount() == 0 || !group.GetChild(0)->gameObject().activeInHierarchy()) continue;
      if (RaisedUnit* unit = UnitOf(group.GetChild(0)->gameObject())) units.push_back(unit);
    }
    return units;
  }
  void Command(float command) {
    Record().control = 300;
    Record().currentControl = command;
  }
  // A kind's level, as the altar stores it (its pages read it back).
  void Level(int kind, int level) {
    Record().monLv[static_cast<size_t>(kind)] = level;
    PlayerRecord::Fields().WriteAt(Record(), &PlayerRecord::monLv, static_cast<size_t>(kind));
  }
  // Kinds with a best grade: their areas cleared once.
  void Cleared(std::initializer_list<int> kinds) {
    for (int k : kinds) State().labyrinth.oldScore[static_cast<size_t>(k)] = 5;
  }
};

TEST_F(AltarTest, ASummonCostsItsKindsCommandAndTheUnitHoldsWhatItCost) {
  Cleared({0});
  Summon& altar = Altar();
  altar.First();
  EXPECT_TRUE(altar.window->activeSelf());
  EXPECT_EQ(PanelBack(), kBackPanel);
  // A fresh save's recent page shows kinds 0 to 4.
  EXPECT_EQ(altar.current, (std::array<int, 5>{0, 1, 2, 3, 4}));
  EXPECT_EQ(altar.slots[0].monNameTxt->text, "Mine Zombie");
  Command(10);  // exactly one unit of kind 0
  altar.SummonDo(0);
  ASSERT_EQ(Units().size(), 1u);
  EXPECT_FLOAT_EQ(Record().currentControl, 0);
  EXPECT_FLOAT_EQ(Units()[0]->chargedControl, 10);
  EXPECT_EQ(Toast(), "Mine ZombieFollow you from death. Remaining command: 0");
  EXPECT_EQ(altar.controlText->text, "Command: 0 / 300");
  // The same kind twice stands twice in the recent list.
  Command(10);
  altar.SummonDo(0);
  EXPECT_EQ(Stored("currentNum0"), "0");
  EXPECT_EQ(Stored("currentNum1"), "0");
  EXPECT_EQ(Stored("currentNum2"), "0");
  // Short of command: nothing placed, the window closes.
  altar.First();
  altar.SummonDo(0);
  EXPECT_EQ(Units().size(), 2u);
  EXPECT_EQ(Toast(), "Insufficient command. ");
  EXPECT_FALSE(altar.window->activeSelf());
  EXPECT_EQ(PanelBack(), kBackNothing);
  // Dead, a unit gives back exactly what it cost.
  Units()[0]->currentHp = 0;
  Run(1);
  EXPECT_FLOAT_EQ(Record().currentControl, 10);
}

TEST_F(AltarTest, TheBackKeyClosesThePopupThenTheWindow) {
  Summon& altar = Altar();
  altar.First();
  altar.backOn(0);
  ASSERT_EQ(PanelBack(), kBackPopup);
  PressBack();
  EXPECT_FALSE(altar.backPop->activeSelf());
  EXPECT_TRUE(altar.window->activeSelf());
  EXPECT_EQ(PanelBack(), kBackPanel);
  PressBack();
  EXPECT_FALSE(altar.window->activeSelf());
  EXPECT_EQ(PanelBack(), kBackNothing);
  EXPECT_FALSE(State().hero.dontMove);
}

TEST_F(AltarTest, ABatchPlacesWhatTheCommandCoversAtMostTwenty) {
  Cleared({0});
  Summon& altar = Altar();
  altar.First();
  struct Case {
    float command;
    size_t placed;  // in all so far
    float left;
  };
  // Enough for 7, then for 25 right after: 20 more.
  for (const Case& c : {Case{70, 7, 0}, Case{255, 27, 55}}) {
    SCOPED_TRACE(c.command);
    Command(c.command);
    altar.SummonAll(0);
    EXPECT_EQ(Units().size(), c.placed);
    EXPECT_NEAR(Record().currentControl, c.left, 1e-3f);
  }
  EXPECT_EQ(Toast(), "20's summoned object has been summoned");
  for (RaisedUnit* unit : Units()) EXPECT_FLOAT_EQ(unit->chargedControl, 10);
}

TEST_F(AltarTest, ACaptainPaysItsOwnCostAndOnlyOneLivesAtATime) {
  Cleared({0, 4});
  Summon& altar = Altar();
  // The captain stands in the recent list's third place; slot 4's kind fills
  // the page last.
  for (int kind : {0, 0, 4, 0, 0}) altar.record.PushRecent(kind);
  altar.First();
  ASSERT_EQ(altar.current[2], 4);
  // Something else under the holder is no captain.
  engine_->CreateObject("Soldier", &Holder());
  Command(100);
  altar.SummonDo(2);
  ASSERT_EQ(Units().size(), 1u);
  EXPECT_FLOAT_EQ(Record().currentControl, 100 - 31);
  EXPECT_TRUE(altar::IsCaptain(Units()[0]->mon));
  // A second one, alone or in a batch, is refused and nothing changes.
  const std::string gauge = altar.controlText->text;
  altar.SummonDo(2);
  EXPECT_EQ(Toast(), "You can only summon 1 captain at a time.");
  altar.SummonAll(2);
  EXPECT_EQ(Toast(), "Only one captain-level summon can be summoned at a time.");
  EXPECT_EQ(Units().size(), 1u);
  EXPECT_FLOAT_EQ(Record().currentControl, 69);
  EXPECT_EQ(altar.controlText->text, gauge);
  // A captain that has fallen holds the place no more (its death is looked
  // for from 2 s on, its group goes 2 s later).
  Units()[0]->currentHp = 0;
  Run(2.5f);
  altar.SummonAll(2);
  EXPECT_EQ(Units().size(), 2u);
  Run(2);
  EXPECT_EQ(Units().size(), 1u);
}

TEST_F(AltarTest, OnlyKindsOfClearedAreasComeAndTheTabsShowWhichZonesAreAhead) {
  Cleared({0, 1, 2, 3, 4, 5, 6});
  Summon& altar = Altar();
  altar.First();
  // Area 7 is the first without a grade: zones 2 to 9 are marked.
  EXPECT_EQ(altar.map, 7);
  EXPECT_FALSE(altar.btnLock[0]->activeSelf());
  for (size_t j = 1; j < 8; ++j) EXPECT_TRUE(altar.btnLock[j]->activeSelf()) << j;
  altar.FirstChoice(1);
  Command(300);
  altar.SummonDo(2);  // kind 7: its area is not cleared
  EXPECT_EQ(Toast(), "Bone Road GolemCan be summoned only when defeated in the labyrinth.");
  EXPECT_TRUE(Units().empty());
  EXPECT_FLOAT_EQ(Record().currentControl, 300);
  EXPECT_EQ(altar.finishNum, 7);  // its unit page opens
  // From hell on every kind comes, and no tab is marked.
  Record().hard = 40;
  altar.First();
  for (const auto& mark : altar.btnLock) EXPECT_FALSE(mark->activeSelf());
  altar.FirstChoice(8);
  altar.SummonDo(0);
  EXPECT_EQ(Units().size(), 1u);
}

TEST_F(AltarTest, TheRecentListReadsABadStoredKindAsTheNearestOneWithOneWarning) {
  Seed({{"currentNum0", "99"}, {"currentNum1", "-3"}, {"currentNum2", "x"}, {"currentNum3", "12"}});
  Summon& altar = Altar();
  engine::log::Capture log;
  altar.Set();
  EXPECT_EQ(altar.current, (std::array<int, 5>{44, 0, 2, 12, 4}));
  altar.Set();
  EXPECT_EQ(log.Count(engine::LogLevel::Warning), 3);
  EXPECT_EQ(altar.slots[0].monNameTxt->text, "Shadow of the Designer");
}

TEST_F(AltarTest, TranscendingNeedsTheKindsOwnCommandAndEndsAtGradeFive) {
  Cleared({0, 4});
  Summon& altar = Altar();
  altar.First();  // the page leaves the captain's factor (31) shared
  Record().control = 200;  // kind 0 needs 10 x 20
  altar.gradeUp(0);
  EXPECT_EQ(Record().monGrade[0], 1);
  EXPECT_EQ(Stored("monGrade0"), "1");
  EXPECT_EQ(Stored("achDoing20"), "1");
  EXPECT_EQ(State().achievements.doing[20], 1);
  // Short of the next requirement (10 x 40).
  altar.gradeUp(0);
  EXPECT_EQ(Toast(), "Insufficient command.");
  EXPECT_EQ(Record().monGrade[0], 1);
  Record().monGrade[0] = 4;
  Record().control = 1000;  // exactly 10 x 100
  altar.gradeUp(0);
  EXPECT_EQ(Record().monGrade[0], 5);
  EXPECT_EQ(altar.finalReq->text, "max transcended");
  altar.gradeUp(0);
  EXPECT_EQ(Toast(), "You are already at maximum transcendence");
  // A grade makes the unit dearer: x 11 at grade 5.
  EXPECT_FLOAT_EQ(Summon::CostOf(0), 110);
}

TEST_F(AltarTest, LevelsAreBoughtWithStonesUpToTheDifficultysCap) {
  struct Case {
    const char* what;
    int kind, hard, level, awakenings;
    float stones;
    bool all;
    int level2;  // the level after
    float left;
    const char* toast;
  };
  const Case cases[] = {
      {"199 of 200", 0, 1, 0, 0, 1999, true, 199, 9, "Enhanced to maximum value."},
      {"to 200", 0, 1, 0, 0, 2000, true, 200, 0, "Enhanced to maximum value."},
      {"a zone-2 captain", 14, 1, 10, 0, 124, false, 11, 0, nullptr},
      {"199 to 200", 0, 1, 199, 0, 10, false, 200, 0, "The altar has reached level 200. You can receive bonuses."},
      {"normal ends at 200", 0, 1, 200, 15, 1000, false, 200, 1000,
       "You have already reached max rank. (Additional rank unlocked in hard mode)"},
      {"hard needs every awakening", 0, 10, 200, 14, 1000, true, 200, 1000,
       "Up to level 400 can be enhanced only when all awakenings are at the highest level."},
      {"nightmare, 50 levels", 0, 160, 900, 15, 500, true, 950, 0, "Enhanced to maximum value."},
      {"nightmare stops at 1200", 0, 160, 900, 15, 5000, true, 1200, 2000, "Enhanced to maximum value."},
      {"hell's cap", 0, 40, 800, 15, 5000, false, 800, 5000,
       "You have already reached the maximum rank. (Additional ranks unlocked in Diredarez Mode"},
      // Short of one level: nothing bought, nor said to be.
      {"short", 0, 1, 0, 0, 9, true, 0, 9, "Insufficient summon stones."},
  };
  Summon& altar = Altar();
  Cleared({0, 14});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    engine::Journal::Clear();
    Record().hard = c.hard;
    Level(c.kind, c.level);
    Record().achieveStat0[static_cast<size_t>(c.kind)] = std::min(c.awakenings, 5);
    Record().achieveStat1[static_cast<size_t>(c.kind)] = std::min(std::max(c.awakenings - 5, 0), 5);
    Record().achieveStat2[static_cast<size_t>(c.kind)] = std::max(c.awakenings - 10, 0);
    Record().monPt = c.stones;
    altar.current[0] = c.kind;
    if (c.all) {
      altar.lvUpAll(0);
    } else {
      altar.lvUp(0);
    }
    EXPECT_EQ(Record().monLv[static_cast<size_t>(c.kind)], c.level2);
    EXPECT_FLOAT_EQ(Record().monPt, c.left);
    if (c.toast) {
      EXPECT_EQ(Toast(), c.toast);
    }
    if (c.level2 != c.level) {
      EXPECT_EQ(Stored("monLv" + std::to_string(c.kind)), std::to_string(c.level2));
    }
  }
  // The last case, short of one level, said nothing was bought.
  EXPECT_FALSE(engine::Journal::Contains("toast", "Enhanced to maximum value."));
}

TEST_F(AltarTest, ARefundGivesBackEveryStoneForAHundredGems) {
  Summon& altar = Altar();
  altar.backOn(1);
  EXPECT_EQ(PanelBack(), kBackPopup);
  struct Case {
    int level;
    float gems, stones, gemsAfter;
    const char* toast;
  };
  const Case cases[] = {
      {250, 100, 2750, 0, "The summoning stone has been retrieved."},  // 250 x 11
      {250, 99, 0, 99, "Not enough gems"},
      {0, 500, 0, 500, "There are no levels to refund."},  // nothing to buy back
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    Level(1, c.level);
    Record().gem = c.gems;
    Record().monPt = 0;
    altar.hpBack();
    EXPECT_EQ(Toast(), c.toast);
    EXPECT_FLOAT_EQ(Record().monPt, c.stones);
    EXPECT_FLOAT_EQ(Record().gem, c.gemsAfter);
  }
  Level(1, 250);
  Record().gem = 100;
  altar.hpBack();
  EXPECT_EQ(Record().monLv[1], 0);
  EXPECT_EQ(Stored("monLv1"), "0");
  EXPECT_EQ(Stored("monPt"), "2750");
  EXPECT_FALSE(altar.backPop->activeSelf());
  EXPECT_EQ(PanelBack(), kBackPanel);
}

TEST_F(AltarTest, AltarBonusesPayOnceAKindAndOnceAZone) {
  Summon& altar = Altar();
  altar.FirstChoice(8);
  const float hp = Record().maxHp, dmg = Record().dmg;
  altar.MissionGo(0);
  EXPECT_EQ(Toast(), "You haven't reached level 200 for that altar yet.");
  for (int i = 0; i < 5; ++i) Level(40 + i, 200);
  altar.MissionGo(0);
  EXPECT_NEAR(Record().maxHp, hp + 2.25f * Record().maxHpBasic, 1e-2f);
  EXPECT_EQ(Stored("summonDone40"), "1");
  EXPECT_TRUE(altar.done[0]->activeSelf());
  altar.MissionGo(0);
  EXPECT_EQ(Toast(), "This altar has already been completed.");
  altar.MissionFinish();
  EXPECT_EQ(Toast(), "Not all altars are at their best yet.");
  for (int i = 1; i < 5; ++i) altar.MissionGo(i);
  altar.MissionFinish();
  EXPECT_NEAR(Record().dmg, dmg + 4.5f * Record().dmgBasic, 1e-3f);
  EXPECT_EQ(Stored("summonDone53"), "1");
  EXPECT_TRUE(altar.done[5]->activeSelf());
}

TEST_F(AltarTest, AnAwakeningRollCostsOneStoneMoreForEachLock) {
  struct Case {
    const char* what;
    int level, l0, l1, l2, stones;
    std::array<bool, 3> rolled;
    int left;
    const char* toast;
  };
  const Case cases[] = {
      {"hit points and speed locked", 120, 1, 0, 1, 3, {false, true, false}, 0, nullptr},
      {"attack locked", 60, 0, 1, 0, 2, {true, false, false}, 0, nullptr},
      {"all it opens is locked", 60, 1, 0, 0, 5, {false, false, false}, 5, "All stats are locked"},
      {"all locked", 40, 1, 1, 1, 5, {false, false, false}, 5, "All stats are locked"},
      {"below 50", 40, 0, 0, 0, 5, {false, false, false}, 5, "Monster level must be over 50"},
      {"short of stones", 200, 0, 0, 0, 0, {false, false, false}, 0, "Awakening Stones 1is needed"},
  };
  Summon& altar = Altar();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Level(3, c.level);
    Record().achieveStat0[3] = Record().achieveStat1[3] = Record().achieveStat2[3] = 0;
    Record().statPt = c.stones;
    altar.record.Lock(0, 3) = c.l0;
    altar.record.Lock(1, 3) = c.l1;
    altar.record.Lock(2, 3) = c.l2;
    altar.record.StoreLocks(3);
    altar.TriggerGo(3);
    engine::Random::ScriptInts({99, 99, 99});
    altar.hp();
    engine::Random::ClearScript();
    EXPECT_EQ(Record().achieveStat0[3] == 5, c.rolled[0]);
    EXPECT_EQ(Record().achieveStat1[3] == 5, c.rolled[1]);
    EXPECT_EQ(Record().achieveStat2[3] == 5, c.rolled[2]);
    EXPECT_EQ(Record().statPt, c.left);
    if (c.toast) {
      EXPECT_EQ(Toast(), c.toast);
    }
  }
  // The stones spent reach the store with the rolls they paid for.
  Level(3, 150);
  Record().statPt = 4;
  altar.record.Lock(0, 3) = 1;
  altar.record.Lock(1, 3) = 1;
  altar.record.Lock(2, 3) = 1;
  altar.DoLock(2);
  EXPECT_EQ(Toast(), "Attack Speed \u200b\u200bAwakening will be opened.");
  EXPECT_EQ(Stored("locked23"), "0");
  EXPECT_EQ(altar.finalEvo->text, "<color=green>4</color> / 3");
  engine::Random::ScriptInts({80});
  altar.hp();
  engine::Random::ClearScript();
  EXPECT_EQ(Record().achieveStat2[3], 2);
  EXPECT_EQ(Stored("achieveStat23"), "2");
  EXPECT_EQ(Stored("statPt"), "1");
  EXPECT_EQ(altar.finalEvo->text, "<color=red>1</color> / 3");
}

TEST_F(AltarTest, SummonStatPointsComeByKillsFromTheReelsSecondCell) {
  SummonStat& stats = Stats();
  SlotMachineMgrSummon& reel = Reel();
  stats.gameObject().SetActive(true);  // the keeper's window
  Record().summonStat = {1, 1, 0, 0, 0, 0};  // two dealt: the third needs 3 kills
  Record().monsterKill = 2;
  stats.Upgrade();
  EXPECT_EQ(Toast(), "You need to kill more enemies");
  EXPECT_FALSE(reel.Up());
  Record().monsterKill = 3;
  // The strip in order 3, 4, 0, 1, 2: cell 1 holds kind 4.
  engine::Random::ScriptInts({3, 3, 0, 0, 0});
  stats.Upgrade();
  engine::Random::ClearScript();
  EXPECT_TRUE(reel.isDoing);
  EXPECT_EQ(reel.ResultIndexList, std::vector<int>{4});
  // While the reel is up no point is taken back, and no spin starts again.
  Record().gold = 1000;
  stats.SubMelee();
  EXPECT_EQ(Toast(), "Cannot do this now");
  EXPECT_EQ(Record().summonStat[0], 1);
  reel.Restart();
  EXPECT_EQ(Toast(), "Cannot do this now");
  Run(2.5f);
  EXPECT_FALSE(reel.isDoing);
  EXPECT_EQ(Record().summonStat[4], 1);
  EXPECT_EQ(Stored("summonStat4"), "1");
  EXPECT_FLOAT_EQ(reel.stripY, 150);
  reel.ClickBtn(0);
  EXPECT_EQ(Toast(), "You become more proficient in black magic. The attack speed of summoned objects increases.");
  EXPECT_FALSE(reel.Up());
  // A re-deal takes 200 gold, exactly what is there, and deals the point again.
  Record().gold = 200;
  stats.SubRange();
  EXPECT_FLOAT_EQ(Record().gold, 0);
  EXPECT_EQ(Record().summonStat[1], 0);
  EXPECT_TRUE(reel.Up());
  Run(2.5f);
  reel.ClickBtn(0);
  // Nothing of that kind to take back: whatever the gold.
  Record().gold = 1000;
  stats.SubMove();
  EXPECT_EQ(Toast(), "Not enough gold");
  stats.Refresh();
  EXPECT_EQ(stats.statPt[4]->text, "0.2%");
  EXPECT_EQ(stats.MonsterKill->text,
            "Accumulated monster kills: <color=red>3</color>\nNext required kills: " +
                std::to_string(altar::KillsNeeded(3)));
}

TEST_F(AltarTest, DismissalSendsTheUnitsBackAndGivesTheCommandBackOnce) {
  Cleared({0, 4});
  Summon& altar = Altar();
  Remover& release = Release();
  Command(300);
  // With no units both only restore the command.
  for (bool all : {true, false}) {
    Record().currentControl = 120;
    release.active = false;
    all ? release.All() : release.Except();
    EXPECT_FLOAT_EQ(Record().currentControl, 300);
  }
  altar.current[0] = 0;
  altar.current[1] = 4;
  altar.SummonDo(0);
  altar.SummonDo(0);
  altar.SummonDo(1);
  ASSERT_EQ(Units().size(), 3u);
  release.active = false;
  release.Except();
  Frame();
  // The captain stays, holding what it was charged.
  ASSERT_EQ(Units().size(), 1u);
  EXPECT_EQ(Units()[0]->mon, 4);
  EXPECT_FLOAT_EQ(Record().currentControl, 300 - 31);
  EXPECT_EQ(Toast(), "I feel the energy of eternal death. Only the strong will survive.");
  // A second dismissal before the hero walks in again does nothing.
  release.All();
  Frame();
  EXPECT_EQ(Units().size(), 1u);
  release.active = false;
  release.All();
  Frame();
  EXPECT_TRUE(Units().empty());
  EXPECT_FLOAT_EQ(Record().currentControl, 300);
  Run(3.1f);
  EXPECT_FALSE(release.pop->activeSelf());
  EXPECT_EQ(PanelBack(), kBackNothing);
}

TEST_F(AltarTest, TheStatKeeperMarksAWaitingPointAndOwnsTheBackLevelOnlyWithItsWindow) {
  Stat& keeper = Keeper();
  Record().monsterKill = 0;
  Record().summonStat = {};
  keeper.gameObject().SetActive(false);
  keeper.gameObject().SetActive(true);
  EXPECT_EQ(PanelBack(), kBackNothing);
  EXPECT_TRUE(keeper.alarm->activeSelf());  // the first point needs no kill
  keeper.gameObject().SetActive(false);
  EXPECT_EQ(PanelBack(), kBackNothing);
}

TEST_F(AltarTest, TheWayInTellsWhatTheAltarsAreForUntilClosedAndTheAltarWaits) {
  SummonStart& way = *engine_->FindObjectOfType<SummonStart>(true);
  Summon& altar = Altar();
  // The hero at the grave's arrival, then across the way in.
  auto put = [&](engine::Vec3 at) {
    Hero().transform.SetPosition(at);
    Run(0.2f);
  };
  put({-54, 0, -6});
  put(way.transform().position());
  ASSERT_TRUE(way.first->activeInHierarchy());
  EXPECT_TRUE(CameraMovement::Instance().already);
  EXPECT_EQ(PanelBack(), kBackPanel);
  // The altar does not open over it.
  put(altar.transform().position());
  Run(1.5f);
  EXPECT_FALSE(altar.window->activeSelf());
  // The back key closes it, and the altar opens again.
  PressBack();
  EXPECT_FALSE(way.first->activeSelf());
  EXPECT_FALSE(CameraMovement::Instance().already);
  EXPECT_EQ(PanelBack(), kBackNothing);
  put({-54, 0, 0});
  put(altar.transform().position());
  Run(1.5f);
  EXPECT_TRUE(altar.window->activeSelf());
  // Crossing it again shows it again; its close is the same.
  altar.Off();
  put({-54, 0, -6});
  put(way.transform().position());
  ASSERT_TRUE(way.first->activeSelf());
  way.Off();
  EXPECT_FALSE(way.first->activeSelf());
  EXPECT_EQ(PanelBack(), kBackNothing);
}

TEST_F(AltarTest, StoredProgressOutsideItsRangeReadsAsTheNearestValueWithOneWarning) {
  Seed({{"monLv3", "5000"}, {"monGrade3", "9"}, {"achieveStat03", "-2"}, {"locked13", "4"}, {"summonDone7", "3"}});
  engine::log::Capture log;
  Restart();
  EXPECT_EQ(Record().monLv[3], 1200);
  EXPECT_EQ(Record().monGrade[3], 5);
  EXPECT_EQ(Record().achieveStat0[3], 0);
  EXPECT_EQ(Record().summonDone[7], 1);
  Summon& altar = Altar();
  altar.TriggerGo(3);
  altar.TriggerGo(3);
  EXPECT_EQ(altar.record.Lock(1, 3), 1);
  int warned = 0;
  for (const engine::log::Capture::Line& line : log.lines) {
    for (const char* key : {"monLv3", "monGrade3", "achieveStat03", "locked13", "summonDone7"}) {
      if (line.text.find(std::string("\"") + key + "\"") != std::string::npos) ++warned;
    }
  }
  EXPECT_EQ(warned, 5);
}

TEST_F(AltarTest, TheAltarsWorkIsThereAfterARestart) {
  Cleared({0});
  Summon& altar = Altar();
  Command(300);
  Record().monPt = 100;
  Record().statPt = 3;
  altar.SummonDo(0);
  altar.lvUpAll(0);
  altar.DoLock(1);
  Level(0, 60);
  altar.hp();
  const int awakening = Record().achieveStat0[0];
  Record().gold = 1000;
  Restart();
  EXPECT_EQ(Record().monLv[0], 60);
  EXPECT_FLOAT_EQ(Record().monPt, 0);
  EXPECT_EQ(Record().statPt, 1);
  EXPECT_EQ(Record().achieveStat0[0], awakening);
  Summon& again = Altar();
  again.TriggerGo(0);
  EXPECT_EQ(again.record.Lock(1, 0), 1);
  again.Set();
  EXPECT_EQ(again.current[0], 0);
}

}  // namespace
}  // namespace game::testing
