/*
 * Maps database indices to book entries and keeps the two flags of each entry in memory and in the
 * store. Reach and Claim write both places at once, while ReadFlags overwrites memory with what
 * the store holds. The page table sizes the arrays and drives the lookups, so a change there
 * shifts entries and the keys saved under them.
 */
#include "items/model/BookMarks.h"

#include "platform/runtime/engine.h"
#include "state/SaveStore.h"

namespace game {

// The ranges join without gaps, and kinds is the index count divided by five: page 1 has 30
// indices, 6 kinds and 150 entries.
const BookPage BookLayout::kPageTable[kPages] = {
    {1, 10, 39, 6, 9},     {2, 40, 59, 4, 10},    {3, 60, 79, 4, 11},    {4, 80, 99, 4, 12},
    {5, 100, 104, 1, 13},  {6, 105, 114, 2, 14},  {7, 115, 134, 4, 15},  {8, 135, 154, 4, 16},
};

const BookPage* BookLayout::PageOf(int index) {
  for (const BookPage& page : kPageTable)
    if (index >= page.first && index <= page.last) return &page;
  return nullptr;
}

std::optional<BookEntry> BookLayout::EntryOf(int index, int k) {
  const BookPage* page = PageOf(index);
  if (page == nullptr || k < 0 || k > 4) return std::nullopt;
  // Index 42 with k = 2 lies on page 2, which starts at 40, so its entry is 5 x 2 + 2 = 12.
  return BookEntry{page, 5 * (index - page->first) + k};
}

InvenList& InvenList::Instance() { return engine::FindOrCreate<InvenList>(); }

InvenList::InvenList() {
  // Sizes every array up front, so the entries from EntryOf can be used as subscripts without a
  // further check.
  for (const BookPage& page : BookLayout::kPageTable) {
    Reached(page.P).assign(static_cast<size_t>(page.entries()), 0);
    Claimed(page.P).assign(static_cast<size_t>(page.entries()), 0);
  }
}

std::vector<int>& InvenList::Reached(int P) {
  std::vector<int>* pages[] = {&do1, &do2, &do3, &do4, &do5, &do6, &do7, &do8};
  // A page number outside 1 to 8 falls back to page 1, so the reference is valid but may be the
  // wrong page; a caller that writes must check first.
  return *pages[(P >= 1 && P <= 8 ? P : 1) - 1];
}

std::vector<int>& InvenList::Claimed(int P) {
  std::vector<int>* pages[] = {&done1, &done2, &done3, &done4, &done5, &done6, &done7, &done8};
  return *pages[(P >= 1 && P <= 8 ? P : 1) - 1];
}

bool InvenList::Reach(int index, int k) {
  std::optional<BookEntry> at = BookLayout::EntryOf(index, k);
  if (!at) return false;
  Reached(at->page->P)[static_cast<size_t>(at->entry)] = 1;
  SaveStore::SetString(BookLayout::ReachedKey(at->page->P, at->entry), "1");
  return true;
}

void InvenList::Claim(int P, int entry) {
  // A page that is not one of the eight must not land on the first one.
  if (P < 1 || P > BookLayout::kPages) return;
  std::vector<int>& claimed = Claimed(P);
  if (entry < 0 || static_cast<size_t>(entry) >= claimed.size()) return;
  claimed[static_cast<size_t>(entry)] = 1;
  SaveStore::SetString(BookLayout::ClaimedKey(P, entry), "1");
}

void InvenList::ReadFlags() {
  for (const BookPage& page : BookLayout::kPageTable) {
    std::vector<int>& reached = Reached(page.P);
    std::vector<int>& claimed = Claimed(page.P);
    for (int e = 0; e < page.entries(); ++e) {
      // Any stored text other than "1" counts as not set.
      reached[static_cast<size_t>(e)] = SaveStore::GetString(BookLayout::ReachedKey(page.P, e), "0") == "1";
      claimed[static_cast<size_t>(e)] = SaveStore::GetString(BookLayout::ClaimedKey(page.P, e), "0") == "1";
    }
  }
}

bool InvenList::AdvancedRowComplete(const BookPage& page) {
  const std::vector<int>& reached = Reached(page.P);
  const std::vector<int>& claimed = Claimed(page.P);
  for (int k = 0; k < page.kinds; ++k) {
    // A kind fills 25 entries, five indices of five each, and 5 skips to the "owned" entry of its
    // second index. On page 3 that gives entries 5, 30, 55 and 80, for indices 61, 66, 71 and 76.
    const size_t e = static_cast<size_t>(k * 25 + 5);
    if (reached[e] == 0 && claimed[e] == 0) return false;
  }
  return true;
}

}  // namespace game
