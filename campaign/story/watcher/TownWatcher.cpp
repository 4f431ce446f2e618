// The town watcher and the difficulty modes: routines of the story director.
//
// The watcher runs once per load of the world: it sets the difficulty and gem
// buttons, starts the next difficulty mode once the last area has a grade in
// this life, then plays at most one story beat, the first whose gate holds.
#include <string>

#include "campaign/TutorialMgr.h"
#include "campaign/story/watcher/Beats.h"
#include "core/camera/CameraMovement.h"
#include "core/hud/EffectSet.h"
#include "core/language/Texts.h"
#include "core/record/DifficultyCaption.h"
#include "core/record/PlayerData.h"
#include "state/SaveStore.h"
#include "state/StoredValue.h"
#include "hero/PlayerMovement.h"
#include "hero/PlayerTargeting.h"
#include "items/model/Inventory.h"
#include "items/model/ItemDatabase.h"
#include "platform/runtime/engine.h"
#include "platform/runtime/time.h"
#include "platform/ui/text.h"
#include "rewards/Achievement.h"
#include "state/GameState.h"

namespace game {

namespace {

using beats::Beat;
using beats::Kind;

// A line of the story table in the language of this moment.
std::string_view Shown(const beats::Text& text) {
  const StoryLine& line = beats::LineOf(text);
  return TutorialMgr::Tr(line.korean, line.english);
}

void SetCaption(int hard) {
  PlayerData& record = PlayerData::Instance();
  if (hard == 1) return;  // only the raised difficulties have a caption here
  if (const char* caption = DifficultyCaption(hard, record.language)) record.showDif = caption;
}

bool Holds(const Beat& beat) {
  if (beat.slot == beats::kAxeGate) return PlayerData::Instance().axe == 1;
  const StoryProgress& story = State().story;
  if (story.Slot(beat.slot) == beat.value) return true;
  // Auto battle is the first area's gift. A player who went on from it
  // (NEXT) moved its slot past the word before he saw the town, so once the
  // area is cleared the word is told until auto battle is unlocked, whatever
  // way he took.
  return beat.kind == Kind::AutoBattle && story.Slot(StoryProgress::kOpening) == StoryProgress::kCleared &&
         PlayerData::Instance().auto_ != 1;
}

// The first beat whose gate holds, or nullptr.
const Beat* FirstOpenBeat() {
  for (const Beat& beat : beats::Table()) {
    if (Holds(beat)) return &beat;
  }
  return nullptr;
}

// The claw wand into the bag; false when the bag (or the database) refused it.
bool GiveClawWand() {
  ItemDatabase* db = ItemDatabase::instance;
  Inventory* bag = Inventory::instance;
  return db != nullptr && bag != nullptr && db->itemDB.size() > beats::kClawWandIndex &&
         bag->AddItem(&db->itemDB[beats::kClawWandIndex], 1);
}

}  // namespace

engine::Routine TutorialMgr::Go() {
  FreezeHero();
  co_await wait08;
  PlayerData& record = PlayerData::Instance();
  if (record.hard == 1 || StoredInt("gemEvent") == 1) Show(gemBtn, false);
  if (record.hard == 1) Show(diffBtn, false);
  const LabyrinthRecord& map = State().labyrinth;
  const bool lastCleared = map.Score.size() > beats::kLastArea && map.Score[beats::kLastArea] >= 1;
  if (lastCleared && record.hard == 40) {
    co_await wait08;
    StartRoutine(HardMode3());
    SetCaption(40);
  } else if (lastCleared && record.hard == 10) {
    co_await wait08;
    StartRoutine(HardMode2());
    SetCaption(10);
  } else if (lastCleared && record.hard == 1) {
    co_await wait08;
    StartRoutine(HardMode());
  }
  const Beat* beat = FirstOpenBeat();
  if (beat == nullptr) {
    ReleaseHero();
    co_return;
  }
  // Its slot holds the value but the area before has no grade in this life
  // (a reincarnation or a difficulty change since): nothing plays.
  if (beat->gradeArea >= 0 && State().labyrinth.Score[static_cast<size_t>(beat->gradeArea)] == 0) co_return;
  if (beat->kind == Kind::Blacksmith) {
    co_await realWait1;
  } else {
    co_await wait08;
  }
  co_await PlayBeat(*beat);
}

engine::Routine TutorialMgr::PlayBeat(const beats::Beat& beat) {
  if (beat.kind != Kind::AutoBattle) FreezeHero();
  if (beat.kind == Kind::ClawWand) {
    // The wand first: a bag that refuses it leaves the beat to come again.
    if (!GiveClawWand()) {
      EffectSet::Instance().TextSet(Tr("bag.full"_text));
      ReleaseHero();
      co_return;
    }
    progress().Set(StoryProgress::kClawWand, StoryProgress::kTold);
    PlayerData::Instance().Save();
    for (size_t i : {0u, 1u, 2u}) ShowAt(itemAlarm, i);
  }
  if (beat.kind == Kind::Blacksmith) {
    co_await realWait1;
    engine::Time::SetTimeScale(0);
    FreezeHero();
  }
  for (size_t i = 0; i < beat.lines.size(); ++i) {
    const beats::Line& line = beat.lines[i];
    if (i > 0) Click();
    if (line.dialogue) {
      DiaLine(Shown(line.text));
    } else {
      MonoLine(Shown(line.text));
    }
    if (beat.kind == Kind::AutoBattle && i == 1) {
      PlayerData& record = PlayerData::Instance();
      record.auto_ = 1;
      record.Store(&PlayerRecord::auto_);
      PlayerTargeting::Instance().Auto2();
    }
    if (beat.kind == Kind::Blacksmith) {
      co_await realWait1;
    } else {
      co_await wait08;
    }
    co_await AwaitTap();
  }
  if (beat.kind == Kind::Blacksmith) {
    Click();
    Show(self, false);
    Show(mono, false);
    engine::Time::SetTimeScale(1);
    co_await realWait1;
    co_await AwaitTap();
    Click();
    FreezeHero();
    DiaLine(Shown(beat.finalLine));
    co_await wait08;
    co_await AwaitTap();
  }
  if (beat.kind == Kind::Remains) {
    if (StoredInt("legend") == 0) {
      Click();
      MonoLine(Shown(beats::kFatherSoul));
      PlayerData& record = PlayerData::Instance();
      record.control += beats::kFatherSoulCommand;
      record.currentControl += beats::kFatherSoulCommand;
      record.Store(&PlayerRecord::control);
      SaveStore::SetString("legend", "1");
      SaveStore::Flush();
      co_await wait08;
      co_await AwaitTap();
    }
    Click();
    DiaLine("......");
    co_await wait08;
    co_await AwaitTap();
    Click();
    Show(self, false);
    Show(mono, false);
    Show(dia, false);
    co_await wait05;
  } else {
    Click();
    Show(self, false);
    Show(beat.lines.empty() || beat.lines.back().dialogue || beat.kind == Kind::Blacksmith ? dia : mono, false);
    co_await wait05;
  }
  // Closing.
  if (beat.showUp) Show(up);
  if (beat.showRight) Show(right);
  if (beat.kind == Kind::AutoBattle) {
    ShowAt(startAlarm2, 0);
    ShowAt(startAlarm2, 1);
  }
  if (beat.kind == Kind::ClawWand) {
    ShowAt(startAlarm3, 0);
    ShowAt(startAlarm3, 1);
  }
  if (beat.kind == Kind::Blacksmith) {
    Achievement& achievements = Achievement::Instance();
    if (!achievements.done.empty() && achievements.done[0] == 0) achievements.Alarm();
  }
  if (beat.caption) What(Shown(beat.caption));
  if (beat.toast) EffectSet::Instance().TextSet(Tr("story.rating"_text));
  ReleaseHero();
}

void TutorialMgr::AreaCleared(int g) {
  StoryProgress& story = State().story;
  // The claw wand waits in town while its slot is 1 (area 1 cleared). A
  // clear of area 2 before the player went back would write that slot over
  // for good: the clear gives the wand instead. A bag that refuses it keeps
  // the slot, so the town's word gives it later.
  if (g == StoryProgress::kClawWand && story.Slot(g) == StoryProgress::kOpen) {
    if (!GiveClawWand()) {
      EffectSet::Instance().TextSet(Tr("bag.full"_text));
      if (story.Slot(g + 1) != StoryProgress::kCleared) story.Set(g + 1, StoryProgress::kOpen);
      return;
    }
    EffectSet::Instance().RewardSet(Shown(beats::kClawWandGiven));
  }
  story.ClearArea(g);
}

// ---- the difficulty modes ----

engine::Routine TutorialMgr::RaiseDifficulty(int newHard, bool portraitAside, bool campaignDone) {
  const beats::Mode& mode = beats::ModeTo(newHard);
  co_await wait08;
  FreezeHero();
  Show(monoName);
  MonoLine(Shown(beats::kModeIntro));
  co_await wait08;
  co_await AwaitTap();
  Click();
  if (portraitAside) Show(boy, false);
  MonoLine(Shown(mode.announcement));
  co_await wait08;
  co_await wait08;
  co_await AwaitTap();
  Click();
  LabyrinthRecord& areas = State().labyrinth;
  for (size_t i = 0; i < areas.oldScore.size(); ++i) areas.oldScore[i] = 0;
  for (size_t i = 0; i < areas.Score.size(); ++i) areas.Score[i] = 0;
  LabyrinthRecord::Fields().Write(areas, &LabyrinthRecord::oldScore);
  LabyrinthRecord::Fields().Write(areas, &LabyrinthRecord::Score);
  if (campaignDone) progress().StoreForNextLoad(StoryProgress::kCampaignEnd, StoryProgress::kCleared);
  PlayerData& record = PlayerData::Instance();
  record.hard = newHard;
  record.Store(&PlayerRecord::hard);
  SaveStore::Flush();
  co_await wait08;
  co_await wait08;
  Show(self, false);
  Show(mono, false);
  if (portraitAside) Show(boy);
  Show(monoName, false);
  ReleaseHero();
  CameraMovement::Instance().Base();
  if (PlayerMovement* hero = engine::FindExisting<PlayerMovement>()) hero->Stand();
  Show(diffBtn);
  SetCaption(record.hard);
}

engine::Routine TutorialMgr::HardMode() { return RaiseDifficulty(10, false, true); }
engine::Routine TutorialMgr::HardMode2() { return RaiseDifficulty(40, true, false); }
engine::Routine TutorialMgr::HardMode3() { return RaiseDifficulty(160, true, false); }

}  // namespace game
