// The idle mine: what a collection pays by tier, side of the cap and the
// doubling; the hires; the equipment and the mithril axe; and, in the shipped
// world, a player coming back after hours away to collect at the mine's station.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "campaign/labyrinth/AreaBuilder.h"
#include "core/ads/AdmobManager.h"
#include "core/camera/CameraMovement.h"
#include "core/hud/EffectSet.h"
#include "game/campaign/campaign_fixture.h"
#include "hero/PlayerMovement.h"
#include "platform/runtime/journal.h"
#include "rewards/MinePay.h"
#include "rewards/Miner.h"
#include "state/GameState.h"
#include "state/SaveStore.h"
#include "state/StoredValue.h"

namespace game::testing {
namespace {

struct PayCase {
  double minutes;
  int miners;
  float level;
  int axe;
  bool doubled;
  double gold, stones;
  int enhance, awaken;
  double gems;
};

TEST(MinePayTest, ACollectionPaysByTierCapAndDoubling) {
  const PayCase cases[] = {
      {480, 2, 25, 0, false, 5040, 504, 0, 0, 0},         // 480 x 3 x 3.5
      {600, 2, 25, 0, true, 10080, 1008, 0, 0, 0},        // past the cap counts as the cap
      {480, 2, 25, 1, false, 5040, 504, 0, 0, 0},         // the found axe pays as basic
      {480, 0, 10, 5, true, 5760, 576, 1920, 32, 480},    // tier 5 doubled at the cap
      {479, 0, 0, 3, false, 958, 95.8, 479, 7, 0},        // below the cap: 2 x T
      {480, 0, 0, 3, false, 1440, 144, 480, 8, 0},        // at the cap: 1440, not 960
      {480, 0, 0, 2, false, 960, 96, 0, 0, 0},
      {152, 0, 0, 4, false, 456, 45.6, 152, 2, 38},       // H = 2.53
      {152, 0, 0, 4, true, 912, 91.2, 304, 5, 76},
      {-90, 2, 25, 5, true, 0, 0, 0, 0, 0},               // a clock set back pays nothing
      {30, 0, 0, 9, false, 30, 3, 0, 0, 0},               // an unknown value pays as basic
  };
  for (const PayCase& c : cases) {
    SCOPED_TRACE(std::to_string(c.minutes) + " axe " + std::to_string(c.axe) + (c.doubled ? " doubled" : ""));
    const mine::Pay p = mine::Collect(c.minutes, c.miners, c.level, c.axe, c.doubled);
    EXPECT_NEAR(p.gold, c.gold, 1e-3);
    EXPECT_NEAR(p.stones, c.stones, 1e-3);
    EXPECT_EQ(p.enhance, c.enhance);
    EXPECT_EQ(p.awaken, c.awaken);
    EXPECT_NEAR(p.gems, c.gems, 1e-3);
  }
  // Only the doubled cap of the two lowest tiers skips the grant's mark.
  EXPECT_TRUE(mine::Collect(480, 0, 0, 0, true).goldDirect);
  EXPECT_TRUE(mine::Collect(480, 0, 0, 2, true).goldDirect);
  EXPECT_FALSE(mine::Collect(480, 0, 0, 3, true).goldDirect);
  EXPECT_FALSE(mine::Collect(479, 0, 0, 0, true).goldDirect);
  EXPECT_FALSE(mine::Collect(480, 0, 0, 0, false).goldDirect);
}

TEST(MinePayTest, EachHireDoublesThePrice) {
  EXPECT_FLOAT_EQ(mine::HirePrice(0), 400);
  EXPECT_FLOAT_EQ(mine::HirePrice(1), 800);
  EXPECT_FLOAT_EQ(mine::HirePrice(4), 6400);
}

class MineTest : public CampaignTest {
 protected:
  Miner& Mine() { return Miner::Instance(); }
  bool Shown(const engine::Ref<engine::GameObject>& o) { return o.get() != nullptr && o->activeSelf(); }
  static std::string Ago(double minutes) { return FormatStoredDate(engine::Clock::Now().AddMinutes(-minutes)); }
  bool Toasted(const std::string& text) { return engine::Journal::Contains("toast", text); }
};

TEST_F(MineTest, EightHoursAwayAreCollectedAtTheStationAndAgainDoubledAfterAnAd) {
  Seed({{"tut3", "3"}, {"PlayerLv", "25"}, {"miners", "2"}});
  StartWorld();
  Record().language = 1;
  // Back after 8 hours and more by the device clock.
  engine::Clock::Advance(engine::TimeSpan::FromHours(9));
  SaveStore::SetString("minerTime", Ago(8 * 60 + 30));
  Run(5);  // the start-up's look: more than 10 minutes, the panel opens
  ASSERT_TRUE(Shown(Mine().pop));
  EXPECT_EQ(SaveStore::GetString("having0", ""), "1");
  EXPECT_EQ(Mine().timeStart->text, "480 minutes");
  EXPECT_TRUE(Shown(Mine().max));
  EXPECT_EQ(Mine().minerNow->text, "Number of miners (+ achievements) bonus: 3");
  EXPECT_EQ(State().panels.back, PanelLevels::kPanel);
  EXPECT_TRUE(PlayerMovement::Instance().dontMove);

  const float gold = Record().gold, stones = Record().monPt;
  Mine().Finish();
  EXPECT_NEAR(Record().gold - gold, 5040, 0.01);
  EXPECT_NEAR(Record().monPt - stones, 504, 0.01);
  EXPECT_TRUE(Toasted("5,040got the gold"));
  EXPECT_TRUE(Toasted("504Summon stones obtained."));
  EXPECT_FALSE(Shown(Mine().pop));
  EXPECT_EQ(State().panels.back, PanelLevels::kNothing);
  EXPECT_FALSE(PlayerMovement::Instance().dontMove);
  EXPECT_EQ(SaveStore::GetString("minerTime", ""), FormatStoredDate(engine::Clock::Now()));

  // Another 8 hours, this time doubled by the ad (ads removed: at once).
  engine::Clock::Advance(engine::TimeSpan::FromHours(8));
  SaveStore::Flush();
  State().panels.Open(panels::kMine);
  ASSERT_TRUE(Shown(Mine().pop));
  AdmobManager::Instance().adPack = 1;
  const float before = Record().gold;
  AdmobManager::Instance().OffAd();
  Mine().Double();
  EXPECT_FALSE(Shown(Mine().pop));
  Run(3.5f);
  EXPECT_NEAR(Record().gold - before, 10080, 0.01);
  EXPECT_TRUE(Toasted("1,008Summon stones obtained."));
  Reopen();
  EXPECT_EQ(ParseStoredFloat(SaveStore::GetString("gold", "")).value_or(0), Record().gold);
}

TEST_F(MineTest, StartUpWithinTenMinutesRestartsThePeriodAndAClockSetBackPaysNothing) {
  Seed({{"tut3", "3"}, {"minerTime", FormatStoredDate(TestDay().AddMinutes(-9))}});
  StartWorld();
  Run(5);
  EXPECT_FALSE(Shown(Mine().pop));
  EXPECT_EQ(State().panels.back, PanelLevels::kNothing);
  EXPECT_EQ(SaveStore::GetString("minerTime", ""), FormatStoredDate(engine::Clock::Now()));

  // The clock set back an hour: the panel opens at the station, and pays nothing.
  engine::Clock::Advance(engine::TimeSpan::FromHours(-1));
  Mine().Go2(1);
  EXPECT_TRUE(Shown(Mine().pop));
  EXPECT_EQ(Mine().timeStart->text, "0분");
  const float gold = Record().gold, stones = Record().monPt;
  Mine().Finish();
  EXPECT_EQ(Record().gold, gold);
  EXPECT_EQ(Record().monPt, stones);
}

TEST_F(MineTest, HiringTakesGemsUpToTwoMinersAndTheSecondMarksItsAchievement) {
  StartWorld();
  Record().language = 1;
  Record().gem = 1000;
  Mine().AddPop();
  EXPECT_TRUE(Shown(Mine().addPop));
  Mine().Add();
  EXPECT_EQ(Mine().miners, 1);
  EXPECT_FLOAT_EQ(Record().gem, 600);
  EXPECT_EQ(Mine().reqGem->text, "800");
  Mine().AddPop();
  Mine().Add();  // 600 of 800
  EXPECT_TRUE(Toasted("Gems are 800required"));
  EXPECT_EQ(Mine().miners, 1);
  Record().gem = 800;
  Mine().Add();
  EXPECT_EQ(Mine().miners, 2);
  EXPECT_EQ(SaveStore::GetString("miners", ""), "2");
  EXPECT_EQ(SaveStore::GetString("achDoing21", ""), "1");
  EXPECT_TRUE(State().achievements.alarmShown);
  Mine().close();
  Mine().AddPop();
  EXPECT_TRUE(Toasted("No more hires"));
  EXPECT_FALSE(Shown(Mine().addPop));
}

struct GearCase {
  const char* what;
  int piece;
  int axe;       // before
  int slot13;
  int area12;    // best grade of area 12
  int hard;
  float gems;
  int axeAfter;
  bool owned;    // "having" + piece after
  const char* toast;
};

TEST_F(MineTest, EquipmentIsAcquiredOnlyOnItsConditions) {
  StartWorld();
  Record().language = 1;
  const GearCase cases[] = {
      {"axe found", 1, 1, 0, 0, 1, 0, 1, true, nullptr},
      {"axe handed over by the story", 1, 0, 1, 0, 1, 0, 2, true, nullptr},
      {"no axe", 1, 0, 0, 0, 1, 0, 0, false, "The mithril miner is somewhere on [Normal]top of White Mountain."},
      {"another tier, no axe", 1, 3, 0, 0, 1, 0, 3, false, "The mithril miner"},
      {"titanium on normal", 2, 0, 0, 3, 1, 0, 0, false, "The titanium miner is somewhere"},
      {"titanium on hard", 2, 0, 0, 3, 10, 0, 3, true, nullptr},
      {"equipment 3 short of gems", 3, 0, 0, 0, 1, 4999, 0, false, "Not enough gems"},
      {"equipment 3", 3, 0, 0, 0, 1, 5000, 4, true, nullptr},
      {"equipment 4", 4, 0, 0, 0, 1, 15000, 5, true, nullptr},
  };
  for (const GearCase& c : cases) {
    SCOPED_TRACE(c.what);
    engine::Journal::Clear();
    for (int i = 1; i < Miner::kPieces; ++i) SaveStore::SetString("having" + std::to_string(i), "0");
    Record().axe = c.axe;
    State().story.Set(13, c.slot13);
    State().labyrinth.oldScore[12] = c.area12;
    Record().hard = c.hard;
    Record().gem = c.gems;
    Mine().Choice(c.piece);
    Mine().Buy();
    EXPECT_EQ(Record().axe, c.axeAfter);
    EXPECT_EQ(SaveStore::GetString("having" + std::to_string(c.piece), "0"), c.owned ? "1" : "0");
    if (c.toast) {
      EXPECT_TRUE(Toasted(c.toast));
    }
    if (c.piece >= 3 && c.owned) {
      EXPECT_FLOAT_EQ(Record().gem, 0);
    }
    Mine().close();
  }
  // A piece owned is put to use, one not owned is refused, an index off the
  // list picks nothing.
  SaveStore::SetString("having0", "1");
  SaveStore::SetString("having1", "1");
  Mine().Choice(1);
  Mine().Change();
  EXPECT_EQ(Record().axe, 2);
  Mine().Choice(0);
  Mine().Change();
  EXPECT_EQ(Record().axe, 0);
  Mine().Choice(7);
  EXPECT_EQ(Mine().choosen, 0);
  SaveStore::SetString("having2", "0");
  Mine().Choice(2);
  Mine().Change();
  EXPECT_TRUE(Toasted("This equipment is not yet owned."));
  EXPECT_EQ(SaveStore::GetString("axe", ""), "0");
  Mine().close();
}

TEST_F(MineTest, TheAxeIsHandedOverOnceAndTheFieldAxeIsFoundOnlyAtTheBasicTier) {
  StartWorld();
  Record().language = 1;
  Mine().Axe();
  EXPECT_TRUE(Toasted("The mithril ax is somewhere on the top of the white mountain."));
  State().story.Set(13, 1);
  Mine().Axe();
  EXPECT_EQ(Record().axe, 2);
  EXPECT_EQ(SaveStore::GetString("having1", ""), "1");
  Mine().Axe();
  EXPECT_TRUE(Toasted("The miners already have mithril axes"));
  EXPECT_EQ(Record().axe, 2);
}

TEST_F(MineTest, TheTownGivesTheMineItsKeeperAndMinersAndThePageOfTheMinersAtWork) {
  StartWorld();
  ASSERT_NE(Mine().minerLook.get(), nullptr);
  EXPECT_EQ(Mine().minerLook->name(), "MineKeeperKeeper");
  ASSERT_NE(Mine().miner1.get(), nullptr);
  ASSERT_NE(Mine().miner2.get(), nullptr);
  EXPECT_EQ(Mine().miner1->name(), "Miner1");
  EXPECT_EQ(Mine().miner2->name(), "Miner2");

  // Each hire shows its miner in the town.
  Record().gem = 1200;
  Mine().AddPop();
  Mine().Add();
  EXPECT_TRUE(Mine().miner1->activeSelf());
  EXPECT_FALSE(Mine().miner2->activeSelf());
  Mine().AddPop();
  Mine().Add();
  EXPECT_TRUE(Mine().miner2->activeSelf());

  // The page of the miners at work: the gear in use and a lit icon a share.
  Record().axe = 3;
  Mine().Go2(1);
  Mine().CrewPop();
  ASSERT_TRUE(Shown(Mine().popSelf));
  EXPECT_EQ(State().panels.back, PanelLevels::kPopup);
  EXPECT_EQ(Mine().toolStart->sprite, "mine.tool2");
  for (int i = 0; i < Miner::kIcons; ++i) {
    EXPECT_EQ(Mine().startCnt[static_cast<size_t>(i)]->sprite, i <= 2 ? "mine.minerOn" : "mine.minerOff") << i;
  }
  PressBack();
  EXPECT_FALSE(Shown(Mine().popSelf));
  EXPECT_TRUE(Shown(Mine().pop));
  Mine().CrewPop();
  Mine().close();
  EXPECT_FALSE(Shown(Mine().popSelf));

  // Handing the axe over turns the camera to the mine's keeper.
  State().story.Set(13, 1);
  Mine().Axe();
  EXPECT_EQ(CameraMovement::Instance().Player.get(), Mine().minerLook.get());
}

TEST_F(MineTest, TheMithrilAxeLiesAtTheWhiteSummitAndIsFoundOnce) {
  StartWorld();
  Record().language = 1;
  engine::GameObject* axe = nullptr;
  for (AxePickup* pickup : engine_->FindObjectsOfType<AxePickup>(true)) axe = &pickup->gameObject();
  ASSERT_NE(axe, nullptr);
  EXPECT_EQ(engine_->FindObjectsOfType<AxePickup>(true).size(), 1u);
  EXPECT_EQ(axe->name(), AreaBuilder::kAxeObject);
  EXPECT_EQ(&axe->transform.parent()->gameObject(), &Area(13));
  const engine::Vec3 at = axe->transform.position();

  Map().Score[12] = 5;
  Record().energy = 8;
  Choose(13);
  Map().Go(0);
  Run(1.5f);
  ASSERT_TRUE(axe->activeInHierarchy());
  PutHero(at);
  Run(0.5f);
  EXPECT_EQ(Record().axe, 1);
  EXPECT_EQ(SaveStore::GetString("axe", ""), "1");
  EXPECT_TRUE(Toasted("Obtain <color=green>Mithril Ax</color>"));
  EXPECT_FALSE(axe->activeSelf());

  // Found and not handed over, it no longer shows in a world built again;
  // the mine then owns the mithril piece without the story.
  engine_->LoadScene(1);
  Run(5);
  for (AxePickup* pickup : engine_->FindObjectsOfType<AxePickup>(true)) axe = &pickup->gameObject();
  Map().Score[12] = 5;
  Record().energy = 8;
  Choose(13);
  Map().Go(0);
  Run(1.5f);
  EXPECT_FALSE(axe->activeSelf());
  Mine().Choice(1);
  Mine().Buy();
  EXPECT_EQ(SaveStore::GetString("having1", ""), "1");
  EXPECT_EQ(Record().axe, 1);
  Mine().Change();
  EXPECT_EQ(Record().axe, 2);
}

}  // namespace
}  // namespace game::testing
