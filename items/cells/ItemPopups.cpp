/*
 * Runs the popups that open when a bag cell is tapped, and the actions of their buttons. `Tap`
 * remembers the cell and its item, and the cell's mode decides which popup is filled and shown. A
 * button handler later asks `Checked` whether that cell still holds that item, and only then
 * wears, uses, sells, enhances or hands it on. Handlers that give an item away take it out of the
 * bag first and go on only if that worked. Opening and closing also move the shared back level
 * between popup and panel.
 */
#include "items/cells/ItemPopups.h"

#include <string>

#include "core/hud/EffectSet.h"
#include "core/language/DisplayLanguage.h"
#include "core/record/PlayerData.h"
#include "core/sound/SoundClips.h"
#include "core/sound/SoundManager.h"
#include "items/cells/EquipData.h"
#include "items/cells/EquipSlot.h"
#include "items/cells/Slot.h"
#include "items/economy/Enhancement.h"
#include "items/economy/FusionData.h"
#include "items/hub/InventoryUI.h"
#include "items/model/Inventory.h"
#include "items/model/ItemDatabase.h"
#include "platform/runtime/format.h"
#include "state/GameState.h"
#include "state/SaveStore.h"
#include "state/StoredValue.h"

namespace game {

namespace {

// The number of items the smithy takes; `ItemFusion` refuses a further one and shows the start
// button once this many are in.
constexpr int kSmithyCells = 3;

// The item's position in the database, which `RemoveItem` takes along with the cell. Without a
// database it is -1.
int IndexOf(const Item& item) {
  const ItemDatabase* db = ItemDatabase::instance;
  return db ? db->IndexOf(item.itemNumber) : -1;
}

// Reads the object's own switch; an object that no longer exists counts as not shown.
bool Shown(const engine::Ref<engine::GameObject>& o) {
  const engine::GameObject* object = o.get();
  return object != nullptr && object->activeSelf();
}

void SetText(const engine::Ref<engine::Text>& t, std::string text) {
  if (engine::Text* widget = t.get()) widget->text = std::move(text);
}

// `kPopup` is set while a popup is open and `kPanel` when it closes back to the hub panel.
void SetLevel(int level) { State().panels.back = level; }

// The gear slot a type is worn in, and the rows the comparison colours.
struct Compared {
  ItemType type;
  int position;
  int rows[2];  // stat rows (ItemPopups::kStats order), -1 none
};
// Rows: 0 Damage, 1 AttackSpeed, 2 HP, 3 bullet, 4 control, 5 Avoidability,
// 6 MovingSpeed, 7 Critical, 8 CriticalPower.
constexpr Compared kCompared[] = {
    {ItemType::Weapon, 0, {0, 4}},  {ItemType::Armor, 1, {2, -1}}, {ItemType::Shoes, 2, {6, -1}},
    {ItemType::Glove, 3, {1, 3}},   {ItemType::Helmet, 4, {2, -1}}, {ItemType::Trouser, 5, {2, 5}},
    {ItemType::Ring, 6, {3, 7}},    {ItemType::Neck, 7, {3, 8}},
};

// Gives nullptr for types outside the table, such as spell books and consumables.
const Compared* ComparedOf(ItemType type) {
  for (const Compared& c : kCompared)
    if (c.type == type) return &c;
  return nullptr;
}

}  // namespace

// Registers the button handlers under text names. The strings are separate from the C++ names, so
// renaming a method does not rename its entry.
void ItemPopups::Methods(engine::MethodTable& t) {
  t.Method("ItemEquip", &ItemPopups::ItemEquip);
  t.Method("ItemUse", &ItemPopups::ItemUse);
  t.Method("SellItem", &ItemPopups::SellItem);
  t.Method("GemSell", &ItemPopups::GemSell);
  t.Method("ItemFusion", &ItemPopups::ItemFusion);
  t.Method("ItemMp", &ItemPopups::ItemMp);
  t.Method("LevUp", &ItemPopups::LevUp);
  t.Method("LevUpAll", &ItemPopups::LevUpAll);
  t.Method("OffInfoEquip", &ItemPopups::OffInfoEquip);
  t.Method("OffUse", &ItemPopups::OffUse);
  t.Method("OffInfo", &ItemPopups::OffInfo);
  t.Method("OffSell", &ItemPopups::OffSell);
  t.Method("OffSell2", &ItemPopups::OffSell2);
  t.Method("OffGem", &ItemPopups::OffGem);
  t.Method("OffFusion", &ItemPopups::OffFusion);
  t.Method("CloseMp", &ItemPopups::CloseMp);
}

void ItemPopups::Click() { PlayClip("skill", SoundClips::Shipped().Clip("menuClick")); }

void ItemPopups::Toast(const TextPair& text) const { EffectSet::Instance().TextSet(text.In(DisplayLanguage())); }

// This numbering is shared by the rows in `kCompared` and the text arrays `tappedStats` and
// `wornStats`, so all of them have to change together.
int ItemPopups::RawStat(const Item& item, int stat) {
  switch (stat) {
    case 0: return item.Damage;
    case 1: return item.AttackSpeed;
    case 2: return item.HP;
    case 3: return item.bullet;
    case 4: return item.control;
    case 5: return item.Avoidability;
    case 6: return item.MovingSpeed;
    case 7: return item.Critical;
    case 8: return item.CriticalPower;
    default: return 0;
  }
}

// The stat scaled by the item's level: 40 at level 50 has the factor 1.5 and gives 60.
float ItemPopups::StatAt(const Item& item, int stat) {
  return static_cast<float>(RawStat(item, stat)) * item.LevelFactor();
}

// Stones owned, then the cost of the next enhancement: 120 stones against a cost of 30 read
// "120/30".
std::string ItemPopups::StoneLine(int stones, const Item& item) {
  return engine::Format::N0(stones) + "/" + engine::Format::N0(item.EnhanceCost());
}

// The item remembered by the last tap, or nullptr if the bag has changed since. `tapped` is only
// compared with the cell's content and not read through, so a pointer that has gone stale does no
// harm here.
Item* ItemPopups::Checked() const {
  const Inventory* bag = Inventory::instance;
  if (bag == nullptr || tapped == nullptr || clicked < 0 || clicked >= static_cast<int>(bag->items.size()))
    return nullptr;
  Item* held = bag->items[static_cast<size_t>(clicked)];
  return held == tapped ? held : nullptr;
}

// ---- the tap ----

void ItemPopups::Tap(Slot& cell) {
  // An empty cell leaves the previously tapped item remembered.
  if (cell.item == nullptr) return;
  clicked = cell.slotnum;
  tapped = cell.item;
  const Item& item = *cell.item;
  const int language = DisplayLanguage();
  // The first mode that is set wins, in this order. A cell with no mode set is remembered but
  // opens nothing.
  if (cell.isFusionMode) {
    Click();
    engine::ShowIfAlive(itemFusion, true);
    SetLevel(PanelLevels::kPopup);
    SetText(fusionName, item.ColoredName(language));
  } else if (cell.isMpMode) {
    Click();
    engine::ShowIfAlive(itemMp, true);
    SetLevel(PanelLevels::kPopup);
    SetText(mpName, item.ColoredName(language));
  } else if (cell.isShopMode) {
    Click();
    engine::ShowIfAlive(itemSell, true);
    SetLevel(PanelLevels::kPopup);
    SetText(sellItemName, item.Name(language) + "\n\n " + item.Func(language));
  } else if (cell.isGemMode) {
    Click();
    engine::ShowIfAlive(gemSell, true);
    SetLevel(PanelLevels::kPopup);
    SetText(gemItemName, item.Name(language));
  } else if (cell.isShopMode2) {
    Click();
    engine::ShowIfAlive(itemSell2, true);
    SetLevel(PanelLevels::kPopup);
    SetText(sellItemName2, item.Name(language) + "\n\n " + item.Func(language));
  } else if (cell.isEquipMode) {
    Click();
    // A consumable cannot be worn, so both gear panels give way to the use popup.
    if (item.itemType == ItemType::Consumables) {
      engine::ShowIfAlive(itemUse, true);
      engine::ShowIfAlive(itemInfoEquip, false);
      engine::ShowIfAlive(ItemInfoEquip2, false);
      SetLevel(PanelLevels::kPopup);
      SetText(itemName, item.Name(language) + "\n\n" + item.Func(language));
    } else {
      FillGear(item);
      FillWorn(item);
    }
  }
}

// Also called by `Enhance` to redraw the popup, so it must set every text that depends on the
// level.
void ItemPopups::FillGear(const Item& item) {
  engine::ShowIfAlive(itemInfoEquip, true);
  engine::ShowIfAlive(itemUse, false);
  SetLevel(PanelLevels::kPopup);
  const int language = DisplayLanguage();
  SetText(levTxt, "popup.level"_text.In(language) + std::to_string(item.lev));
  // Other gear gets an empty text, which clears the grade left by a myth item shown before.
  SetText(gradeTxt, item.IsMyth() ? "popup.transcendence"_text.In(language) + std::to_string(item.grade) : "");
  SetText(stoneTxt, StoneLine(PlayerData::Instance().itemPt, item));
  SetText(currentName, item.ColoredName(language));
  for (int s = 0; s < kStats; ++s) SetText(tappedStats[static_cast<size_t>(s)], engine::Format::N2(StatAt(item, s)));
  SetText(func2, item.Func(language));
}

// Shows the worn item of the same slot beside the tapped one, or hides that panel when the slot is
// empty.
void ItemPopups::FillWorn(const Item& tappedItem) {
  const Compared* compared = ComparedOf(tappedItem.itemType);
  if (compared == nullptr) return;  // a spell book: no comparison
  const Item* worn = EquipData::Instance().Worn(compared->position);
  if (worn == nullptr) {
    engine::ShowIfAlive(ItemInfoEquip2, false);
    return;
  }
  const int language = DisplayLanguage();
  SetText(equipName, worn->ColoredName(language));
  Click();
  engine::ShowIfAlive(ItemInfoEquip2, true);
  // `EquipSlot::DeEquip` takes off the item of the slot in `equipNum`, so the number has to follow
  // the item now shown as worn.
  EquipSlot::equipNumSet(compared->position);
  for (int s = 0; s < kStats; ++s) {
    engine::Text* row = wornStats[static_cast<size_t>(s)].get();
    if (row == nullptr) continue;
    // An unused row entry is -1 and matches no stat, as `s` starts at 0.
    const bool isCompared = s == compared->rows[0] || s == compared->rows[1];
    if (!isCompared) {
      // The colour is reset too, because an earlier comparison may have tinted this row.
      row->color = {1, 1, 1, 1};
      row->text = "<color=white>-</color>";
      continue;
    }
    // With 50 worn at level 20, `e` is 60. A tapped 55 at level 0 gives 55 and a green row; 55 at
    // level 20 gives 66 and a red one. A tapped 50 at level 30 gives 65 but stays white, because
    // the raw stats are equal and only the level differs.
    const float e = StatAt(*worn, s);
    const float t = StatAt(tappedItem, s);
    // The worn value, green when the tapped one is lower, white when both
    // carry the same stat, red when the tapped one is better.
    if (t < e) {
      row->color = {0, 1, 0, 1};
    } else if (RawStat(tappedItem, s) == RawStat(*worn, s)) {
      row->color = {1, 1, 1, 1};
    } else {
      row->color = {1, 0, 0, 1};
    }
    row->text = engine::Format::N2(e);
  }
  SetText(func3, worn->Func(language));
}

// ---- actions ----

void ItemPopups::ItemEquip() {
  Click();
  // The marks go out only once this story step has been told; until then they stay through an
  // equip.
  if (State().story.Slot(StoryProgress::kClawWand) == StoryProgress::kTold)
    for (auto& mark : itemAlarm) engine::ShowIfAlive(mark, false);
  // If the bag has changed since the tap nothing is worn, but the record is still saved and the
  // popups still close.
  if (Checked() != nullptr) {
    EquipData::Instance().Wear(clicked);  // saves
  } else {
    PlayerData::Instance().Save();
  }
  engine::ShowIfAlive(itemInfoEquip, false);
  engine::ShowIfAlive(ItemInfoEquip2, false);
  SetLevel(PanelLevels::kPanel);
  // Comes after `Wear`, so that the stat display reads the new totals.
  InventoryUI::Instance().StatSet();
}

void ItemPopups::ItemUse() {
  Item* used = Checked();
  Inventory* bag = Inventory::instance;
  if (used != nullptr && bag != nullptr && used->itemType == ItemType::Consumables) {
    // Number and index are copied now, so nothing below has to read `used` after it has left the
    // bag.
    const int number = used->itemNumber;
    const int index = IndexOf(*used);
    const bool box = number == kBasicBox || number == kSuperiorBox || number == kSpecialBox || number == kSupplyBox;
    // Only what takes effect is used up, and whatever takes effect is used up:
    // a full bag keeps a box for its draw to refuse, and never lets a key or a
    // potion work for free.
    std::function<void()> effect;
    if (box) {
      // The box is used up once its draw has dealt: a full bag, or a draw
      // that closed its open panel instead, keeps it.
      if (openBox && openBox(number)) bag->RemoveItem(clicked, index);
      PlayerData::Instance().Save();
    } else if (number == kMagicKey) {
      // With no callback set `effect` stays empty, and the item is kept.
      if (magicStart) effect = magicStart;
    } else if (number == kExpScroll) {
      effect = [] {
        PlayerData& record = PlayerData::Instance();
        // The amount falls with the level: level 4 gives 6, level 9 gives 3.5, and from level 10
        // on it is 2.
        record.PlayerExpCalc(record.PlayerLv < 10 ? 8 - 0.5f * record.PlayerLv : 2);
      };
    } else if (number == kExpPotion) {
      if (expStart) effect = expStart;
    }
    if (effect) {
      // The item is removed before the effect runs; a failed removal drops the effect.
      if (!bag->RemoveItem(clicked, index)) effect = nullptr;
      if (effect) effect();
      PlayerData::Instance().Save();
    }
  }
  // Closes the popup whether or not anything was used.
  OffUse();
}

// Checks cell and item itself, so it can be called with a pair that did not come from `Checked`.
// Answers true only when the item has left the bag and the gold was granted.
bool ItemPopups::SellCell(int cell, const Item* item) {
  Inventory* bag = Inventory::instance;
  if (bag == nullptr || item == nullptr || cell < 0 || cell >= static_cast<int>(bag->items.size()) ||
      bag->items[static_cast<size_t>(cell)] != item)
    return false;
  Click();
  // The price is read while the item is still in the bag.
  const int price = item->SalePrice();
  if (!bag->RemoveItem(cell, IndexOf(*item))) return false;
  // The gold after the item has left the bag; the grant saves.
  PlayerData::Instance().GoldGet(static_cast<float>(price));
  return true;
}

void ItemPopups::SellItem() {
  // When `Checked` gives nullptr, `SellCell` refuses it and only the popups close.
  SellCell(clicked, Checked());
  engine::ShowIfAlive(itemSell, false);
  engine::ShowIfAlive(itemSell2, false);
}

void ItemPopups::GemSell() {
  if (Item* g = Checked()) {
    // The first three database entries cannot be sold here. The -1 from a missing database falls
    // under the same test and is refused too.
    if (IndexOf(*g) <= 2) {
      Toast("popup.unsellable"_text);
    } else {
      int free = -1;
      // Takes the first jeweler whose object exists and is switched off, since the active switch
      // doubles as the busy mark. Without a `toJeweler` callback no jeweler counts as free.
      for (size_t k = 0; k < fusion.size() && free < 0; ++k) {
        const engine::GameObject* busy = fusion[k].get();
        if (busy != nullptr && !busy->activeSelf() && toJeweler) free = static_cast<int>(k);
      }
      if (free < 0) {
        // The jeweler is started only after the removal worked, so an item cannot be in both
        // places. `g` is read again afterwards, which needs `RemoveItem` to leave the item object
        // alive.
        Toast("popup.jewelers_busy"_text);
      } else if (Inventory* bag = Inventory::instance; bag != nullptr && bag->RemoveItem(clicked, IndexOf(*g))) {
        Click();
        engine::ShowIfAlive(fusion[static_cast<size_t>(free)], true);
        toJeweler(*g, free);
      }
    }
  }
  engine::ShowIfAlive(gemSell, false);
  SetLevel(PanelLevels::kPanel);
}

void ItemPopups::ItemFusion() {
  FusionData& smithy = FusionData::Instance();
  InventoryUI& hub = InventoryUI::Instance();
  // The full smithy is tested before the item, so that nothing leaves the bag without a cell to go
  // to.
  if (static_cast<int>(smithy.stocks.size()) >= kSmithyCells) {
    Toast("popup.smithy_full"_text);
  } else if (Item* f = Checked()) {
    Click();
    if (f->IsSpecialNumber() || f->IsMyth()) {
      Toast("popup.not_for_synthesis"_text);
    } else if (Inventory* bag = Inventory::instance; bag != nullptr && bag->RemoveItem(clicked, IndexOf(*f))) {
      // The smithy stores the same pointer the bag held; the item is moved, not copied.
      smithy.stocks.push_back(f);
      hub.RedrawFusionSlotUI();
    }
  }
  engine::ShowIfAlive(itemFusion, false);
  // Tested on every path, so the start button also comes up when a fourth item has just been
  // refused.
  if (static_cast<int>(smithy.stocks.size()) == kSmithyCells) engine::ShowIfAlive(hub.fusionGo, true);
}

void ItemPopups::ItemMp() {
  if (essenceStocks == nullptr) {
    engine::ShowIfAlive(itemMp, false);
    return;
  }
  // The stock holds one item at a time; a second is refused until the first is gone.
  if (!essenceStocks->empty()) {
    Toast("popup.essence_taken"_text);
  } else if (Item* m = Checked()) {
    Click();
    // Accepts numbers from 10 up whose last digit is 3 or more: 203 passes, 212 ends in 2 and is
    // refused, and 9 fails the first test.
    if (m->itemNumber > 9 && m->itemNumber % 10 > 2) {
      Inventory* bag = Inventory::instance;
      if (bag != nullptr && bag->RemoveItem(clicked, IndexOf(*m))) {
        essenceStocks->push_back(m);
        InventoryUI::Instance().RedrawFusionSlotUI();
        if (essenceShown) essenceShown(*m);
        // The item has left the bag, so its number is stored separately, ahead of the save that
        // records the bag without it.
        SaveStore::SetString("mpSlot", FormatStoredInt(m->itemNumber));
        PlayerData::Instance().Save();
      }
    } else {
      Toast("popup.essence_refused"_text);
    }
  }
  engine::ShowIfAlive(itemMp, false);
}

void ItemPopups::LevUp() { Enhance(false); }

void ItemPopups::LevUpAll() { Enhance(true); }

// Serves both enhance buttons; `all` is passed on to `Enhancement::Raise`. When the raise is
// refused, only a toast appears and the popup stays as it was.
void ItemPopups::Enhance(bool all) {
  Item* item = Checked();
  if (item == nullptr || item->itemType == ItemType::Consumables) return;
  switch (Enhancement::Raise(*item, all)) {
    case Enhancement::Outcome::TooFewStones:
      Toast("enhance.too_few_stones"_text);
      return;
    case Enhancement::Outcome::AtCap:
      Toast("enhance.at_cap"_text);
      return;
    case Enhancement::Outcome::Raised:
      break;
  }
  const int language = DisplayLanguage();
  InventoryUI& hub = InventoryUI::Instance();
  hub.RedrawSlot(clicked);
  Click();
  Toast("enhance.raised"_text);
  // The popup again at the new level, with the comparison of its slot.
  FillGear(*item);
  // Has to follow `FillGear`, which writes its own wording into `levTxt`.
  SetText(levTxt, "enhance.rating"_text.In(language) + std::to_string(item->lev));
  FillWorn(*item);
  EquipData& worn = EquipData::Instance();
  // A worn item is also shown in its gear slot and counted in the hero's stats, so both displays
  // are refreshed.
  if (worn.IsWorn(item)) {
    const int position = static_cast<int>(GearSlotForType(item->itemType));
    // `GearSlotForType` gives -1 for a type that is not worn, which must not become an index.
    if (position >= 0 && position < kWornSlots)
      if (EquipSlot* slot = worn.slots[static_cast<size_t>(position)].get()) slot->UpdateSlotUI();
    hub.StatSet();
  }
}

// ---- closers ----

void ItemPopups::OffInfoEquip() {
  SetLevel(PanelLevels::kPanel);
  Click();
  engine::ShowIfAlive(itemInfoEquip, false);
  engine::ShowIfAlive(ItemInfoEquip2, false);
}

// Closes the sell popups as well as the use popup. `ItemUse` ends with it, so its click sounds
// after each use.
void ItemPopups::OffUse() {
  SetLevel(PanelLevels::kPanel);
  Click();
  engine::ShowIfAlive(itemSell, false);
  engine::ShowIfAlive(itemUse, false);
  engine::ShowIfAlive(itemSell2, false);
}

void ItemPopups::OffInfo() {
  SetLevel(PanelLevels::kPanel);
  Click();
  engine::ShowIfAlive(itemInfo, false);
}

void ItemPopups::OffSell() {
  SetLevel(PanelLevels::kPanel);
  Click();
  engine::ShowIfAlive(itemSell, false);
}

void ItemPopups::OffSell2() {
  SetLevel(PanelLevels::kPanel);
  Click();
  engine::ShowIfAlive(itemSell2, false);
}

// Closes without a click sound, unlike the closers above; `OffFusion` does the same.
void ItemPopups::OffGem() {
  SetLevel(PanelLevels::kPanel);
  engine::ShowIfAlive(gemSell, false);
}

void ItemPopups::OffFusion() {
  SetLevel(PanelLevels::kPanel);
  engine::ShowIfAlive(itemFusion, false);
}

void ItemPopups::CloseMp() { engine::ShowIfAlive(itemMp, false); }

// Hides the popups without a sound and leaves the back level alone.
void ItemPopups::HideAll() {
  for (auto* popup : {&itemInfoEquip, &ItemInfoEquip2, &itemUse, &itemSell, &itemSell2, &gemSell, &itemFusion, &itemMp,
                      &itemInfo})
    engine::ShowIfAlive(*popup, false);
}

// Goes through the same nine popups as `HideAll`; a new popup belongs in both lists, or it could
// stay open unnoticed.
bool ItemPopups::AnyShown() const {
  for (auto* popup : {&itemInfoEquip, &ItemInfoEquip2, &itemUse, &itemSell, &itemSell2, &gemSell, &itemFusion, &itemMp,
                      &itemInfo})
    if (Shown(*popup)) return true;
  return false;
}

}  // namespace game
