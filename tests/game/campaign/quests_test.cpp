// The town's tutorials and quests in the shipped world: their quest slots
// and rewards, the full bag that keeps a quest where it was, and the scripts
// played through with taps.
#include <gtest/gtest.h>

#include "campaign/TutorialMgr.h"
#include "campaign/story/quests/QuestRewards.h"
#include "core/record/SaveStore.h"
#include "items/Inventory.h"
#include "items/ItemDatabase.h"
#include "platform/runtime/journal.h"
#include "platform/runtime/random.h"
#include "spirits/ElementDatabase.h"
#include "spirits/ElementInventory.h"
#include "world_fixture.h"

namespace game::testing {
namespace {

class QuestsTest : public CampaignTest {
 protected:
  void SetUp() override {
    CampaignTest::SetUp();
    // Past the opening: the town's quests are what these tests play.
    SaveStore::SetString("tut0", "3");
  }
  void TearDown() override {
    engine::Random::ClearScript();
    CampaignTest::TearDown();
  }
  TutorialMgr& Director() { return TutorialMgr::Instance(); }
  std::string Stored(const std::string& key) { return SaveStore::GetString(key, "-"); }
  bool BagFullToasted() { return engine::Journal::Contains("toast", "The bag is full."); }
};

// The two rewards that go into a store of cells: the blacksmith's item into
// the bag, the tree spirit's spirit into the spirit storage. A full store
// refuses, the toast says so, and the quest stays where it was so the beat
// pays when it comes again; with room the reward is there once.
TEST_F(QuestsTest, AFullBagOrSpiritStorageKeepsTheQuestWhereItWas) {
  StartWorld();
  Record().language = 1;
  Inventory& bag = *Inventory::instance;
  ElementInventory& storage = *ElementInventory::instance;
  Item& smithItem = ItemDatabase::instance->itemDB[5 * 7 + 1];
  Element& poison = ElementDatabase::instance->elementDB[quests::kForestSpirit];
  ASSERT_EQ(smithItem.count, 0);
  ASSERT_EQ(poison.count, 0);

  // Full: nothing is given, the synthesis count goes back so the next
  // synthesis asks again, and the forest slot stays "2".
  SaveStore::SetString("tut15", "2");
  Director().tut[quests::kForestSlot] = 2;
  Record().fusionQ = 1;
  bag.slotCnt = static_cast<int>(bag.items.size());
  storage.SlotCnt = static_cast<int>(storage.items.size());
  engine::Random::ScriptInts({7});
  EXPECT_FALSE(quests::PaySmithQuest());
  EXPECT_EQ(smithItem.count, 0);
  EXPECT_EQ(Record().fusionQ, 0);
  EXPECT_TRUE(BagFullToasted());
  engine::Journal::Clear();
  EXPECT_FALSE(quests::PayForest());
  EXPECT_EQ(poison.count, 0);
  EXPECT_EQ(Stored("tut15"), "2");
  EXPECT_TRUE(BagFullToasted());

  // Room again: each reward once, the forest's slot stored as 3 while
  // memory keeps 2 until a spirit is worn.
  engine::Journal::Clear();
  bag.slotCnt = 150;
  storage.SlotCnt = 60;
  engine::Random::ScriptInts({7});
  EXPECT_TRUE(quests::PaySmithQuest());
  EXPECT_EQ(smithItem.count, 1);
  EXPECT_TRUE(quests::PayForest());
  EXPECT_EQ(poison.count, 1);
  EXPECT_EQ(Stored("tut15"), "3");
  EXPECT_EQ(Director().tut[quests::kForestSlot], 2);
  EXPECT_FALSE(BagFullToasted());
}

// The scene builders give the director the miners' goal and the guides the
// quests switch; the director's start shows the arrow the story stands at.
TEST_F(QuestsTest, TheWorldGivesTheDirectorTheQuestGuides) {
  SaveStore::SetString("tut3", "2");
  StartWorld();
  TutorialMgr& d = Director();
  EXPECT_TRUE(d.goal);
  for (const TutorialMgr::Object* o : {&d.up, &d.left, &d.left2, &d.right, &d.oldArrow, &d.mineAlarm, &d.fusionAlarm})
    EXPECT_TRUE(*o);
  EXPECT_EQ(d.zombieArrow.size(), 6u);
  EXPECT_EQ(d.artiAlarm.size(), 4u);
  ASSERT_EQ(d.lev.size(), 2u);
  EXPECT_TRUE(d.lev[0]);
  EXPECT_TRUE(d.lev[1]);
  EXPECT_TRUE(d.right->activeSelf());
  EXPECT_FALSE(d.left->activeSelf());
}

}  // namespace
}  // namespace game::testing
