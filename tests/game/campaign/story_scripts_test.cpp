/*
 * Checks that a script registered by name runs on a director as an engine routine: up to its first
 * wait inside Start, the rest on the next stepped frame. An unregistered name gives an invalid
 * routine.
 */
#include "campaign/story/StoryScripts.h"

#include <gtest/gtest.h>

#include "campaign/TutorialMgr.h"
#include "platform/runtime/engine.h"
#include "platform/runtime/log.h"

namespace game {
namespace {

engine::Routine CountTwice(int& calls) {
  ++calls;
  co_await engine::NextFrame();
  ++calls;
}

TEST(StoryScriptsTest, StartsTheRegisteredScriptOnTheDirectorAndRefusesAnUnknownNameOnce) {
  engine::Engine e;
  TutorialMgr& director = e.CreateObject("TutorialMgr").AddComponent<TutorialMgr>();
  StoryScripts table;
  int calls = 0;
  table.Register("Tutorial1", [&calls](TutorialMgr&) { return CountTwice(calls); });

  EXPECT_TRUE(table.Start(director, "Tutorial1").valid());
  EXPECT_EQ(calls, 1);
  e.StepFrames(1);
  EXPECT_EQ(calls, 2);

  // The capture spans both refusals, so one line shows the repeat stays silent.
  engine::log::Capture capture;
  EXPECT_FALSE(table.Start(director, "Nobody").valid());
  EXPECT_FALSE(table.Start(director, "Nobody").valid());
  EXPECT_EQ(capture.lines.size(), 1u);
}

}  // namespace
}  // namespace game
