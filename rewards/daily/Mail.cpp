/*
 * Pays out the three mailbox slots and refills them as time passes. OnEnable starts a watch for
 * slot 0 and for each slot whose package is owned; a watch shows the slot as empty until its time
 * comes, then as available, and ends. Mail0, Mail1 and Mail2 check the room first, then mark the
 * slot claimed, grant its parts and store the flag. The watch and the claims share mailActive and
 * the claim times, which are also kept in the store so that the wait outlasts the panel.
 */
#include "rewards/daily/Mail.h"

#include <string>
#include <vector>

#include "core/camera/CameraMovement.h"
#include "core/hud/EffectSet.h"
#include "core/language/Texts.h"
#include "core/record/PlayerData.h"
#include "platform/runtime/format.h"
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
constexpr int kLostBox = 0, kMagicBox = 1, kMagicKey = 160, kLowEgg = 45;

PlayerData& Record() { return PlayerData::Instance(); }
const std::string& Pick(const TextPair& text) { return text.In(Record().language); }
void Toast(const std::string& text) { EffectSet::Instance().TextSet(text); }
void SetText(const engine::Ref<engine::Text>& t, const std::string& text) {
  if (engine::Text* w = t.get()) w->text = text;
}
// "{0}" of a notice replaced by the number.
std::string WithNumber(const TextPair& text, int n) {
  std::string s = Pick(text);
  // Replaces the first placeholder, whose length is 3; a text without one is returned unchanged.
  if (const size_t at = s.find("{0}"); at != std::string::npos) s.replace(at, 3, std::to_string(n));
  return s;
}

}  // namespace

void Mail::OnEnable() {
  State().panels.back = PanelLevels::kPanel;
  for (int i = 0; i < kSlots; ++i) {
    mailActive[static_cast<size_t>(i)] =
        ParseStoredInt(SaveStore::GetString("mailActive" + std::to_string(i), "0")).value_or(0);
  }
  CheckMail(0);
  // Slots of packages not owned get no watch, so their time and button texts stay as they are.
  if (Record().pack1 == 1) CheckMail(1);
  if (Record().pack2 > 0) CheckMail(2);
}

// Reset here and not in Close(), so the back state is cleared however the panel gets hidden.
void Mail::OnDisable() { State().panels.back = PanelLevels::kNothing; }

void Mail::Close() {
  CameraMovement::Instance().uiCameraOn();
  engine::ShowIfAlive(mailSelf, false);
}

// Returns a reference because ReadClaim and Claimed assign through it. Any slot other than 0 and 1
// gives the third time.
engine::DateTime& Mail::ClaimTime(int slot) {
  return slot == 0 ? energyTimeMail0 : slot == 1 ? energyTimeMail1 : energyTimeMail2;
}

// A missing or unreadable time becomes the present, which makes the slot wait as if just claimed.
void Mail::ReadClaim(int slot) {
  const engine::DateTime now = engine::Clock::Now();
  ClaimTime(slot) =
      ParseStoredDate(SaveStore::GetString("energyTimeMail" + std::to_string(slot), FormatStoredDate(now))).value_or(now);
}

// Hides the slot's picture and text and stores the claim time. The stored "mailActive" flag is
// left to the caller, which writes it after the grants; a caller that forgot it would find the
// slot open again at the next OnEnable.
void Mail::Claimed(int slot) {
  const size_t i = static_cast<size_t>(slot);
  engine::ShowIfAlive(mailImg[i], false);
  engine::ShowIfAlive(mailTxt[i], false);
  mailActive[i] = 1;
  ClaimTime(slot) = engine::Clock::Now();
  SaveStore::SetString("energyTimeMail" + std::to_string(slot), FormatStoredDate(ClaimTime(slot)));
}

void Mail::Empty(int slot) {
  const size_t i = static_cast<size_t>(slot);
  SetText(mailTime[i], "");
  SetText(recieveTxt[i], Pick("mail.empty"_text));
}

void Mail::Mail0() {
  if (mailActive[0] == 1) return;
  const std::vector<Grant> grants = {{Kind::Fragments, 0, 20}, {Kind::Item, kLostBox, 1}, {Kind::Spirit, kLowEgg, 1}};
  // Leaving before Claimed() keeps the slot open when something doesn't fit; RoomFor has told the
  // player which.
  if (!daily::RoomFor(grants)) return;
  Claimed(0);
  Toast(Pick("mail.slot0"_text));
  SetText(recieveTxt[0], Pick("mail.empty"_text));
  for (const Grant& g : grants) daily::Give(g);
  // Stored after the grants, so that the 20 fragments are part of the value.
  SaveStore::SetString("energySoon", FormatStoredFloat(Record().energySoon));
  SaveStore::SetString("mailActive0", "1");
  Record().Save();
  SetText(mailTime[0], "");
}

void Mail::Mail1() {
  if (Record().pack1 == 0 || mailActive[1] == 1) {
    SetText(recieveTxt[1], "");
    return;
  }
  // Just the bag items are listed, since gems and fragments need no room; those are added directly
  // below.
  const std::vector<Grant> items = {{Kind::Item, kLostBox, 3}, {Kind::Item, kMagicKey, 1}};
  if (!daily::RoomFor(items)) return;
  Claimed(1);
  PlayerData& p = Record();
  p.energySoon += 30;
  Toast(Pick("mail.slot1.fragments"_text));
  SaveStore::SetString("energySoon", FormatStoredFloat(p.energySoon));
  p.GemGet(100);
  Toast(Pick("mail.slot1.gems"_text));
  Toast(Pick("mail.slot1.boxes"_text));
  for (const Grant& g : items) daily::Give(g);
  Toast(Pick("mail.slot1.key"_text));
  SaveStore::SetString("mailActive1", "1");
  p.Save();
  SetText(mailTime[1], "");
  SetText(recieveTxt[1], Pick("mail.empty"_text));
}

void Mail::Mail2() {
  PlayerData& p = Record();
  if (p.pack2 == 0 || mailActive[2] == 1) return;
  // Every amount grows with the packages owned. With two: 6 boxes, 4 keys, 120 fragments and 400
  // gems. RoomFor gets the full amounts, so the slot is paid whole or not at all.
  const int packs = p.pack2;
  const std::vector<Grant> items = {{Kind::Item, kMagicBox, static_cast<float>(3 * packs)},
                                    {Kind::Item, kMagicKey, static_cast<float>(2 * packs)}};
  if (!daily::RoomFor(items)) return;
  Claimed(2);
  p.energySoon += static_cast<float>(60 * packs);
  Toast(WithNumber("mail.slot2.fragments"_text, 60 * packs));
  SaveStore::SetString("energySoon", FormatStoredFloat(p.energySoon));
  p.GemGet(200 * packs);
  Toast(WithNumber("mail.slot2.gems"_text, 200 * packs));
  Toast(WithNumber("mail.slot2.boxes"_text, 3 * packs));
  for (const Grant& g : items) daily::Give(g);
  Toast(WithNumber("mail.slot2.keys"_text, 2 * packs));
  SaveStore::SetString("mailActive2", "1");
  p.Save();
  SetText(mailTime[2], "");
  SetText(recieveTxt[2], Pick("mail.empty"_text));
}

void Mail::CheckMail(int slot) {
  const size_t i = static_cast<size_t>(slot);
  // One watch a slot.
  StopRoutine(watch_[i]);
  watch_[i] = StartRoutine(Watch(slot));
}

engine::Routine Mail::Watch(int slot) {
  const size_t i = static_cast<size_t>(slot);
  const std::string flagKey = "mailActive" + std::to_string(slot);
  ReadClaim(slot);
  // The flag is read again from the store, so a watch doesn't depend on what the member held
  // before.
  mailActive[i] = ParseStoredInt(SaveStore::GetString(flagKey, "0")).value_or(0);
  SetText(mailTime[i], "");
  SetText(recieveTxt[i], "");
  co_await engine::WaitSeconds(kStep);
  while (true) {
    // The slot is open: show it and end. After a claim, CheckMail has to start the next watch.
    if (mailActive[i] != 1) {
      SetText(mailTime[i], Pick("mail.available_time"_text));
      SetText(recieveTxt[i], Pick("mail.available"_text));
      engine::ShowIfAlive(mailImg[i], true);
      engine::ShowIfAlive(mailTxt[i], true);
      co_return;
    }
    currentTime = engine::Clock::Now();
    const double elapsed = (currentTime - ClaimTime(slot)).TotalHours();
    // As in the check-in, a first reading is confirmed by a second one after a pause, with the
    // claim time read again.
    co_await engine::WaitSeconds(kStep);
    ReadClaim(slot);
    bool reopen = false;
    engine::DateTime now = engine::Clock::Now();
    if (elapsed >= kDayHours) {
      reopen = (now - ClaimTime(slot)).TotalHours() >= kDayHours;
    } else {
      const engine::DateTime six = daily::SixPm(now);
      // Still waiting if today's 18:00 lies ahead or the claim came after it. Claimed on Monday at
      // 20:00, the slot stays empty that evening and on Tuesday until 18:00, then passes after 22
      // hours.
      if (six > now || six < ClaimTime(slot)) {
        Empty(slot);
      } else {
        co_await engine::WaitSeconds(kStep);
        ReadClaim(slot);
        now = engine::Clock::Now();
        // Worked out again for the new time, because midnight may fall in the pause: the new day's
        // 18:00 is then still ahead and the slot stays empty.
        const engine::DateTime later = daily::SixPm(now);
        reopen = later <= now && ClaimTime(slot) <= later;
        if (!reopen) Empty(slot);
      }
    }
    if (reopen) {
      // The loop runs on after this; its next pass finds the flag cleared, shows the slot as
      // available and ends the watch.
      mailActive[i] = 0;
      SaveStore::SetString(flagKey, "0");
      SaveStore::Flush();
    }
    co_await engine::WaitSeconds(kStep);
  }
}

void Pass::Pop() {
  CameraMovement::Instance().uiCameraOff();
  engine::ShowIfAlive(passPop, true);
}

void Pass::close() {
  CameraMovement::Instance().uiCameraOn();
  engine::ShowIfAlive(passPop, false);
}

}  // namespace game
