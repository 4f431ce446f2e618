/*
 * Runs one gold shop: its stock, prices, donation level and sales. Start launches ShopSet, which
 * waits and then calls LoadStock to read or roll the cells. `stocks` points at the item database's
 * own entries, and ShowCells passes them to the ShopSlot cells when the shop opens. A tap comes
 * back through OpenPopup, which remembers the cell in `clicked` for Buy; Buy and BuyAll both sell
 * through Purchase.
 */
#include "items/shop/ShopData.h"

#include <algorithm>
#include <string>

#include "core/hud/EffectSet.h"
#include "core/language/DisplayLanguage.h"
#include "core/language/Texts.h"
#include "core/record/PlayerData.h"
#include "core/sound/SoundClips.h"
#include "core/sound/SoundManager.h"
#include "items/model/Inventory.h"
#include "items/model/ItemDatabase.h"
#include "items/shop/ShopSlot.h"
#include "platform/runtime/format.h"
#include "platform/runtime/log.h"
#include "state/GameState.h"
#include "state/SaveStore.h"
#include "state/StoredValue.h"

namespace game {

namespace {

// An unset text is skipped, so callers needn't check each widget.
void SetText(const engine::Ref<engine::Text>& t, const std::string& text) {
  if (engine::Text* widget = t.get()) widget->text = text;
}

void Toast(const TextPair& text) { EffectSet::Instance().TextSet(PlayerData::Instance().Pick(text)); }

void Click() { PlayClip("skill", SoundClips::Shipped().Clip("menuClick")); }

std::string Number(int value) { return std::to_string(value); }

}  // namespace

// "Close2" is a second name for Close. These strings are what AddCall looks up, so renaming one
// means changing the builder too.
void ShopData::Methods(engine::MethodTable& t) {
  t.Routine("ShopSet", &ShopData::ShopSet);
  t.Method("ShopReset", &ShopData::ShopReset);
  t.Method("Give", &ShopData::Give);
  t.Method("GivePop", &ShopData::GivePop);
  t.Method("Close", &ShopData::Close);
  t.Method("Close2", &ShopData::Close);
  t.Method("Buy", &ShopData::Buy);
  t.Method("BuyAll", &ShopData::BuyAll);
  t.Method("popOff", &ShopData::popOff);
}

void ShopData::Start() { StartRoutine(ShopSet()); }

engine::Routine ShopData::ShopSet() {
  // Until this wait ends and the stock is loaded, started_ is false and ShopReset does nothing.
  co_await engine::WaitSeconds(kDelay);
  LoadStock();
}

// Null for a number outside the list, including the -1 that `clicked` starts with, and for a cell
// that no longer exists. Callers must test the result.
ShopSlot* ShopData::Cell(int cell) const {
  if (cell < 0 || static_cast<size_t>(cell) >= shopSlots.size()) return nullptr;
  return shopSlots[static_cast<size_t>(cell)].get();
}

// Restores the level and every cell from the save, filling what is missing or unusable, and writes
// the result back. With no item database it returns early and started_ stays false.
void ShopData::LoadStock() {
  ItemDatabase* db = ItemDatabase::instance;
  if (db == nullptr) return;
  const ShopKind& k = kind();
  giveLv = ParseStoredInt(SaveStore::GetString(k.giveKey, "0")).value_or(0);
  if (giveLv < 0 || giveLv > ShopKind::kMostLevel) {
    engine::log::Warning(std::string("ShopData: \"") + k.giveKey + "\" holds a level outside 0 to 20");
    // A stored -3 becomes 0 and 25 becomes 20. The limit also keeps the fee from going negative:
    // in shop 1 level 20 gives 1000 - 50 * 20 = 0, and level 21 would give -50.
    giveLv = giveLv < 0 ? 0 : ShopKind::kMostLevel;
  }
  stocks.clear();
  for (int i = 0; i < ShopKind::kCells; ++i) {
    const std::string stored = SaveStore::GetString(k.StockKey(i), "0");
    // Text that isn't a number becomes -1, which is not gear and so is rolled again with a
    // warning; 0 means never stocked and is rolled quietly.
    int index = ParseStoredInt(stored).value_or(-1);
    // A cell never stocked rolls; one whose stored index is not gear (a bad
    // or foreign value) rolls afresh too, rather than selling a key or a
    // potion at a gear price.
    if (index != 0 && !ShopKind::IsGear(index)) {
      engine::log::Warning("ShopData: \"" + k.StockKey(i) + "\" holds \"" + stored + "\", not gear; the cell is rolled again");
      index = 0;
      // The old mark belonged to the rejected item. It is cleared before the read below, or the
      // newly rolled item could start out sold.
      SaveStore::SetBool(k.SoldKey(i), false);
    }
    bool sold = SaveStore::GetBool(k.SoldKey(i), false);
    // With startUp true the roll ignores the donation level, even if one is already saved.
    if (index == 0) index = k.Roll(true, giveLv);
    stock[static_cast<size_t>(i)] = index;
    Item* entry = db->At(index);
    entry->itemCost = k.PriceOf(index);
    stocks.push_back(entry);
    // Saving a fresh roll makes it last: the next start reads this index instead of rolling
    // another.
    SaveStore::SetString(k.StockKey(i), FormatStoredInt(index));
    if (ShopSlot* cell = Cell(i)) cell->soldOut = sold;
  }
  SetTexts();
  SaveStore::Flush();
  started_ = true;
}

// Rewrites every text that depends on the level. At level 4 shop 1 shows a donation cost of 500 *
// 5 = 2500, a fee of 1000 - 50 * 4 = 800, and 5 on each odds line.
void ShopData::SetTexts() {
  const ShopKind& k = kind();
  const int language = DisplayLanguage();
  const bool first = k.number == 1;
  if (giveLv < ShopKind::kMostLevel) {
    SetText(give, Number(k.DonationCost(giveLv)) + " " +
                      (first ? "shop.give.grade"_text : "shop.give.rating"_text).In(language) + " " + Number(giveLv));
  } else {
    SetText(give, (first ? "shop.give.grade_max"_text : "shop.give.rating_max"_text).In(language));
  }
  std::string lines;
  // One row per label in the donation popup. Below the top level each row holds the next level's
  // number; at the top it holds the "max" text, moved along by leading spaces.
  for (int line = 0; line < k.chanceLines; ++line) {
    if (line > 0) lines += "\n";
    if (giveLv < ShopKind::kMostLevel) {
      lines += Number(giveLv + 1);
    } else if (first) {
      lines += std::string(9, ' ') + "shop.chance.max"_text.In(language);
    } else {
      lines += (language == 0 ? std::string(12, ' ') : std::string(1, ' ')) + "shop.chance.max2"_text.In(language);
    }
  }
  SetText(chance, lines);
  SetText(resetGold, Number(k.Fee(giveLv)) + "shop.fee.unit"_text.In(language));
}

void ShopData::ShopReset() {
  ItemDatabase* db = ItemDatabase::instance;
  if (db == nullptr || !started_) return;
  PlayerData& record = PlayerData::Instance();
  const ShopKind& k = kind();
  // The fee falls with the level and reaches 0 at level 20 in both shops, where a re-roll costs
  // nothing.
  const int fee = k.Fee(giveLv);
  if (record.gold < static_cast<float>(fee)) {
    Toast("shop.no_gold"_text);
    return;
  }
  stocks.clear();
  for (int i = 0; i < ShopKind::kCells; ++i) {
    SaveStore::SetBool(k.SoldKey(i), false);
    // With startUp false the donation level counts towards the better tiers.
    const int index = k.Roll(false, giveLv);
    stock[static_cast<size_t>(i)] = index;
    Item* entry = db->At(index);
    entry->itemCost = k.PriceOf(index);
    stocks.push_back(entry);
    SaveStore::SetString(k.StockKey(i), FormatStoredInt(index));
  }
  // The cells still point at the old entries, so each gets its new item and loses its sold mark
  // before UpdateSlotUI, which reads both.
  for (int i = 0; i < ShopKind::kCells; ++i) {
    if (ShopSlot* cell = Cell(i)) {
      cell->soldOut = false;
      cell->item = stocks[static_cast<size_t>(i)];
      cell->UpdateSlotUI();
    }
  }
  // The grant saves the record with the new stock and flushes.
  record.GoldGet(-static_cast<float>(fee));
}

void ShopData::Give() {
  PlayerData& record = PlayerData::Instance();
  const ShopKind& k = kind();
  const int cost = k.DonationCost(giveLv);
  if (record.gold < static_cast<float>(cost)) {
    Toast("shop.no_gold"_text);
  } else if (giveLv >= ShopKind::kMostLevel) {
    Toast("shop.give.at_most"_text);
  } else {
    // The level is raised and stored before the gold is taken, and SetTexts runs last so that the
    // popup shows the next cost and the lowered fee.
    giveLv += 1;
    SaveStore::SetString(k.giveKey, FormatStoredInt(giveLv));
    record.GoldGet(-static_cast<float>(cost));
    SetTexts();
  }
}

void ShopData::GivePop() {
  // Refreshed at each opening so that the texts follow the current display language.
  SetTexts();
  engine::ShowIfAlive(givePop, true);
  State().panels.back = PanelLevels::kPopup;
}

void ShopData::Close() {
  engine::ShowIfAlive(givePop, false);
  State().panels.back = PanelLevels::kPanel;
}

// Ignores empty and sold-out cells. Otherwise it fills the popup from the cell's item and records
// the cell, which is how Buy knows what to sell.
void ShopData::OpenPopup(int cell) {
  ShopSlot* slot = Cell(cell);
  if (slot == nullptr || slot->item == nullptr || slot->soldOut) return;
  const Item& item = *slot->item;
  engine::ShowIfAlive(shopPop, true);
  if (PopupSetsBack()) State().panels.back = PanelLevels::kPopup;
  Click();
  clicked = slot->slotnum;
  const int language = DisplayLanguage();
  SetText(name, item.Name(language));
  using engine::Format;
  // Same order as `stats` and the builder's labels. The loop below runs to stats.size(), so this
  // array must hold at least that many values.
  const std::string values[] = {Format::N0(item.Damage),       Format::N1(item.AttackSpeed),
                                Format::N0(item.HP),           Format::N0(item.bullet),
                                Format::N0(item.control),      Format::N1(item.Avoidability),
                                Format::N1(item.MovingSpeed),  Format::N0(item.Critical),
                                Format::N0(item.CriticalPower)};
  for (size_t i = 0; i < stats.size(); ++i) SetText(stats[i], values[i]);
  SetText(func, item.Func(language));
}

void ShopData::popOff() {
  engine::ShowIfAlive(shopPop, false);
  if (PopupSetsBack()) State().panels.back = PanelLevels::kPanel;
}

// Every sale passes through here. A refusal leaves the gold, the bag and the sold mark as they
// were; on success the item is added first, then the mark is set, then the gold is taken.
bool ShopData::Purchase(int cell) {
  Click();
  ShopSlot* slot = Cell(cell);
  Inventory* bag = Inventory::instance;
  if (slot == nullptr || slot->item == nullptr || slot->soldOut || bag == nullptr) return false;
  Item& item = *slot->item;
  PlayerData& record = PlayerData::Instance();
  if (record.gold < static_cast<float>(item.itemCost)) {
    Toast("shop.no_gold"_text);
    return false;
  }
  // The bag first: an item it has no cell for is not sold, and no gold goes.
  if (!bag->AddItem(&item, 1)) {
    Toast("bag.full"_text);
    return false;
  }
  Toast("shop.bought"_text);
  // Set before UpdateSlotUI, which chooses the sold-out look by this flag.
  slot->soldOut = true;
  SaveStore::SetBool(kind().SoldKey(slot->slotnum), true);
  slot->UpdateSlotUI();
  // The grant saves the record with the item and the mark, and flushes.
  record.GoldGet(-static_cast<float>(item.itemCost));
  return true;
}

// The popup closes whether or not the sale went through; a refusal for gold or space is told by
// its toast.
void ShopData::Buy() {
  Purchase(clicked);
  engine::ShowIfAlive(shopPop, false);
  if (PopupSetsBack()) State().panels.back = PanelLevels::kPanel;
}

// All or nothing: the total price and the bag space are checked before the first sale. Unsold
// cells at 1300, 1300 and 7800 need 10400 gold, and with less none of them is bought.
void ShopData::BuyAll() {
  Inventory* bag = Inventory::instance;
  if (bag == nullptr) return;
  int sum = 0;
  // The distinct items the bag holds none of: each needs a cell of its own.
  std::vector<const Item*> fresh;
  for (const engine::Ref<ShopSlot>& ref : shopSlots) {
    const ShopSlot* slot = ref.get();
    if (slot == nullptr || slot->item == nullptr || slot->soldOut) continue;
    sum += slot->item->itemCost;
    // Two cells stocking the same entry need only one bag cell, so a repeat is not counted again.
    if (slot->item->count == 0 && std::find(fresh.begin(), fresh.end(), slot->item) == fresh.end())
      fresh.push_back(slot->item);
  }
  if (PlayerData::Instance().gold < static_cast<float>(sum)) {
    Toast("shop.no_gold"_text);
    return;
  }
  const int free = bag->slotCnt - static_cast<int>(bag->items.size());
  if (static_cast<int>(fresh.size()) > free) {
    Toast("bag.full"_text);
    return;
  }
  for (const engine::Ref<ShopSlot>& ref : shopSlots) {
    const ShopSlot* slot = ref.get();
    if (slot == nullptr || slot->item == nullptr || slot->soldOut) continue;
    clicked = slot->slotnum;
    Purchase(clicked);
  }
}

// If the shop is opened before the stock is loaded, `stocks` is still empty and the cells are
// cleared instead of drawn.
void ShopData::ShowCells(bool shown) {
  for (size_t i = 0; i < shopSlots.size(); ++i) {
    ShopSlot* cell = shopSlots[i].get();
    if (cell == nullptr) continue;
    if (shown && i < stocks.size()) {
      cell->item = stocks[i];
      cell->UpdateSlotUI();
    } else {
      cell->RemoveSlot();
    }
  }
  // The popups hang on the canvas, not on the shop panel, so hiding the panel would leave them on
  // screen.
  if (!shown) {
    engine::ShowIfAlive(shopPop, false);
    engine::ShowIfAlive(givePop, false);
  }
}

}  // namespace game
