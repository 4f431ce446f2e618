// Reincarnation, memory fragments and the two timed boosts of the stage map
// in the shipped world: the tokens and the reload, the cooldown on the device
// clock, fragments only in order and bounded at the last area, the magic key
// bought, used and run out, the potion's restart, and an end date that does
// not read.
#include <gtest/gtest.h>

#include <algorithm>

#include "state/GameState.h"
#include "campaign/TutorialMgr.h"
#include "state/SaveStore.h"
#include "items/model/Inventory.h"
#include "items/model/ItemDatabase.h"
#include "platform/runtime/clock.h"
#include "platform/runtime/journal.h"
#include "platform/runtime/log.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "game/campaign/campaign_fixture.h"

namespace game::testing {
namespace {

// Drives the stage map's methods directly and checks three traces of each call: the values in
// memory, the strings in SaveStore and the messages in the journal. Tests set up grades,
// fragments, gems or keys in memory, call Map(), and let game time run where a countdown or a
// reload has to act. Game time and the device clock are separate here: Run moves the first, while
// the end dates follow the second, which the tests move with Clock::Advance. Loading the scene
// again shows what survives through the store alone.
class ReincarnationTest : public CampaignTest {
 protected:
  void SetUp() override {
    CampaignTest::SetUp();
    // English, also in the worlds loaded again.
    SaveStore::SetInt("language", 1);
    StartWorld();
    // At 3 the story allows reincarnation and leaves the stored slot alone. Lower values are tried
    // in a test of their own.
    State().story.Set(10, 3);
  }
  // Fills areas 0 to upTo - 1 of the present life, in memory only. Nothing is stored until the map
  // itself writes.
  void Grade(int upTo, int grade) {
    for (int a = 0; a < upTo; ++a) Map().Score[static_cast<size_t>(a)] = grade;
  }
  // The same for the best grades of the life before, which a fragment can restore.
  void GradeBefore(int upTo, int grade) {
    for (int a = 0; a < upTo; ++a) Map().oldScore[static_cast<size_t>(a)] = grade;
  }
  static bool Toast(const char* text) { return engine::Journal::Contains("toast", text); }
  static bool Reward(const char* text) { return engine::Journal::Contains("reward", text); }
  // Matches part of the text within one kind, and gives a number where Toast can only say that a
  // message came at all.
  static int Count(const char* kind, const std::string& text) {
    const auto& entries = engine::Journal::Entries();
    return static_cast<int>(std::count_if(entries.begin(), entries.end(), [&](const engine::JournalEntry& e) {
      return e.kind == kind && e.text.find(text) != std::string::npos;
    }));
  }
  Item& Key() { return *ItemDatabase::instance->At(MapScore::kKeyItem); }
  Inventory& Bag() { return *Inventory::instance; }
  // An unset reference gives a marker text, so a comparison fails with a readable message instead
  // of following null.
  std::string Line(engine::Ref<engine::Text>& t) { return t ? t->text : std::string("(unset)"); }
  // Asks for the whole chain of parents, since a line that is itself on is still unseen under a
  // closed panel.
  bool Shown(engine::Ref<engine::Text>& t) { return t && t->gameObject().activeInHierarchy(); }
};

TEST_F(ReincarnationTest, ThePreviewIgnoresTheArtifactsThatMayPayTwice) {
  Grade(3, 5);
  // An old grade that must outlive the reset: the present grades go to 0 and this one stays 5.
  Map().oldScore[0] = 5;
  // Every roll pays double.
  State().artifacts.artifact1[14] = 200;
  Map().Pop();
  // The sum is 21.63, shown with one decimal. Each later area adds 3% of the first one's 7.
  EXPECT_EQ(Line(Map().resetPopCnt), "Acquirable revival token: 21.6");  // 7 + 7.21 + 7.42
  EXPECT_TRUE(Map().resetPop->activeSelf());

  const int before = State().artifacts.charCnt;
  Map().Activate();
  // Doubled, 21.63 becomes 43.26: the message rounds it to 43.3, while the counter takes whole
  // tokens and grows by 43.
  EXPECT_EQ(State().artifacts.charCnt, before + 43);
  EXPECT_TRUE(Toast("Received 43.3 resurrection tokens. <color=green>Artifact Bonus Effect +21.6"));
  EXPECT_TRUE(Toast("Stop your time and head to your death"));
  EXPECT_FALSE(Map().resetPop->activeSelf());
  for (int a = 0; a < 45; ++a) EXPECT_EQ(Map().Score[static_cast<size_t>(a)], 0) << a;
  EXPECT_EQ(SaveStore::GetString("Score2", "?"), "0");
  EXPECT_EQ(Map().oldScore[0], 5);
  EXPECT_EQ(SaveStore::GetString("charCnt", "?"), std::to_string(before + 43));
  EXPECT_EQ(SaveStore::GetString("resetActive", "?"), "1");
  // This mark is stored for the world loaded next, which shows its marker and sets it back to 0.
  EXPECT_EQ(SaveStore::GetString("resetCheck", "?"), "1");
  EXPECT_EQ(Hero().transform.position().y, 5);
}

TEST_F(ReincarnationTest, WithNothingGradedItStillStartsTheCooldownAndReloadsTheWorld) {
  // Each level takes ten seconds off the cooldown of 20 minutes: 1200 - 30 = 1170 s, counted from
  // 09:00:00 on the device clock.
  State().artifacts.artifact2[7] = 3;  // 30 s shorter
  const int before = State().artifacts.charCnt;
  Map().Activate();
  EXPECT_EQ(State().artifacts.charCnt, before);
  EXPECT_TRUE(Toast("Received 0.0 resurrection tokens."));
  EXPECT_EQ(SaveStore::GetString("energyTimeReset", "?"), "2026-12-30 09:19:30");  // 1170 s
  EXPECT_EQ(SaveStore::GetString("tut10", "?"), "3");  // the collector paid: no 4 stored, the chain stays
  // Clears any scene entry from the first start, so that only the reload can satisfy the checks
  // below.
  engine::Journal::Clear();
  // The reload comes about three seconds after the reincarnation: not yet at 2.9, done by 3.1.
  Run(2.9f);
  EXPECT_FALSE(engine::Journal::Contains("scene", "1 World"));
  Run(0.2f);
  EXPECT_TRUE(engine::Journal::Contains("scene", "1 World"));

  // The new world counts the cooldown down, refuses another reincarnation,
  // and shows the markers once.
  State().story.Set(10, 3);
  Run(4.5f);
  EXPECT_TRUE(Map().alarmMain->activeSelf());
  EXPECT_EQ(SaveStore::GetString("resetCheck", "?"), "0");
  EXPECT_TRUE(Map().can);
  // The device clock has not moved, so the full 1170 s remain. That is 19.5 minutes, and the line
  // drops the half.
  EXPECT_EQ(Line(Map().resetTime), "Time left: 19min");
  Map().Activate();
  EXPECT_TRUE(Toast("You need more time to prepare for reincarnation."));
  // Twenty minutes passes the shortened end, and the run after it gives the countdown time to
  // notice.
  engine::Clock::Advance(engine::TimeSpan::FromMinutes(20));
  Run(10);
  EXPECT_EQ(Line(Map().resetTime), "Available");
  EXPECT_EQ(SaveStore::GetString("resetActive", "?"), "0");
}

TEST_F(ReincarnationTest, TheStoryMustHaveReachedTheArtifactKeeperFirst) {
  Grade(2, 4);
  // At 1 the call is refused and the grades stay. At 2 it goes through, so 2 is the lowest value
  // that allows it.
  State().story.Set(10, 1);
  Map().Activate();
  EXPECT_TRUE(Toast("(requires clear 2-5)"));
  EXPECT_EQ(Map().Score[1], 4);
  State().story.Set(10, 2);
  Map().Activate();
  EXPECT_EQ(Map().Score[1], 0);
  // Below 3 the chain moves on at the next load.
  EXPECT_EQ(SaveStore::GetString("tut10", "?"), "4");
}

TEST_F(ReincarnationTest, AFragmentRestoresTheBestGradeOnlyInOrder) {
  GradeBefore(3, 4);
  Map().oldScore[1] = 5;
  Record().energySoon = 2;
  // The factor is 1 + 0.05 * hard, so 10 gives 1.5. The base amounts 15, 3 and 180 become 22.5,
  // 4.5 and 270.
  Record().hard = 10;  // d = 1.5
  const float gold = Record().gold;
  // Area 1 has an old grade, but area 0 is not yet graded in this life, so the order rule refuses
  // it.
  Choose(1);
  Map().soonUse();
  EXPECT_TRUE(Toast("You must clear the previous area first."));
  EXPECT_EQ(Map().Score[1], 0);
  // Area 5 has no old grade and no graded area before it. The message about the previous life is
  // the one that comes.
  Choose(5);
  Map().soonUse();
  EXPECT_TRUE(Toast("only in areas that have been explored in the previous life"));

  Choose(0);
  Map().soonUse();
  EXPECT_EQ(Map().Score[0], 4);
  EXPECT_EQ(Record().energySoon, 1);
  EXPECT_FLOAT_EQ(Record().monPt, 22.5f);
  // The record keeps the whole part of 4.5, while the reward line below shows the full amount.
  EXPECT_EQ(Record().itemPt, 4);  // 4.5
  EXPECT_FLOAT_EQ(Record().gold, gold + 270);
  EXPECT_TRUE(Reward("Amount of Enhancing Stone obtained: 4.5</color>"));
  EXPECT_EQ(SaveStore::GetString("Score0", "?"), "4");
  EXPECT_EQ(SaveStore::GetString("energySoon", "?"), "1");
  // A refused call costs nothing: the one fragment left still pays for area 1 below.
  Map().soonUse();
  EXPECT_TRUE(Toast("This area has already been cleared after reincarnation."));

  Choose(1);
  Map().soonUse();
  EXPECT_EQ(Map().Score[1], 5);
  // Both fragments are spent by now, so area 2 is refused although the order and its old grade
  // would allow it.
  Choose(2);
  Map().soonUse();
  EXPECT_TRUE(Toast("Insufficient memory fragment rights."));
  EXPECT_EQ(Map().Score[2], 0);
}

// At the first difficulty one fragment pays 1.05 times its amounts: the lines
// read them as numbers, not as floats' last digits.
TEST_F(ReincarnationTest, AFragmentsRewardLinesShowItsAmountsWithoutFloatNoise) {
  GradeBefore(1, 4);
  Record().energySoon = 1;
  Record().hard = 1;
  Choose(0);
  Map().soonUse();
  // The factor 1.05 on 15, 3 and 180 gives 15.75, 3.15 and 189.
  EXPECT_TRUE(Reward("Summoning Stone Acquisition: 15.75</color>"));
  EXPECT_TRUE(Reward("Amount of Enhancing Stone obtained: 3.15</color>"));
  EXPECT_TRUE(Reward("Gold earned: 189</color >"));
}

TEST_F(ReincarnationTest, FillingAllStopsAtTheFragmentsHeldAndAtTheLastArea) {
  GradeBefore(45, 5);
  Record().energySoon = 3;
  // Areas 0 and 1 are still ungraded, so filling may not begin at area 2.
  Choose(2);
  Map().soonAll();
  EXPECT_TRUE(Toast("This area is not yet accessible."));

  Choose(0);
  // Three fragments fill areas 0, 1 and 2, and area 3 stays at 0 for want of a fourth.
  Map().soonAll();
  EXPECT_EQ(Map().Score[2], 5);
  EXPECT_EQ(Map().Score[3], 0);
  EXPECT_EQ(Record().energySoon, 0);
  // Three areas at the base amounts: 3 * 15 = 45 stones, 3 * 3 = 9 enhancing stones and 3 * 180 =
  // 540 gold.
  EXPECT_FLOAT_EQ(Record().monPt, 45);  // no difficulty factor here
  EXPECT_TRUE(Reward("Amount of Enhancing Stone: 9</color>"));
  EXPECT_TRUE(Reward("Gold earned: 540</color>"));
  // The running count must be back at 0, or the next filling would pay for these areas again.
  EXPECT_EQ(Map().total, 0);

  // With no fragments nothing is filled, and the four lines still show.
  engine::Journal::Clear();
  Map().soonAll();
  EXPECT_EQ(Map().Score[3], 0);
  EXPECT_TRUE(Reward("Gold earned: 0</color>"));

  // Every area up to the last one, then nothing is left to fill.
  Record().energySoon = 100;
  Map().soonAll();
  EXPECT_EQ(Map().Score[44], 5);
  // Areas 0 to 2 were filled before and cost nothing. Areas 3 to 44 are 42 areas, and 100 - 42 =
  // 58.
  EXPECT_EQ(Record().energySoon, 58);
  EXPECT_EQ(SaveStore::GetString("Score44", "?"), "5");
  Choose(40);
  Map().soonAll();
  EXPECT_TRUE(Toast("Already activated up to the maximum area."));
  EXPECT_EQ(Record().energySoon, 58);
}

TEST_F(ReincarnationTest, AKeyBoughtForGemsWaitsInTheBagAndTheLastOneUsedLeavesIt) {
  Record().gem = 400;
  Map().magicGem();
  EXPECT_TRUE(Toast("The magic key has been given to the bag!"));
  EXPECT_EQ(Key().count, 1);
  EXPECT_TRUE(Bag().Contains(&Key()));
  // Buying only puts the key into the bag. The effect waits until the key is used.
  EXPECT_EQ(Map().magic, 0);
  // A key costs 150 gems: 400 - 150 = 250.
  EXPECT_FLOAT_EQ(Record().gem, 250);

  Map().KeyUSe();
  EXPECT_FALSE(Bag().Contains(&Key()));
  EXPECT_EQ(Key().count, 0);
  EXPECT_EQ(Map().magic, 1);
  EXPECT_EQ(SaveStore::GetString("magic", "?"), "1");
  EXPECT_TRUE(Toast("The magic key is activated!"));
  // While the effect runs another purchase is refused, and neither the gems nor the key count
  // changes.
  Map().magicGem();
  EXPECT_TRUE(Toast("Already active"));
  EXPECT_EQ(Key().count, 0);
  EXPECT_FLOAT_EQ(Record().gem, 250);

  Map().KeyUSe();
  EXPECT_TRUE(Toast("You do not have a magic key."));
  // Set directly, to show that one use takes one key and not the whole pile. The effect is still
  // on here, and that does not stop the use.
  Key().count = 2;
  Map().KeyUSe();
  EXPECT_EQ(Key().count, 1);
}

TEST_F(ReincarnationTest, AFullBagKeepsTheGemsOfAKey) {
  Record().gem = 400;
  // Every cell taken by something else.
  Bag().items.assign(static_cast<size_t>(Bag().slotCnt), ItemDatabase::instance->At(0));
  // Room in the bag has to be settled before the payment, otherwise the gems would be gone with no
  // key to show for them.
  Map().magicGem();
  EXPECT_TRUE(Toast("There is not enough room in your bag."));
  EXPECT_FALSE(Toast("The magic key has been given to the bag!"));
  EXPECT_FLOAT_EQ(Record().gem, 400);
  EXPECT_EQ(Key().count, 0);
}

TEST_F(ReincarnationTest, TheKeysLineShowsTwoDigitPartsAndTheEndIsToldOnce) {
  Map().magicStart();
  Map().magicStart();  // a second start follows the new end alone
  engine::Clock::Advance(engine::TimeSpan::FromSeconds(55));
  Run(1.5f);
  EXPECT_TRUE(Shown(Map().magicTime));
  // Ten minutes less 55 seconds is 9:05. The run itself takes nothing off, because the end is
  // measured on the device clock.
  EXPECT_EQ(Line(Map().magicTime), "09M05Sec left");
  engine::Clock::Advance(engine::TimeSpan::FromMinutes(10));
  Run(1.5f);
  EXPECT_EQ(Map().magic, 1);  // the end is confirmed twice
  Run(3);
  EXPECT_EQ(Map().magic, 0);
  EXPECT_EQ(SaveStore::GetString("magic", "?"), "0");
  EXPECT_FALSE(Shown(Map().magicTime));
  // Two starts and one farewell: the first start's countdown must have given way to the second, or
  // the message would come twice.
  EXPECT_EQ(Count("toast", "The magic key disappears."), 1);
}

TEST_F(ReincarnationTest, APotionTakenAgainRunsTenMinutesFromThenAndResumesAfterAReload) {
  Map().expStart();
  engine::Clock::Advance(engine::TimeSpan::FromMinutes(7));
  Run(1.5f);
  EXPECT_EQ(Line(Map().expTime), "03m00sec left");
  // Taking it again replaces the three minutes left and does not add to them: the line shows 10
  // minutes, not 13.
  Map().expStart();
  Run(1.5f);
  EXPECT_EQ(Line(Map().expTime), "10m00sec left");
  // Seven minutes after 09:00 plus ten gives 09:17, which is the date the reloaded world goes on
  // from.
  EXPECT_EQ(SaveStore::GetString("energyTimeExp", "?"), "2026-12-30 09:17:00");

  engine_->LoadScene(1);
  Run(2);
  EXPECT_EQ(Map().exp, 1);
  EXPECT_TRUE(Shown(Map().expTime));
  // This brings the clock exactly to the stored end, which already counts as over.
  engine::Clock::Advance(engine::TimeSpan::FromMinutes(10));
  Run(3);
  EXPECT_EQ(Map().exp, 0);
  EXPECT_TRUE(Toast("Experience increase effect disappears."));
}

TEST_F(ReincarnationTest, AnEndDateThatDoesNotReadStartsAfresh) {
  SaveStore::SetString("magic", "1");
  SaveStore::SetString("energyTimeMagic", "soon");
  // In place before the load, so that the complaint about the unreadable date is caught. It must
  // name the key.
  engine::log::Capture capture;
  engine_->LoadScene(1);
  Run(5);
  EXPECT_TRUE(capture.Contains("energyTimeMagic"));
  EXPECT_EQ(Map().magic, 1);
  // The effect is kept and gets a full ten minutes from the present clock, rather than ending at
  // once or never.
  EXPECT_EQ(SaveStore::GetString("energyTimeMagic", "?"), "2026-12-30 09:10:00");
  EXPECT_EQ(Line(Map().magicTime).substr(0, 3), "10M");
}

TEST_F(ReincarnationTest, TheControlsOnTheMapsPopupsReachTheStageMap) {
  // The assertion inside leaves only this lambda, so the test goes on to the next control after a
  // missing one.
  auto press = [&](const char* name) {
    engine::GameObject* o = engine_->FindObject(name);
    ASSERT_NE(o, nullptr) << name;
    EXPECT_TRUE(o->GetComponent<engine::Button>()->Press()) << name;
  };
  Map().fastGo();
  Choose(0);
  Map().goPop();
  press("SoonUseBtn");
  // No fragments are set up here. The count is checked before the old grade, so this message comes
  // and not the one about the previous life.
  EXPECT_TRUE(Toast("Insufficient memory fragment rights."));
  press("SoonAllBtn");
  EXPECT_TRUE(Toast("Already activated up to the maximum area."));
  Map().goPop();
  press("ResetBtn");
  EXPECT_TRUE(Map().resetPop->activeSelf());
  // The question about reincarnation takes the place of the area's popup: one opens as the other
  // closes.
  EXPECT_FALSE(Map().goPopUp->activeSelf());
  press("ResetClose");
  EXPECT_FALSE(Map().resetPop->activeSelf());

  Map().adPop->SetActive(true);
  // Ten gems are too few for the price of 150, so the button is shown to reach the purchase
  // without a key being bought.
  Record().gem = 10;
  press("KeyBuyBtn");
  EXPECT_TRUE(Toast("Not enough gems"));
  Key().count = 1;
  press("KeyUseBtn");
  EXPECT_EQ(Map().magic, 1);
  // Using a key also closes the popup it was used from.
  EXPECT_FALSE(Map().adPop->activeSelf());
}

}  // namespace
}  // namespace game::testing
