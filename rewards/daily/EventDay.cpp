/*
 * Runs the ten-day check-in: a tap pays the reward of the current day count, stores the claim and
 * closes the check-in, and a routine reopens it when its time has come. ActivateEvent and the
 * Check routine meet through the stored values "EventActive" and "energyTimeEvent", which both
 * read afresh, so these must be written before CheckEvent starts a watch. OnEnable restores the
 * day count and the claimed marks from the same store.
 */
#include "rewards/daily/EventDay.h"

#include <string>
#include <vector>

#include "core/camera/CameraMovement.h"
#include "core/hud/EffectSet.h"
#include "core/language/Texts.h"
#include "core/record/PlayerData.h"
#include "core/sound/SoundManager.h"
#include "rewards/daily/DailyGrants.h"
#include "state/GameState.h"
#include "state/SaveStore.h"
#include "state/StoredValue.h"

namespace game {

namespace {

using daily::Grant;
using Kind = Grant::Kind;

constexpr float kStep = 0.5f;
constexpr double kDayHours = 24;
// An hour of at most 17 means the claim was made before 18:00.
constexpr int kLastMorningHour = 17;
constexpr int kMagicKey = 160, kSpecialStaff = 38, kLegendStaff = 39, kPotion = 2, kSpiritEgg = 50;

// `notices` is how often the notice is shown: the last day gives two eggs and shows the egg notice
// twice.
struct DayReward {
  std::vector<Grant> grants;
  const TextPair* notice;
  int notices = 1;
};

// There is no range check here; Pay turns away other days first. The last row names the same egg
// entry twice, and RoomFor adds such units together, so that day needs room for both.
const DayReward& RewardOf(int day) {
  static const DayReward rewards[EventDay::kDays] = {
      {{{Kind::Item, kMagicKey, 1}}, &"event.day0"_text},
      {{{Kind::Gems, 0, 100}}, &"event.day1"_text},
      {{{Kind::Item, kSpecialStaff, 1}}, &"event.day2"_text},
      {{{Kind::Gems, 0, 200}}, &"event.day3"_text},
      {{{Kind::Item, kLegendStaff, 1}}, &"event.day4"_text},
      {{{Kind::Item, kPotion, 1}}, &"event.day5"_text},
      {{{Kind::Gems, 0, 200}}, &"event.day3"_text},
      {{{Kind::Spirit, kSpiritEgg, 1}}, &"event.day7"_text},
      {{{Kind::Gems, 0, 400}}, &"event.day8"_text},
      {{{Kind::Spirit, kSpiritEgg, 1}, {Kind::Spirit, kSpiritEgg, 1}}, &"event.day7"_text, 2},
  };
  return rewards[day];
}

// A missing or unreadable value counts as 0, which means day zero, unclaimed or open.
int StoredInt(const std::string& key) { return ParseStoredInt(SaveStore::GetString(key, "0")).value_or(0); }

const std::string& Pick(const TextPair& text) { return text.In(PlayerData::Instance().language); }

void Toast(const TextPair& text) { EffectSet::Instance().TextSet(Pick(text)); }

}  // namespace

void EventDay::Methods(engine::MethodTable& t) { t.Method("CheckEvent", &EventDay::CheckEvent); }

void EventDay::OnEnable() {
  State().panels.back = PanelLevels::kPanel;
  CameraMovement::Instance().uiCameraOff();
  CheckEvent();
  dayDoing = StoredInt("dayDoing");
  for (int i = 0; i < kDays; ++i) {
    dayDone[static_cast<size_t>(i)] = StoredInt("dayDone" + std::to_string(i));
    // Claims fill the cells from the first on, as a claim needs an unmarked cell no further than
    // dayDoing. The first cell not stored as 1 therefore ends the claimed ones.
    if (dayDone[static_cast<size_t>(i)] != 1) break;
    engine::ShowIfAlive(done[static_cast<size_t>(i)], true);
  }
}

void EventDay::Close() {
  State().panels.back = PanelLevels::kNothing;
  CameraMovement::Instance().uiCameraOn();
  engine::ShowIfAlive(pop, false);
}

void EventDay::Sound() {
  SoundManager& sound = SoundManager::instance();
  sound.SFXPlay("go", sound.error);
}

// False means no room, and nothing has been given: the whole reward is checked before the first
// grant, so a two-part reward is never half paid.
bool EventDay::Pay(int day) {
  if (day < 0 || day >= kDays) return true;  // past the tenth: nothing to pay
  const DayReward& reward = RewardOf(day);
  if (!daily::RoomFor(reward.grants)) return false;
  for (const Grant& g : reward.grants) daily::Give(g);
  for (int n = 0; n < reward.notices; ++n) Toast(*reward.notice);
  return true;
}

void EventDay::ActivateEvent(int i) {
  if (i < 0 || i >= kDays) return;
  const size_t cell = static_cast<size_t>(i);
  if (!daily::NetworkReachable()) {
    Toast("daily.no_network"_text);
    return;
  }
  if (const engine::GameObject* mark = done[cell].get(); mark != nullptr && mark->activeSelf()) return;
  // Read from the store, where the watch writes 0 on reopening.
  EventActive = StoredInt("EventActive");
  if (EventActive != 0) {
    CheckEvent();
    Toast("event.wait"_text);
  } else if (dayDone[cell] != 0) {
    // Tested before the day count, so that a claimed cell gets its own notice.
    Toast("event.already"_text);
  } else if (dayDoing < i) {
    // With three days claimed, dayDoing is 3: cell 3 can be taken, while cell 4 has to wait.
    Toast("event.wait"_text);
  } else if (Pay(dayDoing)) {
    // Reached after the reward has been given. For dayDoing 3, Pay gave 200 gems, the count
    // becomes 4 and "dayDone3" is stored as 1. A refused reward skips all this and leaves the day
    // open.
    dayDoing += 1;
    SaveStore::SetString("dayDoing", FormatStoredInt(dayDoing));
    dayDone[cell] = 1;
    SaveStore::SetString("dayDone" + std::to_string(i), "1");
    engine::ShowIfAlive(done[cell], true);
    energyTimeEvent = engine::Clock::Now();
    SaveStore::SetString("energyTimeEvent", FormatStoredDate(energyTimeEvent));
    SaveStore::SetString("EventActive", "1");
    PlayerData::Instance().Save();
    EventActive = 1;
    CheckEvent();
  }
  Sound();
}

// Closes like a claim but leaves dayDoing and the cells alone. No player record changes, so
// flushing the store is enough.
void EventDay::Done() {
  energyTimeEvent = engine::Clock::Now();
  SaveStore::SetString("energyTimeEvent", FormatStoredDate(energyTimeEvent));
  SaveStore::SetString("EventActive", "1");
  SaveStore::Flush();
  EventActive = 1;
  CheckEvent();
}

void EventDay::CheckEvent() {
  // One watch: a tap while closed restarts it rather than adding another.
  StopRoutine(check_);
  check_ = StartRoutine(Check());
}

// Without a readable time the claim counts as made just now, so the wait starts at zero instead of
// ending at once.
void EventDay::ReadTime() {
  const engine::DateTime now = engine::Clock::Now();
  energyTimeEvent = ParseStoredDate(SaveStore::GetString("energyTimeEvent", FormatStoredDate(now))).value_or(now);
}

engine::Routine EventDay::Check() {
  ReadTime();
  EventActive = StoredInt("EventActive");
  co_await engine::WaitSeconds(kStep);
  // Ends as soon as the check-in is open, so each new closing needs CheckEvent to start another
  // watch.
  while (EventActive == 1) {
    currentTime = engine::Clock::Now();
    const double elapsed = (currentTime - energyTimeEvent).TotalHours();
    co_await engine::WaitSeconds(kStep);
    bool reopen = false;
    ReadTime();
    const engine::DateTime now = engine::Clock::Now();
    // Both readings, half a second apart, must show 24 hours. If the limit is crossed between
    // them, neither branch applies and the next pass decides.
    if (elapsed >= kDayHours) {
      reopen = (now - energyTimeEvent).TotalHours() >= kDayHours;
    } else if ((now - energyTimeEvent).TotalHours() < kDayHours && daily::SixPm(now) <= now &&
               energyTimeEvent.Hour() <= kLastMorningHour) {
      // A claim at 10:00 gets here at 18:00 the same day, after 8 hours, and is checked once more
      // before reopening. A claim at 19:00 fails the hour test and waits out its 24 hours.
      co_await engine::WaitSeconds(kStep);
      ReadTime();
      const engine::DateTime later = engine::Clock::Now();
      reopen = daily::SixPm(later) <= later && energyTimeEvent.Hour() <= kLastMorningHour;
    }
    if (reopen) {
      // ActivateEvent goes by the stored flag, so storing 0 is what lets the next claim through;
      // the member ends this loop.
      EventActive = 0;
      SaveStore::SetString("EventActive", "0");
      SaveStore::Flush();
    }
    co_await engine::WaitSeconds(kStep);
  }
}

}  // namespace game
