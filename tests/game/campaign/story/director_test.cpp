// The story director in the shipped world: the start case, the difficulty
// step-down, the gem gift, the quest caption, the support mail, the story
// triggers and the hooks.
#include <gtest/gtest.h>

#include "campaign/hub/Grave.h"
#include "campaign/story/Mission.h"
#include "campaign/story/StoryScripts.h"
#include "campaign/story/Trigger.h"
#include "core/death/GameOver.h"
#include "state/SaveStore.h"
#include "platform/device/services.h"
#include "platform/runtime/journal.h"
#include "platform/runtime/time.h"
#include "platform/ui/text.h"
#include "platform/world/collider.h"
#include "director_fixture.h"
#include "state/GameState.h"

namespace game::testing {
namespace {

using DirectorTest = DirectorWorld;

TEST_F(DirectorTest, AFreshSaveStartsTheOpeningAndTheWatcherHidesTheButtonsAndFreesTheHero) {
  Store("tut0", "0");  // the fixture's town has seen the opening
  Store("tut1", "0");
  // Tutorial0 is only a counter here, so the hidden buttons and the freed hero are not the work of
  // the opening's script.
  StartStoryWorld(1.2f);
  EXPECT_EQ(Started("Tutorial0"), 1);
  EXPECT_FALSE(Shown(Director().gemBtn));
  EXPECT_FALSE(Shown(Director().diffBtn));
  EXPECT_FALSE(PlayerMovement::Instance().dontMove);
  for (int k = 0; k < StoryProgress::kSlots; ++k) EXPECT_EQ(State().story.Slot(k), 0) << k;
}

TEST_F(DirectorTest, AStoredSlotThatIsNoNumberReadsZero) {
  Store("tut0", "1");
  Store("tut3", "zwei");
  Store("tut5", "");
  Store("tut8", "1");
  StartStoryWorld();
  EXPECT_EQ(State().story.Slot(3), 0);
  EXPECT_EQ(State().story.Slot(5), 0);
  // Slot 8 comes after the two bad slots and still reads its 1: an unreadable value costs its own
  // slot and no other.
  EXPECT_EQ(State().story.Slot(8), 1);
  EXPECT_EQ(Started("Tutorial0"), 0);
}

// The start case: the first that holds decides the arrows and what starts.
struct StartCase {
  // Slot number and value: {3, 2} is stored as tut3 = "2". Slots a case does not list are left as
  // they were.
  std::vector<std::pair<int, int>> slots;
  const char* shown;  // the arrow shown, or nullptr
  const char* started;  // the routine started, or nullptr
};

class DirectorStartTest : public DirectorWorld, public ::testing::WithParamInterface<StartCase> {};

TEST_P(DirectorStartTest, TheFirstCaseThatHoldsDecides) {
  const StartCase& c = GetParam();
  // Stored before the world starts, since the director picks its case from the saved slots during
  // start-up.
  for (auto [slot, value] : c.slots) Store("tut" + std::to_string(slot), std::to_string(value));
  StartStoryWorld();
  TutorialMgr& d = Director();
  const std::map<std::string, const TutorialMgr::Object*> arrows = {
      {"up", &d.up}, {"left", &d.left}, {"right", &d.right}, {"down", &d.down}};
  // All four arrows are compared, so a second arrow fails a case just as a missing one does. The
  // null test has to come first: comparing a std::string with a null pointer is undefined.
  for (const auto& [name, arrow] : arrows)
    EXPECT_EQ(Shown(*arrow), c.shown != nullptr && name == c.shown) << name;
  // The std::string makes this a comparison of characters, not of addresses. A routine the case
  // does not name must have a count of 0.
  for (const char* routine : {"Tutorial0", "MineTut", "ForestFinish"})
    EXPECT_EQ(Started(routine), c.started != nullptr && std::string(routine) == c.started ? 1 : 0) << routine;
}

// With slot 0 at 3, slot 3 picks the outcome: 1 starts MineTut, 2 shows right, 4 shows left. The
// last two rows turn on slot 15, where 1 shows down and 2 starts ForestFinish.
INSTANTIATE_TEST_SUITE_P(
    Cases, DirectorStartTest,
    ::testing::Values(StartCase{{{0, 1}}, "up", nullptr},              // opening seen: to the map
                      StartCase{{{0, 3}, {1, 1}}, "up", nullptr},      // area 1 open
                      StartCase{{{0, 3}, {3, 2}}, "right", nullptr},   // meet the miners
                      StartCase{{{0, 3}, {3, 4}}, "left", nullptr},    // to the grave
                      StartCase{{{0, 3}, {3, 1}}, nullptr, "MineTut"}, // mine story pending
                      StartCase{{{0, 3}, {3, 3}, {15, 1}}, "down", nullptr},
                      StartCase{{{0, 3}, {15, 2}}, nullptr, "ForestFinish"}));

TEST_F(DirectorTest, AfterTheOpeningTheTownShowsItsFirstArrowAndMarkers) {
  Store("tut0", "1");
  StartStoryWorld();
  EXPECT_TRUE(Shown(Director().up));
  // ASSERT leaves the test here when there are fewer than two markers, before the indexing below
  // could read past the end.
  ASSERT_GE(Director().startAlarm.size(), 2u);
  EXPECT_TRUE(Shown(Director().startAlarm[0]));
  EXPECT_TRUE(Shown(Director().startAlarm[1]));
}

// ---- difficulty step-down ----

TEST_F(DirectorTest, StepDownIsRefusedWhereTheDifficultyDoesNotAllowIt) {
  Store("tut0", "1");
  StartStoryWorld();
  // The difficulty at the call, the method that must refuse it, and the toast that tells the
  // player why.
  struct Refusal {
    int hard;
    void (TutorialMgr::*step)();
    const char* toast;
  };
  const Refusal cases[] = {{10, &TutorialMgr::GoHard, "You can only enter Hell Mode."},
                           {1, &TutorialMgr::GoHard, "You can only enter Hell Mode."},
                           {1, &TutorialMgr::GoNormal, "You can only enter Hard/Hell Mode."},
                           {40, &TutorialMgr::GoHell, "You can only enter Diredarez Mode."}};
  Record().language = 1;
  for (const Refusal& c : cases) {
    // The first two cases expect the same toast; without clearing, the second would pass on the
    // text left by the first.
    engine::Journal::Clear();
    Record().hard = c.hard;
    // Any value but 0 will do: it makes a wipe of the grades visible, which a refused step must
    // not cause.
    Map().Score[3] = 4;
    (Director().*c.step)();
    EXPECT_EQ(Record().hard, c.hard);
    EXPECT_EQ(Map().Score[3], 4);
    EXPECT_TRUE(Toasted(c.toast)) << c.toast;
  }
}

TEST_F(DirectorTest, GoNormalFromNightmareWipesTheGradesAndHidesTheButton) {
  Store("tut0", "1");
  Store("hard", "160");
  StartStoryWorld();
  // Makes sure the stored difficulty was really loaded; otherwise the step below would start from
  // another one.
  ASSERT_EQ(Record().hard, 160);
  Map().Score[44] = 5;
  Map().Score[2] = 3;
  Director().DiffOn();
  // Switched on by hand, so that finding the button hidden afterwards is down to GoNormal.
  Director().diffBtn->SetActive(true);
  Director().GoNormal();
  EXPECT_EQ(Record().hard, 1);
  EXPECT_EQ(SaveStore::GetString("hard", ""), "1");
  EXPECT_EQ(Record().showDif.value(), "");
  EXPECT_FALSE(Shown(Director().diffBtn));
  EXPECT_FALSE(Shown(Director().diff));
  for (int i = 0; i < 45; ++i) {
    EXPECT_EQ(Map().Score[static_cast<size_t>(i)], 0);
    // The old grades are not simply cleared: entries 0 to 39 become 5 and 40 to 44 become 0. The
    // stored values for 39 and 40 below check both sides of that border.
    EXPECT_EQ(Map().oldScore[static_cast<size_t>(i)], i < 40 ? 5 : 0);
  }
  EXPECT_EQ(SaveStore::GetString("Score44", ""), "0");
  EXPECT_EQ(SaveStore::GetString("oldScore39", ""), "5");
  EXPECT_EQ(SaveStore::GetString("oldScore40", ""), "0");
}

TEST_F(DirectorTest, GoHellFromNightmareLeavesTheHellCaption) {
  Store("tut0", "1");
  Store("hard", "160");
  StartStoryWorld();
  Record().language = 1;
  // The same call is refused at 40 in the test above; from 160 it goes through and ends at 40.
  Director().GoHell();
  EXPECT_EQ(Record().hard, 40);
  EXPECT_EQ(Record().showDif.value(),
            "Difficulty: <color=grey>Normal Hard</color> <color=green>Hell</color>\n"
            "<color=green>I+900% E+1500% G+800%</color>");
  EXPECT_TRUE(Toasted("Change to hell mode."));
}

// ---- gem gift, caption, links ----

TEST_F(DirectorTest, TheGemGiftPaysOnceAlsoAcrossAReload) {
  Store("tut0", "1");
  English();
  StartStoryWorld();
  // Measured against the amount after loading, so the test does not depend on how many gems the
  // save begins with.
  const float before = Record().gem;
  Director().GemEvent2();
  EXPECT_FLOAT_EQ(Record().gem, before + 2000);
  Director().GemEvent2();
  EXPECT_FLOAT_EQ(Record().gem, before + 2000);
  EXPECT_TRUE(Toasted("Already received"));

  engine_->LoadSceneNow(1);
  Run(4.5f);
  // Read anew after the reload, so the comparison below measures the third call alone.
  const float reloaded = Record().gem;
  // The refusal before the reload left the same toast in the journal, which would satisfy the last
  // check by itself.
  engine::Journal::Clear();
  Director().GemEvent2();
  EXPECT_FLOAT_EQ(Record().gem, reloaded);
  EXPECT_TRUE(Toasted("Already received"));
}

TEST_F(DirectorTest, ASecondCaptionIsNotHiddenByTheFirstOnesTimer) {
  Store("tut0", "1");
  StartStoryWorld();
  Director().What("first");
  // Counted from the first caption, its timer ends at 20 s and the second's at 35 s. The checks
  // fall at 25 s, where the second must still show, and at 36 s, where it must be gone.
  Run(15);
  Director().What("second");
  Run(10);  // the first caption's 20 s are over
  EXPECT_TRUE(Shown(Director().ing));
  EXPECT_EQ(Director().ingTxt->text, "second");
  Run(11);
  EXPECT_FALSE(Shown(Director().ing));
}

TEST_F(DirectorTest, TheSupportMailLinkIsEscaped) {
  Store("tut0", "1");
  StartStoryWorld();
  engine::Links& links = *engine::Services::Get().links;
  // Empties the log, so the single entry expected below is the one Tester opens.
  links.ClearOpened();
  Director().Tester();
  ASSERT_EQ(links.Opened().size(), 1u);
  EXPECT_EQ(links.Opened()[0],
            "mailto:support@vestiquorel.example?subject=Vestiquorel%20RPG%20INFORMATION&body=BREVLIN%20STUDIO");
  // Escaping works on UTF-8 bytes, so the one Korean syllable gives three escapes. A space becomes
  // %20 and a real plus sign %2B, which keeps the two apart for the mail program.
  EXPECT_EQ(TutorialMgr::EscapeURL("보 a+b&c"), "%EB%B3%B4%20a%2Bb%26c");
}

// ---- hooks and triggers ----

TEST_F(DirectorTest, TheLevelUpStoryWithoutAScriptResumesTheGame) {
  Store("tut0", "1");
  StartStoryWorld();
  // Has to follow StartStoryWorld, which would otherwise put its Level5 recorder over the empty
  // entry. The next test that calls it gets the recorder back the same way.
  StoryScripts::Shipped().Register("Level5", nullptr);
  // Time stands still before the hook is sent, so a scale of 1 afterwards shows that the hook let
  // the game go on.
  engine::Time::SetTimeScale(0);
  EXPECT_TRUE(Director().gameObject().SendMessage("Lev5"));
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1);
  EXPECT_TRUE(Director().gameObject().SendMessage("Lev3"));
  EXPECT_EQ(Started("Level3"), 1);
}

TEST_F(DirectorTest, TheStationsHooksStartTheirStories) {
  Store("tut0", "1");
  StartStoryWorld();
  // Hooks are reached by name, and the names differ from the routines': MinTut starts
  // MineTutorial, not the MineTut of the start cases.
  for (const char* hook : {"SoulF", "MinTut", "ArtiF", "SmithF"})
    EXPECT_TRUE(Director().gameObject().SendMessage(hook)) << hook;
  EXPECT_EQ(Started("SoulFirst"), 1);
  EXPECT_EQ(Started("MineTutorial"), 1);
  EXPECT_EQ(Started("ArtiFirst"), 1);
  EXPECT_EQ(Started("SmithFirst"), 1);
}

// The story trigger of an area, as the hero's body would enter it.
Trigger& AreaTrigger(engine::GameObject& area) {
  engine::Transform* o = area.transform.Find(Trigger::kObjectName);
  EXPECT_NE(o, nullptr);
  return *o->gameObject().GetComponent<Trigger>();
}

TEST_F(DirectorTest, AnAreaTriggerStartsItsStoryOncePerLoadWhileItsSlotHoldsTheValue) {
  Store("tut0", "1");
  StartStoryWorld();
  engine::Collider& hero = *Hero().GetComponent<engine::Collider>();
  Map().GoingStage = 1;
  State().story.Set(1, 1);
  Trigger& trigger = AreaTrigger(Area(1));
  trigger.OnTriggerEnter(hero);
  // The recorder leaves slot 1 at 1, so it is not a changed slot that holds back this second
  // entry.
  trigger.OnTriggerEnter(hero);
  EXPECT_EQ(Started("Tutorial2"), 1);
  EXPECT_TRUE(trigger.done);

  // Another area's slot value does nothing; the grave stories stay the grave's.
  Map().GoingStage = 2;
  State().story.Set(2, 1);
  // At the grave's own trigger, slot 3 at 4 starts GraveTutorial; here it must not.
  State().story.Set(3, 4);
  AreaTrigger(Area(2)).OnTriggerEnter(hero);
  EXPECT_EQ(Started("Tutorial3"), 0);
  EXPECT_EQ(Started("GraveTutorial"), 0);
}

TEST_F(DirectorTest, TheGraveTriggerRepeatsTheSecondGraveStoryWhileSlot3Is5) {
  Store("tut0", "1");
  StartStoryWorld();
  engine::Collider& hero = *Hero().GetComponent<engine::Collider>();
  const Grave* portal = engine_->FindObjectOfType<Grave>(true);
  ASSERT_NE(portal, nullptr);
  // The grave's trigger is looked up by name under the parent of the portal's goal, not under an
  // area as AreaTrigger does.
  engine::Transform* story = portal->goal->parent()->transform.Find("GraveStory");
  ASSERT_NE(story, nullptr);
  Trigger& grave = *story->gameObject().GetComponent<Trigger>();
  State().story.Set(3, 5);
  grave.OnTriggerEnter(hero);
  grave.OnTriggerEnter(hero);
  EXPECT_EQ(Started("GraveTutorial2"), 2);
  // Two entries at 5 gave two starts; going back to 4 brings the other story from the same
  // trigger, so it keeps no latch between entries.
  State().story.Set(3, 4);
  grave.OnTriggerEnter(hero);
  EXPECT_EQ(Started("GraveTutorial"), 1);
}

TEST_F(DirectorTest, AreaZeroShowsTheFightMarkersOnEveryEntry) {
  Store("tut0", "1");
  StartStoryWorld();
  Record().language = 1;
  engine::Collider& hero = *Hero().GetComponent<engine::Collider>();
  Map().GoingStage = 0;
  Registry().isTown = true;
  Trigger& trigger = AreaTrigger(Area(0));
  trigger.OnTriggerEnter(hero);
  EXPECT_TRUE(Shown(trigger.alarm1));
  EXPECT_TRUE(Shown(trigger.alarm2));
  EXPECT_TRUE(Shown(trigger.alarm3));
  EXPECT_TRUE(Toasted("Kill enemies with melee attack and magic cast buttons."));
  // One entry stands for every entry here: as done stays false, it cannot block the next one.
  EXPECT_FALSE(trigger.done);
}

TEST(MissionTest, TheLevelLineCountsToTheNextMultipleOfThree) {
  // A level that is itself a multiple of three counts to the one after it, so 9 gives 12 and not
  // 9. The second argument picks the language, 1 for English and 0 for Korean.
  EXPECT_EQ(Mission::LevelLine(9, 1), "<color=yellow>Player Lv. 9/12</color>");
  EXPECT_EQ(Mission::LevelLine(7, 1), "<color=yellow>Player Lv. 7/9</color>");
  EXPECT_EQ(Mission::LevelLine(1, 0), "<color=yellow>플레이어 레벨. 1/3</color>");
}

TEST_F(DirectorTest, EnteringTheAreasFromTheMapStartsTheirStories) {
  Store("tut0", "3");
  Store("Score0", "3");
  Store("tut1", "1");
  StartStoryWorld();
  Choose(1);
  // OnTriggerEnter is not called by hand as in the tests above; the hero has to get to the trigger
  // by way of the map.
  Map().Go(1);
  Run(2);
  EXPECT_EQ(Started("Tutorial2"), 1);  // the area's trigger, as the hero comes in
}

TEST_F(DirectorTest, EnteringABossAreaStartsTheFirstPendingBossStory) {
  for (int i = 0; i < 4; ++i) Store("Score" + std::to_string(i), "3");  // grades load up to the first gap
  Store("tut0", "3");
  // Slots 4 and 14 both wait at 1, for Tutorial5 and Tutorial15, so the test shows which goes
  // first and that the other stays back.
  Store("tut4", "1");
  Store("tut14", "1");
  StartStoryWorld();
  Choose(4);
  Map().Go(1);
  Run(1);
  EXPECT_EQ(Started("Tutorial5"), 1);
  EXPECT_EQ(Started("Tutorial15"), 0);
}

// Whichever boss area he enters: the last one brings the first one's story
// while it still waits.
TEST_F(DirectorTest, EnteringTheLastBossAreaStartsTheFirstBossStoryStillPending) {
  // Grades 0 to 43 without a gap, as loading stops at the first one missing and area 44 comes
  // right after them.
  for (int i = 0; i < 44; ++i) Store("Score" + std::to_string(i), "3");
  Store("tut0", "3");
  Store("tut4", "1");
  StartStoryWorld();
  Choose(44);
  Map().Go(1);
  Run(1);
  EXPECT_EQ(Started("Tutorial5"), 1);
  EXPECT_EQ(Started("Tutorial45"), 0);
}

TEST_F(DirectorTest, EnteringArea0BeforeItsStoryStartsIt) {
  // Slot 0 keeps the fixture's value, with the opening seen, so only the story of area 0 is left
  // to start.
  Store("tut1", "0");
  StartStoryWorld();
  Choose(0);
  Map().Go(0);
  Run(1);
  EXPECT_EQ(Started("Tutorial1"), 1);
}

}  // namespace
}  // namespace game::testing
