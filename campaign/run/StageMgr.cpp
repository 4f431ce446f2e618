/*
 * Runs one labyrinth attempt from its ticket charge to its pay-out. Go2 resets the grade and
 * starts a coroutine that lowers currentScore as time runs out; Finish stops it and turns the
 * score, the area, the tickets used and the hard level into stones, gold, items and achievements.
 * From the finish panel the player goes on through NextStage or back through Return, which parks
 * units and command points for MapOff to restore once the scene has loaded. Items that found no
 * room wait in the save, and MapOff offers them again.
 */
#include "campaign/run/StageMgr.h"

#include <cmath>
#include <sstream>
#include <vector>

#include "core/language/Texts.h"
#include "state/GameState.h"
#include "campaign/PanelWidgets.h"
#include "campaign/TutorialMgr.h"
#include "campaign/map/MapScore.h"
#include "campaign/run/NeverDestroy.h"
#include "campaign/run/SummonSave.h"
#include "core/FramePace.h"
#include "core/camera/CameraMovement.h"
#include "core/hud/EffectSet.h"
#include "core/record/PlayerData.h"
#include "state/SaveStore.h"
#include "state/StoredValue.h"
#include "hero/PlayerTargeting.h"
#include "hero/UnitHolder.h"
#include "items/model/Inventory.h"
#include "items/model/ItemDatabase.h"
#include "platform/runtime/clock.h"
#include "platform/runtime/engine.h"
#include "platform/runtime/format.h"
#include "platform/runtime/random.h"
#include "platform/ui/image.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "state/AchievementMarks.h"
#include "state/ArtifactEffects.h"

namespace game {

using campaign_ui::SetText;

namespace {

bool Korean() { return PlayerData::Instance().language == 0; }

// The result refers into the pair passed in. With a temporary pair it is valid only until the end
// of the full expression, so use or copy it there.
const std::string& Pick(const TextPair& text) { return Korean() ? text.ko : text.en; }

// The first page achievement; page p (0 to 8) is p + 28, all pages 37.
constexpr int kPageAchievement = 28;
constexpr int kAllPagesAchievement = 37;

// The colour tag of an item's grade; a myth item's name is left without one.
std::string GradeColor(ItemGrade grade) {
  return grade == ItemGrade::Myth ? std::string() : std::string(ColorTag(grade));
}

// Reads the comma-separated item indices. Cells that do not parse are skipped, and an empty store
// gives an empty list.
std::vector<int> ReadPending() {
  std::vector<int> items;
  std::stringstream in(SaveStore::GetString(StageMgr::kPendingKey, ""));
  std::string cell;
  while (std::getline(in, cell, ',')) {
    if (auto index = ParseStoredInt(cell)) items.push_back(*index);
  }
  return items;
}

// Keeps order and duplicates, so an item won twice without room is owed twice. An empty list is
// stored as empty text, which reads back as nothing owed.
void WritePending(const std::vector<int>& items) {
  std::string text;
  for (int index : items) {
    if (!text.empty()) text += ',';
    text += FormatStoredInt(index);
  }
  SaveStore::SetString(StageMgr::kPendingKey, text);
}

}  // namespace

StageMgr& StageMgr::Instance() { return engine::FindOrCreate<StageMgr>(); }

// Invoke and the panel's buttons find these methods by their string, so each name used there needs
// its entry here.
void StageMgr::Methods(engine::MethodTable& t) {
  t.Method("Go2", &StageMgr::Go2);
  t.Method("timeCal", &StageMgr::timeCal);
  t.Method("Finish", &StageMgr::Finish);
  t.Method("NextStage", &StageMgr::NextStage);
  t.Method("Return", &StageMgr::Return);
  t.Method("Scene", &StageMgr::Scene);
  t.Method("MapOff", &StageMgr::MapOff);
}

void StageMgr::Start() { Invoke("MapOff", kMapOffDelay); }

// Scores outside 1 to 5 share the last line; the clock can push the score to zero and below.
std::string StageMgr::GradeLine(int score, bool korean) {
  auto line = [korean](const TextPair& text) { return korean ? text.ko : text.en; };
  switch (score) {
    case 1: return line("run.grade.d"_text);
    case 2: return line("run.grade.c"_text);
    case 3: return line("run.grade.b"_text);
    case 4: return line("run.grade.a"_text);
    case 5: return line("run.grade.s"_text);
    default: return line("run.grade.none"_text);
  }
}

// Mode 0 begins a fresh run: it charges tickets and resets grade and clock. Any other mode only
// shows the bar and restarts the coroutine, keeping the score and the time left.
void StageMgr::Go2(int mode) {
  if (mode == 0) {
    PlayerData& record = PlayerData::Instance();
    MapScore& map = MapScore::Instance();
    // Taken before the charge so that the test below can see the stock cross the cap. A stock
    // already below it keeps its running refill interval.
    const float before = record.energy;
    if (map.magic != 1) record.energy -= static_cast<float>(map.admitCnt);
    if (before >= PlayerData::kTicketCap && record.energy < PlayerData::kTicketCap) {
      // The stock left the cap: its refill interval starts from now, so the
      // minutes that passed while it was full refund nothing.
      record.energyTime = engine::Clock::Now();
      record.Store(&PlayerRecord::energyTime);
    }
    record.Save();
    currentScore = 5;
    const int bonus = ArtifactLevels(ArtifactEffect::kGradeClock);
    // Time allowed per grade, lengthened by 0.2% for each artifact level: 100 levels give 2.5 *
    // 1.2 = 3.0.
    gradeCool = gradeTime = 2.5f * (1 + 0.002f * static_cast<float>(bonus));
    SetText(grade.get(), GradeLine(currentScore, Korean()));
  }
  engine::ShowIfAlive(timeBar, true);
  timeCal();
}

void StageMgr::timeCal() {
  // Two clocks at once would drain the grade at double pace, so a running one is stopped first.
  if (IsRoutineRunning(clock_)) StopRoutine(clock_);
  clock_ = StartRoutine(GradeClock());
}

bool StageMgr::ClockRunning() const { return IsRoutineRunning(clock_); }

void StageMgr::ShowClock() {
  // The test avoids a division by zero before the first run has set gradeCool.
  if (engine::Slider* bar = time.get()) bar->SetValueWithoutNotify(gradeCool > 0 ? gradeTime / gradeCool : 0);
  if (engine::Image* fill = timeFill.get()) fill->color = isGate ? engine::Color{0, 1, 0, 1} : engine::Color{1, 0, 1, 1};
  const int left = static_cast<int>(PlayerTargeting::Instance().MonsterList.size());
  const bool korean = Korean();
  engine::Text* line = monster.get();
  // Called on every clock tick, so the line is rebuilt only when the count or the language has
  // changed, or while it is still blank.
  if (line && (left != shownMonsters_ || korean != shownKorean_ || line->text.empty())) {
    shownMonsters_ = left;
    shownKorean_ = korean;
    SetText(line, Pick("run.monsters_left"_text) + std::to_string(left));
  }
}

// Endless by design; it ends when Finish, Return or a restart through timeCal stops it.
engine::Routine StageMgr::GradeClock() {
  for (;;) {
    if (gradeTime > 0) {
      // One nominal frame per tick: the grade's pace does not follow the
      // device's frame rate.
      if (!isGate) gradeTime -= kFrameSeconds;
      ShowClock();
      co_await Delay50;
    } else {
      // This branch does not wait: the loop goes straight on into the next grade's time. It
      // therefore needs gradeCool above zero, or it would repeat without yielding. The score has
      // no floor here; from 5 it reaches 0 after five full periods, and Finish counts that and
      // anything lower as failed.
      gradeTime = gradeCool;
      currentScore -= 1;
      SetText(grade.get(), GradeLine(currentScore, Korean()));
    }
  }
}

// Pays out from values read at the top. The order matters: both first-clear rewards compare with
// the old records, so the records are raised only after them.
void StageMgr::Finish() {
  MapScore& map = MapScore::Instance();
  PlayerData& record = PlayerData::Instance();
  ArtifactRecord& artifacts = State().artifacts;
  const int g = map.GoingStage;
  const int n = map.admitCnt;
  const int h = record.hard;
  const int s = currentScore;
  const int A = ArtifactLevels(artifacts, ArtifactEffect::kRunGold);

  // Story progress, whatever the grade.
  TutorialMgr::AreaCleared(g);

  // The finish panel; the clock stops here.
  if (IsRoutineRunning(clock_)) StopRoutine(clock_);
  engine::ShowIfAlive(auto_, false);
  CameraMovement::Instance().Fade2();
  // Go2 does not reset this flag, so a hold left over from a gate would freeze the next run's
  // clock.
  isGate = false;
  // The local reference to MapScore hides the member of the same name, hence the explicit this.
  engine::ShowIfAlive(this->map, true);
  engine::ShowIfAlive(finishPanel, true);

  // Summon stones and enhancement stones.
  const double scale = 1 + 0.05 * h;
  // g / 5 is an integer division, so the base doubles every five areas, and the small extra grows
  // within each five and is 0 on the last. Area 7 with 2 tickets at hard 0: 60 * 2 * 2 + 1 * 3 =
  // 243.
  const double stones = 60.0 * std::pow(2.0, g / 5) * n * scale + (g / 5) * ((g + 1) % 5);
  record.monPt += static_cast<float>(stones);
  SetText(stoneGet.get(), "+" + engine::Format::N0(stones));
  // Doubles every ten areas and drops the fraction: area 12 with 1 ticket at hard 4 gives 12 * 2 *
  // 1.2 = 28.8, paid as 28.
  const int enhance = static_cast<int>(12.0 * std::pow(2.0, g / 10) * scale * n);
  record.itemPt += enhance;
  SetText(itemGet.get(), "+" + engine::Format::N0(enhance));
  record.Store(&PlayerRecord::itemPt);
  record.Store(&PlayerRecord::monPt);

  // The grade picture.
  if (s >= 1 && s <= 5) {
    if (engine::Image* picture = gradeSelf.get()) {
      // The pictures run from best to worst: score 5 takes index 0, score 1 takes index 4, and
      // index 5 is the failed one.
      widgets::ShowGrade(picture, gradeImg[static_cast<size_t>(5 - s)]);
      picture->gameObject().SetActive(true);
    }
    engine::ShowIfAlive(gradeSelf2, false);
  } else {
    if (engine::Image* picture = gradeSelf.get()) {
      widgets::ShowGrade(picture, gradeImg[5]);
      picture->gameObject().SetActive(false);
    }
    engine::ShowIfAlive(gradeSelf2, true);
  }

  // First clear in this life.
  const double areaFactor = 1 + 0.05 * g + 0.02 * A;
  // Must be tested before Score is raised further down, or a first clear would look like a repeat.
  if (map.Score[static_cast<size_t>(g)] < 1) {
    if (s <= 0) {
      SetText(firstGet.get(), Pick("run.first.failed"_text));
      engine::ShowIfAlive(firstImg, false);
    } else {
      // Example: area 10, hard 0, no artifact levels and 1 ticket give 300 * 1.5 = 450.
      const double gold = (1 + 0.2 * h) * 300 * areaFactor * n;
      record.gold += static_cast<float>(gold);
      SetText(firstGet.get(), Pick("run.first.gold"_text) + engine::Format::N0(gold));
      engine::ShowIfAlive(firstImg, true);
    }
  } else {
    SetText(firstGet.get(), Pick("run.first.done"_text));
    engine::ShowIfAlive(firstImg, false);
  }

  // Has to run before oldScore is raised below; afterwards the best would already read 5 and the
  // first S would win nothing.
  FirstS(g, h);

  // Grade gold.
  static constexpr int kGradeGold[] = {150, 180, 210, 240, 270, 300};
  // A failed run is still paid, at the entry for 0. Score 3 in area 10 at hard 5 with 1 ticket and
  // no artifact levels: 2 * 240 * 1.5 = 720.
  const int c = s >= 1 && s <= 5 ? kGradeGold[s] : kGradeGold[0];
  const double gradeGold = (1 + 0.2 * h) * c * areaFactor * n;
  record.GoldGet(static_cast<float>(gradeGold));
  SetText(gradeGet.get(), "+" + engine::Format::N0(gradeGold));

  // Records and achievements.
  if (map.Score[static_cast<size_t>(g)] < s) map.Score[static_cast<size_t>(g)] = s;
  // Score is the best of this life, while oldScore is written to the records here. The page check
  // sits inside because a page can only become perfect when one of its bests rises.
  if (map.oldScore[static_cast<size_t>(g)] < s) {
    map.oldScore[static_cast<size_t>(g)] = s;
    LabyrinthRecord::Fields().WriteAt(map.records, &LabyrinthRecord::oldScore, static_cast<size_t>(g));
    if (s == 5) {
      const int first = MapScore::kSlots * (g / MapScore::kSlots);
      int perfect = 0;
      while (perfect < MapScore::kSlots && map.oldScore[static_cast<size_t>(first + perfect)] == 5) ++perfect;
      if (perfect == MapScore::kSlots) markAchievement(g / MapScore::kSlots + kPageAchievement, MarkRule::G);
      bool allPages = true;
      for (int p = 0; p < MapScore::kPages; ++p) {
        // Judged by the stored page marks rather than the scores, so a single page not yet marked
        // withholds the last achievement.
        if (!AchievementMarks::StoredReached(p + kPageAchievement)) allPages = false;
      }
      if (allPages) markAchievement(kAllPagesAchievement);
    }
  }
  // Depends on the area alone, not on the grade: finishing area 4 marks achievement 0.
  if (g % MapScore::kSlots == 4) markAchievement((g - 4) / MapScore::kSlots, MarkRule::G);
  record.Save();
}

// Rewards the first top grade in an area with one random item. Any other finish only writes why
// there is none and hides the icon.
void StageMgr::FirstS(int g, int h) {
  MapScore& map = MapScore::Instance();
  const int best = map.oldScore[static_cast<size_t>(g)];
  if (best > 4 || currentScore != 5) {
    SetText(firstGetS.get(), best == 5 ? Pick("run.first.done"_text) : Pick("run.first.failed"_text));
    if (firstImgS) firstImgS->gameObject().SetActive(false);
    return;
  }
  if (firstImgS) firstImgS->gameObject().SetActive(true);
  const int kind = engine::Random::Range(2, 31);
  const int r = engine::Random::Range(0, 1000);
  const int x = r + g;
  // The area raises the roll and the hard level lowers every threshold, point for point. Area 20
  // at hard 10 with r = 905 gives x = 925, past 920 but below 977, so tier 1.
  const int tier = x < 930 - h ? 0 : x < 987 - h ? 1 : x < 997 - h ? 2 : 3;
  // Each kind takes five consecutive indices, of which the tiers reach the first four: kind 4 at
  // tier 1 is index 21.
  const int index = kind * 5 + tier;
  ItemDatabase* database = ItemDatabase::instance;
  Item* item = database ? database->At(index) : nullptr;
  // Also reached when there is no database; the reward line is then left blank.
  if (!item || item->itemType == ItemType::Consumables) {
    engine::log::Warning("StageMgr: no first-S item at index " + std::to_string(index));
    SetText(firstGetS.get(), "");
    if (firstImgS) firstImgS->gameObject().SetActive(false);
    return;
  }
  if (engine::Image* picture = firstImgS.get()) picture->sprite = item->itemImage;
  std::string name = Korean() ? item->itemName : item->itemNameEng;
  Inventory* bag = Inventory::instance;
  if (!bag || !bag->AddItem(item, 1)) {
    // No room: the item waits in the save until the bag takes it.
    std::vector<int> pending = ReadPending();
    pending.push_back(index);
    WritePending(pending);
    SetText(firstGetS.get(), Pick("bag.no_room"_text));
    return;
  }
  if (std::string color = GradeColor(item->itemGrade); !color.empty()) {
    SetText(firstGetS.get(), color + name + "</color>");
  }
}

// Offers the owed items to the bag again. Those it refuses stay owed in their old order, and the
// result is true only when none remain.
bool StageMgr::GrantPending() {
  std::vector<int> pending = ReadPending();
  if (pending.empty()) return true;
  std::vector<int> left;
  ItemDatabase* database = ItemDatabase::instance;
  Inventory* bag = Inventory::instance;
  for (int index : pending) {
    Item* item = database ? database->At(index) : nullptr;
    if (!item) continue;  // not an item of this database: nothing to give
    if (bag && bag->AddItem(item, 1)) {
      std::string name = Korean() ? item->itemName : item->itemNameEng;
      EffectSet::Instance().RewardSet(GradeColor(item->itemGrade) + name + Pick("run.item_got.tail"_text));
    } else {
      left.push_back(index);
    }
  }
  // Overwrites the list with what is still owed; granted indices left in it would be paid out
  // again on the next call.
  WritePending(left);
  SaveStore::Flush();
  return left.empty();
}

void StageMgr::NextStage() {
  MapScore& map = MapScore::Instance();
  PlayerData& record = PlayerData::Instance();
  const int g = map.GoingStage;
  // Score holds the best of this life, so after a failed repeat of an area already cleared the
  // player may still go on. Each refusal shows its message and returns to town after
  // kRefusedReturn.
  if (map.Score[static_cast<size_t>(g)] <= 0) {
    EffectSet::Instance().TextSet(Pick("run.next.not_cleared"_text));
    Invoke("Return", kRefusedReturn);
  } else if (record.energy <= 0) {
    EffectSet::Instance().TextSet(Pick("run.next.no_tickets"_text));
    Invoke("Return", kRefusedReturn);
  } else if (g >= kLastArea) {
    // Nothing lies beyond the last area.
    EffectSet::Instance().TextSet(Pick("run.next.last_area"_text));
    Invoke("Return", kRefusedReturn);
  } else {
    PlayerTargeting::Instance().PlayerListInRoom.clear();
    engine::ShowIfAlive(finishPanel, false);
    map.go += 1;
    map.Go(1);
  }
}

// Everything that must outlive the scene is put away before LoadScene: the record is saved, the
// units are parked and the command points go to the surviving carrier.
void StageMgr::Return() {
  PlayerData& record = PlayerData::Instance();
  record.Save();
  if (IsRoutineRunning(clock_)) StopRoutine(clock_);
  if (engine::GameObject* units = Units()) SummonSave::Park(engine(), *units);
  if (NeverDestroy* carrier = NeverDestroy::Instance) carrier->saveCon = record.currentControl;
  // Time scale belongs to the engine, not the scene, so it is set back to normal before loading.
  engine().time().timeScale = 1;
  engine().LoadScene(3);
}

// Looks the holder up again whenever the reference is empty. It can still return null, which
// callers test for.
engine::GameObject* StageMgr::Units() {
  if (!summon) summon = UnitHolder();
  return summon.get();
}

// Loads the same scene as Return, but saves, parks and carries nothing.
void StageMgr::Scene() { engine().LoadScene(3); }

// The counterpart of Return, run after each start of the scene: units come back first, then
// command points, then owed items.
void StageMgr::MapOff() {
  engine::ShowIfAlive(map, false);
  if (engine::GameObject* units = Units()) SummonSave::Restore(engine(), *units);
  if (NeverDestroy* carrier = NeverDestroy::Instance) {
    if (carrier->saveCon != 0) PlayerData::Instance().currentControl = carrier->saveCon;
    // Cleared once used, so that a later start does not set the same points again.
    carrier->saveCon = 0;
  }
  GrantPending();
}

}  // namespace game
