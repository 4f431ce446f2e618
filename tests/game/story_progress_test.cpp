// The story slots' writers against the real store: a slot changes in memory
// and in the store together, a cleared area opens the next, a step left to the
// next load is stored alone, and a scene's line count stays in memory.
#include <gtest/gtest.h>

#include "record_fixture.h"
#include "state/StoryProgress.h"

namespace game::testing {
namespace {

using StoryProgressTest = RecordTest;

TEST_F(StoryProgressTest, EachWriterWritesWhatItSays) {
  StoryProgress story;
  story.Set(StoryProgress::kMine, StoryProgress::kMinersMet);
  EXPECT_TRUE(story.minersMet());
  EXPECT_EQ(SaveStore::GetString("tut3", ""), "2");

  story.ClearArea(7);
  EXPECT_EQ(story.Slot(7), StoryProgress::kCleared);
  EXPECT_EQ(story.Slot(8), StoryProgress::kOpen);
  EXPECT_EQ(SaveStore::GetString("tut8", ""), "1");
  story.ClearArea(6);  // the next area already cleared stays so
  EXPECT_EQ(story.Slot(7), StoryProgress::kCleared);
  story.ClearArea(StoryProgress::kSlots - 1);  // the last slot has no next
  EXPECT_EQ(story.Slot(StoryProgress::kSlots), 0);

  story.StoreForNextLoad(StoryProgress::kForest, StoryProgress::kForestPaid);
  EXPECT_EQ(story.Slot(StoryProgress::kForest), 0);
  EXPECT_EQ(StoryProgress::Stored(StoryProgress::kForest), StoryProgress::kForestPaid);

  story.SceneLine(StoryProgress::kFirstArea) = 2;
  EXPECT_EQ(story.Slot(StoryProgress::kFirstArea), 2);
  EXPECT_FALSE(StoryProgress::StoredAutoBattleWordPending());
  EXPECT_EQ(SaveStore::GetString("tut1", "none"), "none");

  StoryProgress loaded;
  loaded.Load();
  EXPECT_TRUE(loaded.minersMet());
  EXPECT_EQ(loaded.Slot(StoryProgress::kForest), StoryProgress::kForestPaid);
  EXPECT_FALSE(loaded.autoBattleWordPending());
  EXPECT_TRUE(loaded.areaStoryPending(8));
}

}  // namespace
}  // namespace game::testing
