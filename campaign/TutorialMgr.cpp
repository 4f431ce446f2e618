/*
 * Directs the story: hooks registered by name start scripts through Play, and Start chooses from
 * the saved progress which script or markers a session opens with. The helpers for lines, captions
 * and panels work on scene objects that may be gone, so they test before they touch. Story
 * progress lives in State(), difficulty and language in PlayerData, and one-off flags in SaveStore
 * as strings. Texts are picked by language at each call, so a changed setting applies from the
 * next line on.
 */
#include "campaign/TutorialMgr.h"

#include <string>

#include "campaign/story/StoryScripts.h"
#include "core/GameSettings.h"
#include "core/death/GameOver.h"
#include "core/hud/EffectSet.h"
#include "core/language/Texts.h"
#include "core/record/DifficultyCaption.h"
#include "core/record/PlayerData.h"
#include "state/GameState.h"
#include "state/SaveStore.h"
#include "state/StoredValue.h"
#include "core/sound/SoundManager.h"
#include "hero/PlayerMovement.h"
#include "platform/device/services.h"
#include "platform/runtime/engine.h"
#include "platform/runtime/game_object.h"
#include "platform/runtime/name.h"
#include "platform/ui/text.h"

namespace game {

namespace {


void Toast(const TextPair& text) { EffectSet::Instance().TextSet(TutorialMgr::Tr(text)); }

// The quest caption stays this long (scaled time).
constexpr float kCaptionSeconds = 20.0f;

}  // namespace

TutorialMgr& TutorialMgr::Instance() { return engine::FindOrCreate<TutorialMgr>(); }

// Names here are plain strings that callers must match exactly: What schedules "WhatOff" by name,
// so renaming an entry breaks such a caller without a compile error. Coroutines go in through
// Routine, plain calls through Method.
void TutorialMgr::Methods(engine::MethodTable& t) {
  t.Method("Tut1", &TutorialMgr::Tut1);
  t.Method("Tut2", &TutorialMgr::Tut2);
  t.Method("Tut3", &TutorialMgr::Tut3);
  t.Method("Tut5", &TutorialMgr::Tut5);
  t.Method("Tut11", &TutorialMgr::Tut11);
  t.Method("Tut15", &TutorialMgr::Tut15);
  t.Method("Tut16", &TutorialMgr::Tut16);
  t.Method("Tut18", &TutorialMgr::Tut18);
  t.Method("Tut20", &TutorialMgr::Tut20);
  t.Method("Tut21", &TutorialMgr::Tut21);
  t.Method("Tut23", &TutorialMgr::Tut23);
  t.Method("Tut25", &TutorialMgr::Tut25);
  t.Method("Tut31", &TutorialMgr::Tut31);
  t.Method("Tut36", &TutorialMgr::Tut36);
  t.Method("Tut41", &TutorialMgr::Tut41);
  t.Method("Tut45", &TutorialMgr::Tut45);
  t.Method("GraveTut", &TutorialMgr::GraveTut);
  t.Method("GraveTut2", &TutorialMgr::GraveTut2);
  t.Method("TutBoss", &TutorialMgr::TutBoss);
  t.Method("TutBoss2", &TutorialMgr::TutBoss2);
  t.Method("TutBoss3", &TutorialMgr::TutBoss3);
  t.Method("Lev3", &TutorialMgr::Lev3);
  t.Method("Lev5", &TutorialMgr::Lev5);
  t.Method("MinTut", &TutorialMgr::MinTut);
  t.Method("SmithF", &TutorialMgr::SmithF);
  t.Method("SoulF", &TutorialMgr::SoulF);
  t.Method("ArtiF", &TutorialMgr::ArtiF);
  t.Method("SmithQ", &TutorialMgr::SmithQ);
  t.Method("ArtiQ", &TutorialMgr::ArtiQ);
  t.Method("AxeTut", &TutorialMgr::AxeTut);
  t.Method("ForestF", &TutorialMgr::ForestF);
  t.Method("JeffQ", &TutorialMgr::JeffQ);
  t.Method("JeffQFinish", &TutorialMgr::JeffQFinish);
  t.Method("WhatOff", &TutorialMgr::WhatOff);
  t.Method("DiffOn", &TutorialMgr::DiffOn);
  t.Method("DiffOff", &TutorialMgr::DiffOff);
  t.Method("GoNormal", &TutorialMgr::GoNormal);
  t.Method("GoHard", &TutorialMgr::GoHard);
  t.Method("GoHell", &TutorialMgr::GoHell);
  t.Method("GemOn", &TutorialMgr::GemOn);
  t.Method("GemOff", &TutorialMgr::GemOff);
  t.Method("GemEvent2", &TutorialMgr::GemEvent2);
  t.Method("Tester", &TutorialMgr::Tester);
  t.Method("ElemLock", &TutorialMgr::ElemLock);
  t.Method("EvnetOff", &TutorialMgr::EvnetOff);
  t.Method("EventOff2", &TutorialMgr::EventOff2);
  t.Method("GraveOff", &TutorialMgr::GraveOff);
  t.Method("GraveOff2", &TutorialMgr::GraveOff2);
  t.Routine("Go", &TutorialMgr::Go);
  t.Routine("HardMode", &TutorialMgr::HardMode);
  t.Routine("HardMode2", &TutorialMgr::HardMode2);
  t.Routine("HardMode3", &TutorialMgr::HardMode3);
}

// ---- shared steps ----

std::string_view TutorialMgr::Tr(std::string_view korean, std::string_view english) {
  // Language 0 is Korean; any other value gives English.
  return PlayerData::Instance().language == 0 ? korean : english;
}

// Returns a reference into the caller's own list, so that list must outlive the result. An index
// outside the chosen language's list gives the empty kNone, which is static so that the reference
// stays valid: with three lines, index 3 and index -1 both end there.
const std::string& TutorialMgr::Line(const Lines& korean, const Lines& english, int i) {
  static const std::string kNone;
  const Lines& lines = PlayerData::Instance().language == 0 ? korean : english;
  if (i < 0 || static_cast<size_t>(i) >= lines.size()) return kNone;
  return lines[static_cast<size_t>(i)];
}

// Uses FindExisting so that a scene without a hero is left as it is.
void TutorialMgr::FreezeHero() {
  if (PlayerMovement* hero = engine::FindExisting<PlayerMovement>()) hero->Freeze();
}

// Clears just the dontMove flag, and does nothing where no hero exists.
void TutorialMgr::ReleaseHero() {
  if (PlayerMovement* hero = engine::FindExisting<PlayerMovement>()) hero->dontMove = false;
}

// Counts a press only in the frame it begins, by mouse or by any finger. A finger held down is not
// a new tap, so holding it does not run through several lines. Without an input service the answer
// is false.
bool TutorialMgr::Tapped() {
  const engine::Input* input = engine::Services::Get().input;
  if (input == nullptr) return false;
  if (input->GetMouseButtonDown(0)) return true;
  for (int i = 0; i < input->TouchCount(); ++i)
    if (input->GetTouch(i).phase == engine::TouchPhase::Began) return true;
  return false;
}

void TutorialMgr::Click() const { SoundManager::instance().SFXPlay("click", click); }

namespace {
// Where both boxes are up, the line said last reads bright and the other
// box's line fades, so the player sees which one to read.
constexpr float kEarlierLineAlpha = 0.4f;

// DiaLine and MonoLine call this with the boxes swapped. Only alpha changes, so each text keeps
// its colour, and a box that is gone is skipped.
void Latest(const engine::Ref<engine::Text>& now, const engine::Ref<engine::Text>& before) {
  if (engine::Text* t = now.get()) t->color.a = 1;
  if (engine::Text* t = before.get()) t->color.a = kEarlierLineAlpha;
}
}  // namespace

// The shared parent is shown as well as the box itself, since a line can come while both are
// hidden.
void TutorialMgr::DiaLine(std::string_view text) {
  Show(self);
  Show(dia);
  if (engine::Text* t = slotDia.get()) t->SetText(std::string(text));
  Latest(slotDia, slotMono);
}

void TutorialMgr::MonoLine(std::string_view text) {
  Show(self);
  Show(mono);
  if (engine::Text* t = slotMono.get()) t->SetText(std::string(text));
  Latest(slotMono, slotDia);
}

void TutorialMgr::Show(const Object& object, bool on) { engine::ShowIfAlive(object, on); }

void TutorialMgr::Show(const Objects& objects, bool on) {
  for (const Object& o : objects) Show(o, on);
}

// An index past the end is ignored, so a scene may wire fewer objects than the code asks for:
// index 3 in a list of three shows nothing.
void TutorialMgr::ShowAt(const Objects& objects, size_t i, bool on) {
  if (i < objects.size()) Show(objects[i], on);
}

// ---- start-up ----

int TutorialMgr::StoredInt(std::string_view key) {
  // A missing key and a value that doesn't parse both read as 0, so callers can't tell either from
  // a stored zero.
  return ParseStoredInt(SaveStore::GetString(key, "0")).value_or(0);
}

// The progress belongs to the global state and not to this object, which is why a const method can
// hand out a reference that allows changes.
StoryProgress& TutorialMgr::progress() const { return State().story; }

void TutorialMgr::LoadProgress() {
  progress().Load();
}

// Progress is loaded first because the tests below read it. They form one chain where the first
// match wins, so their order is the priority: a player who has not seen the opening gets Tutorial0
// and no arrows, even if later conditions hold too. Moving a branch changes what returning players
// see.
void TutorialMgr::Start() {
  LoadProgress();
  const StoryProgress& s = progress();
  if (!s.openingSeen()) {
    Play("Tutorial0");
  } else if (s.wayToFirstAreaShown()) {
    Show(up);
    ShowAt(startAlarm, 0);
    ShowAt(startAlarm, 1);
  } else if (s.autoBattleWordPending()) {
    Show(up);
  } else if (s.minersMet() || s.smithPending() || s.soulPending() || s.collectorPending() ||
             PlayerData::Instance().axe == 1 || s.collectorAfterReincarnation()) {
    Show(right);
  } else if (s.collectorMet()) {
    Show(right);
    ShowAt(resetAlarm, 0);
    ShowAt(resetAlarm, 1);
  } else if (s.graveStoryPending()) {
    Show(left);
  } else if (s.minersCalling() && s.strakerAhead()) {
    // Both conditions are needed for this script; if the miners call but strakerAhead() is false,
    // the chain goes on to the tests below.
    Play("MineTut");
  } else if (s.zombieArrowsPending()) {
    ShowAt(zombieArrow, 0);
    ShowAt(zombieArrow, 3);
    Show(left);
  } else if (s.forestPending()) {
    Show(down);
  } else if (s.eventOfferPending() && StoredInt("pack2") == 0) {
    // Reached only while pack2 reads 0. Any other value lets the chain go on to the forest reward.
    Show(eventPop);
  } else if (s.forestRewardWaits()) {
    Play("ForestFinish");
  }
  // Kept outside the chain, because the lock has to come off whichever branch was taken.
  if (s.spiritMenuOpen()) Show(elementLock, false);
  StartRoutine(Go());
}

// The flag is ignored, so pausing and resuming both store "quit" and flush. Flushing here matters
// because a paused app may be ended by the system without another call.
void TutorialMgr::OnAppPause(bool /*paused*/) {
  SaveStore::SetString("quit", "0");
  SaveStore::Flush();
}

void TutorialMgr::OnAppQuit() { OnAppPause(true); }

// ---- hooks ----

engine::RoutineHandle TutorialMgr::Play(std::string_view name) { return StoryScripts::Shipped().Start(*this, name); }

// These hooks drop the handle Play returns; Lev3 and Lev5 are the ones that look at it.
void TutorialMgr::Tut1() { Play("Tutorial1"); }
void TutorialMgr::Tut2() { Play("Tutorial2"); }
void TutorialMgr::Tut3() { Play("Tutorial3"); }
void TutorialMgr::Tut5() { Play("Tutorial5"); }
void TutorialMgr::Tut11() { Play("Tutorial11"); }
void TutorialMgr::Tut15() { Play("Tutorial15"); }
void TutorialMgr::Tut16() { Play("Tutorial16"); }
void TutorialMgr::Tut18() { Play("Tutorial18"); }
void TutorialMgr::Tut20() { Play("Tutorial20"); }
void TutorialMgr::Tut21() { Play("Tutorial21"); }
void TutorialMgr::Tut23() { Play("Tutorial23"); }
void TutorialMgr::Tut25() { Play("Tutorial25"); }
void TutorialMgr::Tut31() { Play("Tutorial31"); }
void TutorialMgr::Tut36() { Play("Tutorial36"); }
void TutorialMgr::Tut41() { Play("Tutorial41"); }
void TutorialMgr::Tut45() { Play("Tutorial45"); }
void TutorialMgr::GraveTut() { Play("GraveTutorial"); }
void TutorialMgr::GraveTut2() { Play("GraveTutorial2"); }
void TutorialMgr::TutBoss() { Play("TutorialBoss"); }
void TutorialMgr::TutBoss2() { Play("TutorialBoss2"); }
void TutorialMgr::TutBoss3() { Play("TutorialBoss3"); }
// An invalid handle means no script is running that could resume the time later, so it is resumed
// here. When the script does start, the time is left to it.
void TutorialMgr::Lev3() {
  if (!Play("Level3").valid()) GameOver::ResumeTime();
}
void TutorialMgr::Lev5() {
  if (!Play("Level5").valid()) GameOver::ResumeTime();
}
void TutorialMgr::MinTut() { Play("MineTutorial"); }
void TutorialMgr::SmithF() { Play("SmithFirst"); }
void TutorialMgr::SoulF() { Play("SoulFirst"); }
void TutorialMgr::ArtiF() { Play("ArtiFirst"); }
void TutorialMgr::SmithQ() { Play("SmithQuest"); }
void TutorialMgr::ArtiQ() { Play("ArtiQuest"); }
void TutorialMgr::AxeTut() { Play("AxeTutorial"); }
void TutorialMgr::ForestF() { Play("ForestFirst"); }
void TutorialMgr::JeffQ() { Play("JeffQuest"); }
void TutorialMgr::JeffQFinish() { Play("JeffQuestFinish"); }

// ---- caption, panels and buttons ----

void TutorialMgr::What(std::string_view text) {
  Show(ing);
  if (engine::Text* t = ingTxt.get()) t->SetText(std::string(text));
  // Only the latest caption's timer hides it: an earlier one would cut the
  // new text short.
  CancelInvoke(engine::Name("WhatOff"));
  // With captions at 0 s and 15 s, the second stays until 35 s; the first timer left running would
  // have hidden it at 20 s, after 5 seconds.
  Invoke(engine::Name("WhatOff"), kCaptionSeconds);
}

void TutorialMgr::WhatOff() { Show(ing, false); }

// The back level is raised together with the panel, and DiffOff lowers it together with hiding the
// panel.
void TutorialMgr::DiffOn() {
  State().panels.back = PanelLevels::kPanel;
  Show(diff);
}

void TutorialMgr::DiffOff() {
  State().panels.back = PanelLevels::kNothing;
  Show(diff, false);
}

namespace {

// One downward move in difficulty. The texts are held by reference, so they must live as long as
// the step, which is a function-local static in the three functions below.
struct StepDown {
  int allowedFrom;  // 0: any difficulty of 2 or more
  int to;
  const TextPair& refusal;
  const TextPair& announcement;
};

const StepDown& ToNormal() {
  // Open from any difficulty of 2 or more, so it can skip levels. At 1 the test 1 >= 2 fails and
  // the refusal is shown.
  static const StepDown step{0, 1, "difficulty.to_normal.refused"_text, "difficulty.to_normal"_text};
  return step;
}
const StepDown& ToHard() {
  // Needs exactly 40: a record at 160 is refused here and would first have to take ToHell's step
  // from 160 to 40.
  static const StepDown step{40, 10, "difficulty.to_hard.refused"_text, "difficulty.to_hard"_text};
  return step;
}
const StepDown& ToHell() {
  static const StepDown step{160, 40, "difficulty.to_hell.refused"_text, "difficulty.to_hell"_text};
  return step;
}

// Areas below this count as best-graded S after a step down.
constexpr int kStepDownBestAreas = 40;
// The number that oldScore holds for this grade.
constexpr int kGradeS = 5;

// Checks permission before it changes anything, so a refusal costs the player nothing but a
// message. After that it resets the grades, lowers the difficulty, saves, and then announces the
// result and closes the panel.
void StepDownTo(TutorialMgr& director, const StepDown& step) {
  PlayerData& record = PlayerData::Instance();
  const bool allowed = step.allowedFrom == 0 ? record.hard >= 2 : record.hard == step.allowedFrom;
  if (!allowed) {
    Toast(step.refusal);
    return;
  }
  director.Click();
  LabyrinthRecord& areas = State().labyrinth;
  // Current scores all go to 0, while the best grades are rewritten by index: 0 to 39 get 5, and
  // 40 onwards get 0, whatever was there before.
  for (size_t i = 0; i < areas.Score.size(); ++i) areas.Score[i] = 0;
  for (size_t i = 0; i < areas.oldScore.size(); ++i)
    areas.oldScore[i] = static_cast<int>(i) < kStepDownBestAreas ? kGradeS : 0;
  LabyrinthRecord::Fields().Write(areas, &LabyrinthRecord::Score);
  LabyrinthRecord::Fields().Write(areas, &LabyrinthRecord::oldScore);
  record.hard = step.to;
  record.Store(&PlayerRecord::hard);
  // One flush after both grade lists and the difficulty have been stored, so the new difficulty
  // goes out with the grades that belong to it.
  SaveStore::Flush();
  Toast(step.announcement);
  Toast("difficulty.grades_reset"_text);
  Toast("difficulty.buffs_gone"_text);
  // If there is no caption for this difficulty and language, the old showDif text stays.
  if (const char* caption = DifficultyCaption(step.to, record.language)) record.showDif = caption;
  // At 1 no further step down would be allowed, so the button that offers one is hidden.
  if (step.to == 1) TutorialMgr::Show(director.diffBtn, false);
  TutorialMgr::Show(director.diff, false);
}

}  // namespace

void TutorialMgr::GoNormal() { StepDownTo(*this, ToNormal()); }
void TutorialMgr::GoHard() { StepDownTo(*this, ToHard()); }
void TutorialMgr::GoHell() { StepDownTo(*this, ToHell()); }

void TutorialMgr::GemOn() { Show(gemEvent); }
void TutorialMgr::GemOff() { Show(gemEvent, false); }

void TutorialMgr::GemEvent2() {
  // A save that never stored the key reads as 0, so the gift is still open.
  if (StoredInt("gemEvent2") != 0) {
    Toast("story.gift_taken"_text);
    return;
  }
  PlayerData::Instance().GemGet(2000);
  // The mark is written and flushed in the same call as the gems are given, so a restart right
  // afterwards still finds the gift taken.
  SaveStore::SetString("gemEvent2", "1");
  SaveStore::Flush();
  Toast("story.gift_given"_text);
}

std::string TutorialMgr::EscapeURL(std::string_view text) { return engine::Links::Escape(text); }

void TutorialMgr::Tester() {
  engine::Services& services = engine::Services::Get();
  if (services.links == nullptr) return;
  // Called before the settings are read below. If there is still no settings service, the address
  // is empty and the mail link opens without one.
  InstallSettings();
  const std::string address = services.settings != nullptr ? services.settings->GetString(kSupportMail) : "";
  // Every part of the link is percent-escaped, the address too (but its "@").
  services.links->OpenUrl(engine::Links::MailToUrl(address, Tr("story.mail.subject"_text), Tr("story.mail.body"_text)));
}

// Passes the url on exactly as given, without the escaping of EscapeURL. With no link service
// nothing happens.
void TutorialMgr::OpenWebPage(const std::string& url) {
  if (engine::Links* links = engine::Services::Get().links) links->OpenUrl(url);
}

void TutorialMgr::ElemLock() { Toast("story.spirits_locked"_text); }

void TutorialMgr::EvnetOff() { Show(eventPop, false); }
void TutorialMgr::EventOff2() { Show(eventPop2, false); }

void TutorialMgr::GraveOff() {
  // Arrow 3 is left as it is; Start shows it together with arrow 0 while the zombie arrows are
  // pending.
  for (size_t i : {0u, 1u, 2u}) ShowAt(zombieArrow, i, false);
  ShowAt(zombieArrow, 4);
}

void TutorialMgr::GraveOff2() {
  // Differs from GraveOff in hiding arrow 3 and leaving arrow 2 alone. Arrow 4, which GraveOff
  // turned on, is not touched here either. The left marker then gives way to the up one.
  for (size_t i : {0u, 1u, 3u}) ShowAt(zombieArrow, i, false);
  ShowAt(zombieArrow, 5);
  Show(up);
  Show(left, false);
}

}  // namespace game
