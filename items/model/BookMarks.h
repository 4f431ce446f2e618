#pragma once
// The collection book's marks. Every gear item of database index 10 to 154
// owns five entries of one of the book's eight pages: entry e = 5 x (index -
// the page's first index) + k, where k = 0 is "owned" (set by the bag's
// grants) and k = 1 to 4 "enhanced to level 50 x k" (set by enhancement).
// Each entry has two flags, reached and claimed, kept in memory by
// `InvenList` and stored as "do" + P + e and "done" + P + e ("1" set, default
// "0"); the book writes only claimed flags and re-reads both from the store
// before every scan. "list" + index = "1" notes that an item was ever owned.
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "platform/runtime/component.h"
#include "platform/runtime/game_object.h"
#include "platform/runtime/ref.h"
#include "platform/ui/text.h"

namespace game {

struct BookPage {
  int P;           // the digit in the save keys; the book's own page number is P - 1
  int first;       // first database index of the page
  int last;        // last database index
  int kinds;       // gear kinds on the page (five indices each)
  int achievement; // marked when every advanced item of the page is reached or claimed
  int entries() const { return 5 * (last - first + 1); }
};

struct BookEntry {
  const BookPage* page;
  int entry;
};

struct BookLayout {
  static constexpr int kPages = 8;
  static const BookPage kPageTable[kPages];

  // The page that holds database index `index`, or nullptr (0 to 9, above 154).
  static const BookPage* PageOf(int index);
  // Entry k (0 owned, 1 to 4 the levels 50 x k) of database index `index`.
  static std::optional<BookEntry> EntryOf(int index, int k);

  static std::string ReachedKey(int P, int entry) { return "do" + std::to_string(P) + std::to_string(entry); }
  static std::string ClaimedKey(int P, int entry) { return "done" + std::to_string(P) + std::to_string(entry); }
  static std::string ListKey(int index) { return "list" + std::to_string(index); }
};

class ListSlot;

// The holder of the flags (find-or-create, object "InvenList"), and the
// book's panel (items/book/): its pages, the claims and the markers.
class InvenList : public engine::Component {
 public:
  static InvenList& Instance();
  static void Methods(engine::MethodTable& t);

  InvenList();

  // Reached (entry got) and claimed (its bonus taken), one element per entry.
  std::vector<int> do1, do2, do3, do4, do5, do6, do7, do8;
  std::vector<int> done1, done2, done3, done4, done5, done6, done7, done8;

  // The arrays of page P (1 to 8).
  std::vector<int>& Reached(int P);
  std::vector<int>& Claimed(int P);

  // Sets reached entry k of database index `index` in memory and stores its
  // key "1" (the caller flushes); false when the index has no page.
  bool Reach(int index, int k);
  // Sets claimed entry `entry` of page P and stores it (the caller flushes);
  // nothing for a page or entry the book does not have.
  void Claim(int P, int entry);
  // Both arrays of every page again from the store.
  void ReadFlags();
  // Whether every advanced item of the page holding `index` is reached or
  // claimed: the page's achievement.
  bool AdvancedRowComplete(const BookPage& page);
  // Reached and not yet claimed.
  bool Claimable(int P, int entry);

  // ---- the panel (items/book/InvenList.cpp) ----
  int pageSet = 0;   // the page last opened, 0 to 7
  float total = 0;   // the open page's total
  // The page's entry cells (one grid serves every page: cell e shows entry
  // e of the open page); children by position: 0 the level label, 1 the
  // item's picture, 2 the check mark, 3 the name, 4 the claim control.
  std::vector<engine::Ref<engine::GameObject>> cells;
  // The page tabs in page order; child 1 of each is its alarm dot.
  std::array<engine::Ref<engine::GameObject>, BookLayout::kPages> partParent;
  engine::Ref<engine::GameObject> soul;  // the book's panel
  engine::Ref<engine::Text> acquired;
  engine::Ref<engine::GameObject> activeEff, help, charPop;
  engine::Ref<engine::GameObject> alarmMain, alarmMap, alarmDead;

  // Shows page `page` (0 to 7).
  void Open(int page);
  // Reads every flag and lights the dot of every page with a claimable entry.
  void Go();
  // Claims entry `entry` of the open page, when it is reached and not yet
  // claimed: the page's stat rises and the record is saved.
  void Activate(int entry);
  void Close();
  void helpPop();
  void helpOff();
  // The start-up scan of the markers, 2.5 s after start.
  void Check();

 protected:
  // The flags as stored, before the first grant can test a page; the
  // markers' scan scheduled.
  void Start() override;

 private:
  void SetAcquired(int P, bool claimColumn);
};

}  // namespace game
