#pragma once
// The story director of the game world. It loads the story and quest progress
// (the state's StoryProgress, State().story: every subsystem reads it as a
// gate, several advance it) when the world starts, restores the town's guide
// arrows and markers, starts the town watcher, and is the one object on which
// every story scene, tutorial and quest runs: the hooks below start them by
// name through StoryScripts (the files that write them register them there).
//
// Every object, text, line array and clip is scene data the scene parts set:
// the overlay and the line arrays come with the story scripts' part, the
// arrows, markers, panels and buttons with the director's own part.
#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/language/Texts.h"
#include "platform/runtime/component.h"
#include "platform/runtime/routine.h"
#include "state/StoryProgress.h"

namespace engine {
class GameObject;
class Text;
struct AudioClip;
}  // namespace engine

namespace game {

namespace beats {
struct Beat;
}

class TutorialMgr : public engine::Component {
 public:
  // Find-or-create: the cached one, else the first in the scene, else a new
  // object "TutorialMgr".
  static TutorialMgr& Instance();
  static void Methods(engine::MethodTable& t);

  using Object = engine::Ref<engine::GameObject>;
  using Objects = std::vector<Object>;
  using Lines = std::vector<std::string>;

  // ---- progress ----
  // The progress it directs (State().story; the slot table is in
  // state/StoryProgress.h).
  StoryProgress& progress() const;

  // ---- story overlay (built by the story scripts' part) ----
  Object self;                   // overlay root
  Object mono;                   // monologue box
  engine::Ref<engine::Text> slotMono;
  Object dia;                    // dialogue box
  engine::Ref<engine::Text> slotDia;
  Object monoName;               // speaker label over the monologue box (its object has a Text)
  engine::Ref<engine::Text> diaName;  // speaker label of the dialogue box (its object is switched with it)
  Object diaImage;               // the dialogue box's own portrait
  Object boy;                    // the hero's portrait beside the monologue box

  // ---- line arrays, Korean and English pairs ----
  Lines ment, mentEng;  // the opening
  Lines ment1, ment1Eng, ment2, ment2Eng, ment3, ment3Eng, ment4, ment4Eng, ment5, ment5Eng;
  Lines ment15, ment15Eng;
  Lines mineMent, mineMentEng, mentGrave, mentGraveEng, smithMent, smithMentEng;
  Lines soulMent, soulMentEng, artiMent, artiMentEng;

  // ---- guide arrows on the town map ----
  Object up, left, left2, right, down, oldArrow;

  // ---- markers ----
  Objects startAlarm, startAlarm2, startAlarm3, itemAlarm, resetAlarm, artiAlarm, forestAlarm, elementAlarm,
      zombieArrow, lev;
  Object fusionAlarm, questArti, mineAlarm;

  // ---- panels and buttons ----
  Object diff;         // the difficulty panel
  Object diffBtn;      // its opening button (HUD)
  Object gemEvent;     // the gem-event panel
  Object gemBtn;       // its button (HUD)
  Object eventPop, eventPop2;
  Object elementLock;  // the lock over the spirit menu button
  Object ing;          // the quest caption
  engine::Ref<engine::Text> ingTxt;

  // ---- scene objects of the routines ----
  Object mine, oldman, power, options, buttons, lowers, golds, tutMons, jeff, forest, fire, soul, goal, startpoint;
  Objects lights, lights2;

  // ---- clips (sound slots of data/sounds.tsv; null plays nothing) ----
  const engine::AudioClip* click = nullptr;
  const engine::AudioClip* lightOff = nullptr;
  const engine::AudioClip* water = nullptr;
  const engine::AudioClip* lighton = nullptr;
  const engine::AudioClip* shake = nullptr;

  // ---- cached waits shared by every routine of the director ----
  engine::WaitSeconds wait05{0.5f};
  engine::WaitSeconds wait08{0.8f};
  engine::WaitSeconds wait04{0.4f};
  engine::WaitSeconds wait025{0.25f};
  engine::WaitRealtime realWait1{1.0f};

  // ---- shared steps of the story routines ----
  // The text of the player's language.
  static std::string_view Tr(std::string_view korean, std::string_view english);
  static std::string_view Tr(const TextPair& text) { return Tr(text.ko, text.en); }
  // Line i of a Korean/English pair of arrays in the player's language; an
  // index past the array gives an empty line.
  static const std::string& Line(const Lines& korean, const Lines& english, int i);
  // Freeze: the hero's input and agent off, standing. Release: input back on
  // (the agent comes back with the hero's next tap).
  static void FreezeHero();
  static void ReleaseHero();
  // The primary pointer went down during this frame.
  static bool Tapped();
  // co_await AwaitTap(): resumes on the first frame with a tap (tested once a frame).
  static auto AwaitTap() { return engine::WaitUntil([] { return Tapped(); }); }
  // The "click" sound with the `click` clip.
  void Click() const;
  // Dialogue line: `self` and `dia` on, the text into `slotDia`. Monologue
  // line: `self` and `mono` on, the text into `slotMono`.
  void DiaLine(std::string_view text);
  void MonoLine(std::string_view text);
  // Shows or hides an object that may be unset; every entry of an array.
  static void Show(const Object& object, bool on = true);
  static void Show(const Objects& objects, bool on = true);
  // Entry i of a marker array, when there is one.
  static void ShowAt(const Objects& objects, size_t i, bool on = true);

  // ---- hooks: each starts its routine on the director by name ----
  // Starts the story routine `name` (StoryScripts); an invalid handle when
  // nobody registered it.
  engine::RoutineHandle Play(std::string_view name);
  void Tut1();
  void Tut2();
  void Tut3();
  void Tut5();
  void Tut11();
  void Tut15();
  void Tut16();
  void Tut18();
  void Tut20();
  void Tut21();
  void Tut23();
  void Tut25();
  void Tut31();
  void Tut36();
  void Tut41();
  void Tut45();
  void GraveTut();
  void GraveTut2();
  void TutBoss();
  void TutBoss2();
  void TutBoss3();
  // The level-up reward's stories: they restore the time scale when done;
  // with no story to play the game resumes at once.
  void Lev3();
  void Lev5();
  void MinTut();
  void SmithF();
  void SoulF();
  void ArtiF();
  void SmithQ();
  void ArtiQ();
  void AxeTut();
  void ForestF();
  void JeffQ();
  void JeffQFinish();

  // ---- the town watcher and the difficulty modes ----
  engine::Routine Go();
  engine::Routine HardMode();
  engine::Routine HardMode2();
  engine::Routine HardMode3();
  // The run's finish of area g: the area cleared in the story progress. The
  // town's gifts may not depend on the way the player took: a clear that
  // would overwrite a gift still waiting in town hands it over itself.
  static void AreaCleared(int g);

  // ---- buttons and panels ----
  // The quest caption for 20 s (scaled time); a second call restarts the 20 s.
  void What(std::string_view text);
  void WhatOff();
  void DiffOn();
  void DiffOff();
  void GoNormal();
  void GoHard();
  void GoHell();
  void GemOn();
  void GemOff();
  // The one-time gift of 2,000 gems.
  void GemEvent2();
  // Opens the support mail.
  void Tester();
  // Percent-escapes UTF-8 text for a URL; a space (and a "+") become "%20".
  static std::string EscapeURL(std::string_view text);
  void OpenWebPage(const std::string& url);
  void ElemLock();
  void EvnetOff();
  void EventOff2();
  void GraveOff();
  void GraveOff2();

  // Reads every slot from the store; a value that is not a decimal int reads 0.
  void LoadProgress();
  // A stored int with the default "0"; a value that is not a decimal int reads 0.
  static int StoredInt(std::string_view key);

 protected:
  void Start() override;
  void OnAppPause(bool paused) override;
  void OnAppQuit() override;

 private:
  // One story beat of the watcher, and the difficulty mode raising to `hard`.
  engine::Routine PlayBeat(const beats::Beat& beat);
  engine::Routine RaiseDifficulty(int hard, bool portraitAside, bool campaignDone);
};

}  // namespace game
