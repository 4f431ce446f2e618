// Wrote tests/game/data/saved_record.tsv once, with the player record as it
// was before its fields had tables: every field the record's Save writes, and
// every key the loads read from other writers, set to a value of its own.
// Run: SAVED_RECORD_OUT=tests/game/data/saved_record.tsv ./build/tests/write_saved_record
#include <gtest/gtest.h>

#include <cstdlib>
#include <set>

#include "campaign/TutorialMgr.h"
#include "core/record/StoredValue.h"
#include "rewards/Achievement.h"
#include "saved_record_fixture.h"

namespace game::testing {
namespace {

// Its own suite name on top of RecordTest, which supplies folder_ and Reopen used below.
class SavedRecordWriter : public RecordTest {};

std::string Int(int value) { return FormatStoredInt(value); }

// Stores the text and also notes the key in loaded. Only the keys of that list are used later, to
// tell preset rows from rows that Save wrote.
void Preset(StoredRows& loaded, const std::string& key, const std::string& value) {
  SaveStore::SetString(key, value);
  loaded.push_back({key, "text", value, "loaded"});
}

// Presets the store, boots a world on it, fills the fields by hand, then compares the store's rows
// just before and just after Save to label each row by its writer. A failed ASSERT returns before
// the file is written; a failed EXPECT does not.
TEST_F(SavedRecordWriter, Write) {
  const char* out = std::getenv("SAVED_RECORD_OUT");
  if (!out) GTEST_SKIP() << "SAVED_RECORD_OUT names the file to write";

  // The keys the loads read from their own writers, in their writers' forms.
  StoredRows loaded;
  // Read once so both energy times count back from the same moment; their stored text therefore
  // differs from run to run.
  const engine::DateTime now = engine::Clock::Now();
  Preset(loaded, "artifactSum", Int(77));
  const int gradeSizes[] = {Character::kGrade1, Character::kGrade2, Character::kGrade3, Character::kGrade4,
                            Character::kGrade5};
  // Grades count from 1 in the key but from 0 in gradeSizes. Values stay within 1 to 10: grade 2,
  // index 5 gives key "artifact25" and (14 + 5) % 10 + 1 = 10.
  for (int g = 1; g <= 5; ++g)
    for (int i = 0; i < gradeSizes[g - 1]; ++i)
      Preset(loaded, "artifact" + std::to_string(g) + std::to_string(i), Int((g * 7 + i) % 10 + 1));
  for (int i = 0; i < kSummonDoneEntries; ++i) Preset(loaded, "summonDone" + std::to_string(i), Int(i % 3 + 1));
  Preset(loaded, "deadPoint", Int(613));
  Preset(loaded, "energyTime", FormatStoredDate(now.AddMinutes(-47)));
  Preset(loaded, "energyTime2", FormatStoredDate(now.AddHours(-2).AddMinutes(-13)));
  Preset(loaded, "magnetMode", Int(1));
  Preset(loaded, "charLv", Int(4));
  Preset(loaded, "miners", Int(2));
  Preset(loaded, "axe", Int(1));
  Preset(loaded, "auto", Int(1));
  Preset(loaded, "auto2", Int(1));
  Preset(loaded, "auto3", Int(1));  // level 3 or more stores it as 1
  Preset(loaded, "hard", Int(10));
  Preset(loaded, "pack1", Int(1));
  Preset(loaded, "pack2", Int(1));
  Preset(loaded, "adPack", Int(1));
  for (int i = 0; i < kUnitKinds; ++i) {
    // The three families start at 100, 200 and 300, so reading one in place of another shows up:
    // index 4 holds 104, 204 and 304.
    Preset(loaded, "achieveStat0" + std::to_string(i), Int(100 + i));
    Preset(loaded, "achieveStat1" + std::to_string(i), Int(200 + i));
    Preset(loaded, "achieveStat2" + std::to_string(i), Int(300 + i));
    Preset(loaded, "monLv" + std::to_string(i), Int(1 + i % 10));
    Preset(loaded, "monGrade" + std::to_string(i), Int(1 + i % 5));
    Preset(loaded, "oldScore" + std::to_string(i), Int((i * 2) % 5 + 1));
  }
  for (int i = 0; i < TutorialMgr::kSlots; ++i) Preset(loaded, "tut" + std::to_string(i), std::to_string(i % 5 + 1));
  Preset(loaded, "charCnt", Int(345));
  // Preset stores text only, so this int is set directly and its row added by hand to keep the key
  // among the presets.
  SaveStore::SetInt("language", 1);
  loaded.push_back({"language", "int", "1", "loaded"});
  // Gives 1, 1, 4 and 2 in that order.
  for (int p : {4, 40, 115, 161}) Preset(loaded, "grade" + std::to_string(p), Int(p % 4 + 1));
  SaveStore::Flush();

  SavedRecordWorld world;
  world.Boot();
  // Set after Boot, so these values replace whatever booting left in the fields.
  PlayerData& p = *world.player;
  p.fusionQ = 3;
  p.artiQ = 5;
  p.artiQ2 = 2;
  p.dmg = 31.5f;
  p.dmgRev = 0.35f;
  p.attackspeed = 1.25f;
  p.attackspeedRev = 0.15f;
  p.maxHp = 1250.5f;
  p.maxHpRev = 0.45f;
  p.bullet = 140.25f;
  p.gold = 54321.5f;
  p.gem = 777.25f;
  p.energy = 6.5f;
  p.energyForest = 2.5f;
  p.movespeed = 9.25f;
  p.movespeedRev = 0.55f;
  p.critical = 12.75f;
  p.avoid = 11.5f;
  p.criticalPower = 95.5f;
  p.control = 33.25f;
  p.skill = 3;
  p.level = 2;
  p.skill2 = 2;
  p.level2 = 3;
  p.skill3 = 1;
  p.level3 = 4;
  p.skill4 = 5;
  p.level4 = 5;
  p.skill5 = 2;
  p.level5 = 6;
  p.skill6 = 6;
  p.level6 = 7;
  p.skill7 = 4321;
  p.level7 = 1234;
  p.myth = 3;
  p.totalLv = 17;
  p.energySoon = 8.5f;
  p.PlayerCurrentExp = 123.5f;
  p.PlayerLvUpExp = 455;
  p.PlayerLv = 12;
  int* coupons[] = {&p.CouponUsed1, &p.CouponUsed2, &p.CouponUsed3, &p.CouponUsed4,  &p.CouponUsed5, &p.CouponUsed6,
                    &p.CouponUsed7, &p.CouponUsed8, &p.CouponUsed9, &p.CouponUsed10, &p.CouponUsed11};
  // Alternates 1 and 2, so neighbouring coupon fields differ and a swap between them is visible.
  for (int i = 0; i < 11; ++i) *coupons[i] = i % 2 + 1;
  p.buffMode = 1;
  p.limited = 1;
  p.ad = 1;
  p.elementCnt = 14;
  p.statPt = 21;
  p.itemPt = 34;
  p.monPt = 56.5f;
  p.monsterKill = 4321;
  for (int i = 0; i < kSummonStatEntries; ++i) p.summonStat[static_cast<size_t>(i)] = 11 + i;
  for (int i = 0; i < AreaRecords::kAreas; ++i) {
    // Runs 1, 4, 2, 5, 3 and then repeats, so adjacent areas never share a score.
    world.records.Score[static_cast<size_t>(i)] = 1 + (i * 3) % 5;
    world.records.killedCnt[static_cast<size_t>(i)] = 100 + 7 * i;
  }
  // The bag, the storage, the worn gear and the smithy's cells (the bag's
  // grants mark the collection book: "list" + position).
  ItemDatabase& items = *world.items;
  // ASSERT macros need a function returning void, so the lambda reports a missing number with
  // EXPECT_NE and still returns the pointer.
  auto item = [&items](int number) {
    Item* found = items.FindByNumber(number);
    EXPECT_NE(found, nullptr) << number;
    return found;
  };
  // The post-increment gives the nine items counts 2 to 10 in list order.
  int count = 2;
  for (int number : {0, 3, 4, 100, 2, 900, 200, 300, 700})
    ASSERT_TRUE(world.bag->AddItem(item(number), count++)) << number;
  // Levels stay within 1 to 50: position 16 gets 49, and position 17 wraps round to 2.
  for (size_t i = 0; i < items.itemDB.size(); ++i) items.itemDB[i].lev = static_cast<int>((i * 3) % 50 + 1);
  count = 3;
  for (int number : {0, 7, 55, 102}) {
    Element* spirit = world.spirits->FindByNumber(number);
    ASSERT_NE(spirit, nullptr) << number;
    ASSERT_TRUE(world.storage->AddItem(spirit, count++)) << number;
  }
  // Pushed straight into stocks, not through AddItem. Apart from 86, these numbers are also in the
  // bag.
  for (int number : {100, 200, 86, 900}) world.equipped->stocks.push_back(item(number));
  for (int number : {300, 700}) world.fusion->stocks.push_back(item(number));
  for (int n : {3, 17, 29}) markAchievement(n);
  SaveStore::Flush();

  // The rows are read from the closed store, which is reopened before Save needs it. This snapshot
  // must come after all the setup, or setup writes would be counted as Save's.
  SaveStore::Close();
  StoredRows before = ReadStoreRows(folder_->options());
  Reopen();
  p.Save();
  SaveStore::Close();
  StoredRows after = ReadStoreRows(folder_->options());
  Reopen();

  std::set<std::string> presetKeys;
  for (const StoredRow& row : loaded) presetKeys.insert(row.key);
  StoredRows rows;
  for (StoredRow row : after) {
    // A row that is new or changed since the first snapshot is Save's. A key that Save rewrites
    // with an equal row can't be told from an untouched one, so it falls to the other branch.
    auto old = std::find_if(before.begin(), before.end(), [&](const StoredRow& b) { return b.key == row.key; });
    if (old == before.end() || !(*old == row)) {
      row.writer = "saved";
      // A preset key should reach the file as its own writer left it, so a change made by Save
      // fails the test.
      EXPECT_EQ(presetKeys.count(row.key), 0u) << row.key << " is preset and saved";
    } else {
      // "kept" marks rows that were there before Save but were not preset, such as those written
      // during setup.
      row.writer = presetKeys.count(row.key) ? "loaded" : "kept";
    }
    rows.push_back(row);
  }
  testing::WriteSavedRecord(out, rows);
}

}  // namespace
}  // namespace game::testing
