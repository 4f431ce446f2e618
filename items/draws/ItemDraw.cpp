/*
 * Deals item draws into the bag and shows their cards. ResultSelect is the common path: it checks
 * for room, asks the draw's Choose for database entries, shows and grants them, then calls Dealt
 * and saves. Choose only picks, and what a deal changes for good, such as the guarantee counter,
 * waits for Dealt, so a refused draw costs nothing. Off undoes the display and the time freeze.
 * The deck draws differ only in picking from weighted cards that Start loads.
 */
#include "items/draws/ItemDraw.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/camera/CameraMovement.h"
#include "core/record/PlayerData.h"
#include "core/sound/SoundManager.h"
#include "items/draws/CardUI.h"
#include "items/draws/DrawRolls.h"
#include "items/draws/ItemDecks.h"
#include "items/model/Inventory.h"
#include "items/model/ItemDatabase.h"
#include "platform/runtime/engine.h"
#include "platform/runtime/log.h"
#include "platform/runtime/random.h"
#include "platform/runtime/time.h"
#include "platform/world/nav_agent.h"
#include "state/GameState.h"
#include "state/SaveStore.h"
#include "state/StoredValue.h"

namespace game {

void ItemDraw::Methods(engine::MethodTable& t) {
  t.Method("ResultSelect", &ItemDraw::Deal);
  t.Method("Off", &ItemDraw::Off);
  t.Method("EmptyOff", &ItemDraw::EmptyOff);
}

// Null for a missing deck or a child number out of range, which callers treat as a panel that is
// not there.
engine::GameObject* ItemDraw::Panel(int child) const {
  const engine::GameObject* d = Deck.get();
  if (d == nullptr || child < 0 || child >= d->transform.childCount()) return nullptr;
  return &d->transform.GetChild(child)->gameObject();
}

bool ItemDraw::Open() const {
  const engine::GameObject* first = Panel(shape_.first);
  return first != nullptr && first->activeSelf();
}

void ItemDraw::EmptyOff() { engine::ShowIfAlive(Empty, false); }

void ItemDraw::Refuse() {
  SoundManager& sound = SoundManager::instance();
  sound.SFXPlay("error", sound.error);
  engine::ShowIfAlive(Empty, true);
  // Drops a hide still pending from an earlier refusal, so the notice stays its full two seconds
  // after the latest one.
  CancelInvoke("EmptyOff");
  Invoke("EmptyOff", 2);
}

void ItemDraw::ClearCards() {
  // A view already destroyed elsewhere gives null here and is skipped.
  for (engine::Ref<engine::GameObject>& view : cards_)
    if (engine::GameObject* o = view.get()) engine().Destroy(o);
  cards_.clear();
}

bool ItemDraw::ResultSelect() {
  Inventory* bag = Inventory::instance;
  ItemDatabase* db = ItemDatabase::instance;
  if (bag == nullptr || db == nullptr) return false;
  // A full bag refuses before the roll, even if the draw might have landed on an item already
  // owned.
  if (bag->Full()) {
    Refuse();
    return false;
  }
  // A call while the panel is up closes it and deals nothing. The false tells the payer not to
  // charge.
  if (Open()) {
    Off();
    return false;
  }
  std::vector<int> entries;
  if (!Choose(entries)) return false;
  // A cell for every new item of the draw, before anything is shown or dealt.
  std::vector<int> fresh;
  for (int index : entries) {
    const Item* entry = db->At(index);
    if (entry == nullptr) {
      engine::log::Warning("ItemDraw: entry " + std::to_string(index) + " is not in the item database");
      return false;
    }
    // Only items with a count of 0 need a cell, and a repeat within the batch needs no second one.
    // Entries 12, 12 and 40, none of them owned, take two cells.
    if (entry->count == 0 && std::find(fresh.begin(), fresh.end(), index) == fresh.end()) fresh.push_back(index);
  }
  if (static_cast<int>(fresh.size()) > bag->slotCnt - static_cast<int>(bag->items.size())) {
    Refuse();
    return false;
  }
  CameraMovement& camera = CameraMovement::Instance();
  // From here on nothing refuses, so the game is never left frozen by a draw that did not deal.
  if (shape_.freeze == Freeze::Game) {
    camera.uiCameraOff();
    State().hero.dontMove = true;
    if (engine::NavAgent* agent = State().hero.agent.get()) agent->SetEnabled(false);
    engine::Time::SetTimeScale(0);
  } else if (shape_.freeze == Freeze::Camera) {
    camera.uiCameraOff();
  }
  ClearCards();
  engine::ShowIfAlive(Panel(shape_.first), true);
  if (shape_.showSecond) engine::ShowIfAlive(Panel(shape_.second), true);
  engine::GameObject* holder = parent.get();
  const engine::GameObject* view = card.get();
  for (size_t i = 0; i < entries.size(); ++i) {
    Item& entry = *db->At(entries[i]);
    // Only the view depends on the holder and the template. Without them the item is still
    // granted.
    if (holder != nullptr && view != nullptr) {
      engine::GameObject& copy = engine().Instantiate(*view, holder);
      cards_.push_back(&copy);
      if (CardUI* face = copy.GetComponent<CardUI>()) {
        face->deck = Deck;
        face->CardUISet(entry);
        Keep(i, entries[i], *face);
      }
    }
    // Room was found above: the grant cannot be refused.
    bag->AddItem(&entry, 1);
  }
  // Runs after the last grant and before the save, so the draw's own bookkeeping is done by then.
  Dealt(entries);
  PlayerData::Instance().Save();
  return true;
}

void ItemDraw::Off() {
  if (shape_.freeze == Freeze::Game) engine::Time::SetTimeScale(1);
  engine::ShowIfAlive(Panel(shape_.first), false);
  engine::ShowIfAlive(Panel(shape_.second), false);
  ClearCards();
  // A panel closed before its card was turned leaves the camera's panel mode too.
  if (shape_.freeze != Freeze::None) CameraMovement::Instance().uiCameraOn();
}

// ---- the rolls ----

bool RandomSelect::Choose(std::vector<int>& entries) {
  entries.push_back(DrawRolls::BasicEntry(PlayerData::Instance().hard));
  return true;
}

void SupRandomSelect::Start() {
  defItem = ParseStoredInt(SaveStore::GetString("defItem", "10")).value_or(DrawRolls::kCounterStart);
  if (engine::Text* t = remain.get()) t->text = std::to_string(defItem);
}

// The stored count is read anew for each draw. At 2 the roll is superior and leaves 1; at 1 it is
// a legend and leaves 10. Counting from 10, that makes nine superior rolls and then the legend.
// The new count stays in `next_` until Dealt stores it.
bool SupRandomSelect::Choose(std::vector<int>& entries) {
  const std::string stored = SaveStore::GetString("defItem", "10");
  std::optional<int> count = ParseStoredInt(stored);
  if (!count) {
    engine::log::Warning("SupRandomSelect: \"defItem\" holds \"" + stored + "\", not a number; the count starts again");
    count = DrawRolls::kCounterStart;
  }
  defItem = *count;
  if (defItem < 2) {
    entries.push_back(DrawRolls::LegendEntry());
    next_ = DrawRolls::kCounterStart;
  } else {
    entries.push_back(DrawRolls::SuperiorEntry());
    next_ = defItem - 1;
  }
  return true;
}

void SupRandomSelect::Dealt(const std::vector<int>&) {
  defItem = next_;
  SaveStore::SetString("defItem", FormatStoredInt(defItem));
  if (engine::Text* t = remain.get()) t->text = std::to_string(defItem);
}

bool MultipleRandomSelect::Choose(std::vector<int>& entries) {
  const int hard = PlayerData::Instance().hard;
  for (int i = 0; i < 10; ++i) entries.push_back(DrawRolls::BasicEntry(hard));
  return true;
}

void MultipleRandomSelect::Keep(size_t i, int entry, CardUI& view) {
  // Views beyond the fixed size of `ran` are shown but not recorded.
  if (i >= ran.size()) return;
  ran[i] = entry;
  cardUI[i] = &view;
}

bool MultipleSupRandomSelect::Choose(std::vector<int>& entries) {
  for (int i = 0; i < 9; ++i) entries.push_back(DrawRolls::SuperiorEntry());
  entries.push_back(DrawRolls::LegendEntry());
  return true;
}

// ---- the decks ----

std::optional<Item> DeckDraw::RandomCard() const {
  // Walks the running sum of weights up to the rolled point. With weights 3 and 7, a random value
  // of 0.25 gives 2.5, rounded to 2, and the first card; 0.35 gives 3.5, rounded to 4, and the
  // second.
  if (deck.empty() || total <= 0) return std::nullopt;
  // Halves to the even neighbour, as the pick has always rounded.
  const float x = std::nearbyint(engine::Random::Value() * static_cast<float>(total));
  int sum = 0;
  for (const Item& entry : deck) {
    sum += entry.weight;
    if (static_cast<float>(sum) >= x) return entry;
  }
  return deck.back();
}

void DeckDraw::LoadDeck(const char* name) {
  // Emptied first, so loading again does not double the cards or the total. An unknown deck or a
  // missing database leaves the deck empty, and Choose then deals nothing.
  deck.clear();
  total = 0;
  ItemDatabase* db = ItemDatabase::instance;
  const auto& decks = ItemDecks::Shipped();
  auto found = decks.find(name);
  if (db == nullptr || found == decks.end()) return;
  for (const DeckCard& c : found->second) {
    const Item* entry = db->At(c.index);
    if (entry == nullptr) continue;
    // The weight goes on a copy, so the database entry keeps its own. `total` grows only with
    // cards really added and so matches the sum RandomCard walks.
    Item copy(*entry);
    copy.weight = c.weight;
    deck.push_back(copy);
    total += c.weight;
  }
}

bool DeckDraw::Choose(std::vector<int>& entries) {
  // Kept in a member because Dealt needs the card itself, while `entries` carries only its
  // database index.
  pick_ = RandomCard();
  ItemDatabase* db = ItemDatabase::instance;
  const int index = pick_ && db ? db->IndexOf(pick_->itemNumber) : -1;
  if (index < 0) {
    engine::log::Warning(std::string(pick_ ? "ItemDraw: a deck card names no item of the database"
                                           : "ItemDraw: the deck is empty") +
                         "; nothing is dealt");
    return false;
  }
  entries.push_back(index);
  return true;
}

void DeckDraw::Dealt(const std::vector<int>&) {
  if (pick_) result.push_back(*pick_);
}

void DeckDraw::Start() { LoadDeck(deckName_); }

void DeckDraw::Off() {
  // `result` lists the cards dealt since the last close, so it is emptied with the panel.
  result.clear();
  ItemDraw::Off();
}

void RandomSelect1::Methods(engine::MethodTable& t) {
  ItemDraw::Methods(t);
  t.Method("GoldAd", &RandomSelect1::GoldAd);
}

void RandomSelect1::GoldAd() { PlayerData::Instance().GoldGet(3000); }

}  // namespace game
