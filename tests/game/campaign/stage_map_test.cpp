// The stage map: the ticket field, the entry's checks and what an entry
// takes, the pages and the popup, in the shipped world.
#include <gtest/gtest.h>

#include <string>

#include "campaign/map/MapPanel.h"
#include "campaign/map/MapScore.h"
#include "core/ads/AdmobManager.h"
#include "core/camera/CameraMovement.h"
#include "core/sound/SoundManager.h"
#include "core/hud/EffectSet.h"
#include "state/SaveStore.h"
#include "state/StoredValue.h"
#include "platform/runtime/clock.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/input_field.h"
#include "platform/ui/text.h"
#include "game/campaign/campaign_fixture.h"

namespace game::testing {
namespace {

// One text of the ticket field and the count it must be read as.
struct TicketCase {
  const char* field;
  int tickets;
};

class TicketFieldTest : public ::testing::TestWithParam<TicketCase> {};

TEST_P(TicketFieldTest, ReadsDigitsOnlyAndAtLeastOne) {
  EXPECT_EQ(MapScore::TicketsFromField(GetParam().field), GetParam().tickets);
}

// A text counts when all of it is digits and fits an int. "2x" therefore gives 1 and not 2, and
// the sign in "-2" and the space in " 3" reject the whole text. Leading zeros are fine, 0 is
// raised to 1, and 2147483647, the largest int, is kept, while the twenty-digit number falls back
// to 1 instead of wrapping or being cut to the maximum.
INSTANTIATE_TEST_SUITE_P(Fields, TicketFieldTest,
                         ::testing::Values(TicketCase{"", 1}, TicketCase{"0", 1}, TicketCase{"1", 1},
                                           TicketCase{"3", 3}, TicketCase{"007", 7}, TicketCase{"-2", 1},
                                           TicketCase{"2x", 1}, TicketCase{" 3", 1},
                                           TicketCase{"99999999999999999999", 1}, TicketCase{"2147483647", 2147483647}));

class StageMapTest : public CampaignTest {
 protected:
  void SetUp() override {
    CampaignTest::SetUp();
    StartWorld();
    // The toasts and the map name are compared with their English texts, so the language is set
    // before a test acts.
    Record().language = 1;
  }
  void Field(const char* text) { Map().cntSet->SetText(text); }
  // This refers to the live text, not a copy: the next toast changes what a kept reference reads.
  const std::string& LastToast() { return EffectSet::Instance().lastText; }
};

// The price equals the stock, the edge at which entry must still be allowed; 3 - 3 leaves exactly
// 0.
TEST_F(StageMapTest, ThreeTicketsInTheFieldCostThree) {
  Record().energy = 3;
  Field("3");
  Choose(0);
  Map().Go(0);
  EXPECT_EQ(Map().admitCnt, 3);
  EXPECT_FLOAT_EQ(Record().energy, 0);
  EXPECT_TRUE(Area(0).activeSelf());
}

TEST_F(StageMapTest, TicketsAreCheckedBeforeAccess) {
  // Half a ticket is short of the price of one. Area 1 is closed as well, since area 0 has no
  // grade, so the toast shows which of the two checks comes first.
  Record().energy = 0.5f;
  Choose(1);
  Map().Go(0);
  EXPECT_EQ(LastToast(), "Not enough tickets");
  EXPECT_TRUE(Map().adPop->activeSelf());
  EXPECT_FALSE(Area(1).activeSelf());
  EXPECT_FLOAT_EQ(Record().energy, 0.5f);
}

// The out-of-tickets offer's ad is the player's way to the day's refill.
TEST_F(StageMapTest, TheOffersAdButtonRefillsTheTicketsAndClosesTheOffer) {
  AdmobManager::Instance().adPack = 1;  // the reward comes at once
  Record().energy = 0;
  Map().fastGo();  // the map opened, area 0 chosen, its GO pressed
  Choose(0);
  Map().goPop();
  Map().Go(0);
  ASSERT_TRUE(Map().adPop->activeSelf());
  // The button is found by name in the offer and pressed, so its wiring is tested along with the
  // refill; renaming the object breaks this lookup.
  engine::Transform* ad = Map().adPop->transform.Find("AdGoBtn");
  ASSERT_NE(ad, nullptr);
  ASSERT_TRUE(ad->gameObject().GetComponent<engine::Button>()->Press());
  EXPECT_FLOAT_EQ(Record().energy, 8);
  EXPECT_EQ(SaveStore::GetString("adKeyNumber", ""), "1");
  EXPECT_FALSE(Map().adPop->activeSelf());
}

// Score holds the grades of the present life and oldScore the best ones. Access to area 1 looks at
// Score[0], where even a 1 is enough, and a refused entry costs nothing.
TEST_F(StageMapTest, ABestGradeOfAPreviousLifeDoesNotOpenTheNextArea) {
  Map().oldScore[0] = 5;
  const float tickets = Record().energy;
  Choose(1);
  Map().Go(0);
  EXPECT_EQ(LastToast(), "Cannot access yet");
  EXPECT_FALSE(Area(1).activeSelf());
  EXPECT_FLOAT_EQ(Record().energy, tickets);
  Map().Score[0] = 1;
  // Area 1 is still chosen after the refusal, so Go can simply be repeated.
  Map().Go(0);
  EXPECT_TRUE(Area(1).activeSelf());
  EXPECT_EQ(Map().GoingStage, 1);
}

TEST_F(StageMapTest, TheMagicKeyEntersForOneTicketThatIsNotTaken) {
  Map().magic = 1;
  // The key overrides the field: 5 is typed, yet the entry counts as 1 ticket.
  Field("5");
  const float tickets = Record().energy;
  Choose(0);
  Map().Go(0);
  EXPECT_EQ(Map().admitCnt, 1);
  EXPECT_FLOAT_EQ(Record().energy, tickets);
  EXPECT_EQ(LastToast(), "Magic key effect! Admission ticket is not consumed.");
}

// The tickets held, the tickets paid, and whether the entry moves energyTime to the present.
struct RefillCase {
  float before;
  int paid;
  bool restarts;
};

// The parameter comes in through WithParamInterface because StageMapTest already brings gtest's
// Test base; TestWithParam would add a second one.
class RefillIntervalTest : public StageMapTest, public ::testing::WithParamInterface<RefillCase> {};

TEST_P(RefillIntervalTest, LeavingTheCapRestartsTheRefillIntervalSoNothingComesBackAtOnce) {
  const RefillCase c = GetParam();
  const engine::DateTime old = engine::DateTime::FromParts(2026, 12, 30, 8, 0, 0);
  Record().energyTime = old;
  Record().energy = c.before;
  Field(std::to_string(c.paid).c_str());
  Choose(0);
  // The clock is fixed before Go, so the time that Go stores and the Now() read for the expected
  // value are the same 9:30.
  engine::Clock::SetFixed(engine::DateTime::FromParts(2026, 12, 30, 9, 30, 0));
  Map().Go(0);
  const engine::DateTime expected = c.restarts ? engine::Clock::Now() : old;
  EXPECT_EQ(FormatStoredDate(Record().energyTime), FormatStoredDate(expected));
  if (c.restarts) {
    EXPECT_EQ(SaveStore::GetString("energyTime", ""), FormatStoredDate(expected));
    // The hour and a half it stood full refunds nothing at the next tick.
    Run(5.1f);
    EXPECT_FLOAT_EQ(Record().energy, c.before - static_cast<float>(c.paid));
  }
}

// The interval restarts when the count drops from the cap of 8 or above to below it. 9 - 2 = 7 and
// 20.1 - 13 = 7.1 cross it; 9 - 1 = 8 is still full, and 7 was already refilling, so its running
// interval must be kept.
INSTANTIATE_TEST_SUITE_P(Tickets, RefillIntervalTest,
                         ::testing::Values(RefillCase{8, 1, true}, RefillCase{8, 2, true}, RefillCase{8, 8, true},
                                           RefillCase{9, 2, true}, RefillCase{20.1f, 13, true},
                                           RefillCase{9, 1, false}, RefillCase{7, 1, false}));

TEST_F(StageMapTest, OpeningShowsThePageOfTheFirstUngradedAreaWithItsBadgesAndMarkers) {
  // Areas 0 to 6 are graded, which makes area 7 the next one. With five slots to a page it lies on
  // page 7 / 5 = 1, in slot 7 - 5 = 2.
  for (int a = 0; a < 7; ++a) Map().Score[static_cast<size_t>(a)] = 3;
  Map().oldScore[5] = 5;
  Map().oldScore[6] = 1;
  Map().Open();
  EXPECT_EQ(Map().page, 1);
  EXPECT_EQ(Map().mapName->text, "The Bone Road");
  // Badges show the best grade, not the present 3. The sprites run from the highest grade down, at
  // index 5 - grade: 5 takes sprite 0 and 1 takes sprite 4. Slot 2 has no best grade, so its badge
  // is hidden.
  EXPECT_EQ(Map().gradeImg[0]->sprite, Map().gradeSprite[0]);
  EXPECT_EQ(Map().gradeImg[1]->sprite, Map().gradeSprite[4]);
  // The badge reads: its letter is on it.
  auto letter = [&](int slot) { return Map().gradeImg[static_cast<size_t>(slot)]->transform().GetChild(0)->gameObject().GetComponent<engine::Text>()->text; };
  EXPECT_EQ(letter(0), "S");
  EXPECT_EQ(letter(1), "D");
  EXPECT_FALSE(Map().gradeImg[2]->gameObject().activeSelf());
  auto open = [&](int slot) {
    return Map().parent->transform.GetChild(slot)->GetChild(3)->gameObject().activeSelf();
  };
  // Slots 0 and 1 are graded, 2 is the next to play, 3 and 4 are closed.
  EXPECT_TRUE(open(0) && open(1) && open(2));
  EXPECT_FALSE(open(3) || open(4));
  EXPECT_TRUE(Map().road[0]->activeSelf());
  EXPECT_FALSE(Map().road[2]->activeSelf());
}

TEST_F(StageMapTest, PagingStopsAtBothEndsWithItsToast) {
  // Pages run from 0 to 8; a step past either end leaves the page unchanged.
  Map().page = 8;
  Map().nextPage();
  EXPECT_EQ(Map().page, 8);
  EXPECT_EQ(LastToast(), "This is the last page of the labyrinth.");
  Map().page = 0;
  Map().prevPage();
  EXPECT_EQ(Map().page, 0);
  EXPECT_EQ(LastToast(), "This is the first page of the labyrinth.");
}

TEST_F(StageMapTest, ThePopupShowsBothGradesOfTheChosenArea) {
  // The two grades differ so that a popup mixing up the lists would fail. goPop comes after Choose
  // because it shows the chosen area.
  Map().Score[7] = 3;
  Map().oldScore[7] = 5;
  Choose(7);
  Map().goPop();
  EXPECT_EQ(Map().scoreTxt->text, "<color=purple>B</color>");
  EXPECT_EQ(Map().oldScoreTxt->text, "<color=orange>S</color>");
}

TEST_F(StageMapTest, TheTownsMapTriggerOpensTheMapASecondAfterTheHeroStepsIn) {
  PutHero({MapPanel::kTriggerX, 0, MapPanel::kTriggerZ});
  Run(0.2f);
  EXPECT_FALSE(Map().summonPop->activeSelf());
  Run(1);
  EXPECT_TRUE(Map().summonPop->activeSelf());
  // The same flag keeps the shortcut from opening the map over another panel.
  EXPECT_TRUE(CameraMovement::Instance().already);
}

// Each condition is blocked alone while the other allows opening, and the last call shows that a
// refused press leaves nothing behind that would stop a later one.
TEST_F(StageMapTest, TheShortcutWaitsForTheWorldsFirstSecondsAndForOtherPanels) {
  Map().can = false;
  Map().fastGo();
  EXPECT_FALSE(Map().summonPop->activeSelf());
  Map().can = true;
  CameraMovement::Instance().already = true;
  Map().fastGo();
  EXPECT_FALSE(Map().summonPop->activeSelf());
  CameraMovement::Instance().already = false;
  Map().fastGo();
  EXPECT_TRUE(Map().summonPop->activeSelf());
}

TEST_F(StageMapTest, ABossAreaPlaysTheBossMusic) {
  // A grade in area 3 opens area 4, the boss area.
  Map().Score[3] = 1;
  Choose(4);
  Map().Go(0);
  SoundManager& sound = SoundManager::instance();
  // This has to be an ASSERT, since index 3 is read next and needs at least four tracks.
  ASSERT_GT(sound.bglist.size(), 3u);
  EXPECT_EQ(sound.bgSound.clip, sound.bglist[3]);
}

}  // namespace
}  // namespace game::testing
