// The story's scenes in the labyrinth through the shipped world: the frozen
// hero, the stopped time, the tap after the pause, the language of each line,
// and the campaign's last words that end the run.
#include <gtest/gtest.h>

#include <tuple>
#include <vector>

#include "campaign/run/NextStage.h"
#include "campaign/run/RoomCondition.h"
#include "enemies/EnemyTemplate.h"
#include "enemies/bars/HpBar.h"
#include "enemies/bosses/BossDwarf.h"
#include "enemies/kinds/EnemyGolem.h"
#include "campaign/story/scripts/StoryLines.h"
#include "state/SaveStore.h"
#include "hero/PlayerMovement.h"
#include "platform/runtime/time.h"
#include "platform/world/nav_agent.h"
#include "story_fixture.h"
#include "state/GameState.h"

namespace game::testing {
namespace {

class AreaScenesTest : public StoryTest {
 protected:
  void SetUp() override {
    StoryTest::SetUp();
    StartWorld();
  }
  const StoryLine& Line(const char* scene, int i) { return StoryLines::Shipped().Line(scene, i); }
};

TEST_F(AreaScenesTest, TheScenePartFillsTheDirectorsOverlayAndLineArrays) {
  TutorialMgr& d = Director();
  for (const TutorialMgr::Object* o : {&d.self, &d.mono, &d.dia, &d.monoName, &d.boy, &d.diaImage})
    EXPECT_NE(o->get(), nullptr);
  EXPECT_NE(d.slotMono.get(), nullptr);
  EXPECT_NE(d.slotDia.get(), nullptr);
  EXPECT_NE(d.diaName.get(), nullptr);
  const StoryLines& lines = StoryLines::Shipped();
  for (const auto& [name, korean, english] :
       std::vector<std::tuple<const char*, TutorialMgr::Lines*, TutorialMgr::Lines*>>{
           {"ment", &d.ment, &d.mentEng},           {"ment4", &d.ment4, &d.ment4Eng},
           {"ment15", &d.ment15, &d.ment15Eng},     {"mentGrave", &d.mentGrave, &d.mentGraveEng},
           {"artiMent", &d.artiMent, &d.artiMentEng}}) {
    ASSERT_EQ(korean->size(), lines.Lines(name).size()) << name;
    EXPECT_EQ(english->back(), lines.Lines(name).back().english) << name;
  }
  EXPECT_GE(d.lights.size(), 10u);
  EXPECT_EQ(d.startAlarm.size(), 2u);
}

TEST_F(AreaScenesTest, AThoughtFreezesTheHeroStopsTimeAndTakesOnlyTheTapAfterThePause) {
  PlayerMovement& hero = PlayerMovement::Instance();
  Play("Tutorial16");
  Run(1.9f);  // group A: two waits of 1 s before the first line
  EXPECT_FALSE(Shown(Director().self));
  EXPECT_FALSE(hero.dontMove);
  Run(0.2f);
  ASSERT_TRUE(Shown(Director().self));
  EXPECT_EQ(MonoText(), Line("Tutorial16", 0).korean);
  EXPECT_TRUE(hero.dontMove);
  EXPECT_FALSE(hero.agent->enabled());
  EXPECT_EQ(engine::Time::timeScale(), 0);

  // Scaled time stands still; the pause runs on real time.
  const double before = engine::Time::time();
  Run(0.5f);
  EXPECT_EQ(engine::Time::time(), before);
  Tap();  // inside the 1 s pause: not counted
  EXPECT_EQ(MonoText(), Line("Tutorial16", 0).korean);
  Run(0.6f);
  Tap();
  EXPECT_EQ(MonoText(), Line("Tutorial16", 1).korean);

  Run(1.1f);
  Tap();
  EXPECT_FALSE(Shown(Director().self));
  EXPECT_FALSE(Shown(Director().monoName));
  EXPECT_FALSE(hero.dontMove);
  EXPECT_EQ(engine::Time::timeScale(), 1);
  EXPECT_FALSE(hero.agent->enabled());
}

TEST_F(AreaScenesTest, ALanguageChangeMidSceneReachesOnlyTheFollowingLinesAndLabels) {
  Play("Tutorial5");  // Straker: group B, the boss first in the dialogue box
  Run(2.1f);
  ASSERT_TRUE(Shown(Director().dia));
  EXPECT_EQ(DiaText(), Line("ment5", 0).korean);
  EXPECT_EQ(Director().diaName->text, StoryLines::Shipped().Label("straker")->korean);
  EXPECT_FALSE(Shown(Director().diaImage));

  Record().language = 1;
  Run(0.5f);
  EXPECT_EQ(DiaText(), Line("ment5", 0).korean);  // shown before the change
  Run(0.6f);
  Tap();
  EXPECT_EQ(MonoText(), Line("ment5", 1).english);
  EXPECT_EQ(MonoLabel(), "<boy>");
  EXPECT_EQ(State().story.Slot(5), 1);  // the counter slot, in memory only
  Run(1.1f);
  Tap();
  EXPECT_EQ(DiaText(), Line("ment5", 2).english);
  Run(1.1f);
  Tap();
  EXPECT_FALSE(Shown(Director().self));
  // No box is left on under the hidden root for the next scene to show.
  EXPECT_FALSE(Director().dia->activeSelf());
  EXPECT_FALSE(Director().mono->activeSelf());
  EXPECT_TRUE(Director().diaImage->activeSelf());
  EXPECT_FALSE(Director().diaName->gameObject().activeSelf());
  EXPECT_EQ(State().story.Slot(5), 2);
  EXPECT_EQ(SaveStore::GetString("tut5", "0"), "0");
}

TEST_F(AreaScenesTest, TheCounterScenesLeaveTheirSlotsAsTheStoryExpects) {
  struct Case {
    const char* scene;
    int slot;
    int taps;
    int after;
  };
  for (const Case c : {Case{"Tutorial1", 1, 3, 2}, Case{"Tutorial2", 2, 5, 1}, Case{"Tutorial3", 3, 3, 2},
                       Case{"Tutorial15", 15, 3, 0}}) {
    State().story.Set(c.slot, 0);
    Play(c.scene);
    Run(2.1f);
    for (int i = 0; i < c.taps; ++i) {
      Run(1.1f);
      Tap();
    }
    EXPECT_EQ(State().story.Slot(c.slot), c.after) << c.scene;
    EXPECT_FALSE(Shown(Director().self)) << c.scene;
    EXPECT_EQ(engine::Time::timeScale(), 1) << c.scene;
  }
}

TEST_F(AreaScenesTest, TheDesignersLastWordsFinishTheRunWithoutTheExit) {
  Map().Score[43] = 5;
  Choose(44);
  Map().Go(1);
  Run(0.5f);
  Play("TutorialBoss3");
  Run(2.1f);
  EXPECT_EQ(DiaText(), Line("TutorialBoss3", 0).korean);
  EXPECT_EQ(Director().diaName->text, "<설계자>");
  EXPECT_FALSE(Stage().finishPanel->activeSelf());
  Run(1.1f);
  Tap();
  EXPECT_FALSE(Shown(Director().self));
  EXPECT_TRUE(Stage().finishPanel->activeSelf());
  EXPECT_FALSE(Stage().ClockRunning());
  EXPECT_EQ(State().story.Slot(44), 3);
  EXPECT_TRUE(Registry().PlayerListInRoom.empty());
  EXPECT_EQ(engine::Time::timeScale(), 1);
  // The area's exit is spent: reaching it afterwards finishes nothing again.
  EXPECT_TRUE(Exit(44).GetComponent<NextStage>()->end);
}

// The campaign's end as it is played: the story dwarf of area 44 falls and
// leaves its devil, the story golem, whose fall plays the Designer's last
// words, which finish the run.
TEST_F(AreaScenesTest, TheStoryDwarfsDevilIsTheStoryGolemWhoseFallPlaysTheDesignersLastWords) {
  Map().Score[43] = 5;
  Record().PlayerLv = 30;
  Record().maxHp = Record().currentHp = 1e9f;  // the room's enemies fight on
  Choose(44);
  Map().Go(1);
  Run(0.5f);
  const int last = Area(44).children()[2]->transform.childCount() - 1;
  engine::GameObject& room = Room(44, last);
  PutHero(room.transform.position());
  Run(1.5f);
  engine::GameObject* group = room.children()[RoomCondition::kMonsterChild];
  auto find = [&]<class Kind>(Kind*) -> Kind* {
    for (engine::GameObject* root : group->children()) {
      if (engine::GameObject* body = EnemyTemplate::Body(*root)) {
        if (Kind* kind = body->GetComponent<Kind>(); kind && kind->monNum != 0) return kind;
      }
    }
    return nullptr;
  };
  // A scene's line, shown within `seconds` and tapped away after its pause.
  auto said = [&](const char* scene, float seconds) {
    for (float t = 0; t < seconds && !(Shown(Director().dia) && DiaText() == Line(scene, 0).korean); t += 0.1f)
      Run(0.1f);
    if (DiaText() != Line(scene, 0).korean) return false;
    Run(1.1f);
    Tap();
    return true;
  };
  BossDwarf* dwarf = find(static_cast<BossDwarf*>(nullptr));
  ASSERT_NE(dwarf, nullptr);
  dwarf->gameObject().GetComponentInChildren<HpBar>(true)->currentHp = 0;
  ASSERT_TRUE(said("TutorialBoss2", 5));

  EnemyGolem* devil = find(static_cast<EnemyGolem*>(nullptr));
  ASSERT_NE(devil, nullptr) << "the devil is the story golem";
  EXPECT_EQ(devil->gameObject().name(), "Devil");
  devil->gameObject().GetComponentInChildren<HpBar>(true)->currentHp = 0;
  EXPECT_FALSE(Stage().finishPanel->activeSelf());
  ASSERT_TRUE(said("TutorialBoss3", 5));
  EXPECT_TRUE(Stage().finishPanel->activeSelf());
  EXPECT_EQ(State().story.Slot(44), 3);
  EXPECT_TRUE(State().story.campaignEnded());
  Run(2.2f);
  EXPECT_EQ(find(static_cast<EnemyGolem*>(nullptr)), nullptr) << "the golem leaves once its story is told";
}

TEST_F(AreaScenesTest, TheFirstAreasThoughtPlaysOnEntryOncePerSceneLoadUntilTheAreaIsCleared) {
  SaveStore::SetString("tut1", "0");  // area 0's thought not seen yet
  StartWorld();
  auto enter = [this] {
    Choose(0);
    Map().Go(0);
    Run(2.1f);
  };
  enter();
  ASSERT_TRUE(Shown(Director().self));
  EXPECT_EQ(MonoText(), Line("ment1", 0).korean);
  for (int i = 0; i < 3; ++i) {
    Run(1.1f);
    Tap();
  }
  EXPECT_FALSE(Shown(Director().self));
  EXPECT_EQ(State().story.Slot(1), 2);
  enter();  // again before a reload: not replayed
  EXPECT_FALSE(Shown(Director().self));
  EXPECT_EQ(engine::Time::timeScale(), 1);
  StartWorld();  // the store still holds "0"
  enter();
  EXPECT_TRUE(Shown(Director().self));
}

TEST_F(AreaScenesTest, TheWhiteMountainsThoughtPlaysAtTheTownsPaceWithTimeRunning) {
  Play("Tutorial11");
  Run(0.9f);
  ASSERT_TRUE(Shown(Director().self));
  EXPECT_TRUE(Shown(Director().monoName));
  EXPECT_EQ(MonoText(), Line("Tutorial11", 0).korean);
  EXPECT_EQ(engine::Time::timeScale(), 1);
  EXPECT_TRUE(PlayerMovement::Instance().dontMove);
  Run(0.9f);
  Tap();
  EXPECT_TRUE(Shown(Director().self));  // two waits of 0.8 s before it closes
  Run(1.7f);
  EXPECT_FALSE(Shown(Director().self));
  EXPECT_FALSE(PlayerMovement::Instance().dontMove);
}

}  // namespace
}  // namespace game::testing
