// The authored item and spirit tables, and the table reader's errors.
#include <gtest/gtest.h>

#include "core/record/DataTable.h"
#include "items/ItemDatabase.h"
#include "spirits/ElementDatabase.h"

namespace game {
namespace {

TEST(DataTablesTest, ItemTableHoldsTheLayoutTheGameReliesOn) {
  std::vector<Item> db = ItemDatabase::LoadTable(ItemDatabase::DefaultTable());
  ASSERT_GE(db.size(), 163u);
  EXPECT_EQ(db[2].itemName, "체력 물약");
  EXPECT_EQ(db[3].itemNameEng, "Mana Potion");
  EXPECT_EQ(db[15].itemName, "클로우 지팡이");
  EXPECT_EQ(db[15].itemType, ItemType::Weapon);
  EXPECT_EQ(db[160].itemNameEng, "Magic Key");
  EXPECT_EQ(db[160].itemNumber, 2);  // the bag's use of number 2 starts the key
  for (int kind = 2; kind <= 30; ++kind) {
    for (int tier = 0; tier < 5; ++tier) {
      const Item& item = db[static_cast<size_t>(kind * 5 + tier)];
      EXPECT_EQ(item.itemNumber % 5, tier) << kind;
      EXPECT_EQ(static_cast<int>(item.itemGrade), 4 - tier) << kind;
      EXPECT_GE(item.itemNumber, 100);
      EXPECT_LT(item.itemNumber, 900);
      if (tier < 4) {
        EXPECT_EQ(db[static_cast<size_t>(kind * 5 + tier + 1)].itemNumber, item.itemNumber + 1);
      }
    }
  }
  int myth = 0;
  for (const Item& item : db) {
    if (item.itemType != ItemType::Consumables && item.IsMyth()) ++myth;
    EXPECT_FALSE(item.itemName.empty());
    EXPECT_FALSE(item.itemNameEng.empty());
  }
  EXPECT_EQ(myth, 8);
  for (int number : {103, 113, 823, 824, 833, 834, 26, 36, 46, 56, 66, 76, 86, 96, 0, 1, 5, 6, 7, 1000}) {
    int found = 0;
    for (const Item& item : db) found += item.itemNumber == number;
    EXPECT_EQ(found, 1) << number;
  }
}

TEST(DataTablesTest, SpiritTableHoldsTheLayoutTheGameReliesOn) {
  std::vector<Element> db = ElementDatabase::LoadTable(ElementDatabase::DefaultTable());
  ASSERT_GE(db.size(), 60u);
  for (int i = 0; i < 45; ++i) {
    EXPECT_EQ(db[static_cast<size_t>(i)].elementNumber % 5, i % 5);
    EXPECT_EQ(static_cast<int>(db[static_cast<size_t>(i)].elementGrade), 4 - i % 5);
    EXPECT_GE(db[static_cast<size_t>(i)].skill7, 1);
  }
  for (int i = 45; i <= 50; ++i) EXPECT_EQ(db[static_cast<size_t>(i)].elementNumber, i + 10);
  for (int i = 51; i <= 59; ++i) {
    EXPECT_GT(db[static_cast<size_t>(i)].elementNumber, 99);
    EXPECT_EQ(db[static_cast<size_t>(i)].elementGrade, ElementGrade::Myth);
  }
}

TEST(DataTablesTest, ABrokenTableNamesItsFileAndLine) {
  struct Case {
    const char* text;
    const char* message;
  };
  const Case cases[] = {
      {"a\tb\n1\t2\n3\n", "t.tsv:3: expected 2 cells, found 1"},
      {"# comment\na\tb\n\n1\tx\n", "t.tsv:4: column 'b': 'x' is not a whole number"},
      {"a\ta\n", "t.tsv:1: column 'a' appears twice"},
      {"b\n1\n", "t.tsv:2: no column 'zz'"},
  };
  for (const Case& c : cases) {
    try {
      DataTable table = DataTable::Parse(c.text, "t.tsv");
      for (const auto& row : table.rows()) {
        row.Int("b");
        row.Int("zz");
      }
      ADD_FAILURE() << "no error for " << c.text;
    } catch (const DataTableError& e) {
      EXPECT_STREQ(e.what(), c.message);
    }
  }
}

}  // namespace
}  // namespace game
