/*
 * Paints one bag cell from its `item` pointer and passes its tap on to the shared popups.
 * UpdateSlotUI reads the item afresh on each call and falls back to RemoveSlot when there is none,
 * so whoever changes `item` or its count must call it again. Every scene reference is tested
 * first, so a cell lacking one of its parts still draws the rest.
 */
#include "items/cells/Slot.h"

#include <charconv>

#include "core/language/DisplayLanguage.h"
#include "core/language/Texts.h"
#include "items/cells/ItemPopups.h"
#include "items/model/ItemDatabase.h"

namespace game {

namespace {

// The database index of an item: the first entry with its number.
int IndexOf(const Item& item) {
  const ItemDatabase* db = ItemDatabase::instance;
  return db ? db->IndexOf(item.itemNumber) : -1;
}

// Writes a whole number into a text, reusing the text's own storage.
void SetNumber(engine::Text& text, int value) {
  // Sixteen characters hold any 32-bit int, whose longest form is "-2147483648" with 11. to_chars
  // writes no terminator, so the end pointer sets the length.
  char digits[16];
  auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
  text.text.assign(digits, end);
}

void Show(engine::Text* text, bool shown) {
  if (text) text->gameObject().SetActive(shown);
}

}  // namespace

void Slot::Methods(engine::MethodTable& t) { t.Method("Tap", &Slot::Tap); }

void Slot::UpdateSlotUI() {
  if (item == nullptr) {
    RemoveSlot();
    return;
  }
  const int language = DisplayLanguage();
  if (engine::Image* icon = itemIcon.get()) {
    if (icon->sprite != item->itemImage) icon->sprite = item->itemImage;
    icon->gameObject().SetActive(true);
  }
  if (engine::Text* count = count1.get()) {
    SetNumber(*count, item->count);
    count->gameObject().SetActive(true);
  }
  if (engine::Text* level = lev.get()) {
    // The boxes, potions and the magic key have no level.
    const int index = IndexOf(*item);
    // The test is on the position in the database, not on the item number. Entries 0 to 2 and 160
    // hide the level, and so does -1, the answer for no database or an unknown number.
    const bool levelled = index > 2 && index != 160;
    if (levelled) {
      level->text.assign("item.level"_text.In(language));
      char digits[16];
      auto end = std::to_chars(digits, digits + sizeof digits, item->lev).ptr;
      level->text.append(digits, end);
    }
    level->gameObject().SetActive(levelled);
  }
  if (engine::Text* grade = itemGrade.get()) {
    const std::string& label = GradeLabel(item->itemGrade, GradeScreen::Cell, language);
    if (grade->text != label) grade->text = label;
    grade->gameObject().SetActive(true);
  }
  if (engine::Image* own = frame.get()) own->color = GradeTint(item->itemGrade);
}

void Slot::RemoveSlot() {
  item = nullptr;
  if (engine::Image* own = frame.get()) own->color = {1, 1, 1, 1};
  if (engine::Image* icon = itemIcon.get()) icon->gameObject().SetActive(false);
  Show(itemGrade.get(), false);
  Show(count1.get(), false);
  Show(lev.get(), false);
}

void Slot::Tap() {
  if (item == nullptr) return;
  if (ItemPopups* p = popups.get()) p->Tap(*this);
}

// Runs for any cell switched off, without asking whether it was the tapped one. The sale flag
// falls together with its mark, so the two cannot disagree when the cell comes back.
void Slot::OnDisable() {
  if (ItemPopups* p = popups.get()) {
    engine::ShowIfAlive(p->itemInfoEquip, false);
    engine::ShowIfAlive(p->ItemInfoEquip2, false);
    engine::ShowIfAlive(p->itemSell, false);
    engine::ShowIfAlive(p->itemMp, false);
  }
  isSell = false;
  engine::ShowIfAlive(chkSell, false);
}

}  // namespace game
