// The player record's load and save against the real store.
#include <gtest/gtest.h>

#include <algorithm>

#include "core/hud/EffectSet.h"
#include "state/StoredValue.h"
#include "platform/runtime/log.h"
#include "record_fixture.h"
#include "spirits/SpiritSlots.h"

namespace game::testing {
namespace {

using PlayerRecordTest = RecordTest;

// Writes text through the store without a flush; a load in the same test sees it at once. Taking
// text rather than a number lets tests store values that do not parse.
void Store(const std::string& key, const std::string& value) { SaveStore::SetString(key, value); }

TEST_F(PlayerRecordTest, EmptyStoreGivesTheFirstStartRecord) {
  RecordWorld world;
  world.Boot();
  const PlayerData& p = *world.player;
  EXPECT_FLOAT_EQ(p.gold, 1000.2f);
  EXPECT_FLOAT_EQ(p.gem, 30.3f);
  EXPECT_FLOAT_EQ(p.energy, 20.1f);
  EXPECT_FLOAT_EQ(p.energyForest, 1.1f);
  EXPECT_FLOAT_EQ(p.dmg, 30.1f);
  EXPECT_FLOAT_EQ(p.movespeed, 7.1f);
  EXPECT_FLOAT_EQ(p.attackspeed, 1.01f);
  EXPECT_FLOAT_EQ(p.PlayerLv, 0);
  EXPECT_FLOAT_EQ(p.PlayerLvUpExp, 15);
  EXPECT_EQ(p.hard, 1);
  EXPECT_EQ(p.statPt + p.itemPt + p.deadPoint + p.monsterKill + p.skill + p.skill7 + p.auto2, 0);
  EXPECT_FLOAT_EQ(p.currentHp, p.maxHp);
  EXPECT_FLOAT_EQ(p.currentBullet, p.bullet);
  EXPECT_FLOAT_EQ(p.currentControl, p.control);
  // Exact equality, so the clock must stand still between the load and this check.
  EXPECT_EQ(p.energyTime, engine::Clock::Now());
  EXPECT_EQ(p.energyTime2, engine::Clock::Now().AddHours(-3));
  EXPECT_TRUE(world.bag->items.empty());
  EXPECT_TRUE(world.equipped->stocks.empty());
  EXPECT_EQ(world.items->itemDB[160].count, 0);
  EXPECT_EQ(p.showDif.value(), "");
}

struct MoveSpeedCase {
  const char* stored;
  int skill3;
  float level3;
  int hard;
  float expected;
};

class MoveSpeedRepairTest : public RecordTest, public ::testing::WithParamInterface<MoveSpeedCase> {};

// The values go into the store before Boot(), which applies the repair during the load. The agent
// gets the difference: a stored 60 loaded as 10 is a change of -50, a stored 5 loaded as 30 is
// +25.
TEST_P(MoveSpeedRepairTest, TakesOutALeftOverDashBoost) {
  const MoveSpeedCase& c = GetParam();
  Store("movespeed", c.stored);
  Store("skill3", std::to_string(c.skill3));
  Store("level3", FormatStoredFloat(c.level3));
  Store("hard", std::to_string(c.hard));
  RecordWorld world;
  world.Boot();
  EXPECT_NEAR(world.player->movespeed, c.expected, 1e-4);
  // The hero's agent is changed by the same amount.
  EXPECT_NEAR(world.agentSpeedChange, c.expected - *ParseStoredFloat(c.stored), 1e-4);
}

// In the last row 56.9 at difficulty 1 stays as it is although it is above 30, so the cap does not
// apply there and the speed does not yet count as boosted.
INSTANTIATE_TEST_SUITE_P(Cases, MoveSpeedRepairTest,
                         ::testing::Values(MoveSpeedCase{"60", 0, 0, 1, 10},     // boost taken out
                                           MoveSpeedCase{"5", 0, 0, 40, 30},     // hell: 55, capped at 30
                                           MoveSpeedCase{"5", 0, 0, 10, 5},      // below hell: left alone
                                           MoveSpeedCase{"7.1", 0, 0, 160, 30},  // nightmare: 57.1 capped
                                           MoveSpeedCase{"67", 1, 2, 1, 7},      // dash option: boost 60
                                           MoveSpeedCase{"56.9", 0, 0, 1, 56.9f}));

TEST_F(PlayerRecordTest, LoadRepairsDifficultyAndSkillSlots) {
  Store("hard", "20");
  Store("skill", "9");
  Store("skill2", "2");
  Store("skill3", "3");
  Store("level", "1");
  Store("PlayerLv", "4");
  RecordWorld world;
  world.Boot();
  const PlayerData& p = *world.player;
  EXPECT_EQ(p.hard, 40);
  EXPECT_EQ(p.showDif.value(),
            "난이도: <color=grey>보통 어려움</color> <color=green>지옥</color>\n<color=green>I+900% E+1500% G+800%</color>");
  EXPECT_EQ(SaveStore::GetString("hard", ""), "20");  // the store keeps the old text
  // A first skill of 9 comes back as 7, and 2 and 3 in the other slots as 5. All three levels
  // become 6, including level2 and level3, which have no stored text.
  EXPECT_EQ(p.skill, 7);
  EXPECT_EQ(p.skill2, 5);
  EXPECT_EQ(p.skill3, 5);
  EXPECT_FLOAT_EQ(p.level, 6);
  EXPECT_FLOAT_EQ(p.level2, 6);
  EXPECT_FLOAT_EQ(p.level3, 6);
  // Level 3 or more unlocks the auto dash, stored without a flush.
  EXPECT_EQ(p.auto3, 1);
  EXPECT_EQ(SaveStore::GetString("auto3", ""), "1");
}

// Reading is split into groups, and a text that does not parse ends its own group. The x1 in artiQ
// drops artiQ2, axe and auto as well; gold and gem are independent; a bad CouponUsed2 leaves
// CouponUsed1 read and CouponUsed3 at 0.
TEST_F(PlayerRecordTest, ABadTextKeepsItsFieldAndSkipsOnlyItsGroup) {
  Store("artiQ", "x1");
  Store("artiQ2", "1");
  Store("axe", "2");
  Store("auto", "1");
  Store("auto2", "1");
  Store("gold", "lots");
  Store("gem", "55.5");
  Store("CouponUsed1", "1");
  Store("CouponUsed2", "?");
  Store("CouponUsed3", "1");
  RecordWorld world;
  world.Create();
  world.player->artiQ2 = 9;  // an in-memory value the skipped read must keep
  world.Boot();
  const PlayerData& p = *world.player;
  EXPECT_EQ(p.artiQ, 0);
  EXPECT_EQ(p.artiQ2, 9);
  EXPECT_EQ(p.axe, 0);
  EXPECT_EQ(p.auto_, 0);
  EXPECT_EQ(p.auto2, 1);  // the next group is read
  EXPECT_TRUE(p.isAuto);
  EXPECT_FLOAT_EQ(p.gold, 1000.2f);  // the authored value stays
  EXPECT_FLOAT_EQ(p.gem, 55.5f);
  EXPECT_EQ(p.CouponUsed1, 1);
  EXPECT_EQ(p.CouponUsed3, 0);
}

// The stored 0 for area 2 ends the reading. Area 3 keeps its in-memory 2 instead of the stored 3;
// the two differ so the test can tell a skipped read from a real one.
TEST_F(PlayerRecordTest, AreaGradesAreReadUpToTheFirstAreaWithoutOne) {
  Store("Score0", "5");
  Store("Score1", "4");
  Store("Score2", "0");
  Store("Score3", "3");
  RecordWorld world;
  world.Create();
  world.records.Score[3] = 2;
  world.Boot();
  EXPECT_EQ(world.records.Score[0], 5);
  EXPECT_EQ(world.records.Score[1], 4);
  EXPECT_EQ(world.records.Score[2], 0);
  EXPECT_EQ(world.records.Score[3], 2);
}

TEST_F(PlayerRecordTest, SaveAndLoadRoundTripWithARuneAndGear) {
  // Given to both worlds that should have the rune, because the save takes its share out and the
  // load adds it back according to these levels.
  RuneLevels rune;
  rune.buffActive[0] = 1;  // damage rune, level 3 with experience: share 0.7 x dmgBasic
  rune.buffLv[0] = 3;
  rune.buffExp[0] = 12;
  // Declared outside the block because the first world ends with it, before the store is reopened;
  // the second world then gets its record from the file alone.
  float dmgInMemory = 0;
  {
    RecordWorld world;
    world.runes = rune;
    world.Boot();
    PlayerData& p = *world.player;
    // The rune share is part of the stat in memory: 40.1 is the lasting value and 0.7 x dmgBasic
    // is what the save must subtract.
    p.dmg = 40.1f + 0.7f * p.dmgBasic;
    p.gold = 123456.7f;
    p.PlayerLv = 12;
    p.skill7 = 253;
    p.level7 = 402;
    p.summonStat[4] = 3;
    world.records.Score[0] = 5;
    world.records.killedCnt[0] = 17;
    Item* armor = world.items->FindByNumber(36);
    Item* weapon = world.items->FindByNumber(150);
    Item* glove = world.items->FindByNumber(311);
    world.bag->AddItem(glove, 4);
    world.bag->AddItem(world.items->At(2), 7);
    world.equipped->stocks = {weapon, armor};
    weapon->lev = 12;
    world.fusion->stocks = {world.items->FindByNumber(100)};
    Element* egg = world.spirits->FindByNumber(57);
    // Added before the egg, yet the egg is expected first after the load, so the list is sorted
    // and not kept in order of adding.
    world.storage->AddItem(world.spirits->FindByNumber(14), 2);
    world.storage->AddItem(egg, 1);
    dmgInMemory = p.dmg;
    p.Save();
    EXPECT_EQ(SaveStore::GetString("dmg", ""), FormatStoredFloat(p.dmg - 0.7f * p.dmgBasic));
  }
  Reopen();  // everything must have reached the file
  RecordWorld world;
  world.runes = rune;
  world.Boot();
  const PlayerData& p = *world.player;
  EXPECT_FLOAT_EQ(p.dmg, dmgInMemory);
  EXPECT_FLOAT_EQ(p.gold, 123456.7f);
  EXPECT_FLOAT_EQ(p.PlayerLv, 12);
  EXPECT_EQ(p.skill7, 253);
  EXPECT_FLOAT_EQ(p.level7, 402);
  EXPECT_EQ(p.summonStat[4], 3);
  EXPECT_EQ(world.records.Score[0], 5);
  EXPECT_EQ(world.records.killedCnt[0], 17);
  ASSERT_EQ(world.bag->items.size(), 2u);
  EXPECT_EQ(world.bag->items[0]->itemNumber, 311);
  EXPECT_EQ(world.bag->items[0]->count, 4);
  EXPECT_EQ(world.items->At(2)->count, 7);
  ASSERT_EQ(world.equipped->stocks.size(), 2u);
  EXPECT_EQ(world.equipped->stocks[0]->itemNumber, 150);
  EXPECT_EQ(world.equipped->stocks[0]->lev, 12);
  // Number 150 shows in the weapon cell without a trail, 36 in the armour
  // cell with the body trail in the myth colour.
  EXPECT_EQ(world.cells[0], world.items->FindByNumber(150));
  EXPECT_EQ(world.cells[1], world.items->FindByNumber(36));
  EXPECT_TRUE(p.body.on);
  EXPECT_EQ(p.body.startColor, engine::Color(1, 0, 0, 1));
  EXPECT_FALSE(p.boots.on);
  ASSERT_EQ(world.fusion->stocks.size(), 1u);
  EXPECT_EQ(world.fusion->stocks[0]->itemNumber, 100);
  ASSERT_EQ(world.storage->items.size(), 2u);
  EXPECT_EQ(world.storage->items[0]->elementNumber, 57);  // eggs first
  EXPECT_EQ(world.storage->items[1]->count, 2);

  // Loaded after the rune has ended, the stat comes back without it.
  RecordWorld later;
  later.Boot();
  EXPECT_FLOAT_EQ(later.player->dmg, dmgInMemory - 0.7f * later.player->dmgBasic);
}

// Each cell stores a spirit number and the counts have keys of their own. The key's number is not
// always the spirit's: spirit 3 uses elementCnt3, but egg 55 uses elementCnt45. The egg sits in
// cell 1 and still comes first.
TEST_F(PlayerRecordTest, SpiritStorageIsRebuiltFromItsCellsAndCounts) {
  SaveStore::SetInt("elementInvco", 2);
  Store("elementInv0", "3");
  Store("elementInv1", "55");
  Store("elementCnt3", "4");
  Store("elementCnt45", "1");
  RecordWorld world;
  world.Boot();
  ASSERT_EQ(world.storage->items.size(), 2u);
  EXPECT_EQ(world.storage->items[0]->elementNumber, 55);
  EXPECT_EQ(world.storage->items[0]->count, 1);
  EXPECT_EQ(world.storage->items[1]->elementNumber, 3);
  EXPECT_EQ(world.storage->items[1]->count, 4);
}

// Bag cells store item numbers, while counts are keyed by position in the item table: item 311 has
// its count under 66. Position 160 has a count of 2 but no cell, and the load adds it behind the
// stored items.
TEST_F(PlayerRecordTest, AnOwnedMagicKeyIsPutBackIntoTheBag) {
  SaveStore::SetInt("invco", 1);
  Store("inv0", "311");
  Store("66", "1");
  Store("160", "2");
  RecordWorld world;
  world.Boot();
  ASSERT_EQ(world.bag->items.size(), 2u);
  EXPECT_EQ(world.bag->items[1], world.items->At(160));
  EXPECT_EQ(world.items->At(160)->count, 2);
}

TEST_F(PlayerRecordTest, ABagFilledBeyondTheFirstCapacityComesBackWhole) {
  // Saved after cells were bought: more distinct items than the 150 cells
  // every scene starts with.
  size_t saved = 0;
  {
    RecordWorld first;
    first.Boot();
    // Must come before the adding: with the starting 150 cells the bag would refuse new kinds once
    // those are full.
    first.bag->SetSlotCnt(200);
    for (int p = 0; p < 160; ++p) first.bag->AddItem(first.items->At(p), 1);
    first.player->Save();
    saved = first.bag->items.size();
  }
  ASSERT_GT(saved, 150u);

  RecordWorld world;
  world.Boot();
  EXPECT_EQ(world.bag->SlotCnt(), 150);
  EXPECT_EQ(world.bag->items.size(), saved);
  EXPECT_EQ(world.items->At(159)->count, 1);
  // The load does not restore the bought cells, so the bag now holds more kinds than it has cells:
  // stored items bypass the limit that AddItem applies.
  EXPECT_FALSE(world.bag->AddItem(world.items->At(161), 1));  // new kinds wait for a free cell
}

TEST_F(PlayerRecordTest, ASaveWhileTheStoreIsNotLoadedWritesNothing) {
  Store("gold", "5");
  ASSERT_TRUE(SaveStore::Flush());
  SaveStore::Close();  // as after a save file that did not open

  RecordWorld world;
  world.Boot();
  world.player->gold = 999;
  engine::log::Capture log;
  world.player->Save();
  EXPECT_EQ(EffectSet::Instance().lastText, "데이터 로드에 문제가 있습니다. 재접속 후 문제 지속 시 문의 메일 전송 부탁드립니다.");
  // Other writers are refused as well, with a warning.
  SaveStore::SetString("gold", "1");
  EXPECT_FALSE(SaveStore::Flush());
  EXPECT_TRUE(log.Contains("refused"));

  ASSERT_TRUE(SaveStore::Open(folder_->options()));
  EXPECT_EQ(SaveStore::GetString("gold", ""), "5");
  world.player->Save();  // once loaded, the save goes through
  Reopen();
  EXPECT_EQ(SaveStore::GetString("gold", ""), "999");
}

// Stored lengths of the bag, the equipped list, the spirit storage and the fusion list, which the
// load must not take at their word.
struct CorruptCountCase {
  int invco;
  int equco;
  int elementInvco;
  int fusco;
};

class CorruptCountTest : public RecordTest, public ::testing::WithParamInterface<CorruptCountCase> {};

// One body serves all cases, so sizes are checked as limits and each good entry only when the
// count reaches it: inv2 needs an invco of at least 3, the others need 2. With a count of
// 2147483647 the limits also show that the lists stop growing.
TEST_P(CorruptCountTest, LoadsWhatCanBeLoadedAndSkipsTheRest) {
  const CorruptCountCase& c = GetParam();
  SaveStore::SetInt("invco", c.invco);
  SaveStore::SetInt("equco", c.equco);
  SaveStore::SetInt("elementInvco", c.elementInvco);
  SaveStore::SetInt("fusco", c.fusco);
  Store("inv0", "abc");    // does not parse
  Store("inv1", "99999");  // names no item
  Store("inv2", "311");
  Store("66", "1");  // its count
  Store("equ0", "-7");
  Store("equ1", "36");
  Store("elementInv0", "4242");
  Store("elementInv1", "14");
  Store("elementCnt14", "1");
  Store("fus0", "");
  Store("fus1", "101");
  RecordWorld world;
  world.Boot();
  size_t itemRows = world.items->itemDB.size();
  EXPECT_LE(world.bag->items.size(), itemRows);
  EXPECT_LE(world.equipped->stocks.size(), itemRows);
  EXPECT_LE(world.fusion->stocks.size(), itemRows);
  EXPECT_LE(world.storage->items.size(), 60u);
  if (c.invco >= 3) {
    EXPECT_TRUE(world.bag->Contains(world.items->FindByNumber(311)));
  }
  if (c.equco >= 2) {
    EXPECT_EQ(world.equipped->stocks[0]->itemNumber, 36);
  }
  if (c.elementInvco >= 2) {
    EXPECT_EQ(world.storage->items[0]->elementNumber, 14);
  }
  if (c.fusco >= 2) {
    EXPECT_EQ(world.fusion->stocks[0]->itemNumber, 101);
  }
  if (c.invco <= 0) {
    EXPECT_TRUE(world.bag->items.empty());
  }
  // Entries missing below a damaged count bring in nothing.
  Item* wand = world.items->FindByNumber(100);
  // Item 100 is in none of the stored entries, so finding it in a list would mean that an absent
  // entry was read as an item.
  EXPECT_FALSE(world.bag->Contains(wand));
  EXPECT_EQ(std::count(world.equipped->stocks.begin(), world.equipped->stocks.end(), wand), 0);
  EXPECT_EQ(std::count(world.fusion->stocks.begin(), world.fusion->stocks.end(), wand), 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, CorruptCountTest,
                         ::testing::Values(CorruptCountCase{3, 2, 2, 2},                  // bad entries skipped
                                           CorruptCountCase{-5, -1, -100, -2147483647},  // negative counts
                                           CorruptCountCase{2147483647, 2147483647, 2147483647, 2147483647}));

TEST_F(PlayerRecordTest, SpiritDigitsStayApart) {
  RecordWorld world;
  world.Boot();
  PlayerData& p = *world.player;
  auto spirit = [](int code, int lv) {
    Element e;
    e.skill7 = code;
    e.level7 = lv;
    return e;
  };
  Element a = spirit(3, 2), b = spirit(5, 1), c = spirit(2, 4), big = spirit(10, 1), tall = spirit(1, 12);
  // Gives the refused spirit a myth value, so adding or subtracting it by mistake would show in
  // the sum.
  big.myth = 1;
  // Each slot is one decimal digit of skill7 and level7, slot 1 being the ones. Codes 3, 5, 2 give
  // 3 + 50 + 200 = 253, and levels 2, 1, 4 give 2 + 10 + 400 = 412.
  EquipElement(p, &a, 1);
  EquipElement(p, &b, 2);
  EquipElement(p, &c, 3);
  EXPECT_EQ(p.skill7, 253);
  EXPECT_FLOAT_EQ(p.level7, 412);
  // Codes or levels of 10 or more, a taken slot, or a slot outside 1 to 4
  // would spill into the next slot: refused.
  EquipElement(p, &big, 4);
  EquipElement(p, &tall, 4);
  EquipElement(p, &a, 2);
  EquipElement(p, &a, 5);
  EXPECT_EQ(p.skill7, 253);
  EXPECT_FLOAT_EQ(p.level7, 412);
  EXPECT_FLOAT_EQ(p.myth, 0);
  // Taking off a spirit that was refused leaves the myth sum alone.
  DeEquipElement(p, &big, 4);
  EXPECT_FLOAT_EQ(p.myth, 0);
  // Removing slot 2 takes off 5 x 10 and 1 x 10, leaving a zero digit there: 253 becomes 203 and
  // 412 becomes 402.
  DeEquipElement(p, &b, 2);
  EXPECT_EQ(p.skill7, 203);
  EXPECT_FLOAT_EQ(p.level7, 402);
}

// Before the load the record does not yet reflect the store; saving it then would replace the
// stored gold of 777 and the bag count of 1 with starting values.
TEST_F(PlayerRecordTest, ASaveBeforeTheLoadHasRunWritesNothing) {
  Store("gold", "777");
  SaveStore::SetInt("invco", 1);
  Store("inv0", "311");
  ASSERT_TRUE(SaveStore::Flush());
  RecordWorld world;
  world.Create();
  world.engine.Run(0.1f);  // started, the load is still 0.3 s away
  engine::log::Capture log;
  world.player->Save();  // as a quit in the first moments of the world
  EXPECT_TRUE(log.Contains("not been loaded"));
  Reopen();
  EXPECT_EQ(SaveStore::GetString("gold", ""), "777");
  EXPECT_EQ(SaveStore::GetInt("invco", 0), 1);
}

}  // namespace
}  // namespace game::testing
