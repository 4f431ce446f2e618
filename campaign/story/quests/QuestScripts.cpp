#include "campaign/story/quests/QuestScripts.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "campaign/TutorialMgr.h"
#include "campaign/story/StoryScripts.h"
#include "campaign/story/quests/QuestRewards.h"
#include "campaign/story/quests/QuestSeams.h"
#include "campaign/story/scripts/ScriptSteps.h"
#include "core/camera/CameraMovement.h"
#include "core/death/GameOver.h"
#include "core/record/PlayerData.h"
#include "core/sound/SoundManager.h"
#include "hero/PlayerMovement.h"
#include "hero/PlayerTargeting.h"
#include "platform/runtime/game_object.h"
#include "platform/world/nav_agent.h"

namespace game::quests {

namespace {

using Steps = ScriptSteps;
constexpr unsigned kSpeakerBox = Steps::kSelf | Steps::kMono | Steps::kMonoName;

// ---- the speakers (their labels are rows of the story table) ----
constexpr std::string_view kMiner = "miner";
constexpr std::string_view kAxeMiner = "miner2";
constexpr std::string_view kSmith = "tiris";
constexpr std::string_view kDeathEater = "sant";
constexpr std::string_view kCollector = "mounder";
constexpr std::string_view kTreeSpirit = "treespirit";
constexpr std::string_view kJeff = "jeff";

// ---- shared pieces ----

CameraMovement& Camera() { return CameraMovement::Instance(); }

// A line of a named speaker: the monologue box with the speaker's label
// over it and the hero's portrait hidden, in the language of this moment.
void Speak(const Steps& s, std::string_view speaker, const StoryLine& line) {
  TutorialMgr& d = s.director();
  s.Mono(line);
  TutorialMgr::Show(d.monoName);
  TutorialMgr::Show(d.boy, false);
  s.MonoLabel(speaker);
}

// Called before line i (from 1 on) is shown, on the tap that shows it.
using BeforeLine = std::function<void(int)>;

// A talk: line 0 at once, each further line on its tap after the pause,
// then the pause, the tap and the "click" that answer the last line. With no
// speaker the lines go into the dialogue box.
engine::Routine Talk(const Steps& s, const std::string_view* speaker, std::vector<StoryLine> lines,
                     BeforeLine before = {}) {
  for (size_t i = 0; i < lines.size(); ++i) {
    if (i > 0) {
      co_await s.Next();
      if (before) before(static_cast<int>(i));
    }
    if (speaker != nullptr)
      Speak(s, *speaker, lines[i]);
    else
      s.Dia(lines[i]);
  }
  co_await s.Pause();
  co_await s.Tap();
  s.Click();
}

// The closing of a named speaker's talk: the box away, the hero's label and
// portrait back, the hero free, the camera on him. Scripts that froze him
// only partly stand him up here.
void CloseSpeaker(const Steps& s, bool standUp) {
  s.Close(kSpeakerBox);
  Camera().Base();
  if (standUp) s.Idle();
}

// Lines 0 .. count-1 of an array of the story table. (The lists of lines are
// built outside the coroutines: a braced list inside one trips the compiler.)
std::vector<StoryLine> FromTable(const Steps& s, std::string_view array, int count) {
  std::vector<StoryLine> lines;
  for (int i = 0; i < count; ++i) lines.push_back(s.Text(array, i));
  return lines;
}

// The quest caption a script leaves, its row "<script>.caption" of the story
// table, in the language of this moment.
std::string_view Caption(const Steps& s, std::string_view script) {
  const StoryLine& line = s.Text(std::string(script) + ".caption", 0);
  return TutorialMgr::Tr(line.korean, line.english);
}

// Entries of a marker array on or off.
void ShowEntries(const TutorialMgr::Objects& markers, std::initializer_list<size_t> entries, bool on = true) {
  for (size_t i : entries) TutorialMgr::ShowAt(markers, i, on);
}

// The town scripts that only hold the hero: 0.8 s, then agent off and
// input frozen, the pose left as it is.
engine::Routine HoldAfterWait(const Steps& s) {
  co_await s.Wait();
  s.Hold();
}

// A talk of one speaker after the 0.8 s hold, closed after two waits.
engine::Routine HeldTalk(const Steps& s, std::string_view speaker, std::vector<StoryLine> lines) {
  co_await HoldAfterWait(s);
  co_await Talk(s, &speaker, std::move(lines));
  co_await s.Wait();
  co_await s.Wait();
}

// A reward with the one line that announces it: after the 0.8 s hold the
// reward is paid, and only a reward given is announced (a full bag ends the
// talk at once, with its toast). Closed after two waits.
engine::Routine RewardTalk(const Steps& s, std::string_view speaker, std::string_view script, bool (*pay)(),
                           bool& paid) {
  co_await HoldAfterWait(s);
  paid = pay();
  if (paid) {
    co_await Talk(s, &speaker, FromTable(s, script, 1));
    co_await s.Wait();
    co_await s.Wait();
  }
  CloseSpeaker(s, true);
}

// ---- the level-up skills (the labyrinth's pace: time stands still) ----

engine::Routine LevelSkill(TutorialMgr& d, std::string_view script, size_t levEntry, bool unlockDash) {
  Steps s(d, ScriptPace::Labyrinth());
  s.Freeze();
  s.StopTime();
  co_await s.Wait();
  co_await s.Wait();
  if (unlockDash) UnlockAutoDash();
  TutorialMgr::ShowAt(d.lev, levEntry);
  s.Dia(s.Text(script, 0));
  co_await s.Pause();
  co_await s.Tap();
  TutorialMgr::ShowAt(d.lev, levEntry, false);
  s.Click();
  Camera().Base();
  s.Close(Steps::kSelf | Steps::kDia);
  // Not a bare time scale of 1: a death panel that came up meanwhile keeps
  // the game stopped.
  GameOver::ResumeTime();
}

engine::Routine Level3(TutorialMgr& d) { return LevelSkill(d, "Level3", 0, true); }
engine::Routine Level5(TutorialMgr& d) { return LevelSkill(d, "Level5", 1, false); }

// ---- the miners ----

engine::Routine MineTut(TutorialMgr& d) {
  Steps s(d, ScriptPace::Town());
  s.Hold();
  co_await s.Wait();
  TutorialMgr::Show(d.right);
  s.Mono(s.Text("MineTut", 0));
  co_await s.Pause();
  co_await s.Tap();
  s.Click();
  s.Close(Steps::kSelf | Steps::kMono);
  MeetMiners();
  d.What(Caption(s, "MineTut"));
}

engine::Routine MineTutorial(TutorialMgr& d) {
  Steps s(d, ScriptPace::Town());
  co_await HoldAfterWait(s);
  co_await Talk(s, &kMiner, FromTable(s, "mineMent", 3), [](int line) {
    if (line == 1) PayMiners();
  });
  co_await s.Wait();
  co_await s.Wait();
  CloseSpeaker(s, false);
  TutorialMgr::Show(d.right, false);
  TutorialMgr::Show(d.left);
  Camera().Far();
  // Off to the grave, where the old man waits.
  engine::GameObject* goal = d.goal.get();
  if (goal != nullptr && goal->parent() != nullptr) goal->parent()->SetActive(true);
  SoundManager& sound = SoundManager::instance();
  sound.SFXPlay("teleport", sound.teleport);
  Camera().birthEffect();
  PlayerTargeting::Instance().PlayerListInRoom.clear();
  PlayerMovement& hero = PlayerMovement::Instance();
  if (engine::NavAgent* agent = hero.agent.get()) agent->SetEnabled(false);
  if (goal != nullptr) hero.gameObject().transform.SetPosition(goal->transform.position());
  TutorialMgr::Show(d.mineAlarm, false);
  s.Idle();
  d.What(s.Text("mineMent", 2).In(PlayerData::Instance().language));
}

// ---- the old man at the grave (the dialogue box, its label untouched) ----

engine::Routine GraveClose(const Steps& s) {
  TutorialMgr& d = s.director();
  TutorialMgr::Show(d.self, false);
  TutorialMgr::Show(d.dia, false);
  Camera().Base();
  co_await engine::WaitSeconds(0.5f);
  TutorialMgr::ReleaseHero();
}

engine::Routine GraveTutorial(TutorialMgr& d) {
  Steps s(d, ScriptPace::Town());
  co_await s.Wait();
  s.Freeze();
  co_await s.Wait();
  co_await Talk(s, nullptr, FromTable(s, "mentGrave", 6));
  TutorialMgr::Show(d.oldArrow, false);
  ShowEntries(d.zombieArrow, {0, 1, 2});
  co_await GraveClose(s);
  d.What(s.Text("mentGrave", 5).In(PlayerData::Instance().language));
}

engine::Routine GraveTutorial2(TutorialMgr& d) {
  Steps s(d, ScriptPace::Town());
  s.Freeze();
  co_await s.Wait();
  co_await s.Wait();
  PayGrave();
  s.Dia(s.Text("GraveTutorial2", 0));
  co_await s.Pause();
  co_await s.Tap();
  ShowEntries(d.zombieArrow, {0, 1, 3});
  TutorialMgr::ShowAt(d.zombieArrow, 4, false);
  s.Click();
  co_await GraveClose(s);
  d.What(Caption(s, "GraveTutorial2"));
}

// ---- the blacksmith ----

engine::Routine SmithFirst(TutorialMgr& d) {
  Steps s(d, ScriptPace::Town());
  s.Freeze();
  co_await s.Wait();
  co_await Talk(s, &kSmith, FromTable(s, "smithMent", 3));
  co_await s.Wait();
  CloseSpeaker(s, false);
  MeetSmith();
  TutorialMgr::Show(d.right, false);
  TutorialMgr::Show(d.left);
  TutorialMgr::Show(d.left2);
  OpenSmithy();
  d.What(s.Text("smithMent", 2).In(PlayerData::Instance().language));
}

engine::Routine SmithQuest(TutorialMgr& d) {
  Steps s(d, ScriptPace::Town());
  bool paid = false;
  co_await RewardTalk(s, kSmith, "SmithQuest", PaySmithQuest, paid);
  if (!paid) co_return;
  TutorialMgr::Show(d.fusionAlarm, false);
  TutorialMgr::Show(d.right, false);
  d.What(Caption(s, "SmithQuest"));
}

// ---- the death eater ----

engine::Routine SoulFirst(TutorialMgr& d) {
  Steps s(d, ScriptPace::Town());
  s.Freeze();
  co_await s.Wait();
  co_await Talk(s, &kDeathEater, FromTable(s, "soulMent", 2), [](int line) {
    if (line == 1) PaySoulTokens();
  });
  CloseSpeaker(s, false);
  MeetSoul();
  Camera().already = false;
  d.What(s.Text("soulMent", 1).In(PlayerData::Instance().language));
  OpenDeathTokens();
  TutorialMgr::Show(d.soul);
}

// ---- the artifact collector ----

engine::Routine ArtiFirst(TutorialMgr& d) {
  Steps s(d, ScriptPace::Town());
  s.Freeze();
  co_await s.Wait();
  co_await Talk(s, &kCollector, FromTable(s, "artiMent", 4));
  CloseSpeaker(s, false);
  ShowEntries(d.resetAlarm, {0, 1});
  MeetCollector();
  // The station set the full-screen flag when the hero came in; with no
  // panel opening after the talk, nothing else would clear it.
  Camera().already = false;
  d.What(s.Text("artiMent", 3).In(PlayerData::Instance().language));
}

engine::Routine ArtiQuest(TutorialMgr& d) {
  Steps s(d, ScriptPace::Town());
  co_await HoldAfterWait(s);
  // The promised fragments come with the line that gives them.
  PayCollector();
  co_await Talk(s, &kCollector, FromTable(s, "ArtiQuest", 2));
  co_await s.Wait();
  co_await s.Wait();
  CloseSpeaker(s, true);
  ShowEntries(d.artiAlarm, {0, 1});
  TutorialMgr::Show(d.questArti, false);
  ShowEntries(d.artiAlarm, {2, 3}, false);
  TutorialMgr::Show(d.up);
  d.What(Caption(s, "ArtiQuest"));
}

// ---- the miners' axe, the tree spirit, the merchant ----

engine::Routine AxeTutorial(TutorialMgr& d) {
  Steps s(d, ScriptPace::Town());
  co_await HeldTalk(s, kAxeMiner, FromTable(s, "AxeTutorial", 1));
  CloseSpeaker(s, true);
}

engine::Routine ForestFirst(TutorialMgr& d) {
  Steps s(d, ScriptPace::Town());
  co_await HeldTalk(s, kTreeSpirit, FromTable(s, "ForestFirst", 4));
  // The hero is let go like after every other talk: he walks on to the way
  // into the forest that opens now.
  CloseSpeaker(s, true);
  TutorialMgr::Show(d.forest);
  ShowEntries(d.forestAlarm, {0, 1});
  d.What(Caption(s, "ForestFirst"));
}

engine::Routine ForestFinish(TutorialMgr& d) {
  Steps s(d, ScriptPace::Town());
  // A full spirit storage keeps the slot at 2: the tree spirit gives the
  // reward at the next start instead.
  bool paid = false;
  co_await RewardTalk(s, kTreeSpirit, "ForestFinish", PayForest, paid);
  if (!paid) co_return;
  ShowEntries(d.elementAlarm, {0, 1, 2, 3});
  d.What(Caption(s, "ForestFinish"));
}

engine::Routine JeffQuest(TutorialMgr& d) {
  Steps s(d, ScriptPace::Town());
  co_await HeldTalk(s, kJeff, FromTable(s, "JeffQuest", 2));
  // The shop opens instead of letting the hero go; no camera return.
  s.Close(kSpeakerBox);
  s.Idle();
  PlayerMovement::Instance().dontMove = true;
  OpenShop();
  d.What(Caption(s, "JeffQuest"));
}

engine::Routine JeffQuestFinish(TutorialMgr& d) {
  Camera().OnlyLook(d.jeff.get());
  CloseShop();
  Steps s(d, ScriptPace::Town());
  co_await HeldTalk(s, kJeff, FromTable(s, "JeffQuestFinish", 1));
  CloseSpeaker(s, true);
}

}  // namespace

void RegisterScripts(StoryScripts& table) {
  table.Register("Level3", Level3);
  table.Register("Level5", Level5);
  table.Register("MineTut", MineTut);
  table.Register("MineTutorial", MineTutorial);
  table.Register("GraveTutorial", GraveTutorial);
  table.Register("GraveTutorial2", GraveTutorial2);
  table.Register("SmithFirst", SmithFirst);
  table.Register("SmithQuest", SmithQuest);
  table.Register("SoulFirst", SoulFirst);
  table.Register("ArtiFirst", ArtiFirst);
  table.Register("ArtiQuest", ArtiQuest);
  table.Register("AxeTutorial", AxeTutorial);
  table.Register("ForestFirst", ForestFirst);
  table.Register("ForestFinish", ForestFinish);
  table.Register("JeffQuest", JeffQuest);
  table.Register("JeffQuestFinish", JeffQuestFinish);
}

}  // namespace game::quests
