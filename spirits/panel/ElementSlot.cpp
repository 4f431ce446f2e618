/*
 * Runs the storage grid's cells and the actions of their popups. Tap keeps the cell's slotnum in
 * the static clicked; the popup buttons run on the first cell, and Clicked turns that position
 * back into a spirit, which works because cell i shows item i of the storage. Placing, fusing and
 * equipping check their case first and close the popup when they refuse; otherwise they change
 * storage and record and redraw the grid. Panel leads from a cell to the first one, which holds
 * the shared widgets and the unlock state.
 */
#include "spirits/panel/ElementSlot.h"

#include <algorithm>
#include <string>

#include "core/hud/EffectSet.h"
#include "core/language/Texts.h"
#include "core/record/PlayerData.h"
#include "core/sound/SoundManager.h"
#include "platform/runtime/log.h"
#include "spirits/ElementDatabase.h"
#include "spirits/ElementInventory.h"
#include "spirits/SpiritGrades.h"
#include "spirits/SpiritSlots.h"
#include "spirits/altars/ElementFusionData.h"
#include "spirits/altars/ElementFusionSlot.h"
#include "spirits/panel/ElementEquipData.h"
#include "spirits/panel/ElementEquipSlot.h"
#include "state/GameState.h"
#include "state/SaveStore.h"
#include "state/StoredValue.h"

namespace game {

int ElementSlot::clicked = 0;

namespace {

// Every number from 55 to 99 is offered as an egg.
bool OfferedAsEgg(const Element& spirit) { return spirit.elementNumber >= 55 && spirit.elementNumber <= 99; }

// The position of a spirit in the database, or -1.
int IndexOf(const Element& spirit) {
  const ElementDatabase* db = ElementDatabase::instance;
  return db != nullptr ? db->IndexOf(spirit.elementNumber) : -1;
}

Element* At(int index) {
  ElementDatabase* db = ElementDatabase::instance;
  // The bounds are tested here, so a caller may pass an index worked out by arithmetic, such as
  // index + 1 past the last entry, and gets null.
  if (db == nullptr || index < 0 || static_cast<size_t>(index) >= db->elementDB.size()) return nullptr;
  return &db->elementDB[static_cast<size_t>(index)];
}

bool Shown(const engine::Ref<engine::Image>& image) {
  const engine::Image* i = image.get();
  return i != nullptr && i->gameObject().activeSelf();
}

void Notice(const TextPair& text) { EffectSet::Instance().TextSet(PlayerData::Instance().Pick(text)); }

}  // namespace

void ElementSlot::Methods(engine::MethodTable& t) {
  t.Method("Tap", &ElementSlot::Tap);
  t.Method("ItemUse", &ElementSlot::ItemUse);
  t.Method("ItemFusion", &ElementSlot::ItemFusion);
  t.Method("ItemEquip", &ElementSlot::ItemEquip);
  t.Method("doUnlock", &ElementSlot::doUnlock);
  t.Method("OffUse", &ElementSlot::OffUse);
  t.Method("OffEquip", &ElementSlot::OffEquip);
  t.Method("UseTab", &ElementSlot::UseTab);
  t.Method("EquipTab", &ElementSlot::EquipTab);
  t.Method("helpPop", &ElementSlot::helpPop);
  t.Method("helpPopClose", &ElementSlot::helpPopClose);
  t.Method("addPop", &ElementSlot::addPop);
  t.Method("addClose", &ElementSlot::addClose);
}

ElementSlot& ElementSlot::Panel() {
  // Until first is set, a cell stands in for the panel itself.
  ElementSlot* panel = first.get();
  return panel != nullptr ? *panel : *this;
}

Element* ElementSlot::Clicked() const {
  const ElementInventory* storage = ElementInventory::instance;
  // clicked can outlive the list it points into, so it is checked against the present size: with 5
  // items, position 5 gives null.
  if (storage == nullptr || clicked < 0 || static_cast<size_t>(clicked) >= storage->items.size()) return nullptr;
  return storage->items[static_cast<size_t>(clicked)];
}

// ---- the cell ----

void ElementSlot::UpdateSlotUI() {
  if (item == nullptr) {
    RemoveSlot();
    return;
  }
  const int language = PlayerData::Instance().language;
  if (engine::Image* icon = itemIcon.get()) {
    if (icon->sprite != item->elementImage) icon->sprite = item->elementImage;
    icon->gameObject().SetActive(true);
  }
  if (engine::Text* count = count1.get()) {
    const ElementDatabase* db = ElementDatabase::instance;
    const int index = IndexOf(*item);
    // The count shown comes from the database entry; item->count is used when the database or the
    // entry is not found.
    const int owned = db != nullptr && index >= 0 ? db->elementDB[static_cast<size_t>(index)].count : item->count;
    count->text = std::to_string(owned);
    count->gameObject().SetActive(true);
  }
  if (engine::Text* grade = itemGrade.get()) {
    grade->text = SpiritGradeLabel(item->elementGrade, SpiritScreen::Cell, language);
    grade->gameObject().SetActive(true);
  }
  if (engine::Image* f = frame.get()) f->color = SpiritFrame(item->elementGrade, SpiritScreen::Cell);
}

void ElementSlot::RemoveSlot() {
  if (engine::Image* f = frame.get()) f->color = {1, 1, 1, 1};
  // A redraw has to set item after this call, not before it.
  item = nullptr;
  if (engine::Image* icon = itemIcon.get()) icon->gameObject().SetActive(false);
  if (engine::Text* grade = itemGrade.get()) grade->gameObject().SetActive(false);
  if (engine::Text* count = count1.get()) count->gameObject().SetActive(false);
}

void ElementSlot::Tap() {
  if (item == nullptr || !Shown(itemIcon)) return;
  // The position is kept, not the spirit: the popup's button asks Clicked for it later.
  clicked = slotnum;
  ElementSlot& panel = Panel();
  const int language = PlayerData::Instance().language;
  engine::ShowIfAlive(panel.equipOff, false);
  PlayClip("skill", menuClip);
  if (OfferedAsEgg(*item)) {
    engine::ShowIfAlive(panel.itemUse, true);
    State().panels.back = PanelLevels::kPopup;
    if (engine::Text* text = panel.func2.get()) text->text = ColoredSpiritName(*item, language) + "\n" + SpiritFunc(*item, language);
    return;
  }
  engine::ShowIfAlive(panel.itemEquip, true);
  State().panels.back = PanelLevels::kPopup;
  if (engine::Text* name = panel.itemName2.get()) name->text = ColoredSpiritName(*item, language);
  if (engine::Text* text = panel.func3.get()) text->text = SpiritFunc(*item, language);
}

// ---- placing an egg ----

void ElementSlot::ItemUse() {
  ElementSlot& panel = Panel();
  PlayerData& record = PlayerData::Instance();
  Element* egg = Clicked();
  ElementFusionSlot* altar = nullptr;
  int n = 0;
  // Altar 1 is tried first, and altar 2 only once unlock is 1; an altar is free while its fusion
  // picture is hidden. With altar 1 taken and no second altar the notice is spirit.altar.full,
  // with both taken it is spirit.altar.no_space.
  if (panel.unlock == 1) {
    if (!Shown(panel.fusion1)) {
      altar = panel.altar1.get();
      n = 1;
    } else if (!Shown(panel.fusion2)) {
      altar = panel.altar2.get();
      n = 2;
    } else {
      Notice("spirit.altar.no_space"_text);
      record.Save();
      OffUse();
      return;
    }
  } else if (!Shown(panel.fusion1)) {
    altar = panel.altar1.get();
    n = 1;
  } else {
    Notice("spirit.altar.full"_text);
    record.Save();
    OffUse();
    return;
  }
  ElementInventory* storage = ElementInventory::instance;
  if (egg == nullptr || altar == nullptr || storage == nullptr) {
    OffUse();
    return;
  }
  // The popup opens for 55 to 99, but EggIndex decides: a number it puts below 0 leaves storage
  // and altar as they are and brings a notice. Doing counts from 1, so number 55 is passed as 55 -
  // 54 = 1.
  if (EggIndex(egg->elementNumber) >= 0) {
    altar->Doing(egg->elementNumber - 54);
    PlayClip("skill", menuClip);
    // egg was fetched at the top and stays in use below, since Clicked would now read the same
    // position in a changed list.
    storage->RemoveItem(clicked, IndexOf(*egg));
    storage->Redraw();
    if (ElementFusionData* data = panel.fusionBtn.get()) data->stocks.push_back(egg);
    engine::ShowIfAlive(n == 1 ? panel.fusion1 : panel.fusion2, true);
    altar->UpdateSlotUI(egg, n);
  } else {
    Notice("spirit.egg.only"_text);
  }
  engine::ShowIfAlive(panel.itemUse, false);
  State().panels.back = PanelLevels::kPanel;
  record.Save();
  OffUse();
}

// ---- fusing three ----

void ElementSlot::ItemFusion() {
  ElementSlot& panel = Panel();
  PlayerData& record = PlayerData::Instance();
  Element* spirit = Clicked();
  ElementInventory* storage = ElementInventory::instance;
  if (spirit == nullptr || storage == nullptr) {
    OffEquip();
    return;
  }
  const int index = IndexOf(*spirit);
  const int number = spirit->elementNumber;
  if (number > 54) {
    Notice("spirit.fusion.myth"_text);
    record.Save();
    OffEquip();
    return;
  }
  if (spirit->count < 3) {
    Notice("spirit.fusion.three"_text);
    record.Save();
    OffEquip();
    return;
  }
  // A number that leaves 4 when divided by 5 jumps ahead in the database: 14 gives index 14 / 5 +
  // 51 = 53. Number 54 is set apart at index 59, where the formula would give 61. The other
  // numbers take the entry right after their own.
  const bool legend = number % 5 == 4;
  Element* made = legend ? At(number == 54 ? 59 : number / 5 + 51) : At(index + 1);
  // Refused before anything is spent: a result that would find no cell.
  const bool freesCell = spirit->count == 3;
  // A result already owned needs no new cell. Otherwise there must be room once the three are
  // gone: with SlotCnt 20 and 20 cells in use, a count of 3 leaves 19 and passes, while a count of
  // 4 keeps all 20 and is refused.
  const bool room = made != nullptr &&
                    (made->count > 0 || static_cast<int>(storage->items.size()) - (freesCell ? 1 : 0) < storage->SlotCnt);
  if (!room) {
    Notice("spirit.storage.no_space"_text);
    record.Save();
    OffEquip();
    return;
  }
  PlayClip("skill", menuClip);
  // The removals come before AddItem, so that a cell freed by the last of them is there for the
  // result.
  for (int i = 0; i < 3; ++i) storage->RemoveItem(clicked, index);
  storage->AddItem(made, 1);
  const int language = record.language;
  std::string text = legend ? "<color=red>" : "";
  text += SpiritName(*made, language);
  text += "spirit.fusion.got"_text.In(language);
  EffectSet::Instance().TextSet(text);
  if (engine::Image* shown = panel.result.get()) shown->sprite = made->elementImage;
  storage->Redraw();
  panel.StartRoutine(panel.FadeInOut());
  if (engine::GameObject* effect = panel.activeEff.get()) {
    effect->SetActive(false);
    effect->SetActive(true);
  }
  OffUse();
  engine::ShowIfAlive(panel.itemUse, false);
  State().panels.back = PanelLevels::kPanel;
  record.Save();
  OffEquip();
}

// Holds the picture for 1 s, then lowers its alpha from 1 in steps of 0.1 every 0.05 s, about half
// a second in all. The image is fetched again after each wait because it may be gone by then; the
// loop then just counts down.
engine::Routine ElementSlot::FadeInOut() {
  engine::Ref<engine::Image> image = FadeInOutImg;
  if (image.get() == nullptr) co_return;
  image->gameObject().SetActive(true);
  co_await engine::WaitSeconds(1);
  float alpha = 1;
  if (engine::Image* i = image.get()) i->color = {1, 1, 1, 1};
  while (alpha >= 0) {
    if (engine::Image* i = image.get()) i->color = {1, 1, 1, alpha};
    alpha -= 0.1f;
    co_await engine::WaitSeconds(0.05f);
  }
  engine::ShowIfAlive(image, false);
}

// ---- equipping ----

void ElementSlot::ItemEquip() {
  ElementSlot& panel = Panel();
  PlayerData& record = PlayerData::Instance();
  Element* spirit = Clicked();
  ElementInventory* storage = ElementInventory::instance;
  if (spirit == nullptr || storage == nullptr || OfferedAsEgg(*spirit)) {
    OffEquip();
    return;
  }
  int slot = 0;
  // The first free slot of 1 to 3 wins: with 1 and 3 worn, the spirit goes to 2. Slot 4 is looked
  // at only when none of these is free, and it needs record.hard of at least 160; below that the
  // notice says the slots are full.
  for (int s = 1; s <= 3 && slot == 0; ++s) {
    const ElementEquipSlot* equip = panel.equips[static_cast<size_t>(s - 1)].get();
    if (equip != nullptr && !equip->Filled()) slot = s;
  }
  if (slot == 0) {
    const ElementEquipSlot* fourth = panel.equips[3].get();
    if (fourth != nullptr && !fourth->Filled() && record.hard >= 160) slot = 4;
  }
  ElementEquipSlot* equip = slot > 0 ? panel.equips[static_cast<size_t>(slot - 1)].get() : nullptr;
  if (equip == nullptr) {
    Notice("spirit.equip.full"_text);
    record.Save();
    OffEquip();
    return;
  }
  SaveStore::SetString("elementEquip" + std::to_string(slot), std::to_string(spirit->elementNumber));
  PlayClip("skill", menuClip);
  if (ElementEquipData* data = panel.equipBtn.get()) {
    if (slot == 1) data->stocks.insert(data->stocks.begin(), spirit);
    else data->stocks.push_back(spirit);
  }
  // The record is changed before UpdateSlotUI, because that call ends in elementReset, on which
  // the hero reads his spirits again.
  EquipElement(record, spirit, slot);
  if (spirit->skill7 == 7) record.attackspeed += 0.1f * static_cast<float>(spirit->level7) * record.attackspeedBasic;
  equip->UpdateSlotUI(spirit);
  storage->RemoveItem(spirit);
  storage->Redraw();
  // Filling slot 1 while the forest reward waits also moves the story on to paid and puts out the
  // alarm marks.
  if (slot == 1 && State().story.Slot(StoryProgress::kForest) == StoryProgress::kForestRewardWaits) {
    State().story.Set(StoryProgress::kForest, StoryProgress::kForestPaid);
    for (const engine::Ref<engine::GameObject>& mark : panel.alarm) engine::ShowIfAlive(mark, false);
  }
  record.Save();
  OffEquip();
}

// Reads the saved numbers anew. The list is cleared first, so that a second call does not add the
// same spirits twice. A missing or unreadable value counts as -1, and an empty slot goes through
// RemoveSlot so that no old picture stays.
void ElementSlot::FillEquipSlots() {
  ElementEquipData* data = equipBtn.get();
  if (data != nullptr) data->stocks.clear();
  ElementDatabase* db = ElementDatabase::instance;
  int* numbers[] = {&equipNum1, &equipNum2, &equipNum3, &equipNum4};
  for (int s = 0; s < 4; ++s) {
    const std::optional<int> stored = ParseStoredInt(SaveStore::GetString("elementEquip" + std::to_string(s + 1), "-1"));
    *numbers[s] = stored ? *stored : -1;
    ElementEquipSlot* slot = equips[static_cast<size_t>(s)].get();
    if (slot == nullptr) continue;
    Element* entry = *numbers[s] != -1 && db != nullptr ? db->FindByNumber(*numbers[s]) : nullptr;
    if (*numbers[s] != -1 && entry == nullptr)
      engine::log::Warning("ElementSlot: spirit slot " + std::to_string(s + 1) + " holds " +
                           std::to_string(*numbers[s]) + ", which is no spirit; the slot shows empty");
    if (entry == nullptr) {
      slot->RemoveSlot();
      continue;
    }
    if (data != nullptr) data->stocks.push_back(entry);
    slot->UpdateSlotUI(entry);
  }
}

// ---- the second altar ----

void ElementSlot::doUnlock() {
  ElementSlot& panel = Panel();
  PlayerData& record = PlayerData::Instance();
  // 499 gems are refused with the popup left open; 500 are enough.
  if (record.gem < static_cast<float>(kAltarPrice)) {
    Notice("spirit.unlock.gems"_text);
    return;
  }
  record.GemGet(-kAltarPrice);
  // Set in memory for the next ItemUse and stored below for the next OnEnable, which reads it
  // back.
  panel.unlock = 1;
  SaveStore::SetString("unlock", "1");
  SaveStore::Flush();
  engine::ShowIfAlive(panel.unlockBtn, false);
  engine::ShowIfAlive(panel.unlockPop, false);
  State().panels.back = PanelLevels::kPanel;
  Notice("spirit.unlock.done"_text);
}

// ---- popups and tabs ----

void ElementSlot::OffUse() {
  PlayClip("skill", menuClip);
  engine::ShowIfAlive(Panel().itemUse, false);
  State().panels.back = PanelLevels::kPanel;
}

void ElementSlot::OffEquip() {
  PlayClip("skill", menuClip);
  engine::ShowIfAlive(Panel().itemEquip, false);
  State().panels.back = PanelLevels::kPanel;
}

// Closes both item popups, whichever is open, without the click sound of OffUse and OffEquip, so
// that OnEnable can use it silently.
void ElementSlot::UseTab() {
  engine::ShowIfAlive(Panel().itemUse, false);
  engine::ShowIfAlive(Panel().itemEquip, false);
  State().panels.back = PanelLevels::kPanel;
}

void ElementSlot::EquipTab() { UseTab(); }

void ElementSlot::helpPop() {
  engine::ShowIfAlive(Panel().help, true);
  State().panels.back = PanelLevels::kPopup;
}

void ElementSlot::helpPopClose() {
  engine::ShowIfAlive(Panel().help, false);
  State().panels.back = PanelLevels::kPanel;
}

void ElementSlot::addPop() {
  engine::ShowIfAlive(Panel().unlockPop, true);
  State().panels.back = PanelLevels::kPopup;
}

void ElementSlot::addClose() {
  engine::ShowIfAlive(Panel().unlockPop, false);
  State().panels.back = PanelLevels::kPanel;
}

// ---- shown and hidden ----

void ElementSlot::OnEnable() {
  // Just the cell with slotnum 0 loads, as it holds the panel's references. UseTab runs for every
  // cell, so the panel opens without an item popup showing.
  if (slotnum == 0) {
    FillEquipSlots();
    const std::optional<int> built = ParseStoredInt(SaveStore::GetString("unlock", "0"));
    unlock = built ? *built : 0;
    if (unlock == 1) engine::ShowIfAlive(unlockBtn, false);
  }
  UseTab();
}

void ElementSlot::OnDisable() {
  if (ElementEquipData* data = Panel().equipBtn.get()) data->stocks.clear();
  State().panels.back = PanelLevels::kNothing;
}

}  // namespace game
