/*
 * Runs the stage map from opening it to standing in an area. Open picks a page and pageSet draws
 * it from two grade lists: Score, this life's grades, decides what is open, while oldScore feeds
 * the badges. goPop fills the area popup, and Go checks tickets and access for the area given by
 * go and page, teleports the hero, then hands over to StageMgr. The steps that open or close a
 * panel also set State().panels.back, so that the back key closes the right layer; a new panel
 * step has to do the same.
 */
#include "campaign/map/MapScore.h"

#include <limits>

#include "core/language/Texts.h"
#include "state/GameState.h"
#include "campaign/TutorialMgr.h"
#include "campaign/PanelWidgets.h"
#include "campaign/labyrinth/Labyrinth.h"
#include "campaign/run/StageMgr.h"
#include "core/ads/AdmobManager.h"
#include "core/camera/CameraMovement.h"
#include "core/hud/EffectSet.h"
#include "core/record/PlayerData.h"
#include "state/SaveStore.h"
#include "state/StoredValue.h"
#include "core/sound/SoundManager.h"
#include "hero/PlayerMovement.h"
#include "hero/PlayerTargeting.h"
#include "platform/runtime/engine.h"
#include "platform/runtime/format.h"
#include "platform/ui/image.h"
#include "platform/ui/input_field.h"
#include "platform/ui/text.h"
#include "platform/world/animator.h"
#include "platform/world/nav_agent.h"
#include "platform/world/navigation_world.h"

namespace game {

using campaign_ui::ChildOf;
using campaign_ui::SetText;

namespace {

bool Korean() { return PlayerData::Instance().language == 0; }

}  // namespace

MapScore& MapScore::Instance() { return engine::FindOrCreate<MapScore>(); }

// These strings are what Invoke("TutCheck") and the AddCall buttons of the map panel refer to, so
// a renamed method needs its string changed in those places too.
void MapScore::Methods(engine::MethodTable& t) {
  t.Method("Open", &MapScore::Open);
  t.Method("pageSet", &MapScore::pageSet);
  t.Method("prevPage", &MapScore::prevPage);
  t.Method("nextPage", &MapScore::nextPage);
  t.Method("fastGo", &MapScore::fastGo);
  t.Method("MapClose", &MapScore::MapClose);
  t.Method("goPop", &MapScore::goPop);
  t.Method("goPopClose", &MapScore::goPopClose);
  t.Method("Go", &MapScore::Go);
  t.Method("AdGo", &MapScore::AdGo);
  t.Method("AdClose", &MapScore::AdClose);
  t.Method("Grave", &MapScore::Grave);
  t.Method("Pop", &MapScore::Pop);
  t.Method("popClose", &MapScore::popClose);
  t.Method("Activate", &MapScore::Activate);
  t.Method("ResetGo", &MapScore::ResetGo);
  t.Method("TutCheck", &MapScore::TutCheck);
  t.Routine("Check", &MapScore::Check);
  t.Method("soonUse", &MapScore::soonUse);
  t.Method("soonAll", &MapScore::soonAll);
  t.Method("magicGem", &MapScore::magicGem);
  t.Method("KeyUSe", &MapScore::KeyUSe);
  t.Method("magicStart", &MapScore::magicStart);
  t.Method("expStart", &MapScore::expStart);
}

// The reincarnation countdown also lets the map shortcut work; the boosts
// resume from the store.
void MapScore::Start() {
  StartRoutine(Check());
  magicRoutine_ = StartRoutine(CheckMagic());
  expRoutine_ = StartRoutine(CheckExp());
  Invoke("TutCheck", 2.5f);
}

// Leading zeros are harmless and zero is raised to 1: "007" gives 7, "0" gives 1. One character
// other than a digit voids the whole text, so "12a" and "-3" give 1.
int MapScore::TicketsFromField(const std::string& text) {
  if (text.empty()) return 1;
  long long value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return 1;
    value = value * 10 + (c - '0');
    // Tested after each digit, so value is at most 2147483647 before the next multiplication and
    // the long long can't overflow however long the text is.
    if (value > std::numeric_limits<int>::max()) return 1;
  }
  return value <= 1 ? 1 : static_cast<int>(value);
}

// The empty text for a grade outside 0 to 5 is a signal to goPop, which then leaves its line
// unchanged.
const char* MapScore::GradeText(int grade) {
  switch (grade) {
    case 0: return "<color=white>-</color>";
    case 1: return "<color=white>D</color>";
    case 2: return "<color=green>C</color>";
    case 3: return "<color=purple>B</color>";
    case 4: return "<color=yellow>A</color>";
    case 5: return "<color=orange>S</color>";
    default: return "";
  }
}

void MapScore::Toast(const TextPair& text) const { EffectSet::Instance().TextSet(Korean() ? text.ko : text.en); }

// With areas 0 to 6 graded, area 7 is the first without a grade and 7 / 5 opens page 1. When all
// 45 are graded, page keeps its last value.
void MapScore::Open() {
  for (int a = 0; a < kAreas; ++a) {
    if (Score[static_cast<size_t>(a)] == 0) {
      page = a / kSlots;
      break;
    }
  }
  pageSet();
}

void MapScore::ShowBadge(int slot, int grade) {
  engine::Image* badge = gradeImg[static_cast<size_t>(slot)].get();
  if (!badge) return;
  if (grade == 0) {
    badge->gameObject().SetActive(false);
  } else if (grade >= 1 && grade <= 5) {
    // The pictures run from best to worst, the grades the other way: grade 5 takes index 0 (S),
    // grade 1 index 4 (D).
    widgets::ShowGrade(badge, gradeSprite[static_cast<size_t>(5 - grade)]);
    badge->gameObject().SetActive(true);
  }
}

// Needs page within 0 to 8, as the names and grades are indexed without a check. The first loop
// clears the roads and markers of the page drawn before; the second only ever turns roads on, so
// without that clearing old ones would stay.
void MapScore::pageSet() {
  const int p = page;
  const bool korean = Korean();
  SetText(mapName.get(), korean ? mapNameSet[static_cast<size_t>(p)] : mapNameSetEng[static_cast<size_t>(p)]);
  engine::GameObject* slots = parent.get();
  auto marker = [&](int slot) { return ChildOf(ChildOf(slots, slot), 3); };
  for (int i = 0; i < kSlots; ++i) {
    const size_t a = static_cast<size_t>(i + kSlots * p);
    if (engine::GameObject* nameObject = ChildOf(ChildOf(slots, i), 0)) {
      SetText(nameObject->GetComponent<engine::Text>(), korean ? monName[a] : monNameEng[a]);
    }
    engine::ShowIfAlive(marker(i), false);
    if (i < 4) engine::ShowIfAlive(road[static_cast<size_t>(i)], false);
  }
  for (int i = 0; i < kSlots; ++i) {
    const int a = i + kSlots * p;
    ShowBadge(i, oldScore[static_cast<size_t>(a)]);
    // The first ungraded area after a graded one is marked open too, even across pages. With areas
    // 0 to 6 graded, page 1 shows markers on slots 0 and 1 with their roads, then on slot 2 (area
    // 7), while slots 3 and 4 stay bare.
    if (Score[static_cast<size_t>(a)] <= 0) {
      for (int j = i; j < kSlots; ++j) engine::ShowIfAlive(marker(j), false);
      if (a == 0 || Score[static_cast<size_t>(a - 1)] > 0) engine::ShowIfAlive(marker(i), true);
    } else {
      engine::ShowIfAlive(marker(i), true);
      if (i < 4) engine::ShowIfAlive(road[static_cast<size_t>(i)], true);
    }
  }
}

// Switching on an object that is already active changes nothing, so it goes off first.
void MapScore::ReplayEffect() {
  if (engine::GameObject* effect = activeEff.get()) {
    effect->SetActive(false);
    effect->SetActive(true);
  }
}

void MapScore::nextPage() {
  if (page < kPages - 1) {
    ++page;
  } else {
    Toast("map.last_page"_text);
  }
  ReplayEffect();
  pageSet();
}

void MapScore::prevPage() {
  if (page > 0) {
    --page;
  } else {
    Toast("map.first_page"_text);
  }
  ReplayEffect();
  pageSet();
}

// Does the same as walking into the town's map trigger, but without the 1 s wait.
void MapScore::fastGo() {
  CameraMovement& camera = CameraMovement::Instance();
  if (!can || camera.already) return;
  PlayerMovement::Instance().dontMove = true;
  camera.uiCameraOff();
  State().panels.back = PanelLevels::kPanel;
  engine::ShowIfAlive(summonPop, true);
  Open();
}

void MapScore::MapClose() {
  engine::ShowIfAlive(summonPop, false);
  State().panels.back = PanelLevels::kNothing;
  CameraMovement::Instance().uiCameraOn();
  PlayerMovement::Instance().dontMove = false;
}

namespace {
// Asks for activity in the hierarchy, so a popup whose own flag is still on doesn't count as shown
// once the map panel above it is hidden.
bool Shown(const engine::Ref<engine::GameObject>& o) {
  const engine::GameObject* object = o.get();
  return object != nullptr && object->activeInHierarchy();
}
}  // namespace

bool MapScore::MapShown() const { return Shown(summonPop); }
bool MapScore::AreaPopupShown() const { return Shown(goPopUp); }
bool MapScore::OfferShown() const { return Shown(adPop); }

void MapScore::goPop() {
  engine::ShowIfAlive(goPopUp, true);
  State().panels.back = PanelLevels::kPopup;
  PlayerData& record = PlayerData::Instance();
  ArtifactRecord& artifacts = State().artifacts;
  // What the store says now: another panel may have changed it.
  artifacts.ReadTokens();
  PlayerRecord::Fields().Read(record.record, &PlayerRecord::energySoon);
  SetText(energyCnt.get(), engine::Format::N0(record.energySoon));
  SetText(charCnt.get(), engine::Format::N0(artifacts.charCnt));
  SetText(energySelf.get(), engine::Format::N0(record.energy));
  // go counts on past 4 while a run continues, so the sum can leave the range: go 5 on page 8
  // gives 5 + 40 = 45, one past the last area.
  const int a = ChosenArea();
  if (a >= 0 && a < kAreas) {
    if (const char* t = GradeText(Score[static_cast<size_t>(a)]); *t) SetText(scoreTxt.get(), t);
    if (const char* t = GradeText(oldScore[static_cast<size_t>(a)]); *t) SetText(oldScoreTxt.get(), t);
  }
}

void MapScore::goPopClose() {
  engine::ShowIfAlive(goPopUp, false);
  State().panels.back = PanelLevels::kPanel;
}

// The caller checks the range first. Only the area directly before counts: area 5, the first of
// page 1, needs area 4. A refusal shows its toast from here, so callers add none.
bool MapScore::Accessible(int area) const {
  if (area > 0 && Score[static_cast<size_t>(area - 1)] == 0) {
    Toast("map.locked"_text);
    return false;
  }
  return true;
}

void MapScore::Go(int mode) {
  const int a = ChosenArea();
  if (a < 0 || a >= kAreas) {
    engine::log::Warning("MapScore.Go: no area " + std::to_string(a));
    return;
  }
  PlayerData& record = PlayerData::Instance();
  if (mode == 0 && magic == 0) {
    admitCnt = TicketsFromField(cntSet ? cntSet->text() : std::string());
    // energy is a float and compared unrounded: 4.5 doesn't cover 5 tickets. This test comes
    // before the access rule, so with too few tickets a locked area brings up the offer.
    if (record.energy < static_cast<float>(admitCnt)) {
      Toast("map.no_tickets"_text);
      engine::ShowIfAlive(adPop, true);
      State().panels.back = PanelLevels::kPopup;
      return;
    }
    if (!Accessible(a)) return;
  } else if (mode == 0) {
    // The magic key ignores the ticket field and skips the comparison with energy.
    admitCnt = 1;
    if (!Accessible(a)) return;
    Toast("map.key_entry"_text);
  } else {
    // A run that goes on keeps the admitCnt of its entry.
    if (!Accessible(a)) return;
  }

  TutorialMgr& story = TutorialMgr::Instance();
  if (a == 0 && mode == 0 && State().story.firstStepsPending()) story.Tut1();

  // Comes before Go2, so that GoingStage names the new area and the hero has been moved by the
  // time the run takes over.
  Teleport(a);

  engine::ShowIfAlive(ChildOf(&gameObject(), 0), false);
  State().panels.back = PanelLevels::kNothing;
  StageMgr::Instance().Go2(mode);
  engine::ShowIfAlive(menu, false);
  engine::ShowIfAlive(autos, true);
  // With nothing stored, the default "1" turns automatic movement on.
  PlayerTargeting::Instance().autoMove = ParseStoredInt(SaveStore::GetString("optionMove", "1")) == 1;

  SoundManager& sound = SoundManager::instance();
  const bool boss = a % kSlots == 4;
  const size_t track = boss ? 3 : 1;
  // A track list too short for the index leaves the music as it is.
  if (track < sound.bglist.size()) sound.BGMPlay(sound.bglist[track]);
  // The first pending boss story, whichever boss area this is.
  if (boss) {
    const StoryProgress& progress = State().story;
    // One story at most plays per entry, the earliest first: entering area 24 while area 4's story
    // is pending plays Tut5, and Tut25 waits for a later boss entry.
    if (progress.areaStoryPending(4)) {
      story.Tut5();
    } else if (progress.areaStoryPending(14)) {
      story.Tut15();
    } else if (progress.areaStoryPending(19)) {
      story.Tut20();
    } else if (progress.areaStoryPending(24)) {
      story.Tut25();
    } else if (progress.areaStoryPending(44)) {
      story.Tut45();
    }
  }
}

void MapScore::Teleport(int area) {
  GoingStage = area;
  engine::GameObject* areaObject = startPoint[static_cast<size_t>(area)].get();
  // The area's navigation is built when it is first entered.
  if (engine::NavigationWorld* nav = engine::NavigationWorld::Current()) {
    const std::string place = LabyrinthPlace(area);
    if (nav->HasPlace(place) && !nav->IsPlaceBuilt(place)) nav->BuildPlace(place);
  }
  engine::ShowIfAlive(areaObject, true);
  PlayerMovement& movement = PlayerMovement::Instance();
  // Off before the position is set, so the agent has no part in the jump.
  if (engine::NavAgent* agent = movement.agent.get()) agent->SetEnabled(false);
  engine::GameObject* hero = player.get();
  if (!hero) hero = &movement.gameObject();
  // An area without a child 1 leaves the hero where he stands.
  if (engine::GameObject* spot = ChildOf(areaObject, 1)) hero->transform.SetPosition(spot->transform.position());
  CameraMovement& camera = CameraMovement::Instance();
  camera.uiCameraOn();
  camera.CarmeraNextRoom();
  PlayerTargeting& targeting = PlayerTargeting::Instance();
  targeting.PlayerListInRoom.clear();
  targeting.isTown = true;
  if (engine::Animator* anim = movement.Anim.get()) {
    anim->SetBool("Walk", false);
    anim->SetBool("Idle", true);
  }
  movement.AutoStart();
}

void MapScore::AdGo() {
  // The offer's ad is the way to the daily refill: the service checks the
  // full stock and the day's limit itself.
  AdmobManager::Instance().AdKeyAd();
  // The offer closes without looking at what came of the ad.
  AdClose();
}

void MapScore::AdClose() {
  engine::ShowIfAlive(adPop, false);
  State().panels.back = PanelLevels::kPanel;
}

void MapScore::Grave() {
  engine::GameObject* markers = summon.get();
  for (int i = 0; i < kAreas; ++i) {
    // Above 3 means grade A or S. Markers are only switched on here, never off, and child i has to
    // belong to area i.
    if (Score[static_cast<size_t>(i)] > 3) engine::ShowIfAlive(ChildOf(markers, i), true);
  }
}

}  // namespace game
