/*
 * Draws one gear slot and runs the popup for its item. A tap notes the slot's number in equipNum,
 * which all slots share, and fills the popup; DeEquip then has EquipData take off whatever sits at
 * that number. EquipData in turn sets a slot's item and calls UpdateSlotUI or RemoveSlot when the
 * gear changes. BuildGearSlots makes the slots and enters them in EquipData by position.
 */
#include "items/cells/EquipSlot.h"

#include "core/hud/Widgets.h"
#include "core/language/Texts.h"
#include "core/record/PlayerData.h"
#include "core/sound/SoundClips.h"
#include "core/sound/SoundManager.h"
#include "items/cells/EquipData.h"
#include "items/cells/GearSlot.h"
#include "platform/runtime/engine.h"
#include "platform/runtime/format.h"
#include "platform/ui/pointer_events.h"
#include "platform/ui/ui_rect.h"

namespace game {

// The slot last tapped. It is static because DeEquip acts on this number and not on the slot it is
// called on.
int EquipSlot::equipNum = 0;

namespace {

void Click() { PlayClip("skill", SoundClips::Shipped().Clip("click")); }

void Set(const engine::Ref<engine::Text>& text, const std::string& value) {
  if (engine::Text* t = text.get()) t->text = value;
}

}  // namespace

// The item's stat at its present level, with two decimals: a stat of 20 at a factor of 1.5 reads
// 30.00.
std::string EquipSlot::StatText(const Item& item, int stat) {
  return "<color=white>" + engine::Format::N2(static_cast<double>(item.LevelFactor() * static_cast<float>(stat))) +
         "</color>";
}

void EquipSlot::UpdateSlotUI() {
  if (item) UpdateSlotUI(*item);
}

// Draws shown without storing it, so the slot's own item stays as it was. Widgets that are unset
// are skipped.
void EquipSlot::UpdateSlotUI(const Item& shown) {
  const int language = PlayerData::Instance().language;
  if (engine::Image* icon = itemIcon.get()) {
    icon->sprite = shown.itemImage;
    // RemoveSlot and BuildGearSlots leave the icon and level switched off, so they are switched on
    // along with their new content.
    icon->gameObject().SetActive(true);
  }
  if (engine::Text* lev = levTxt.get()) {
    lev->text = "item.level"_text.In(language) + std::to_string(shown.lev);
    lev->gameObject().SetActive(true);
  }
  Set(itemGrade, GradeLabel(shown.itemGrade, GradeScreen::Slot, language));
  if (engine::Image* f = frame.get()) f->color = GradeTint(shown.itemGrade);
}

// Undoes what UpdateSlotUI did: icon and level are hidden, the grade is emptied and the frame
// loses its grade tint.
void EquipSlot::RemoveSlot() {
  item = nullptr;
  engine::ShowIfAlive(itemIcon, false);
  engine::ShowIfAlive(levTxt, false);
  Set(itemGrade, "");
  if (engine::Image* f = frame.get()) f->color = engine::Color::White();
}

void EquipSlot::close() {
  const WornPopup& popup = EquipData::Instance().wornPopup;
  engine::ShowIfAlive(popup.panel, false);
  engine::ShowIfAlive(popup.bagPanel, false);
}

void EquipSlot::Tap() {
  // An empty slot does not react, and equipNum keeps the slot tapped before.
  if (!item) return;
  equipNum = slotnum;
  Click();
  const WornPopup& popup = EquipData::Instance().wornPopup;
  engine::ShowIfAlive(popup.panel, true);
  engine::ShowIfAlive(popup.bagPanel, false);
  const int language = PlayerData::Instance().language;
  // The stats are shown scaled by the item's level through StatText; the name and the function
  // text come from the item in the player's language.
  Set(popup.equipName, item->ColoredName(language));
  Set(popup.power3, StatText(*item, item->Damage));
  Set(popup.atkspeed3, StatText(*item, item->AttackSpeed));
  Set(popup.hp3, StatText(*item, item->HP));
  Set(popup.bullet3, StatText(*item, item->bullet));
  Set(popup.control3, StatText(*item, item->control));
  Set(popup.avoid3, StatText(*item, item->Avoidability));
  Set(popup.move3, StatText(*item, item->MovingSpeed));
  Set(popup.crit3, StatText(*item, item->Critical));
  Set(popup.critpower3, StatText(*item, item->CriticalPower));
  Set(popup.func3, item->Func(language));
}

void EquipSlot::DeEquip() {
  // Closed first, so the popup goes away even when the bag has no room and the item stays on.
  close();
  Click();
  EquipData& worn = EquipData::Instance();
  // TakeOff stands on the left so that it runs whether or not statSet is set; the stat texts are
  // refreshed only when an item really moved, and an empty std::function is never called.
  if (worn.TakeOff(equipNum) && worn.statSet) worn.statSet();
}

void BuildGearSlots(engine::Engine& e, engine::GameObject& parent) {
  EquipData& worn = EquipData::Instance();
  // The same p names the object, becomes slotnum and indexes worn.slots, so the position a tap
  // records is the one EquipData uses for that slot.
  for (int p = 0; p < kWornSlots; ++p) {
    engine::GameObject& object = e.CreateObject(std::string(kGearSlotNames[p]), &parent);
    object.AddComponent<engine::UiRect>().Place({0.5f, 0.5f}, {150, 150});
    engine::Image& frame = object.AddComponent<engine::Image>();
    frame.sprite = "gear.slot";
    EquipSlot& slot = object.AddComponent<EquipSlot>();
    slot.slotnum = p;
    slot.frame = &frame;
    engine::Image& icon = widgets::Picture(e, "Icon", object, {0.5f, 0.55f}, {120, 120}, engine::Color::White());
    // Hidden until an item is drawn in the slot.
    icon.gameObject().SetActive(false);
    slot.itemIcon = &icon;
    engine::Text& level = widgets::Line(e, "Level", object, {0.3f, 0.9f}, {90, 36}, 26);
    level.alignment = engine::TextAlign::MiddleLeft;
    level.gameObject().SetActive(false);
    slot.levTxt = &level;
    slot.itemGrade = &widgets::Line(e, "Grade", object, {0.5f, 0.08f}, {150, 34}, 26);
    engine::PointerEvents& tap = object.AddComponent<engine::PointerEvents>();
    // Captures a Ref instead of the bare pointer, so a click after the slot is gone is ignored.
    tap.onClick.push_back([ref = engine::Ref<EquipSlot>(&slot)](const engine::PointerEvent&) {
      if (EquipSlot* s = ref.get()) s->Tap();
    });
    worn.slots[static_cast<size_t>(p)] = &slot;
  }
}

}  // namespace game
