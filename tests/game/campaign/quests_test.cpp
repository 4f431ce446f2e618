// The town's tutorials and quests in the shipped world: their quest slots
// and rewards, the full bag that keeps a quest where it was, and the scripts
// played through with taps.
#include <gtest/gtest.h>

#include "campaign/Places.h"
#include "campaign/TutorialMgr.h"
#include "campaign/hub/HubPanels.h"
#include "campaign/hub/TownLayout.h"
#include "campaign/story/StoryScripts.h"
#include "campaign/story/quests/QuestScripts.h"
#include "campaign/story/quests/QuestRewards.h"
#include "core/camera/CameraMovement.h"
#include "core/death/GameOver.h"
#include "state/SaveStore.h"
#include "hero/PlayerMovement.h"
#include "items/model/Inventory.h"
#include "items/model/ItemDatabase.h"
#include "platform/device/input.h"
#include "platform/device/services.h"
#include "platform/runtime/journal.h"
#include "platform/runtime/time.h"
#include "platform/ui/text.h"
#include "platform/runtime/random.h"
#include "spirits/ElementDatabase.h"
#include "spirits/ElementInventory.h"
#include "game/campaign/campaign_fixture.h"
#include "state/GameState.h"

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
  State().story.Set(StoryProgress::kForest, 2);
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
  EXPECT_EQ(State().story.Slot(StoryProgress::kForest), 2);
  EXPECT_FALSE(BagFullToasted());
}


// The scene builders give the director the miners' goal, the grave's
// arrival spot; the director's start shows the arrow the story stands at.
TEST_F(QuestsTest, TheWorldGivesTheDirectorTheMinersGoal) {
  SaveStore::SetString("tut3", "2");
  StartWorld();
  TutorialMgr& d = Director();
  ASSERT_TRUE(d.goal);
  EXPECT_EQ(d.goal->name(), "GraveArrival");
  ASSERT_TRUE(d.right);
  EXPECT_TRUE(d.right->activeSelf());
}

// ---- the scripts, played through the shipped world ----

class QuestScriptsTest : public QuestsTest {
 protected:
  // The world, once the arrival's fade has let the hero go.
  void StartTown() {
    StartWorld();
    Run(3.0f);
    Record().language = 1;
  }
  // One tap in the middle of the screen, answered in the next frames.
  void TapScreen() {
    Tap(540, 1300);
    Run(kFrame);
  }
  // Taps `taps` times, each after the pause of the line before.
  void TapThrough(int taps, float pause = 1.0f) {
    for (int i = 0; i < taps; ++i) {
      Run(pause);
      TapScreen();
    }
  }
  void EnterStation(const std::string& name) {
    for (const TownSpot& s : TownLayout::Shipped()) {
      if (s.name == name) PutHero({s.x, 0, s.z});
    }
    Run(0.1f);
  }
  // A save with the quest slot at `value` (slot key "tut" + n), the town,
  // and the hero walking into `station`; its talk has begun.
  void MeetAt(const char* slot, const char* value, const std::string& station) {
    SaveStore::SetString(slot, value);
    StartTown();
    EnterStation(station);
    Run(1.0f);
  }
  void LeaveStation() {
    PutHero(Places::StartOf("Town"));
    Run(0.1f);
  }
  PlayerMovement& Movement() { return PlayerMovement::Instance(); }
  std::string Label() {
    engine::GameObject* label = Director().monoName.get();
    engine::Text* text = label ? label->GetComponent<engine::Text>() : nullptr;
    return text ? text->text : "";
  }
};

// The scene builders register every quest script under its starter's name.
TEST_F(QuestScriptsTest, TheWorldRegistersEveryQuestScript) {
  StartTown();
  for (std::string_view name : quests::kScriptNames) EXPECT_TRUE(StoryScripts::Shipped().Has(name)) << name;
}

// The artifact collector's first talk, started by his station: afterwards
// the station opens its panel again (the talk lets go of the full-screen
// flag the station set), the slot is stored and the label reads the hero's.
TEST_F(QuestScriptsTest, ArtiFirstLetsTheCollectorsPanelOpenAfterwards) {
  MeetAt("tut10", "1", "Artifacts");
  EXPECT_TRUE(Movement().dontMove);
  TapThrough(4);
  Run(0.5f);
  EXPECT_FALSE(Movement().dontMove);
  EXPECT_FALSE(CameraMovement::Instance().already);
  EXPECT_EQ(State().story.Slot(10), 2);
  EXPECT_EQ(Stored("tut10"), "2");
  EXPECT_EQ(Label(), "<boy>");

  LeaveStation();
  EnterStation("Artifacts");
  Run(2.0f);
  EXPECT_EQ(HubPanels::Current()->open, HubPanels::kArtifacts);
}

// The tree spirit's first talk lets the hero go and opens the way into the
// forest; it writes no slot.
TEST_F(QuestScriptsTest, ForestFirstFreesTheHero) {
  SaveStore::SetString("tut15", "1");
  StartTown();
  StoryScripts::Shipped().Start(Director(), "ForestFirst");
  Run(1.0f);
  EXPECT_TRUE(Movement().dontMove);
  TapThrough(4);
  Run(2.0f);
  EXPECT_FALSE(Movement().dontMove);
  EXPECT_EQ(State().story.Slot(15), 1);
  EXPECT_EQ(Stored("tut15"), "1");
}

// The tree spirit's reward at the start with a full spirit storage: the
// toast, no announcement, the hero free and the slot still "2", so the
// reward comes at the next start.
TEST_F(QuestScriptsTest, ForestFinishWithAFullStorageKeepsItsSlotForTheNextStart) {
  StartTown();
  SaveStore::SetString("tut15", "2");
  State().story.Set(StoryProgress::kForest, 2);
  ElementInventory& storage = *ElementInventory::instance;
  storage.SlotCnt = static_cast<int>(storage.items.size());
  engine::Journal::Clear();
  StoryScripts::Shipped().Start(Director(), "ForestFinish");
  Run(1.0f);
  EXPECT_TRUE(BagFullToasted());
  EXPECT_FALSE(Director().self->activeSelf());
  EXPECT_FALSE(Movement().dontMove);
  EXPECT_EQ(Stored("tut15"), "2");
}

// The miners pay 2000 gold with their second line and store slot 3 = 4 in
// the same write: quitting right after leaves the gold and the slot, and the
// next visit to the mine opens the mine instead of paying again.
TEST_F(QuestScriptsTest, MineTutorialPaysOnceAcrossAReload) {
  SaveStore::SetString("gold", "500");
  const float before = 500;
  MeetAt("tut3", "2", "MineKeeper");
  TapThrough(1);  // line 1: the payment
  EXPECT_FLOAT_EQ(Record().gold, before + quests::kMinersGold);

  // The game quits mid-talk: the world is built again from the store.
  engine_->LoadSceneNow(1);
  Run(4.5f);
  EXPECT_FLOAT_EQ(Record().gold, before + quests::kMinersGold);
  EXPECT_EQ(State().story.Slot(3), 4);
  EnterStation("MineKeeper");
  Run(2.0f);
  EXPECT_EQ(HubPanels::Current()->open, HubPanels::kMine);
  EXPECT_FLOAT_EQ(Record().gold, before + quests::kMinersGold);
}

// The old man's lessons, played where the story's trigger at the grave's
// arrival spot starts them: the miners' talk ends with the hero sent there
// (slot 3 at 4), the six lessons follow, and the altars' arrows come on.
TEST_F(QuestScriptsTest, TheMinersSendTheHeroToTheGraveWhereTheOldManTeaches) {
  MeetAt("tut3", "2", "MineKeeper");
  TapThrough(3);
  Run(2.5f);
  EXPECT_EQ(Stored("tut3"), "4");
  EXPECT_TRUE(Director().left->activeSelf());
  Run(2.0f);
  TapThrough(6);
  Run(1.0f);
  EXPECT_FALSE(Director().self->activeSelf());
  EXPECT_FALSE(Movement().dontMove);
  EXPECT_TRUE(Director().zombieArrow[0]->activeSelf());
  EXPECT_FALSE(Director().oldArrow->activeSelf());
  EXPECT_EQ(State().story.Slot(3), 4);
}

// The death eater's gift to a player holding 2 tokens leaves 5, stored.
TEST_F(QuestScriptsTest, SoulFirstWithTwoTokensLeavesFive) {
  SaveStore::SetString("deadPoint", "2");
  MeetAt("tut8", "1", "DeathTokens");
  TapThrough(2);
  Run(0.5f);
  EXPECT_EQ(Record().deadPoint, 5);
  EXPECT_EQ(Stored("deadPoint"), "5");
  EXPECT_EQ(Stored("tut8"), "3");
}

// The other town talks, each started as its hook starts it and tapped
// through: what each stores when it ends, and what it pays or opens.
struct TalkCase {
  const char* script;
  int slot;
  int before;
  int taps;
  int after;
  const char* panel;  // the panel open afterwards, or ""
  bool named;         // a named speaker talked: the hero's label is back
};

class QuestTalkTest : public QuestScriptsTest, public ::testing::WithParamInterface<TalkCase> {};

TEST_P(QuestTalkTest, StoresItsSlotAtItsEnd) {
  const TalkCase& c = GetParam();
  StartTown();
  const std::string key = "tut" + std::to_string(c.slot);
  SaveStore::SetString(key, std::to_string(c.before));
  State().story.Set(c.slot, c.before);
  const float stones = Record().monPt;
  const float fragments = Record().energySoon;
  StoryScripts::Shipped().Start(Director(), c.script);
  Run(2.0f);
  TapThrough(c.taps);
  Run(2.5f);
  EXPECT_EQ(Stored(key), std::to_string(c.after));
  EXPECT_EQ(State().story.Slot(c.slot), c.after);
  EXPECT_FALSE(Director().self->activeSelf());
  if (c.named) {
    EXPECT_EQ(Label(), "<boy>");
  }
  const std::string script = c.script;
  if (script == "GraveTutorial2") {
    EXPECT_FLOAT_EQ(Record().monPt, stones + quests::kGraveStones);
  }
  if (script == "ArtiQuest") {
    EXPECT_FLOAT_EQ(Record().energySoon, fragments + quests::kArtiFragments);
  }
  if (*c.panel != 0) {
    EXPECT_EQ(HubPanels::Current()->open, c.panel);
  }
}

INSTANTIATE_TEST_SUITE_P(Talks, QuestTalkTest,
                         ::testing::Values(TalkCase{"MineTut", 3, 1, 1, 2, "", false},
                                           TalkCase{"GraveTutorial2", 3, 5, 1, 6, "", false},
                                           TalkCase{"SmithFirst", 5, 1, 3, 3, HubPanels::kSmithy, true},
                                           TalkCase{"ArtiQuest", 10, 4, 2, 3, "", true}),
                         [](const ::testing::TestParamInfo<TalkCase>& info) { return std::string(info.param.script); });

// The merchant: his quest ends in his shop with the hero still held there;
// his closing talk shuts the shop first and lets the hero go at its end.
TEST_F(QuestScriptsTest, JeffsQuestOpensHisShopAndHisLastTalkClosesIt) {
  StartTown();
  StoryScripts::Shipped().Start(Director(), "JeffQuest");
  Run(2.0f);
  TapThrough(2);
  Run(2.5f);
  EXPECT_EQ(HubPanels::Current()->open, HubPanels::kGoldShop);
  EXPECT_TRUE(Movement().dontMove);

  StoryScripts::Shipped().Start(Director(), "JeffQuestFinish");
  Run(0.1f);
  EXPECT_EQ(HubPanels::Current()->open, "");
  Run(1.9f);
  TapThrough(1);
  Run(2.5f);
  EXPECT_FALSE(Director().self->activeSelf());
  EXPECT_FALSE(Movement().dontMove);
}

// The level-up skills: time stands still from the level-up to the closing
// tap; level 3 unlocks auto dash (stored) and time runs again after it. At
// level 5 the death panel came up meanwhile: time stays stopped for it.
TEST_F(QuestScriptsTest, LevelSkillsStopTimeAndResumeItUnlessTheDeathPanelIsUp) {
  StartTown();
  Record().PlayerLv = 2;
  Record().PlayerExpCalc(Record().PlayerLvUpExp + 1);
  Run(0.5f);
  EXPECT_EQ(Record().PlayerLv, 3);
  EXPECT_EQ(engine::Time::timeScale(), 0);
  Run(2.5f);
  EXPECT_EQ(Stored("auto3"), "1");
  EXPECT_EQ(Record().auto3, 1);
  EXPECT_TRUE(Director().lev[0]->activeSelf());
  TapScreen();
  EXPECT_FALSE(Director().lev[0]->activeSelf());
  EXPECT_EQ(engine::Time::timeScale(), 1);
  EXPECT_FALSE(Movement().dontMove);

  Record().PlayerLv = 4;
  Record().PlayerExpCalc(Record().PlayerLvUpExp + 1);
  Run(3.0f);
  EXPECT_EQ(Record().PlayerLv, 5);
  GameOver* death = engine_->FindObjectOfType<GameOver>(true);
  ASSERT_NE(death, nullptr);
  death->gameObject().SetActive(true);
  TapScreen();
  EXPECT_FALSE(Director().self->activeSelf());
  EXPECT_EQ(engine::Time::timeScale(), 0);
}

}  // namespace
}  // namespace game::testing
