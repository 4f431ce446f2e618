/*
 * Turns a press in the smithy into a checked, paid, rolled and saved synthesis. The three cells
 * are only a view: the placed items live in FusionData's stocks, and RedrawFusionSlotUI fills the
 * cells from that list after a change. Both kinds of attempt take the rules from Synthesis and
 * test gold and room before Pay, and the roll comes after it, so a failed roll still costs the
 * fee. A success raises fusionQ, and the first one leads to FirstSuccess once the record is saved.
 */
#include "items/economy/Smithy.h"

#include <string>

#include "core/StoryHooks.h"
#include "core/camera/CameraMovement.h"
#include "core/hud/EffectSet.h"
#include "core/language/DisplayLanguage.h"
#include "core/language/Texts.h"
#include "core/record/PlayerData.h"
#include "core/sound/SoundClips.h"
#include "core/sound/SoundManager.h"
#include "items/economy/FusionData.h"
#include "items/hub/InventoryUI.h"
#include "items/model/Inventory.h"
#include "items/model/ItemDatabase.h"
#include "platform/runtime/engine.h"
#include "platform/runtime/random.h"
#include "state/AchievementMarks.h"

namespace game {

namespace {

void Toast(const std::string& text) { EffectSet::Instance().TextSet(text); }
void Toast(const TextPair& text) { Toast(text.In(DisplayLanguage())); }

// The table runs from legend at 0 to normal at 4 and has no myth text. A grade outside 0 to 4
// falls back to the legend prefix instead of reading past the table.
const TextPair& GotPrefix(ItemGrade grade) {
  static const TextPair* prefixes[] = {&"smithy.got.legend"_text, &"smithy.got.special"_text, &"smithy.got.rare"_text,
                                       &"smithy.got.advance"_text, &"smithy.got.normal"_text};
  const int g = static_cast<int>(grade);
  return *prefixes[g >= 0 && g < 5 ? g : 0];
}

void PlayFusion() { PlayClip("fusion", SoundClips::Shipped().Clip("fusionClip")); }

// The fees are whole gold; the balance is a float.
bool CanPay(int fee) { return PlayerData::Instance().gold >= static_cast<float>(fee); }
// Takes the fee without a check of its own, so CanPay must have passed first or the balance goes
// below zero.
void Pay(int fee) { PlayerData::Instance().gold -= static_cast<float>(fee); }

}  // namespace

// ---- the cells ----

void FusionSlot::Methods(engine::MethodTable& t) { t.Method("Tap", &FusionSlot::Tap); }

void FusionSlot::UpdateSlotUI() {
  if (engine::Image* icon = itemIcon.get()) {
    if (item != nullptr) icon->sprite = item->itemImage;
    icon->gameObject().SetActive(item != nullptr);
  }
}

void FusionSlot::RemoveSlot() {
  item = nullptr;
  engine::ShowIfAlive(itemIcon, false);
}

// The bag's room is tested before stocks changes, so with a full bag the item stays both in the
// list and in the cell.
void FusionSlot::Tap() {
  if (item == nullptr) return;
  PlayClip("skill", SoundClips::Shipped().Clip("menuClick"));
  Inventory* bag = Inventory::instance;
  if (bag == nullptr || bag->Full()) return;
  FusionData& smithy = FusionData::Instance();
  Item* back = item;
  // Only the first equal pointer leaves. With A, A, B placed, a tap on either A leaves A, B, and
  // the redraw moves both one cell forward.
  for (auto it = smithy.stocks.begin(); it != smithy.stocks.end(); ++it) {
    if (*it == back) {
      smithy.stocks.erase(it);
      break;
    }
  }
  bag->AddItem(back, 1);
  // Sorted before the redraw, because the grid shows the bag by index. The hub's own sort choice
  // is not changed.
  InventoryUI::Arrange(bag->items, InventoryUI::kByGrade);
  InventoryUI& hub = InventoryUI::Instance();
  hub.RedrawFusionSlotUI();
  hub.RedrawSlotUI();
  engine::ShowIfAlive(fusionBtn, false);
  // Where the item is, the bag or the cell, is saved at once.
  PlayerData::Instance().Save();
}

// ---- the smithy ----

void Smithy::Methods(engine::MethodTable& t) {
  t.Method("FusionBtn", &Smithy::FusionBtn);
  t.Method("FusionBtnAll", &Smithy::FusionBtnAll);
}

void Smithy::Start() {
  // The callback stays in FusionData, so it holds a Ref and does nothing once this panel is gone.
  engine::Ref<Smithy> self = this;
  FusionData::Instance().redrawSlots = [self] {
    if (Smithy* s = self.get()) s->RedrawFusionSlotUI();
  };
  RedrawFusionSlotUI();
}

void Smithy::RedrawFusionSlotUI() {
  const FusionData& smithy = FusionData::Instance();
  for (size_t i = 0; i < fusionSlots.size(); ++i) {
    FusionSlot* cell = fusionSlots[i].get();
    if (cell == nullptr) continue;
    // Clearing first matters for a short list: with two items in stocks the third cell must end up
    // empty.
    cell->RemoveSlot();
    if (i < smithy.stocks.size() && smithy.stocks[i] != nullptr) {
      cell->item = smithy.stocks[i];
      cell->UpdateSlotUI();
    }
  }
}

void Smithy::Show(bool shake) {
  InventoryUI& hub = InventoryUI::Instance();
  hub.StartRoutine(hub.FadeInOut());
  if (shake) CameraMovement::Instance().OnShakeCamera(2, 0.1f);
  PlayFusion();
}

void Smithy::FirstSuccess() {
  InventoryUI::Instance().DeActiveFusion();
  engine::Engine& e = engine::Engine::Current();
  if (engine::GameObject* smith = e.FindObject("Smithy")) CameraMovement::Instance().OnlyLook(smith);
  CallStoryHook("SmithQ");
  if (engine::GameObject* mark = e.FindObject("QuestFusion")) mark->SetActive(false);
}

void Smithy::FusionBtn() {
  FusionData& smithy = FusionData::Instance();
  ItemDatabase* db = ItemDatabase::instance;
  Inventory* bag = Inventory::instance;
  // The size test guards the reads of stocks 0 to 2 on the next line.
  if (db == nullptr || bag == nullptr || smithy.stocks.size() < Synthesis::kCells) return;
  const std::array<const Item*, Synthesis::kCells> cells = {smithy.stocks[0], smithy.stocks[1], smithy.stocks[2]};
  Recipe recipe = Synthesis::Match(cells, *db);
  switch (recipe.kind) {
    case Recipe::Kind::MythEqual:
      Toast("smithy.myth_unsupported"_text);
      return;
    case Recipe::Kind::None:
      Toast("smithy.check_formula"_text);
      return;
    default:
      break;
  }
  if (!CanPay(recipe.fee)) {
    Toast("smithy.no_gold"_text);
    return;
  }
  // What a legend synthesis would make is drawn now, so that the bag's room
  // for it is known before the fee is taken.
  if (recipe.kind == Recipe::Kind::Legend) recipe.result = Synthesis::DrawMyth(*db);
  // Match has already dropped the other recipes without a result, so this catches a drawn myth
  // number that the database lacks.
  if (recipe.result == nullptr) {
    Toast("smithy.check_formula"_text);
    return;
  }
  if (!bag->canAccept(*recipe.result, 1)) {
    Toast("bag.full"_text);
    return;
  }
  Pay(recipe.fee);
  // Three equal items of tier 1 cost (2 x 1 + 1) x 300 = 900 gold and succeed below 50 - 10 = 40,
  // thus on the rolls 0 to 39.
  const int roll = engine::Random::Range(0, 100);
  InventoryUI& hub = InventoryUI::Instance();
  engine::ShowIfAlive(hub.fusionPanel, true);
  Show(true);
  PlayerData& record = PlayerData::Instance();
  const int language = DisplayLanguage();
  if (roll < recipe.below) {
    // cells holds copies of the pointers, so it stays usable after the erase below empties the
    // list.
    hub.itemNum = cells[static_cast<size_t>(recipe.source)]->itemNumber;
    smithy.stocks.erase(smithy.stocks.begin(), smithy.stocks.begin() + Synthesis::kCells);
    RedrawFusionSlotUI();
    Item& made = *recipe.result;
    if (engine::Image* picture = result.get()) {
      picture->sprite = made.itemImage;
      picture->gameObject().SetActive(true);
    }
    bag->AddItem(&made, 1);  // its room was checked before the fee
    switch (recipe.kind) {
      case Recipe::Kind::Equal:
      case Recipe::Kind::Tier:
        // A myth made by a tier recipe gets no message here, since GotPrefix has no myth entry.
        if (made.itemGrade != ItemGrade::Myth)
          Toast(GotPrefix(made.itemGrade).In(language) + made.Name(language) + "smithy.got.tail"_text.In(language));
        break;
      case Recipe::Kind::Neighbours:
      case Recipe::Kind::Fixed:
        Toast(GotPrefix(ItemGrade::Legend).In(language) + made.Name(language) + "smithy.got.tail"_text.In(language));
        markAchievement(17);
        break;
      case Recipe::Kind::Legend:
        Toast("smithy.myth.head"_text.In(language) + made.Name(language) + "smithy.myth.tail"_text.In(language));
        markAchievement(25);
        break;
      default:
        break;
    }
    record.fusionQ += 1;
    hub.RedrawSlotUI();
    record.Save();
    engine::ShowIfAlive(hub.fusionGo, false);
    // The count was raised just above, so exactly 1 means the first success. The record is saved
    // before the panels close.
    if (record.fusionQ == 1) FirstSuccess();
    return;
  }
  Toast("smithy.failed"_text);
  // The values 0 to 33 destroy, 34 in 100. For a tier 0 attempt that is half of the tries times
  // 0.34, or 17 in 100 overall.
  if (engine::Random::Range(0, 100) <= Synthesis::kDestroyedAtOrBelow) {
    Toast("smithy.destroyed"_text);
    // Index 2 is the third item placed. With three in the list two remain, and the size test at
    // the top turns away the next press until another is added.
    smithy.stocks.erase(smithy.stocks.begin() + 2);
    RedrawFusionSlotUI();
  }
  record.Save();
}

void Smithy::FusionBtnAll() {
  ItemDatabase* db = ItemDatabase::instance;
  Inventory* bag = Inventory::instance;
  if (db == nullptr || bag == nullptr) return;
  Show(false);
  PlayerData& record = PlayerData::Instance();
  const int language = DisplayLanguage();
  static const TextPair* doneTails[] = {&"smithy.batch.done.0"_text, &"smithy.batch.done.1"_text,
                                        &"smithy.batch.done.2"_text};
  bool quest = false;
  // The walk goes upward with one attempt per index, so a unit made at index 10 already lies in
  // the stack of index 11 when that is looked at.
  for (int k = Synthesis::kFirstBatchIndex; k <= Synthesis::kLastBatchIndex; ++k) {
    const int u = k % 5;
    Item* e = db->At(k);
    Item* next = db->At(k + 1);
    // The tier test stands first, so TierFee is asked for tiers 0 to 2 only. Index 154 has
    // remainder 4 and is passed over; 152 is the last that can be tried.
    if (u > 2 || e == nullptr || next == nullptr || e->count < 3 || !CanPay(Synthesis::TierFee(u))) continue;
    // Room for the result: a stack or a free cell, or the cell the three
    // last units leave.
    const bool emptied = e->count == 3 && bag->Contains(e);
    if (!bag->canAccept(*next, 1) && !emptied) continue;
    // Gold is tested anew for each stack. With 1000 gold, a tier 0 attempt leaves 700, tier 1 at
    // 900 is skipped, and a later tier 0 can still be paid.
    Pay(Synthesis::TierFee(u));
    if (engine::Random::Range(0, 100) < Synthesis::TierBelow(u)) {
      // The units must leave before the result comes in: in a full bag their cell may be the only
      // room for it.
      bag->Remove(k, 3);
      bag->AddItem(next, 1);
      Toast("smithy.batch.got.head"_text.In(language) + next->Name(language) +
            doneTails[static_cast<size_t>(u)]->In(language));
      record.fusionQ += 1;
      // Only noted here, because FirstSuccess closes the smithy and has to wait for the rest of
      // the batch and its save.
      if (record.fusionQ == 1) quest = true;
    } else if (engine::Random::Range(0, 100) <= Synthesis::kDestroyedAtOrBelow) {
      bag->Remove(k, 1);
      Toast("smithy.batch.broken.head"_text.In(language) + e->Name(language) +
            "smithy.batch.broken.tail"_text.In(language));
    }
  }
  InventoryUI& hub = InventoryUI::Instance();
  hub.RedrawSlotUI();
  record.Save();
  Toast("smithy.batch.finished"_text);
  if (quest) FirstSuccess();
}

}  // namespace game
