/*
 * Shows a worn spirit in a slot and takes it off again. Tap stores the tapped slot's position in
 * the static equipNum and opens the popup the four slots share. DeEquip may then run on another
 * slot than the tapped one, so it looks the right one up through Sibling(equipNum). Taking off
 * undoes the hero's bonuses, returns the spirit to ElementInventory, empties the slot and writes
 * -1 under its elementEquip key. Whether a slot is taken is read from its icon, so showing or
 * hiding the icon also changes that state.
 */
#include "spirits/panel/ElementEquipSlot.h"

#include <algorithm>

#include "core/hud/EffectSet.h"
#include "core/language/Texts.h"
#include "core/record/PlayerData.h"
#include "core/sound/SoundManager.h"
#include "spirits/ElementInventory.h"
#include "spirits/SpiritGrades.h"
#include "spirits/SpiritSlots.h"
#include "spirits/panel/ElementEquipData.h"
#include "state/GameState.h"
#include "state/SaveStore.h"

namespace game {

int ElementEquipSlot::equipNum = 0;

// Buttons are tied to these methods by the strings given here, so a changed name must also change
// in the AddCall that uses it.
void ElementEquipSlot::Methods(engine::MethodTable& t) {
  t.Method("Tap", &ElementEquipSlot::Tap);
  t.Method("close", &ElementEquipSlot::close);
  t.Method("DeEquip", &ElementEquipSlot::DeEquip);
}

// Finds a slot by its place under the shared parent, so the four slots must stay its first
// children, in order. A position outside the child count gives null.
ElementEquipSlot* ElementEquipSlot::Sibling(int position) const {
  const engine::Transform* parent = gameObject().transform.parent();
  if (parent == nullptr || position < 0 || position >= parent->childCount()) return nullptr;
  return parent->GetChild(position)->gameObject().GetComponent<ElementEquipSlot>();
}

bool ElementEquipSlot::Filled() const {
  const engine::Image* icon = itemIcon.get();
  return icon != nullptr && icon->gameObject().activeSelf();
}

// Null empties the slot through RemoveSlot. Both ways end in elementReset, so the record must
// already hold the new set of worn spirits when this is called.
void ElementEquipSlot::UpdateSlotUI(Element* spirit) {
  item = spirit;
  if (spirit == nullptr) {
    RemoveSlot();
    return;
  }
  const int language = PlayerData::Instance().language;
  if (engine::Image* icon = itemIcon.get()) {
    icon->sprite = spirit->elementImage;
    icon->gameObject().SetActive(true);
  }
  if (engine::Text* grade = itemGrade.get()) {
    grade->text = SpiritGradeLabel(spirit->elementGrade, SpiritScreen::EquipSlot, language);
    grade->gameObject().SetActive(true);
  }
  if (engine::Image* f = frame.get()) f->color = SpiritFrame(spirit->elementGrade, SpiritScreen::EquipSlot);
  PlayerData& record = PlayerData::Instance();
  if (record.elementReset) record.elementReset();
}

void ElementEquipSlot::UpdateSlotUI() {
  if (item == nullptr) return;
  if (engine::Image* icon = itemIcon.get()) {
    icon->sprite = item->elementImage;
    icon->gameObject().SetActive(true);
  }
  // The Korean form whatever the language.
  if (engine::Text* grade = itemGrade.get()) grade->text = SpiritGradeLabel(item->elementGrade, SpiritScreen::EquipSlot, 0);
  if (engine::Image* f = frame.get()) f->color = SpiritFrame(item->elementGrade, SpiritScreen::EquipSlot);
  PlayerData& record = PlayerData::Instance();
  if (record.elementReset) record.elementReset();
}

void ElementEquipSlot::Clear() {
  item = nullptr;
  if (engine::Image* icon = itemIcon.get()) icon->gameObject().SetActive(false);
  if (engine::Text* grade = itemGrade.get()) {
    grade->text.clear();
    grade->gameObject().SetActive(false);
  }
  if (engine::Image* f = frame.get()) f->color = {1, 1, 1, 1};
}

void ElementEquipSlot::RemoveSlot() {
  Clear();
  PlayerData& record = PlayerData::Instance();
  if (record.elementReset) record.elementReset();
}

void ElementEquipSlot::Tap() {
  if (!Filled() || item == nullptr) return;
  const int position = gameObject().transform.GetSiblingIndex();
  equipNum = position;
  slotnum = position;
  PlayClip("skill", menuClip);
  engine::ShowIfAlive(ItemInfoEquip, true);
  State().panels.back = PanelLevels::kPopup;
  engine::ShowIfAlive(off, false);
  const int language = PlayerData::Instance().language;
  if (engine::Text* name = equipName.get()) name->text = ColoredSpiritName(*item, language);
  if (engine::Text* text = func3.get()) text->text = SpiritFunc(*item, language);
}

void ElementEquipSlot::close() {
  engine::ShowIfAlive(ItemInfoEquip, false);
  State().panels.back = PanelLevels::kPanel;
}

void ElementEquipSlot::DeEquip() {
  engine::ShowIfAlive(ItemInfoEquip, false);
  State().panels.back = PanelLevels::kPanel;
  PlayClip("skill", menuClip);
  PlayerData& record = PlayerData::Instance();
  ElementInventory* storage = ElementInventory::instance;
  // The storage is tested as a whole, even for a kind that has a cell.
  if (storage == nullptr || storage->Full()) {
    EffectSet::Instance().TextSet(record.Pick("spirit.storage.no_space"_text));
    return;
  }
  // The slot is checked before anything of the hero changes.
  ElementEquipSlot* slot = Sibling(equipNum);
  Element* spirit = slot != nullptr ? slot->item : nullptr;
  // equipNum counts from 0 and the saved slots from 1: position 2 is number 3, stored under
  // elementEquip3.
  const int number = equipNum + 1;
  if (equipNum < 0 || equipNum >= kSlots || slot == nullptr || spirit == nullptr || !slot->Filled()) {
    record.Save();
    return;
  }
  // The counterpart of the addition in ElementSlot::ItemEquip: level7 of 2 with attackspeedBasic
  // of 1.5 takes off 0.1 * 2 * 1.5 = 0.3. The two formulas must stay the same, or the hero's speed
  // drifts with each change of spirit.
  if (spirit->skill7 == 7)
    record.attackspeed -= 0.1f * static_cast<float>(spirit->level7) * record.attackspeedBasic;
  if (ElementEquipData* data = slot->elementBtn.get()) {
    auto at = std::find(data->stocks.begin(), data->stocks.end(), spirit);
    if (at != data->stocks.end()) data->stocks.erase(at);
  }
  DeEquipElement(record, spirit, number);
  storage->AddItem(spirit, 1);
  // Unlike RemoveSlot, Clear does not call elementReset.
  slot->Clear();
  SaveStore::SetString("elementEquip" + std::to_string(number), "-1");
  record.Save();
}

}  // namespace game
