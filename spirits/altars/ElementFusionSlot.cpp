/*
 * Runs one egg altar from placing the egg to giving the spirit. Doing writes the egg and its hatch
 * moment to the save store, timeCal counts down from there, Show rebuilds the display from the
 * same keys, and Finish rolls the spirit and empties the altar. The store is the authority: the
 * countdown rereads the hatch moment every second, so a change such as the ad cut needs no
 * restart. The static on1 and on2 flags tell a running countdown whether its altar still holds an
 * egg.
 */
#include "spirits/altars/ElementFusionSlot.h"

#include <algorithm>

#include "core/hud/EffectSet.h"
#include "core/language/Texts.h"
#include "core/record/PlayerData.h"
#include "core/sound/SoundManager.h"
#include "platform/runtime/format.h"
#include "platform/runtime/random.h"
#include "spirits/ElementDatabase.h"
#include "spirits/ElementInventory.h"
#include "spirits/SpiritGrades.h"
#include "spirits/altars/ElementFusionData.h"
#include "state/SaveStore.h"
#include "state/StoredValue.h"

namespace game {

bool ElementFusionSlot::on1 = false;
bool ElementFusionSlot::on2 = false;

namespace {

constexpr int kHours[] = {3, 5, 9, 4, 6, 10};

const char* SlotKey(int altar) { return altar == 1 ? "elementFusionSlot1" : "elementFusionSlot2"; }
const char* TimeKey(int altar) { return altar == 1 ? "elementFusionTime" : "elementFusionTime2"; }
const char* AdKey(int altar) { return altar == 1 ? "adDone1" : "adDone2"; }

// Text that does not parse as a number gives the fallback, just as a missing key does.
int StoredNumber(const char* key, int fallback) {
  std::optional<int> value = ParseStoredInt(SaveStore::GetString(key, std::to_string(fallback)));
  return value ? *value : fallback;
}

}  // namespace

void ElementFusionSlot::Methods(engine::MethodTable& t) {
  t.Method("Doing", &ElementFusionSlot::Doing);
  t.Method("Finish", &ElementFusionSlot::Finish);
  t.Method("Restart1", &ElementFusionSlot::Restart1);
  t.Method("Restart2", &ElementFusionSlot::Restart2);
}

int ElementFusionSlot::Hours(int egg) { return egg >= 1 && egg <= 6 ? kHours[egg - 1] : 0; }

// The limits are cumulative, so the tests must stay in rising order. For egg 57 altar 1 gives
// steps 0 to 3 in 40, 40, 15 and 5 of 100 rolls, altar 2 in 60, 30, 7 and 3. A roll of 85 is thus
// step 2 on altar 1 (under 95) but step 1 on altar 2 (under 90). Eggs 58 to 60 ignore the roll.
int ElementFusionSlot::Step(int number, int altar, int r) {
  const bool second = altar == 2;
  switch (number) {
    case 55:
      return r < (second ? 80 : 90) ? 0 : 1;
    case 56:
      if (r < (second ? 70 : 60)) return 0;
      return r < (second ? 95 : 90) ? 1 : 2;
    case 57:
      if (r < (second ? 60 : 40)) return 0;
      if (r < (second ? 90 : 80)) return 1;
      return r < (second ? 97 : 95) ? 2 : 3;
    case 58:
      return 1;
    case 59:
      return 2;
    case 60:
      return 3;
    default:
      return -1;
  }
}

// The fallback is the current moment, so an altar with no stored time reads as due.
std::optional<engine::DateTime> ElementFusionSlot::StoredHatch(engine::DateTime now) const {
  return ParseStoredDate(SaveStore::GetString(TimeKey(altar()), FormatStoredDate(now)));
}

void ElementFusionSlot::Doing(int egg) {
  if (egg < 1 || egg > 6 || (slotnum != 0 && slotnum != 1)) return;
  const PlayerData& record = PlayerData::Instance();
  // Egg 3 with pack1 and pack2 both 1 takes 9 - 4 = 5 hours. Egg 1 then gets 3 - 4 = -1, a moment
  // already past, and timeCal goes straight to the ready text.
  const int hours = Hours(egg) - 2 * (record.pack1 + record.pack2);
  const engine::DateTime hatch = engine::Clock::Now().AddHours(hours);
  HatchAt() = hatch;
  SaveStore::SetString(TimeKey(altar()), FormatStoredDate(hatch));
  // Eggs 1 to 6 are stored as 55 to 60, which leaves 0 free to mean an empty altar.
  SaveStore::SetString(SlotKey(altar()), std::to_string(54 + egg));
  SaveStore::Flush();
  engine::ShowIfAlive(itemIcon, true);
  // Set before the routine starts, because timeCal leaves its loop as soon as on() is false.
  // Stopping the old routines first keeps two countdowns from writing the same text.
  On() = true;
  StopAllRoutines();
  StartRoutine(timeCal(altar()));
}

void ElementFusionSlot::UpdateSlotUI(Element* egg, int n) {
  engine::Image* picture = n == 1 ? itemIcon.get() : n == 2 ? itemIcon2.get() : nullptr;
  if (picture == nullptr) return;
  // A null egg keeps the old sprite, but the picture is still switched on.
  if (egg != nullptr) picture->sprite = egg->elementImage;
  picture->gameObject().SetActive(true);
}

void ElementFusionSlot::Refresh() {
  const engine::DateTime now = engine::Clock::Now();
  std::optional<engine::DateTime> hatch = StoredHatch(now);
  // A moment that does not read counts as come.
  HatchAt() = hatch ? *hatch : now;
  currentTime = now;
}

// A number for the other altar ends the routine at once, so Restart1 does nothing on altar 2 and
// Restart2 nothing on altar 1. Leaving the loop, whether the time is up or the altar was emptied,
// writes the ready text and hides the ad button.
engine::Routine ElementFusionSlot::timeCal(int n) {
  if (n != altar()) co_return;
  AdDone() = StoredNumber(AdKey(n), 0);
  const int language = PlayerData::Instance().language;
  for (;;) {
    Refresh();
    const engine::TimeSpan left = HatchAt() - currentTime;
    if (left.ms <= 0 || !on()) break;
    if (engine::Text* text = Countdown()) {
      text->text = engine::Format::D2(left.Hours()) + "altar.hours"_text.In(language) +
                   engine::Format::D2(left.Minutes()) + "altar.minutes_left"_text.In(language);
    }
    // Set on every pass, so the button follows AdDone within a second.
    engine::ShowIfAlive(AdButton(), AdDone() == 0);
    co_await engine::WaitSeconds(1);
  }
  if (engine::Text* text = Countdown()) text->text = "altar.ready"_text.In(language);
  engine::ShowIfAlive(AdButton(), false);
}

void ElementFusionSlot::Show() {
  if (engine::Text* text = Countdown()) text->text.clear();
  if (ElementFusionData* data = fusionBtn.get()) data->stocks.clear();
  const int number = StoredNumber(SlotKey(altar()), 0);
  ElementDatabase* db = ElementDatabase::instance;
  Element* egg = db != nullptr && EggIndex(number) >= 0 ? db->FindByNumber(number) : nullptr;
  if (egg != nullptr) {
    if (ElementFusionData* data = fusionBtn.get()) data->stocks.push_back(egg);
    UpdateSlotUI(egg, altar());
    On() = true;
  }
  // An empty altar returns here before a countdown is started.
  if (number == 0) {
    On() = false;
    engine::ShowIfAlive(itemIcon, false);
    engine::ShowIfAlive(itemIcon2, false);
    engine::ShowIfAlive(AdButton(), false);
    return;
  }
  engine::ShowIfAlive(itemIcon, true);
  Refresh();
  StopAllRoutines();
  StartRoutine(timeCal(altar()));
}

// Switching off first makes an effect that is still active from its last use go through its
// switch-on again.
void ElementFusionSlot::RestartEffect() {
  if (engine::GameObject* effect = activeEff.get()) {
    effect->SetActive(false);
    effect->SetActive(true);
  }
}

// The argument counts altars from 0 while altar() counts from 1; a call meant for the other altar
// is ignored. An unreadable hatch moment does not block hatching.
void ElementFusionSlot::Finish(int which) {
  const int n = which + 1;
  if (n != altar()) return;
  PlayerData& record = PlayerData::Instance();
  EffectSet& notices = EffectSet::Instance();
  const engine::DateTime now = engine::Clock::Now();
  // Against the clock now, not the countdown's last refresh.
  std::optional<engine::DateTime> hatch = StoredHatch(now);
  if (hatch && *hatch > now) {
    notices.TextSet(record.Pick("altar.not_yet"_text));
    return;
  }
  ElementInventory* storage = ElementInventory::instance;
  if (storage == nullptr || storage->Full()) {
    notices.TextSet(record.Pick(n == 1 ? "altar.storage_full1"_text : "altar.storage_full2"_text));
    return;
  }
  // The spirit is rolled and given before the altar is emptied: a refused
  // grant leaves the egg where it is.
  const int number = StoredNumber(SlotKey(n), 0);
  Element* spirit = nullptr;
  int step = -1;
  // A stored number that is no egg skips the roll and the grant; the altar is then emptied without
  // a hatch message.
  if (EggIndex(number) >= 0) {
    const int r = engine::Random::RangeInclusive(0, 99);
    const int kind = engine::Random::RangeInclusive(0, 8);
    step = Step(number, n, r);
    ElementDatabase* db = ElementDatabase::instance;
    // The table is read as groups of five, one group per kind: kind 3 with step 2 is position 17.
    // The highest roll, kind 8 with step 3, is position 43; if the table is too short the altar
    // stays untouched.
    const size_t index = static_cast<size_t>(kind * 5 + step);
    if (db == nullptr || index >= db->elementDB.size()) return;
    spirit = &db->elementDB[index];
    if (!storage->AddItem(spirit, 1)) {
      notices.TextSet(record.Pick(n == 1 ? "altar.storage_full1"_text : "altar.storage_full2"_text));
      return;
    }
  }
  engine::ShowIfAlive(n == 1 ? itemIcon : itemIcon2, false);
  if (ElementFusionData* data = fusionBtn.get()) {
    auto at = std::find(data->stocks.begin(), data->stocks.end(), item);
    if (item != nullptr && at != data->stocks.end()) data->stocks.erase(at);
  }
  item = nullptr;
  if (engine::Text* text = Countdown()) text->text.clear();
  PlayClip("skill", menuClip);
  On() = false;
  StopAllRoutines();
  if (spirit != nullptr) {
    static constexpr const char* kTags[] = {"", "<color=green>", "<color=purple>", "<color=yellow>"};
    std::string text = step >= 0 && step <= 3 ? kTags[step] : "";
    text += SpiritName(*spirit, record.language);
    text += record.Pick("altar.hatched"_text);
    notices.TextSet(text);
  }
  RestartEffect();
  // The ad cut is released for the next egg here, in the member and in the store; Doing does not
  // reset it.
  AdDone() = 0;
  engine::ShowIfAlive(AdButton(), false);
  SaveStore::SetString(AdKey(n), "0");
  SaveStore::SetString(SlotKey(n), "0");
  // The spirits' part is saved with the player record, so this stores the granted spirit too.
  record.Save();
}

// Refuses when the altar is empty or the cut is already used, judging by the store and not by the
// members. The running countdown picks up the earlier moment at its next Refresh; a cut of more
// than the time left simply makes the egg due.
bool ElementFusionSlot::AdGet(int n) {
  if (n != altar() || StoredNumber(SlotKey(n), 0) == 0 || StoredNumber(AdKey(n), 0) != 0) return false;
  RestartEffect();
  engine::ShowIfAlive(AdButton(), false);
  AdDone() = 1;
  const engine::DateTime now = engine::Clock::Now();
  std::optional<engine::DateTime> hatch = StoredHatch(now);
  HatchAt() = (hatch ? *hatch : now).AddMinutes(-kAdCutMinutes);
  SaveStore::SetString(AdKey(n), "1");
  SaveStore::SetString(TimeKey(n), FormatStoredDate(HatchAt()));
  SaveStore::Flush();
  return true;
}

bool ElementFusionSlot::AdGet1() { return AdGet(1); }
bool ElementFusionSlot::AdGet2() { return AdGet(2); }

}  // namespace game
