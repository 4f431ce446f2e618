/*
 * Runs each jeweler's work from hand-over to payout, with the store as the record and the widgets
 * as a view of it. Doing writes the end time and the item number, then starts Count, which reads
 * the end again every second and swaps the ad control for the collect mark once it has passed.
 * Finish and Ad decide from the store and the clock, not from what a row displays. Closing the
 * panel clears the view, and OnEnable rebuilds it from the store.
 */
#include "items/jewelers/GemSlot.h"

#include <cstdio>

#include "core/ads/AdmobManager.h"
#include "core/hud/EffectSet.h"
#include "core/language/DisplayLanguage.h"
#include "core/language/Texts.h"
#include "core/record/PlayerData.h"
#include "items/model/ItemDatabase.h"
#include "platform/runtime/engine.h"
#include "platform/runtime/format.h"
#include "platform/runtime/log.h"
#include "state/SaveStore.h"
#include "state/StoredValue.h"

namespace game {

namespace {

std::string SlotKey(int i) { return "gemSlot" + std::to_string(i); }
std::string TimeKey(int i) { return "gemTime" + std::to_string(i); }

// A missing key or a text that does not parse gives 0, the number of a free jeweler.
int StoredNumber(int i) { return ParseStoredInt(SaveStore::GetString(SlotKey(i), "0")).value_or(0); }

}  // namespace

// Invoke, StartRoutine and the buttons' AddCall use these names as strings, so a rename must
// change both sides.
void GemSlot::Methods(engine::MethodTable& t) {
  t.Method("Finish", &GemSlot::Finish);
  t.Method("Collect", &GemSlot::Collect);
  t.Method("EffOff", &GemSlot::EffOff);
  t.Method("AdBtn", &GemSlot::AdBtn);
  t.Routine("Count", &GemSlot::Count);
}

int GemSlot::Price(int itemNumber) {
  if (itemNumber % 10 == 6) return 1700;
  int price = 7;
  // Number 13 has tier 13 % 5 = 3, so 7 grows to 21, 63 and 189. The added 5 keeps the tier within
  // 0 to 4 for a negative number too.
  for (int tier = ((itemNumber % 5) + 5) % 5; tier > 0; --tier) price *= 3;
  return price;
}

std::string GemSlot::Countdown(engine::TimeSpan remaining) {
  // The span still to run after this moment: a fresh two hours reads
  // 01H59Min, as on a device whose clock has moved on since the start.
  int64_t ms = remaining.ms < 0 ? -remaining.ms : remaining.ms;
  // 7,200,000 ms becomes 7,199,999, which lies in minute 59 of hour 1; zero stays zero.
  if (ms > 0) ms -= 1;
  const engine::TimeSpan left{ms};
  char text[32];
  std::snprintf(text, sizeof text, "%02dH%02dMin", left.Hours(), left.Minutes());
  return text;
}

GemSlot* GemSlot::Jeweler(int i) {
  for (GemSlot* slot : engine::Engine::Current().FindObjectsOfType<GemSlot>(true))
    if (slot->slotnum == i) return slot;
  return nullptr;
}

Item* GemSlot::StoredItem(int i) {
  const int number = StoredNumber(i);
  if (number == 0) return nullptr;
  ItemDatabase* db = ItemDatabase::instance;
  Item* entry = db ? db->FindByNumber(number) : nullptr;
  // The first entry (number 0) stands for a free jeweler.
  if (entry == nullptr || db->IndexOf(*entry) == 0) return nullptr;
  return entry;
}

engine::DateTime GemSlot::StoredEnd(int i) {
  const std::string text = SaveStore::GetString(TimeKey(i), "");
  if (auto date = ParseStoredDate(text)) return *date;
  return engine::Clock::Now();
}

bool GemSlot::Ad(int i) {
  if (i < 0 || i >= kJewelers || StoredItem(i) == nullptr) return false;
  // Only the end time moves; the item number stays, so Finish still has something to pay for.
  SaveStore::SetString(TimeKey(i), FormatStoredDate(engine::Clock::Now()));
  SaveStore::Flush();
  return true;
}

void GemSlot::UpdateSlotUI(Item& shown) {
  item = &shown;
  engine::ShowIfAlive(Eff, true);
  // The glow lasts one second, until EffOff runs.
  Invoke("EffOff", 1);
  if (engine::Image* icon = itemIcon.get()) {
    icon->sprite = shown.itemImage;
    icon->gameObject().SetActive(true);
  }
  if (engine::Text* t = cost.get())
    t->text = engine::Format::N0(Price(shown.itemNumber)) + " " + "jeweler.gems"_text.In(DisplayLanguage());
  if (engine::Text* t = name.get()) t->text = shown.ColoredName(DisplayLanguage());
  engine::ShowIfAlive(adBtn, true);
}

void GemSlot::Doing(int number) {
  // The end is kept as a point in time, not as seconds left, so the work goes on while no
  // countdown runs.
  energyTime = engine::Clock::Now().AddSeconds(kWorkSeconds);
  SaveStore::SetString(TimeKey(slotnum), FormatStoredDate(energyTime));
  SaveStore::SetString(SlotKey(slotnum), FormatStoredInt(number));
  PlayerData::Instance().Save();
  // Count leaves its loop at once when this is false, so it is set before the routine starts.
  // Stopping the old routine first keeps a single countdown per jeweler.
  on = true;
  engine::ShowIfAlive(complete, false);
  StopRoutine("Count");
  StartRoutine("Count");
}

void GemSlot::OnEnable() {
  currentTime = engine::Clock::Now();
  const int number = StoredNumber(slotnum);
  Item* entry = StoredItem(slotnum);
  if (entry == nullptr) {
    // The unknown number is reported but left in the store; RemoveSlot below clears only the
    // display.
    if (number != 0)
      engine::log::Warning("GemSlot: jeweler " + std::to_string(slotnum) + " holds item number " +
                           std::to_string(number) + ", which the item table lacks; the jeweler counts as free");
    RemoveSlot();
    return;
  }
  UpdateSlotUI(*entry);
  on = true;
  energyTime = StoredEnd(slotnum);
  StartRoutine("Count");
}

void GemSlot::OnDisable() {
  // The panel closed: the display goes, the store keeps the work.
  RemoveSlot();
}

engine::Routine GemSlot::Count() {
  for (;;) {
    energyTime = StoredEnd(slotnum);  // an ad's new end counts at the next tick
    currentTime = engine::Clock::Now();
    const engine::TimeSpan remaining = energyTime - currentTime;
    if (!on || remaining.ms <= 0) break;
    if (engine::Text* t = energyTxt.get()) t->text = Countdown(remaining);
    co_await engine::WaitSeconds(1);
  }
  if (engine::Text* t = energyTxt.get()) t->text.clear();
  // With `on` still true the loop ended because the time passed, so the item can be collected.
  // With `on` false the countdown just goes blank.
  if (on) {
    engine::ShowIfAlive(complete, true);
    engine::ShowIfAlive(adBtn, false);
  }
}

void GemSlot::Finish(int i) {
  if (i < 0 || i >= kJewelers) return;
  Item* held = StoredItem(i);
  // Only a jeweler that holds an item and whose time has passed pays.
  if (held == nullptr || engine::Clock::Now() < StoredEnd(i)) return;
  const int price = Price(held->itemNumber);
  // The jeweler cleared and the gems added reach the store in the grant's save.
  SaveStore::SetString(SlotKey(i), "0");
  // The slot key already reads "0" here, so a second call for this jeweler finds no item and pays
  // nothing.
  PlayerData::Instance().GemGet(price);
  if (GemSlot* jeweler = i == slotnum ? this : Jeweler(i)) {
    jeweler->RemoveSlot();
    jeweler->on = false;
    jeweler->StopRoutine("Count");
  }
  EffectSet::Instance().TextSet("jeweler.ready"_text.In(DisplayLanguage()));
}

// Touches the view alone: neither the store nor `on` changes, which is why OnDisable can call it
// during the work.
void GemSlot::RemoveSlot() {
  item = nullptr;
  engine::ShowIfAlive(itemIcon, false);
  for (engine::Text* t : {cost.get(), name.get(), energyTxt.get()})
    if (t != nullptr) t->text.clear();
  engine::ShowIfAlive(complete, false);
  engine::ShowIfAlive(adBtn, false);
}

void GemSlot::EffOff() {
  // Darkens all four rows, so a timer started by one jeweler also ends a glow lit later at
  // another.
  for (int i = 0; i < kJewelers; ++i)
    if (GemSlot* jeweler = i == slotnum ? this : Jeweler(i)) engine::ShowIfAlive(jeweler->Eff, false);
}

void GemSlot::AdBtn() {
  // A free jeweler asks for no ad, since Ad would turn its reward down.
  if (StoredItem(slotnum) == nullptr) return;
  AdmobManager& ads = AdmobManager::Instance();
  switch (slotnum) {
    case 0: ads.Shop0(); break;
    case 1: ads.Shop1(); break;
    case 2: ads.Shop2(); break;
    default: ads.Shop3(); break;
  }
}

}  // namespace game
