/*
 * Runs the timed runes: it keeps their level, progress, active flag and end time in the save
 * store, and adds a running rune's share to the hero's stat until its time is over. Runes 0 to 3
 * start in Activate; rune 4 is offered there only while those four run, and starts through
 * buffFinal. A start must store its state before it launches the countdown, because Check reads
 * the flag and end time back from the store. The hero's record asks for the current levels through
 * a callback set in Start.
 */
#include "hero/runes/BuffOn.h"

#include "state/GameState.h"
#include "core/ads/AdmobManager.h"
#include "core/hud/EffectSet.h"
#include "core/language/Texts.h"
#include "core/record/PlayerData.h"
#include "state/SaveStore.h"
#include "state/StoredValue.h"
#include "platform/runtime/engine.h"
#include "platform/runtime/format.h"
#include "state/AchievementMarks.h"
#include "state/ArtifactEffects.h"

namespace game {

namespace {
// Each rune has its own set of store keys, such as "buffLv2" for rune 2.
std::string Key(const char* name, int i) { return name + std::to_string(i); }
void Write(engine::Ref<engine::Text>& text, const std::string& value) {
  if (engine::Text* t = text.get()) t->SetText(value);
}
}  // namespace

BuffOn& BuffOn::Instance() { return engine::FindOrCreate<BuffOn>(); }

void BuffOn::Methods(engine::MethodTable& t) {
  t.Method("Activate", &BuffOn::Activate);
  t.Method("buffFinal", &BuffOn::buffFinal);
  t.Method("Open", &BuffOn::Open);
  t.Method("helpPop", &BuffOn::helpPop);
  t.Method("helpClose", &BuffOn::helpClose);
  t.Method("FrontOff", &BuffOn::FrontOff);
  t.Routine("Check0", &BuffOn::Check0);
  t.Routine("Check1", &BuffOn::Check1);
  t.Routine("Check2", &BuffOn::Check2);
  t.Routine("Check3", &BuffOn::Check3);
  t.Routine("Check4", &BuffOn::Check4);
  t.Method("Restart0", &BuffOn::Restart0);
  t.Method("Restart1", &BuffOn::Restart1);
  t.Method("Restart2", &BuffOn::Restart2);
  t.Method("Restart3", &BuffOn::Restart3);
  t.Method("Restart4", &BuffOn::Restart4);
  t.Routine("Rune4Start", &BuffOn::Rune4Start);
}

PlayerData& BuffOn::Record() {
  if (playerData == nullptr) playerData = &PlayerData::Instance();
  return *playerData;
}

// A missing or unreadable value counts as 0, which means no level, no progress or not running.
int BuffOn::StoredInt(const std::string& key) const {
  return ParseStoredInt(SaveStore::GetString(key, "0")).value_or(0);
}

void BuffOn::Start() {
  PlayerData& p = Record();
  for (int i = 0; i < kRunes; ++i) {
    buffExp[i] = StoredInt(Key("buffExp", i));
    buffLv[i] = StoredInt(Key("buffLv", i));
    buffActive[i] = StoredInt(Key("buffActive", i));
    const engine::DateTime now = engine::Clock::Now();
    // Without a readable end time the rune counts as ending now, so an active one runs out instead
    // of lasting on.
    energyTimeBuff[i] = ParseStoredDate(SaveStore::GetString(Key("energyTimeBuff", i), FormatStoredDate(now)))
                            .value_or(now);
  }
  // The record takes the shares out of what it saves and adds them back when
  // it loads (0.3 s after it starts: the state above is read by then).
  engine::Ref<BuffOn> self = this;
  // Holding a Ref instead of a bare this lets the callback return empty levels once this object is
  // gone.
  p.runeLevels = [self] {
    const BuffOn* runes = self.get();
    return runes != nullptr ? runes->Levels() : RuneLevels{};
  };
  for (int i = 0; i < kRunes; ++i) StartCheck(i);
}

RuneLevels BuffOn::Levels() const {
  RuneLevels r;
  r.buffActive = buffActive;
  r.buffLv = buffLv;
  r.buffExp = buffExp;
  return r;
}

// ---- shares ----

void BuffOn::ShareIn(int i) {
  // Runes 1 and 4 match no line here: they change no stat through a share. ShareOut must mirror
  // these cases, or a stat would keep or lose an amount for good.
  PlayerData& p = Record();
  if (i == 0) p.dmgRune.Add(p.dmg, p.DmgRuneShare());
  if (i == 2) p.moveRune.Add(p.movespeed, p.MoveRuneShare());
  if (i == 3) p.criticalRune.Add(p.criticalPower, p.CriticalRuneShare());
}

void BuffOn::ShareOut(int i) {
  PlayerData& p = Record();
  if (i == 0) p.dmgRune.Take(p.dmg, p.DmgRuneShare());
  if (i == 2) p.moveRune.Take(p.movespeed, p.MoveRuneShare());
  if (i == 3) p.criticalRune.Take(p.criticalPower, p.CriticalRuneShare());
}

// ---- texts ----

std::string BuffOn::ExpLine(int i) const { return std::to_string(buffExp[i]) + "/" + std::to_string(buffLv[i] + 1); }

// The number in brackets is the bonus and the last one the level: rune 0 at level 3 reads "40%
// (+30", the tail text, then "3". Rune 4 has one wording for the open panel and another for a
// fresh start.
std::string BuffOn::LvLine(int i, int level, bool panel) const {
  const int language = PlayerData::Instance().language;
  const std::string lv = std::to_string(level);
  const std::string& tail = "runes.level.tail"_text.In(language);
  switch (i) {
    case 0:
      return "40% (+" + std::to_string(10 * level) + tail + lv;
    case 1:
      return "20% (+" + std::to_string(2 * level) + tail + lv;
    case 2:
      return "10% (+" + lv + tail + lv;
    case 3:
      return "30% (+" + std::to_string(2 * level) + tail + lv;
    default:
      return "5 (+" + lv + (panel ? "runes.memory_level.panel"_text : "runes.memory_level.tail"_text).In(language) + lv;
  }
}

// ---- panel ----

void BuffOn::ShowRunning(int i, bool running) {
  if (engine::Image* icon = buffImg[i].get()) {
    icon->sprite = running ? "active" : "unactive";
    icon->color = running ? engine::Color{1.0f, 0.8f, 0.25f, 1} : engine::Color{0.35f, 0.35f, 0.4f, 1};
  }
  engine::ShowIfAlive(activeEff[i], running);
}

void BuffOn::ShowFront() {
  if (engine::GameObject* f = front.get()) {
    // Switching it off first restarts an effect that is still showing.
    f->SetActive(false);
    f->SetActive(true);
    // An older pending hide would cut the new showing short.
    CancelInvoke("FrontOff");
    Invoke("FrontOff", 1.5f);
  }
}

void BuffOn::FrontOff() { engine::ShowIfAlive(front, false); }

// Levels and progress are read again from the store, while the running state comes from memory,
// where the countdowns keep it up to date.
void BuffOn::Open() {
  for (int i = 0; i < kRunes; ++i) {
    buffExp[i] = StoredInt(Key("buffExp", i));
    buffLv[i] = StoredInt(Key("buffLv", i));
    Write(buffLvTxt[i], LvLine(i, buffLv[i], true));
    Write(buffExpTxt[i], ExpLine(i));
    ShowRunning(i, buffActive[i] == 1);
  }
  engine::ShowIfAlive(reqBuff, false);
}

void BuffOn::helpPop() {
  engine::ShowIfAlive(help, true);
  State().panels.back = PanelLevels::kPopup;
}
void BuffOn::helpClose() {
  engine::ShowIfAlive(help, false);
  State().panels.back = PanelLevels::kPanel;
}

// ---- starts ----

void BuffOn::Store(int i) {
  SaveStore::SetString(Key("buffExp", i), FormatStoredInt(buffExp[i]));
  SaveStore::SetString(Key("buffLv", i), FormatStoredInt(buffLv[i]));
  SaveStore::SetString(Key("energyTimeBuff", i), FormatStoredDate(energyTimeBuff[i]));
  // The flag is written as running whatever buffActive holds, so this is only for a rune that has
  // just started.
  SaveStore::SetString(Key("buffActive", i), "1");
}

void BuffOn::Activate(int i) {
  if (i < 0 || i >= kRunes) return;
  PlayerData& p = Record();
  // A running rune cannot be started again, so its share is never added twice and its time is not
  // extended.
  if (buffActive[i] != 0) {
    EffectSet::Instance().TextSet(p.Pick("runes.active"_text));
    return;
  }
  // Rune 4 needs runes 0 to 3 all running; this branch only asks for the ad and starts nothing
  // itself.
  if (i == 4) {
    for (int k = 0; k < 4; ++k) {
      if (buffActive[k] != 1) {
        EffectSet::Instance().TextSet(p.Pick("runes.need_four"_text));
        return;
      }
    }
    AdmobManager::Instance().BuffAd();
    return;
  }
  ShowFront();
  // The end is a point in time, not a remaining count, so the rune goes on running down while the
  // game is closed.
  energyTimeBuff[i] = engine::Clock::Now().AddSeconds(kRuneSeconds);
  buffExp[i] += 1;
  // A level needs one start more than its number: at level 0 the first start gives level 1 with 0
  // progress, and from there the second further start makes 2, which is above 1, and gives level
  // 2. ExpLine shows the same goal as level + 1.
  if (buffLv[i] < buffExp[i]) {
    buffLv[i] += 1;
    buffExp[i] = 0;
  }
  // The share enters the stat as the record will count it from now on (at
  // the level the rune started with), so the end takes out exactly this.
  buffActive[i] = 1;
  ShareIn(i);
  Write(buffLvTxt[i], LvLine(i, buffLv[i], false));
  // Must come before StartCheck, whose routine sets buffActive from the store; with the old "0"
  // still there it would take the rune for stopped and end the countdown.
  Store(i);
  SaveStore::Flush();
  StartCheck(i);
  ShowRunning(i, true);
  Write(buffExpTxt[i], ExpLine(i));
}

void BuffOn::buffFinal() { StartRoutine(Rune4Start()); }

engine::Routine BuffOn::Rune4Start() {
  constexpr int i = 4;
  // Set before the wait, so another Activate(4) during the delay is turned away as already
  // running.
  buffActive[i] = 1;
  co_await engine::WaitSeconds(kRune4Delay);
  ShowFront();
  PlayerData& p = Record();
  const int a = ArtifactLevels(ArtifactEffect::kRuneFragments);
  // Uses the level held before this start raises it: level 3 with 20 fragment levels adds 8 x 1.1
  // = 8.8.
  p.energySoon += static_cast<float>(buffLv[i] + 5) * (1 + 0.005f * static_cast<float>(a));
  energyTimeBuff[i] = engine::Clock::Now().AddSeconds(kRuneSeconds);
  buffExp[i] += 1;
  markAchievement(kAchievement, MarkRule::K);
  if (buffLv[i] < buffExp[i]) {
    buffLv[i] += 1;
    buffExp[i] = 0;
  }
  Write(buffLvTxt[i], LvLine(i, buffLv[i], false));
  // The reward is stored before the flush below, which writes it out together with the rune's
  // state.
  p.Store(&PlayerRecord::energySoon);
  Store(i);
  SaveStore::Flush();
  StartCheck(i);
  ShowRunning(i, true);
  Write(buffExpTxt[i], ExpLine(i));
}

// ---- countdowns ----

void BuffOn::StartCheck(int i) {
  // One countdown per rune: a second one would take the share out twice.
  StopRoutine(checks_[i]);
  checks_[i] = StartRoutine(Check(i));
}

// Follows one rune from running to ended: it shows the time left at each step, and once the time
// is up it waits a step and checks again before it ends the rune. An inactive rune only clears its
// time text and leaves the routine.
engine::Routine BuffOn::Check(int i) {
  const std::string activeKey = Key("buffActive", i), endKey = Key("energyTimeBuff", i);
  buffActive[i] = StoredInt(activeKey);
  co_await engine::WaitSeconds(kCheckStep);
  buffActive[i] = StoredInt(activeKey);
  // Reads clock and stored end afresh on each call, so a changed end time is noticed; an
  // unreadable one leaves nothing.
  auto left = [&] {
    currentTime = engine::Clock::Now();
    const engine::DateTime end =
        ParseStoredDate(SaveStore::GetString(endKey, FormatStoredDate(currentTime))).value_or(currentTime);
    return end - currentTime;
  };
  for (;;) {
    if (buffActive[i] != 1) {
      Write(buffTime[i], "");
      if (State().story.collectorPaid()) engine::ShowIfAlive(reqBuff, true);
      co_return;
    }
    if (const engine::TimeSpan t = left(); t.ms > 0) {
      Write(buffTime[i], engine::Format::D2(t.Minutes()) + "min");
      co_await engine::WaitSeconds(kCheckStep);
      continue;
    }
    co_await engine::WaitSeconds(kCheckStep);
    // Time can be left again if the clock was set back or a later end was stored in the meantime.
    // The rune then keeps its share, and this routine hands over to the Restart method of its
    // number a second later.
    if (left().ms > 0) {
      Invoke(engine::Name(Key("Restart", i)), 1);
      co_return;
    }
    // The rune has run out: its share leaves the stat (the amount the record
    // counts for it, the one its start added).
    if (buffActive[i] == 1) ShareOut(i);
    buffActive[i] = 0;
    ShowRunning(i, false);
    // Saved at once, since a flag still at "1" would make the next start load the rune as running.
    SaveStore::SetString(activeKey, "0");
    SaveStore::Flush();
    // The next pass finds the rune inactive, clears its time text and ends the routine.
    co_await engine::WaitSeconds(kCheckStep);
  }
}

}  // namespace game
