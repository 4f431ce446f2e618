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

// A Korean / English pair written in code.
struct Pair {
  const char* ko;
  const char* en;
};

StoryLine Literal(Pair p) { return StoryLine{"", p.ko, p.en}; }
std::string_view Pick(Pair p) { return TutorialMgr::Tr(p.ko, p.en); }

// ---- the speakers (their labels are rows of the story table) ----
constexpr std::string_view kMiner = "miner";
constexpr std::string_view kAxeMiner = "miner2";
constexpr std::string_view kSmith = "tiris";
constexpr std::string_view kDeathEater = "sant";
constexpr std::string_view kCollector = "mounder";
constexpr std::string_view kTreeSpirit = "treespirit";
constexpr std::string_view kJeff = "jeff";

// ---- the lines written in code ----
constexpr Pair kLevel3{
    "<color=green>신속</color>을 사용할 수 있을만큼 성장했군. 신속을 사용하면 아주 잠시 무적이 되고 적들 사이를 관통하여 "
    "빠르게 이동 할 수 있지.",
    "You've grown up to be able to use <color=green>HASTE</color>. Haste makes you invincible for a very short time "
    "and allows you to move quickly through enemies."};
constexpr Pair kLevel5{
    "<color=green>시간가속</color>을 사용할 수 있을만큼 성장했군. 시간가속을 사용하면 순간적으로 이동속도와 공격속도가 "
    "비약적으로 빨라진다네. 다만 마력 소모가 크니 적절히 활용하게나.",
    "You've grown enough to be able to use <color=green>Time Acceleration</color>. Using Time Acceleration will "
    "instantly increase your movement and attack speed. me."};
constexpr Pair kMineTut{
    "마을로 이동해 <color=green>광부</color>를 만나보자. 그들은 감사의 의미로 보답하고 싶어한다.",
    "Go to the village and meet the <color=green>miners</color>. They want to pay you back as a token of their "
    "appreciation."};
// The caption repeats the Korean line with an English variant of its own.
constexpr Pair kMineTutCaption{kMineTut.ko,
    "Let's go to the village and meet the <color=green>miners</color>. They want to reciprocate as thanks."};
constexpr Pair kGrave2{
    "훌륭하군. 앞으로 전투를 치루기 전에 항상 제단을 활용하면 큰 도움이 될 것이네. 보상으로 <color=green>소환의 돌 "
    "100개</color>를 주겠네. 이것으로 <color=green>소환의 동상</color>에서 좀비를 <color=green>강화</color>하여 "
    "사용해보게나.",
    "Excellent. Always using the altar before a battle in the future will be of great help. As a reward, I will give "
    "you <color=green>100 Summoning Stones</color>. This <color=green>Summon statue</color> to "
    "<color=green>strengthen</color> zombies and try it."};
// The caption repeats the Korean line with an English variant of its own.
constexpr Pair kGrave2Caption{kGrave2.ko,
    "That's great. Always using the altar before a battle in the future will be of great help. As a reward, I'll "
    "give you <color=green>100 Summoning Stones</color>. With this <color=green> Try using the "
    "<color=green>enhanced</color> zombie in the statue of summoning</color>."};
constexpr Pair kSmithQuest{
    "축하드립니다. 장비 합성을 성공하셨군요. 보상으로 <color=green>고급 등급 장비</color>를 지급하였습니다. 가방을 "
    "확인해보세요.",
    "Congratulations. You have successfully synthesized your equipment. You have received <color=green>high quality "
    "equipment</color> as a reward. Check your bag."};
constexpr Pair kSmithQuestCaption{
    "축하드립니다. 장비 합성을 성공하셨군요. 보상으로 <color=green>고급 등급 장비</color>를 지급하였습니다. 그것을 "
    "장착하면 다음 전투에 큰 도움이 될 것 입니다.",
    "Congratulations. Synthesizing EquipmentYou've succeeded. As a reward, I gave you <color=green>high-grade "
    "equipment</color>. Equipping it will be of great help in the next battle."};
constexpr Pair kArtiQuest1{
    "좋습니다. 약속한 보상입니다. <color=green>기억의 파편</color>을 10개 드리겠습니다.",
    "Okay. Here's the promised reward. I'll give you 10 <color=green>Memory Fragments</color>."};
constexpr Pair kArtiQuest2{
    "환생 후에 기억의 파편을 사용하면 전생에서 정복한 스테이지를 즉시 클리어할 수 있습니다. <color=green>미궁 "
    "입구</color>로 이동하여 <color=green>기억의 파편을 사용</color>해보십시오.",
    "After reincarnating, use the Memory Fragment to instantly clear the stage you conquered in the previous life. "
    "<color=green>Go to the labyrinth entrance</color> and <color=green>Use the Memory Fragment< /color>Try it."};
// The caption repeats the Korean line with an English variant of its own.
constexpr Pair kArtiQuestCaption{kArtiQuest2.ko,
    "If you use the memory fragment after reincarnation, you can immediately clear the stage you conquered in the "
    "previous life. Go to the <color=green>labyrinth entrance</color> and <color=green>use the memory "
    "fragment</color >Try it."};
constexpr Pair kAxe{
    "오! 그것은 <color=green>미스릴 도끼</color>로군요. 감사합니다. 우리 광부들은 이제 더 효율적으로 일을 할 수 "
    "있겠습니다.",
    "Oh! That's a <color=green>mithril axe</color>. Thanks. Our miners will be able to work more efficiently now."};
constexpr Pair kForest1{
    "이 곳 정령의 숲은 세상에 몇 남지 않은 푸른 숲입니다. 이 곳은 신비한 마력의 근원이기에 항상 어둠의 군단의 표적이 "
    "되고 있습니다.",
    "This Forest of Spirits is one of the few remaining green forests in the world. It is always targeted by the "
    "Dark Legion because it is the source of mystical magic."};
constexpr Pair kForest2{
    "숲으로 가는 길은 숨겨져있지만 저를 구해주신 보답으로 그 길을 알려드리겠습니다.",
    "The path to the forest is hidden, but in return for saving me, I will show you the path."};
constexpr Pair kForest3{
    "몰려드는 적들로부터 정령의 나무를 지켜내주십시오. 보상으로 얻게 되는 정령의 증표를 이용한다면 당신은 "
    "<color=green>정령의 힘을 활용</color>할 수 있게 됩니다.",
    "Defend the tree of spirits from the onslaught of enemies. You can <color=green>unleash the power of the "
    "spirits</color> by using the tokens of the spirits you get as rewards."};
constexpr Pair kForest4{
    "우선 정령의 숲으로 진입하여 적들을 처치하고 오십시오. 되돌아올 때 보상으로 <color=green>독의 정령</color>의 힘을 "
    "나눠드리겠습니다.",
    "First, enter the Forest of Spirits and defeat the enemies. When you return, I will share the "
    "<color=green>Poison Spirit</color> power as a reward."};
// The caption repeats the Korean line with an English variant of its own.
constexpr Pair kForest4Caption{kForest4.ko,
    "First, enter the Forest of Spirits and defeat the enemies. When you return, I will give you the power of the "
    "<color=green>Poison Spirit</color> as a reward."};
constexpr Pair kForestFinish{
    "대단하군요. 자, 일단 보상으로 <color=green>독의 정령</color>의 힘을 조금 나누어드렸습니다. 정령의 상점에 가서 "
    "정령의 알을 구매하여 정령을 해방시킨다면 더 많은 힘을 활용할 수 있을 것 입니다.",
    "That's great. Now, as a reward, I gave you some of the power of the <color=green>poison spirit</color>. Go to "
    "the spirit shop and buy a spirit egg to free the spirit for more power. You might be able to use it."};
// The caption repeats the Korean line with an English variant of its own.
constexpr Pair kForestFinishCaption{kForestFinish.ko,
    "That's great. Now, as a reward, I gave you some of the power of the <color=green>poison spirit</color>. If you "
    "go to the spirit shop and buy the spirit egg to free the spirit, you can use more power. will be able to."};
constexpr Pair kJeff1{
    "구해주셔서 감사합니다. 당신이 나타나지 않았다면 어떻게 되었을지... 생각만 해도 끔찍하군요.",
    "Thanks for the rescue. What would have happened if you hadn't shown up... It's scary to think about it."};
constexpr Pair kJeff2{
    "보답의 의미로 저에게 <color=green>아이템을 구매</color>하시면 <color=green>흑마술의 정수</color>를 드리겠습니다. "
    "이것은 적들을 <color=green>자동으로 공격</color>할 수 있게 해주는 저의 집안의 보물입니다.",
    "As a reward, buy <color=green>items</color> from me and I'll give you <color=green>Essence of Dark "
    "Magic</color>. A treasure in my house that allows you to attack</color>."};
// The caption repeats the Korean line with an English variant of its own.
constexpr Pair kJeff2Caption{kJeff2.ko,
    "If you buy <color=green>items</color> from me in return, I will give you <color=green>Essence of Black "
    "Magic</color>. This <color=green>automatically attacks< /color>This is my family treasure that allows me to."};
constexpr Pair kJeffFinish{
    "감사합니다. 약속드린 <color=green>흑마술의 정수</color>를 드리겠습니다. 저보다는 당신에게 훨씬 어울리는 "
    "물건이겠군요. 적들을 만날 때 이동을 멈추면 <color=green>자동 공격</color> 효과가 저절로 발동될 것입니다.",
    "Thank you. I promise to give you the <color=green>Essence of Black Magic</color>. It will suit you better than "
    "mine. Stop moving when encountering enemies and <color=green>auto The attack</color> effect will trigger "
    "automatically."};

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

template <class... P>
std::vector<StoryLine> Literals(P... pairs) {
  return {Literal(pairs)...};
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
engine::Routine RewardTalk(const Steps& s, std::string_view speaker, Pair line, bool (*pay)(), bool& paid) {
  co_await HoldAfterWait(s);
  paid = pay();
  if (paid) {
    co_await Talk(s, &speaker, Literals(line));
    co_await s.Wait();
    co_await s.Wait();
  }
  CloseSpeaker(s, true);
}

// ---- the level-up skills (the labyrinth's pace: time stands still) ----

engine::Routine LevelSkill(TutorialMgr& d, Pair line, size_t levEntry, bool unlockDash) {
  Steps s(d, ScriptPace::Labyrinth());
  s.Freeze();
  s.StopTime();
  co_await s.Wait();
  co_await s.Wait();
  if (unlockDash) UnlockAutoDash();
  TutorialMgr::ShowAt(d.lev, levEntry);
  s.Dia(Literal(line));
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

engine::Routine Level3(TutorialMgr& d) { return LevelSkill(d, kLevel3, 0, true); }
engine::Routine Level5(TutorialMgr& d) { return LevelSkill(d, kLevel5, 1, false); }

// ---- the miners ----

engine::Routine MineTut(TutorialMgr& d) {
  Steps s(d, ScriptPace::Town());
  s.Hold();
  co_await s.Wait();
  TutorialMgr::Show(d.right);
  s.Mono(Literal(kMineTut));
  co_await s.Pause();
  co_await s.Tap();
  s.Click();
  s.Close(Steps::kSelf | Steps::kMono);
  MeetMiners(d);
  d.What(Pick(kMineTutCaption));
}

engine::Routine MineTutorial(TutorialMgr& d) {
  Steps s(d, ScriptPace::Town());
  co_await HoldAfterWait(s);
  co_await Talk(s, &kMiner, FromTable(s, "mineMent", 3), [&d](int line) {
    if (line == 1) PayMiners(d);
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
  PayGrave(d);
  s.Dia(Literal(kGrave2));
  co_await s.Pause();
  co_await s.Tap();
  ShowEntries(d.zombieArrow, {0, 1, 3});
  TutorialMgr::ShowAt(d.zombieArrow, 4, false);
  s.Click();
  co_await GraveClose(s);
  d.What(Pick(kGrave2Caption));
}

// ---- the blacksmith ----

engine::Routine SmithFirst(TutorialMgr& d) {
  Steps s(d, ScriptPace::Town());
  s.Freeze();
  co_await s.Wait();
  co_await Talk(s, &kSmith, FromTable(s, "smithMent", 3));
  co_await s.Wait();
  CloseSpeaker(s, false);
  MeetSmith(d);
  TutorialMgr::Show(d.right, false);
  TutorialMgr::Show(d.left);
  TutorialMgr::Show(d.left2);
  OpenSmithy();
  d.What(s.Text("smithMent", 2).In(PlayerData::Instance().language));
}

engine::Routine SmithQuest(TutorialMgr& d) {
  Steps s(d, ScriptPace::Town());
  bool paid = false;
  co_await RewardTalk(s, kSmith, kSmithQuest, PaySmithQuest, paid);
  if (!paid) co_return;
  TutorialMgr::Show(d.fusionAlarm, false);
  TutorialMgr::Show(d.right, false);
  d.What(Pick(kSmithQuestCaption));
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
  MeetSoul(d);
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
  MeetCollector(d);
  // The station set the full-screen flag when the hero came in; with no
  // panel opening after the talk, nothing else would clear it.
  Camera().already = false;
  d.What(s.Text("artiMent", 3).In(PlayerData::Instance().language));
}

engine::Routine ArtiQuest(TutorialMgr& d) {
  Steps s(d, ScriptPace::Town());
  co_await HoldAfterWait(s);
  // The promised fragments come with the line that gives them.
  PayCollector(d);
  co_await Talk(s, &kCollector, Literals(kArtiQuest1, kArtiQuest2));
  co_await s.Wait();
  co_await s.Wait();
  CloseSpeaker(s, true);
  ShowEntries(d.artiAlarm, {0, 1});
  TutorialMgr::Show(d.questArti, false);
  ShowEntries(d.artiAlarm, {2, 3}, false);
  TutorialMgr::Show(d.up);
  d.What(Pick(kArtiQuestCaption));
}

// ---- the miners' axe, the tree spirit, the merchant ----

engine::Routine AxeTutorial(TutorialMgr& d) {
  Steps s(d, ScriptPace::Town());
  co_await HeldTalk(s, kAxeMiner, Literals(kAxe));
  CloseSpeaker(s, true);
}

engine::Routine ForestFirst(TutorialMgr& d) {
  Steps s(d, ScriptPace::Town());
  co_await HeldTalk(s, kTreeSpirit, Literals(kForest1, kForest2, kForest3, kForest4));
  // The hero is let go like after every other talk: he walks on to the way
  // into the forest that opens now.
  CloseSpeaker(s, true);
  TutorialMgr::Show(d.forest);
  ShowEntries(d.forestAlarm, {0, 1});
  d.What(Pick(kForest4Caption));
}

engine::Routine ForestFinish(TutorialMgr& d) {
  Steps s(d, ScriptPace::Town());
  // A full spirit storage keeps the slot at 2: the tree spirit gives the
  // reward at the next start instead.
  bool paid = false;
  co_await RewardTalk(s, kTreeSpirit, kForestFinish, PayForest, paid);
  if (!paid) co_return;
  ShowEntries(d.elementAlarm, {0, 1, 2, 3});
  d.What(Pick(kForestFinishCaption));
}

engine::Routine JeffQuest(TutorialMgr& d) {
  Steps s(d, ScriptPace::Town());
  co_await HeldTalk(s, kJeff, Literals(kJeff1, kJeff2));
  // The shop opens instead of letting the hero go; no camera return.
  s.Close(kSpeakerBox);
  s.Idle();
  PlayerMovement::Instance().dontMove = true;
  OpenShop();
  d.What(Pick(kJeff2Caption));
}

engine::Routine JeffQuestFinish(TutorialMgr& d) {
  Camera().OnlyLook(d.jeff.get());
  CloseShop();
  Steps s(d, ScriptPace::Town());
  co_await HeldTalk(s, kJeff, Literals(kJeffFinish));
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
