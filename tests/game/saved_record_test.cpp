// A save written by an older build opens with every value, and saving it
// again writes the same rows: stored keys and their forms never change.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>

#include "saved_record_fixture.h"

namespace game::testing {
namespace {

using SavedRecordTest = RecordTest;

// The army's per-kind progress reads within what the altars make of it: a
// stored value outside comes to the nearest bound (its row stays as it was).
std::string AsRead(const std::string& key, const std::string& value) {
  struct Family {
    const char* prefix;
    int low, high;
  };
  const Family families[] = {{"monLv", 0, 1200},       {"monGrade", 0, 5},     {"achieveStat0", 0, 5},
                             {"achieveStat1", 0, 5},   {"achieveStat2", 0, 5}, {"summonDone", 0, 1}};
  for (const Family& f : families) {
    const std::string prefix = f.prefix;
    if (key.rfind(prefix, 0) != 0 || key.size() == prefix.size()) continue;
    if (key.find_first_not_of("0123456789", prefix.size()) != std::string::npos) continue;
    return std::to_string(std::clamp(std::stoi(value), f.low, f.high));
  }
  return value;
}

TEST_F(SavedRecordTest, AnOlderSaveLoadsEveryKeyAndSavesTheSameRows) {
  const StoredRows fixture = ReadSavedRecord(SavedRecordFile());
  ASSERT_GT(fixture.size(), 1000u);
  PutRows(fixture);

  SavedRecordWorld world;
  world.Boot();
  for (const StoredRow& row : fixture) {
    std::optional<std::string> loaded = LoadedValue(world, row.key);
    if (row.writer == "kept") {
      EXPECT_FALSE(loaded) << row.key << " is read by a load";
      continue;
    }
    ASSERT_TRUE(loaded) << row.key << " is not read back";
    EXPECT_EQ(*loaded, AsRead(row.key, row.value)) << row.key;
  }
  // Every row the load left is as it was: the load's own writes (the repairs,
  // the collection book's marks of the restored bag) write what is there.
  SaveStore::Close();
  EXPECT_EQ(ReadStoreRows(folder_->options()), fixture);

  // The record's Save, into an empty store, writes exactly its rows.
  TempFolder empty;
  ASSERT_TRUE(SaveStore::Open(empty.options()));
  world.player->Save();
  SaveStore::Close();
  StoredRows saved;
  for (const StoredRow& row : fixture)
    if (row.writer == "saved") saved.push_back(row);
  EXPECT_EQ(ReadStoreRows(empty.options()), saved);
  ASSERT_TRUE(SaveStore::Open(folder_->options()));
}

}  // namespace
}  // namespace game::testing
