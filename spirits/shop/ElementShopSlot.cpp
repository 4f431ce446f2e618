/*
 * Runs the purchases of the spirit shop, with one component for each offer. A tap notes the offer
 * in the shared `chosen` and raises the common popup, whose confirm button calls Buy on that slot.
 * Buy checks the price or the kill count, then the storage room, and only then grants, charges,
 * saves and rewrites the texts. Offer 0 also loads the shop's figures when the panel is enabled,
 * so the counts in ForestScore are current before anything is bought.
 */
#include "spirits/shop/ElementShopSlot.h"

#include <optional>
#include <string>

#include "core/camera/CameraMovement.h"
#include "core/hud/EffectSet.h"
#include "core/language/Texts.h"
#include "core/record/PlayerData.h"
#include "core/sound/SoundManager.h"
#include "platform/runtime/format.h"
#include "spirits/ElementInventory.h"
#include "spirits/forest/ForestScore.h"
#include "state/GameState.h"
#include "state/SaveStore.h"
#include "state/StoredValue.h"

namespace game {

int ElementShopSlot::chosen = -1;

namespace {

// Indexed by `slotnum`, as are the eggs below. Offers 4 to 6 cost 0 here because Buy measures them
// against the kill count instead.
constexpr int kPrices[ElementShopSlot::kOffers] = {50, 90, 170, 5, 0, 0, 0, 2, 50, 20};
// The eggs of offers 0, 1, 2 and 4, 5, 6 by spirit list position.
constexpr int kEggs[ElementShopSlot::kOffers] = {45, 46, 47, -1, 48, 49, 50, -1, -1, -1};
// Kills per step for offers 4, 5 and 6. Offer 5 after two eggs needs 145 * (2 + 1) = 435.
constexpr int kSteps[3] = {60, 145, 250};

// A key that is absent or does not parse as a number counts as 0, so the shop then starts from the
// first threshold.
int Stored(const char* key) {
  std::optional<int> value = ParseStoredInt(SaveStore::GetString(key, "0"));
  return value ? *value : 0;
}

// Returns a reference so that Buy can raise the count in place. Every offer other than 4 and 5
// lands on `sold2`, so check for 4 to 6 before calling.
int& Sold(ForestScore& forest, int offer) {
  return offer == 4 ? forest.sold0 : offer == 5 ? forest.sold1 : forest.sold2;
}

const TextPair& Bought(int offer) {
  static const TextPair* texts[ElementShopSlot::kOffers] = {
      &"spirit.shop.bought.egg55"_text, &"spirit.shop.bought.egg56"_text, &"spirit.shop.bought.egg57"_text, &"spirit.shop.bought.stat"_text,
      &"spirit.shop.bought.egg58"_text, &"spirit.shop.bought.egg59"_text, &"spirit.shop.bought.egg60"_text, &"spirit.shop.bought.item"_text,
      &"spirit.shop.bought.stat"_text,  &"spirit.shop.bought.item"_text};
  return *texts[offer];
}

void Notice(const TextPair& text) { EffectSet::Instance().TextSet(PlayerData::Instance().Pick(text)); }

}  // namespace

// Buttons find these methods by the registered text, as in AddCall(slot, "Tap"), so a renamed
// entry must be renamed there too.
void ElementShopSlot::Methods(engine::MethodTable& t) {
  t.Method("Tap", &ElementShopSlot::Tap);
  t.Method("Buy", &ElementShopSlot::Buy);
  t.Method("pop", &ElementShopSlot::pop);
  t.Method("popClose", &ElementShopSlot::popClose);
}

int ElementShopSlot::Price(int offer) { return offer >= 0 && offer < kOffers ? kPrices[offer] : 0; }

int ElementShopSlot::Threshold(int offer, int sold) {
  return offer >= 4 && offer <= 6 ? kSteps[offer - 4] * (sold + 1) : 0;
}

void ElementShopSlot::Show() {
  ForestScore& forest = ForestScore::Instance();
  forest.maxCnt = ForestScore::StoredBest();
  forest.sold2 = Stored("sold2");
  forest.sold1 = Stored("sold1");
  forest.sold0 = Stored("sold0");
  Refresh();
}

// Rewrites the totals and the three thresholds from memory, without reading the store. A text that
// is not linked is skipped.
void ElementShopSlot::Refresh() {
  const PlayerData& record = PlayerData::Instance();
  const ForestScore& forest = ForestScore::Instance();
  if (engine::Text* t = charTxt.get()) t->text = record.Pick("spirit.shop.emblems"_text) + " " + engine::Format::N0(record.elementCnt);
  if (engine::Text* t = maxTxt.get()) t->text = record.Pick("spirit.shop.best"_text) + " " + std::to_string(forest.maxCnt);
  const int sold[3] = {forest.sold0, forest.sold1, forest.sold2};
  for (int i = 0; i < 3; ++i)
    if (engine::Text* t = reqNum[static_cast<size_t>(i)].get()) t->text = std::to_string(Threshold(4 + i, sold[i]));
}

void ElementShopSlot::Tap() {
  if (!item) return;
  PlayClip("skill", menuClip);
  // Set before the popup shows, since its confirm button picks the slot by this number.
  chosen = slotnum;
  engine::ShowIfAlive(buy, true);
  State().panels.back = PanelLevels::kPopup;
}

void ElementShopSlot::Buy() {
  if (engine::GameObject* effect = buyEff.get()) {
    // Off and then on, so an effect still active from the last purchase is enabled anew.
    effect->SetActive(false);
    effect->SetActive(true);
  }
  PlayerData& record = PlayerData::Instance();
  const int offer = slotnum;
  if (offer >= 0 && offer < kOffers) {
    const int egg = kEggs[offer];
    // An egg with no cell to go to is refused before anything is taken.
    const bool room = egg < 0 || CanGrantSpirit(egg);
    if (offer >= 4 && offer <= 6) {
      ForestScore& forest = ForestScore::Instance();
      int& sold = Sold(forest, offer);
      if (forest.maxCnt < Threshold(offer, sold)) {
        Notice("spirit.shop.kills_short"_text);
      } else if (!room) {
        // Kills are compared, not spent: the best count stays and only the threshold rises with
        // `sold`.
        Notice("spirit.storage.no_space"_text);
      } else if (GrantSpirit(egg)) {
        // Counted only after the grant succeeds, so a failed grant leaves the threshold and the
        // store as they were.
        ++sold;
        Notice(Bought(offer));
        const char* key = offer == 4 ? "sold0" : offer == 5 ? "sold1" : "sold2";
        SaveStore::SetString(key, std::to_string(sold));
        record.Save();
        Refresh();
      }
    } else if (record.elementCnt < static_cast<float>(Price(offer))) {
      Notice("spirit.shop.short"_text);
    } else if (!room) {
      Notice("spirit.storage.no_space"_text);
    } else {
      // Stays true for the stone offers, which cannot fail; a refused egg turns it false and no
      // emblems are taken.
      bool given = true;
      if (egg >= 0) {
        given = GrantSpirit(egg);
      } else if (offer == 3) {
        record.statPt += 1;
      } else if (offer == 7) {
        record.itemPt += 8;
      } else if (offer == 8) {
        record.statPt += 10;
      } else if (offer == 9) {
        record.itemPt += 80;
      }
      if (given) {
        record.elementCnt -= static_cast<float>(Price(offer));
        Notice(Bought(offer));
        record.Save();
        Refresh();
      }
    }
  }
  // Reached after refusals too, so the popup closes whatever the outcome and the back key acts on
  // the panel again.
  engine::ShowIfAlive(buy, false);
  State().panels.back = PanelLevels::kPanel;
}

void ElementShopSlot::pop() {
  engine::ShowIfAlive(help, true);
  State().panels.back = PanelLevels::kPopup;
}

void ElementShopSlot::popClose() {
  engine::ShowIfAlive(help, false);
  State().panels.back = PanelLevels::kPanel;
}

void ElementShopSlot::OnEnable() {
  if (slotnum == 0) Show();
}

void ElementShopSlot::OnDisable() {
  engine::ShowIfAlive(buy, false);
  // Pairs with uiCameraOff in OpenSpiritShop. Slot 0 alone does it, so hiding the panel restores
  // the camera once, not ten times.
  if (slotnum == 0) CameraMovement::Instance().uiCameraOn();
}

}  // namespace game
