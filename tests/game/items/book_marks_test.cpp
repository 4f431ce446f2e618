// Where each item's marks sit in the collection book.
#include <gtest/gtest.h>

#include "items/model/BookMarks.h"

namespace game::testing {
namespace {

TEST(BookLayoutTest, EachGearItemOwnsFiveEntriesOfItsPage) {
  struct Case {
    int index, k, P, entry, entries;
    const char* key;
  };
  // Index 39 with k 0 is the 30th item of page 1, which starts at index 10: (39 - 10) * 5 + 0 =
  // 145, and page 1 before entry 145 gives "do1145".
  for (const Case& c : {Case{10, 0, 1, 0, 150, "do10"}, Case{10, 4, 1, 4, 150, "do14"},
                        Case{39, 0, 1, 145, 150, "do1145"}, Case{12, 1, 1, 11, 150, "do111"},
                        Case{45, 3, 2, 28, 100, "do228"}, Case{100, 0, 5, 0, 25, "do50"},
                        Case{154, 4, 8, 99, 100, "do899"}}) {
    SCOPED_TRACE(c.index);
    std::optional<BookEntry> at = BookLayout::EntryOf(c.index, c.k);
    // Stops the test on an empty result, before it is dereferenced.
    ASSERT_TRUE(at);
    EXPECT_EQ(at->page->P, c.P);
    EXPECT_EQ(at->entry, c.entry);
    EXPECT_EQ(at->page->entries(), c.entries);
    EXPECT_EQ(BookLayout::ReachedKey(at->page->P, at->entry), c.key);
  }
  // Gear runs from index 10 to 154, so 9 and 155 are the nearest misses.
  for (int index : {0, 9, 155, 160}) EXPECT_FALSE(BookLayout::EntryOf(index, 0)) << index;
  EXPECT_FALSE(BookLayout::EntryOf(10, 5));
}

}  // namespace
}  // namespace game::testing
