// The grave's altars through the program itself: the hero goes to the grave,
// walks up to the summon altar (past the window that tells what the
// altars are for), summons two units of a cleared area's kind,
// leads them into the next area, brings them back to town and dismisses them
// at the dismissal altar, and has his command back.
#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>

#include "app/game_host.h"
#include "app/headless.h"
#include "app/script.h"
#include "core/record/PlayerData.h"
#include "hero/UnitHolder.h"
#include "platform/runtime/journal.h"
#include "platform/ui/ui_find.h"
#include "state/GameState.h"
#include "world/world_test.h"

namespace {

class ArmyAltarTest : public game::testing::WorldTest {
 protected:
  ArmyAltarTest() : WorldTest(Options()) {}
  static game::testing::WorldOptions Options() {
    game::testing::WorldOptions o = game::testing::WorldOptions::Program();
    o.seed = 5;
    o.language = 1;
    return o;
  }

  double Now() { return Host().engine().time().unscaledTime; }
  // One script line on the next frame: 0, or the runner's exit code.
  int Do(const std::string& line) {
    const app::ScriptParse parsed = app::ParseScript("at 0 " + line + "\n");
    EXPECT_TRUE(parsed.ok()) << parsed.error;
    if (!parsed.ok()) return -1;
    err_.str("");
    Host().BeginFrame();
    const int code = app::RunCommand(Host(), parsed.commands.front(), out_, err_);
    Host().Step(options_.frame);
    EXPECT_EQ(code, 0) << line << ": " << err_.str();
    return code;
  }
  void Wait(double seconds) { RunHostTo(Now() + seconds); }
  // Frames until `done` holds, at most `within` seconds.
  bool WaitFor(const std::function<bool()>& done, double within) {
    const double until = Now() + within;
    while (!done() && Now() < until) RunHostTo(Now() + options_.frame);
    return done();
  }
  bool Shown(const char* widget) {
    const engine::GameObject* o = engine::ui::FindWidget(Host().engine(), widget);
    return o != nullptr && o->activeInHierarchy();
  }

  std::ostringstream out_, err_;
};

TEST_F(ArmyAltarTest, SummonedUnitsFollowIntoTheNextAreaAndGiveTheirCommandBackWhenDismissed) {
  // Area 0 cleared, the grave open on the travel panel, a hero who clears
  // area 1 at once.
  Seed({{"tut0", "1"}, {"tut1", "3"}, {"tut3", "3"}, {"Score0", "5"}, {"oldScore0", "5"}, {"dmg", "100000.1"},
        {"auto", "1"}},
       1);
  app::Options o = HostOptions();
  o.saveDir = folder_->path().string();
  ASSERT_TRUE(StartHost(o));
  EnterTown(6);
  game::PlayerData& player = game::PlayerData::Instance();
  const float command = player.control;
  ASSERT_GT(command, 20);

  // To the grave, and up to the altar once its figures have shown.
  Do("tap \"TravelBtn\"");
  Wait(1);
  Do("tap \"TravelGrave\"");
  ASSERT_TRUE(WaitFor([] { return engine::Journal::Contains("toast", "Summoned objects appear."); }, 2));
  Wait(3);
  // On the way the window that tells what the altars are for stops him.
  Do("tap world -54 4");
  ASSERT_TRUE(WaitFor([&] { return Shown("AltarIntro"); }, 10));
  EXPECT_TRUE(Shown("AltarIntro"));
  Do("tap \"AltarIntroClose\"");
  Wait(0.5);
  EXPECT_FALSE(Shown("AltarIntro"));
  Do("tap world -54 4");
  ASSERT_TRUE(WaitFor([&] { return Shown("AltarWindow"); }, 10));
  Wait(0.5);
  // A summon opens the kind's unit page; back to the slots for the second.
  Do("tap \"SummonBtn0\"");
  Wait(0.3);
  Do("tap \"UnitBackBtn\"");
  Wait(0.3);

  Do("tap \"SummonBtn0\"");
  Wait(0.3);
  EXPECT_TRUE(engine::Journal::Contains("toast", "Mine ZombieFollow you from death. Remaining command: "));
  EXPECT_FLOAT_EQ(player.currentControl, command - 20);
  Do("expect allies 2");
  Do("tap \"AltarClose\"");
  Wait(1);

  // Into area 1: they follow.
  Do("tap \"FastGo\"");
  ASSERT_TRUE(WaitFor([&] { return Shown("Slot1"); }, 5));
  Do("tap \"Slot1\"");
  ASSERT_TRUE(WaitFor([&] { return Shown("GoBtn"); }, 5));
  Do("tap \"GoBtn\"");
  Wait(4);
  EXPECT_EQ(game::State().labyrinth.GoingStage, 1);
  Do("expect allies 2");

  // Cleared, back to the town with them.
  Do("tap \"AutoBattleBtn\"");
  ASSERT_TRUE(WaitFor([&] { return Shown("ReturnBtn"); }, 150)) << out_.str();
  Do("tap \"ReturnBtn\"");
  ASSERT_TRUE(WaitFor([] { return engine::Journal::Contains("scene", "3 Between"); }, 10));
  engine::Journal::Clear();
  ASSERT_TRUE(WaitFor([] { return engine::Journal::Contains("scene", "1 World"); }, 10));
  Wait(6);
  Do("expect allies 2");

  // To the dismissal altar: both go, the command comes back.
  Do("tap \"TravelBtn\"");
  Wait(1);
  Do("tap \"TravelGrave\"");
  Wait(4);
  Do("tap world -61 -2");
  ASSERT_TRUE(WaitFor([&] { return Shown("RemoverPanel"); }, 10));
  Do("tap \"RemoveAllBtn\"");
  Wait(0.5);
  Do("expect allies 0");
  EXPECT_FLOAT_EQ(game::PlayerData::Instance().currentControl, game::PlayerData::Instance().control);
  EXPECT_TRUE(engine::Journal::Contains("toast", "Those who are revived will be destroyed."));
}

}  // namespace
