/*
 * Links the options panel's push switch to the device's notification service through one stored
 * setting. The switch methods only write that setting and refresh the panel, while the pause and
 * quit hooks read it back from SaveStore, so a change takes effect at the next pause or quit.
 * Scheduling turns tickets, eggs and the gift hour into delays in seconds, and a delay that is
 * zero or negative schedules nothing.
 */
#include "core/reminders/NotifyingManager.h"

#include <optional>

#include "core/language/DisplayLanguage.h"
#include "core/language/Texts.h"
#include "core/record/PlayerData.h"
#include "state/SaveStore.h"
#include "state/StoredValue.h"
#include "platform/device/services.h"
#include "platform/runtime/game_object.h"
#include "platform/ui/text.h"

namespace game {

void NotifyingManager::Methods(engine::MethodTable& t) {
  t.Method("PushOn", &NotifyingManager::PushOn);
  t.Method("PushOff", &NotifyingManager::PushOff);
}

void NotifyingManager::PushOn() { SetPush("1", "options.push_on"_text.In(DisplayLanguage())); }

void NotifyingManager::PushOff() { SetPush("0", "options.push_off"_text.In(DisplayLanguage())); }

void NotifyingManager::SetPush(const char* value, const std::string& label) {
  if (engine::GameObject* effect = eff.get()) {
    // Switching off first makes the effect start over even when it is still active from the
    // previous press.
    effect->SetActive(false);
    effect->SetActive(true);
  }
  SaveStore::SetString(kPushKey, value);
  SaveStore::Flush();
  if (engine::Text* text = check.get()) text->SetText(label);
}

bool NotifyingManager::PushEnabled() {
  // A missing key counts as on. A stored value that is not a number, or any number but 1, counts
  // as off.
  std::optional<int> push = ParseStoredInt(SaveStore::GetString(kPushKey, "1"));
  return push && *push == 1;
}

void NotifyingManager::OnAppPause(bool paused) {
  // Cancelling comes before the early return, so a resume clears what the pause had scheduled, and
  // a repeated pause cannot stack a second set.
  engine::Services::Get().notifications->CancelAll();
  if (!paused) return;
  if (PushEnabled()) ScheduleReminders();
}

void NotifyingManager::OnAppQuit() {
  engine::Services::Get().notifications->CancelAll();
  if (PushEnabled()) ScheduleReminders();
}

void NotifyingManager::ScheduleReminders() {
  engine::Notifications& notifications = *engine::Services::Get().notifications;
  // Read once and handed on, so that every delay below is measured from the same moment.
  const engine::DateTime now = engine::Clock::Now();

  const float energy = PlayerData::Instance().energy;
  if (energy < kTicketsFull) {
    // Tickets can be fractional: 3.5 of 5 leaves 1.5 missing, which gives 22.5 minutes or 1350
    // seconds.
    double minutes = static_cast<double>(kTicketsFull - energy) * kMinutesPerTicket;
    notifications.Schedule(minutes * 60.0, title_short, content_short, kAccent, kBellIcon, kAppIcon);
  }

  ScheduleAltar("elementFusionSlot1", "elementFusionTime", now, title_short1, content_short1);
  ScheduleAltar("elementFusionSlot2", "elementFusionTime2", now, title_short2, content_short2);

  // 18:00 of today on the local clock; once it has passed there is nothing
  // left to announce today.
  const engine::DateTime gifts = now.Date().AddHours(kGiftHour);
  // At 16:30 this is 5400 seconds; at 18:00 sharp it is 0 and nothing is scheduled.
  const double giftDelay = (gifts - now).TotalSeconds();
  if (giftDelay > 0) {
    notifications.Schedule(giftDelay, title_specify, content_specify, kAccent, kHeartIcon, kAppIcon);
  }
}

void NotifyingManager::ScheduleAltar(const char* slotKey, const char* timeKey, engine::DateTime now,
                                     const std::string& title, const std::string& text) {
  // The altar's egg number, "0" when it is empty. A value that does not read
  // as a number is taken as no egg.
  std::optional<int> egg = ParseStoredInt(SaveStore::GetString(slotKey, "0"));
  if (!egg || *egg == 0) return;
  // A missing hatch time is replaced by the current moment; one that does not parse ends the
  // method without a reminder.
  std::optional<engine::DateTime> hatch = ParseStoredDate(SaveStore::GetString(timeKey, FormatStoredDate(now)));
  if (!hatch) return;
  // An egg that has already hatched was there to see while the game was
  // open: no reminder for it.
  const double delay = (*hatch - now).TotalSeconds();
  if (delay <= 0) return;
  engine::Services::Get().notifications->Schedule(delay, title, text, kAccent, kBellIcon, kAppIcon);
}

void NotifyingManager::OnCopied(const engine::CopyMap& map) {
  map.Remap(eff);
  map.Remap(check);
}

}  // namespace game
