// The collection book's panel: the parts of InvenList beside its flags
// (items/model/BookMarks.cpp).
#include <string>

#include "core/camera/CameraMovement.h"
#include "core/hud/EffectSet.h"
#include "core/language/DisplayLanguage.h"
#include "core/language/Texts.h"
#include "core/record/PlayerData.h"
#include "items/book/BookRules.h"
#include "items/model/BookMarks.h"
#include "items/model/ItemDatabase.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "state/GameState.h"
#include "state/SaveStore.h"

namespace game {

namespace {

// Gives nullptr for a dead parent or an index out of range, and Show accepts nullptr, so the two
// can be chained without checks in between.
engine::GameObject* Child(const engine::Ref<engine::GameObject>& o, int index) {
  const engine::GameObject* parent = o.get();
  if (parent == nullptr || index < 0 || index >= parent->transform.childCount()) return nullptr;
  return &parent->transform.GetChild(index)->gameObject();
}

void Show(engine::GameObject* o, bool shown) {
  if (o) o->SetActive(shown);
}

// One opening tag per tier, indexed by TierOf, whose result is 0 to 4; Open adds the closing tag
// after the name.
const char* const kTierTags[] = {"<color=white>", "<color=green>", "<color=purple>", "<color=yellow>",
                                 "<color=orange>"};

// A page outside 1 to 8 falls back to the first text. Only page 8 has a different text right after
// a claim.
const TextPair& Prefix(int P, bool claimColumn) {
  static const TextPair* prefixes[] = {&"book.total1"_text, &"book.total2"_text, &"book.total3"_text,
                                       &"book.total4"_text, &"book.total5"_text, &"book.total6"_text,
                                       &"book.total7"_text, &"book.total8"_text};
  if (P == 8 && claimColumn) return "book.total8.claimed"_text;
  return *prefixes[(P >= 1 && P <= 8 ? P : 1) - 1];
}

// The tier of entry `entry` of page P: that of its item.
int TierOf(const BookPage& page, int entry) { return (entry / 5 + page.first) % 5; }

}  // namespace

// Invoke and AddCall find methods by these strings, such as "Check" in Start and "helpPop" on the
// help button, so a renamed entry must be renamed there too.
void InvenList::Methods(engine::MethodTable& t) {
  t.Method("Open", &InvenList::Open);
  t.Method("Go", &InvenList::Go);
  t.Method("Activate", &InvenList::Activate);
  t.Method("Close", &InvenList::Close);
  t.Method("helpPop", &InvenList::helpPop);
  t.Method("helpOff", &InvenList::helpOff);
  t.Method("Check", &InvenList::Check);
}

void InvenList::Start() {
  ReadFlags();
  Invoke("Check", 2.5f);
}

// An entry is claimable when it is reached and not yet claimed; an index out of range simply is
// not. Both lists are read at the same index, so they must have the same length.
bool InvenList::Claimable(int P, int entry) {
  const std::vector<int>& reached = Reached(P);
  const std::vector<int>& claimed = Claimed(P);
  if (entry < 0 || static_cast<size_t>(entry) >= reached.size()) return false;
  return reached[static_cast<size_t>(entry)] != 0 && claimed[static_cast<size_t>(entry)] == 0;
}

// Writes whatever total holds, so total has to be up to date before the call.
void InvenList::SetAcquired(int P, bool claimColumn) {
  if (engine::Text* t = acquired.get())
    t->text = Prefix(P, claimColumn).In(DisplayLanguage()) + BookRules::Shown(P, total) + "%";
}

// Fills the cells from the stored flags of one page and sums the page's total anew. A page number
// out of range changes nothing.
void InvenList::Open(int page) {
  if (page < 0 || page >= BookLayout::kPages) return;
  // Remembered for Activate, which takes its entry to be on this page, and for InvenShop::First,
  // which opens the same page again.
  pageSet = page;
  const BookPage& p = BookLayout::kPageTable[page];
  const int language = DisplayLanguage();
  ItemDatabase* db = ItemDatabase::instance;
  total = 0;
  std::vector<int>& claimed = Claimed(p.P);
  std::vector<int>& reached = Reached(p.P);
  for (size_t e = 0; e < cells.size(); ++e) {
    engine::GameObject* cell = cells[e].get();
    if (cell == nullptr) continue;
    const int entry = static_cast<int>(e);
    const bool onPage = entry < p.entries();
    // Pages differ in length, so the cells past this page's last entry are switched off and their
    // flags left alone.
    cell->SetActive(onPage);
    if (!onPage) continue;
    // A key never stored reads as "0", so the entry counts as neither claimed nor reached.
    claimed[e] = SaveStore::GetString(BookLayout::ClaimedKey(p.P, entry), "0") == "1";
    reached[e] = SaveStore::GetString(BookLayout::ReachedKey(p.P, entry), "0") == "1";
    // Five entries share one item: on a page whose first is 30, entry 12 belongs to item 12 / 5 +
    // 30 = 32, of tier 32 % 5 = 2. Without a database the old picture and name stay.
    const Item* item = db ? db->At(entry / 5 + p.first) : nullptr;
    if (engine::GameObject* picture = Child(cell, 1)) {
      if (auto* image = picture->GetComponent<engine::Image>(); image && item) image->sprite = item->itemImage;
    }
    if (engine::GameObject* name = Child(cell, 3)) {
      if (auto* text = name->GetComponentInChildren<engine::Text>(true); text && item)
        text->text = std::string(kTierTags[TierOf(p, entry)]) + item->Name(language) + "</color>";
    }
    const bool isClaimed = claimed[e] != 0;
    Show(Child(cell, 2), isClaimed);
    // The claim control shows only for a reached entry that is still unclaimed, the same condition
    // Claimable tests.
    Show(Child(cell, 4), !isClaimed && reached[e] != 0);
    if (isClaimed) total += BookRules::Step(p.P, TierOf(p, entry));
  }
  SetAcquired(p.P, false);
  // The opened page's dot goes out even if entries are left to claim; a later Go lights it again.
  Show(Child(partParent[static_cast<size_t>(page)], 1), false);
  Show(Child(partParent[0], 1), false);
}

// Lights the dot of each page that has something to claim. It only switches dots on; Open and
// Close switch them off.
void InvenList::Go() {
  State().panels.back = PanelLevels::kPanel;
  // Claimable looks only at the lists in memory, so the flags are read before the scan.
  ReadFlags();
  for (int page = 0; page < BookLayout::kPages; ++page) {
    const BookPage& p = BookLayout::kPageTable[page];
    for (int e = 0; e < p.entries(); ++e) {
      if (!Claimable(p.P, e)) continue;
      Show(Child(partParent[static_cast<size_t>(page)], 1), true);
      // One claimable entry is enough for the page's dot.
      break;
    }
  }
}

void InvenList::Activate(int entry) {
  const BookPage& p = BookLayout::kPageTable[pageSet];
  // Only a reached entry not yet claimed gives its bonus, and only once.
  if (!Claimable(p.P, entry)) return;
  engine::GameObject* effect = activeEff.get();
  if (effect) {
    // Off and on again, so that an effect still showing from the last claim is enabled afresh.
    effect->SetActive(false);
    effect->SetActive(true);
  }
  const int tier = TierOf(p, entry);
  // The total grows by the same step Open would count, so the text agrees with a reopened page:
  // tier 2 on page 1 adds 3 and shows as 6 more.
  total += BookRules::Step(p.P, tier);
  PlayerData& record = PlayerData::Instance();
  BookRules::Apply(State().player, p.P, tier);
  SetAcquired(p.P, true);
  Claim(p.P, entry);
  // Saved after the bonus is applied, so that the record being saved already includes it.
  record.Save();
  if (static_cast<size_t>(entry) < cells.size()) {
    const engine::Ref<engine::GameObject>& cell = cells[static_cast<size_t>(entry)];
    Show(Child(cell, 4), false);
    Show(Child(cell, 2), true);
  }
  EffectSet::Instance().TextSet(record.Pick("book.claimed"_text));
}

// Puts the book's state back and saves, but leaves the book's panel to the caller, which hides it.
// The dots of all tabs go out here; Go sets them again at the next opening.
void InvenList::Close() {
  State().panels.back = PanelLevels::kNothing;
  for (const engine::Ref<engine::GameObject>& tab : partParent) Show(Child(tab, 1), false);
  CameraMovement::Instance().uiCameraOn();
  engine::ShowIfAlive(charPop, false);
  engine::ShowIfAlive(help, false);
  PlayerData::Instance().Save();
  engine::ShowIfAlive(alarmMap, false);
}

void InvenList::helpPop() {
  engine::ShowIfAlive(help, true);
  State().panels.back = PanelLevels::kPopup;
}

void InvenList::helpOff() {
  engine::ShowIfAlive(help, false);
  State().panels.back = PanelLevels::kPanel;
}

// Runs 2.5 s after Start and lights the alarms outside the book.
void InvenList::Check() {
  if (PlayerData::Instance().deadPoint > 0) {
    engine::ShowIfAlive(alarmMain, true);
    engine::ShowIfAlive(alarmDead, true);
  }
  ReadFlags();
  // This holds back only the book's alarms; the deadPoint ones above are already set.
  if (State().story.Slot(3) <= 0) return;
  for (const BookPage& p : BookLayout::kPageTable) {
    for (int e = 0; e < p.entries(); ++e) {
      if (!Claimable(p.P, e)) continue;
      engine::ShowIfAlive(alarmMain, true);
      engine::ShowIfAlive(alarmMap, true);
      // The first claimable entry on any page settles it, so both loops end here.
      return;
    }
  }
}

}  // namespace game
