// A save written by an older build opens with every value, and saving it
// again writes the same rows: stored keys and their forms never change.
#include <gtest/gtest.h>

#include <map>

#include "saved_record_fixture.h"

namespace game::testing {
namespace {

using SavedRecordTest = RecordTest;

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
    EXPECT_EQ(*loaded, row.value) << row.key;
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
