/*
 * Draws one stock cell of a gold shop and passes taps on to the shop. ShopData sets `item` and
 * `soldOut` and then calls UpdateSlotUI to show them; RemoveSlot empties the cell when the shop
 * closes. ShopSlot1 changes only the rule for the tint.
 */
#include "items/shop/ShopSlot.h"

#include <string>

#include "core/language/DisplayLanguage.h"
#include "core/language/Texts.h"
#include "items/model/BookMarks.h"
#include "items/model/ItemDatabase.h"
#include "items/shop/ShopData.h"
#include "state/SaveStore.h"

namespace game {

namespace {

constexpr engine::Color kWhite{1, 1, 1, 1}, kGreen{0, 1, 0, 1}, kPurple{1, 0, 1, 1},
    kYellow{1, 0.92156863f, 0.015686275f, 1};
constexpr engine::Color kSoldOut{0, 0, 0, 1};
// The cell's own look while nothing tints it.
constexpr engine::Color kUntinted{1, 1, 1, 1};

void Show(engine::GameObject* o, bool shown) {
  if (o) o->SetActive(shown);
}

}  // namespace

void ShopSlot::Methods(engine::MethodTable& t) {
  t.Method("Tap", &ShopSlot::Tap);
  t.Method("EffOff", &ShopSlot::EffOff);
}

// The last digit of an item number above 100 picks the colour: 112 ends in 2 and is purple. False
// means no tint, and `out` is left as it was.
bool ShopSlot::Tint(const Item& stocked, engine::Color& out) const {
  if (stocked.itemNumber <= 100) return false;
  switch (stocked.itemNumber % 10) {
    case 0: out = kWhite; return true;
    case 1: out = kGreen; return true;
    case 2: out = kPurple; return true;
    default: return false;
  }
}

// Whatever the base rule leaves untinted turns yellow, such as 113 or any number up to 100, so
// this version always returns true.
bool ShopSlot1::Tint(const Item& stocked, engine::Color& out) const {
  if (stocked.itemNumber > 100 && ShopSlot::Tint(stocked, out)) return true;
  out = kYellow;
  return true;
}

void ShopSlot::UpdateSlotUI() {
  if (item == nullptr) return;
  const int language = DisplayLanguage();
  engine::Text* name = Name.get();
  engine::Text* cost = Cost.get();
  engine::Image* icon = itemIcon.get();
  if (soldOut) {
    Show(cost ? &cost->gameObject() : nullptr, false);
    Show(icon ? &icon->gameObject() : nullptr, false);
    Show(badge.get() ? &badge->gameObject() : nullptr, false);
    if (name) {
      name->text = "shop.sold_out"_text.In(language);
      name->color = kWhite;
    }
    if (engine::Image* own = frame.get()) own->color = kSoldOut;
    return;
  }
  if (cost) {
    cost->text = std::to_string(item->itemCost) + "shop.gold"_text.In(language);
    cost->gameObject().SetActive(true);
  }
  engine::ShowIfAlive(effect, true);
  // A switch-off still pending from an earlier draw would cut the new effect short: after a redraw
  // 0.6 seconds later it would last only 0.4 seconds.
  CancelInvoke("EffOff");
  Invoke("EffOff", 1);
  if (engine::Text* b = badge.get()) {
    const ItemDatabase* db = ItemDatabase::instance;
    const int index = db ? db->IndexOf(item->itemNumber) : -1;
    const bool listed = SaveStore::GetString(BookLayout::ListKey(index), "0") == "1";
    b->text = (listed ? "shop.badge.listed"_text : "shop.badge.unlisted"_text).In(language);
    b->gameObject().SetActive(true);
  }
  engine::Color tint = kUntinted;
  // One result colours both the name and the frame, so the two always match.
  const bool tinted = Tint(*item, tint);
  if (name) {
    name->text = item->Name(language);
    name->color = tinted ? tint : kWhite;
    name->gameObject().SetActive(true);
  }
  if (engine::Image* own = frame.get()) own->color = tinted ? tint : kUntinted;
  if (icon) {
    if (icon->sprite != item->itemImage) icon->sprite = item->itemImage;
    icon->gameObject().SetActive(true);
  }
}

// With `item` null, Tap and UpdateSlotUI do nothing. `soldOut` is left alone, so the mark is still
// there when the shop opens again.
void ShopSlot::RemoveSlot() {
  item = nullptr;
  if (engine::Image* icon = itemIcon.get()) icon->gameObject().SetActive(false);
  if (engine::Text* t = Name.get()) t->gameObject().SetActive(false);
  if (engine::Text* t = Cost.get()) t->gameObject().SetActive(false);
  if (engine::Text* t = badge.get()) t->gameObject().SetActive(false);
  engine::ShowIfAlive(effect, false);
  if (engine::Image* own = frame.get()) own->color = kUntinted;
}

void ShopSlot::EffOff() { engine::ShowIfAlive(effect, false); }

void ShopSlot::Tap() {
  if (item == nullptr || soldOut) return;
  // Only the cell number is passed; the shop finds the cell by it and reads the item from there.
  if (ShopData* s = shop.get()) s->OpenPopup(slotnum);
}

}  // namespace game
