/*
 * Runs the artifact panel: it shows one grade per page, opens artifacts at random for tokens and
 * raises their levels. Activate and upgrade check the request, change the shared record and the
 * player's stats, save once and redraw. Both work on the grade that pageNumber selects, so it must
 * match the page on screen. Draw only reads the record and has to follow each change to it.
 */
#include "artifacts/Character.h"

#include <algorithm>

#include "artifacts/ArtifactRules.h"
#include "artifacts/ArtifactTable.h"
#include "core/StoryHooks.h"
#include "core/camera/CameraMovement.h"
#include "core/hud/EffectSet.h"
#include "core/language/Texts.h"
#include "core/record/PlayerData.h"
#include "platform/runtime/engine.h"
#include "platform/runtime/format.h"
#include "platform/runtime/random.h"
#include "state/AchievementMarks.h"
#include "state/ArtifactEffects.h"
#include "state/GameState.h"

namespace game {

namespace {

// Achievements the collection marks.
constexpr int kLevelTen = 18, kSixthOfGrade2 = 23, kLastOfGrade5 = 27;
constexpr int kLevelTenMark = 10, kSixth = 6;
// The artifact quest: both counters past 1 while the collector waits.
constexpr int kQuestCount = 1;

// Switching on an object that is already active would change nothing, so a glow still playing is
// switched off first to start over.
void Replay(const engine::Ref<engine::GameObject>& effect) {
  if (engine::GameObject* o = effect.get()) {
    o->SetActive(false);
    o->SetActive(true);
  }
}

void SetText(const engine::Ref<engine::Text>& text, const std::string& value) {
  if (engine::Text* t = text.get()) t->text = value;
}

// Read at every call, so a change of language shows at the next draw.
int Language() { return PlayerData::Instance().language; }

const std::string& Pick(const TextPair& text) { return text.In(Language()); }

// The frame colour of each grade's slots.
engine::Color GradeColour(int grade) {
  constexpr engine::Color kColours[kArtifactGrades] = {
      {0.62f, 0.62f, 0.66f, 1}, {0.3f, 0.7f, 0.35f, 1}, {0.35f, 0.5f, 0.9f, 1},
      {0.72f, 0.4f, 0.85f, 1}, {0.95f, 0.6f, 0.15f, 1}};
  return kColours[std::clamp(grade, 1, kArtifactGrades) - 1];
}

// For grade 3 at level 4 this gives (4 + 1) x 2 = 10; from level 30 on, the cap of that grade, the
// text replaces the price.
std::string CostText(int grade, int level) {
  if (level >= artifacts::Cap(grade)) return Pick("arti.max"_text);
  return engine::Format::Int(artifacts::LevelUpPrice(grade, level));
}

}  // namespace

Character& Character::Instance() { return engine::FindOrCreate<Character>(); }

// These names are what AddCall in the panel's builder and Invoke below refer to; renaming an entry
// means changing those strings as well.
void Character::Methods(engine::MethodTable& t) {
  t.Method("Open", &Character::Open);
  t.Method("page", &Character::page);
  t.Method("Close", &Character::Close);
  t.Method("Activate", &Character::Activate);
  t.Method("upgrade", &Character::upgrade);
  t.Method("Bool", &Character::Bool);
  t.Method("save", &Character::save);
}

// The levels and tokens live in the game state, so a const component still hands out a record that
// can be changed.
ArtifactRecord& Character::record() const { return State().artifacts; }

bool Character::shown() const {
  const engine::GameObject* panel = charPop.get();
  return panel != nullptr && panel->activeSelf();
}

void Character::Toast(const std::string& text) const { EffectSet::Instance().TextSet(text); }

void Character::Open(int page) {
  CameraMovement::Instance().uiCameraOff();
  engine::ShowIfAlive(charPop, true);
  State().panels.back = PanelLevels::kPanel;
  // Other writers store the tokens at once: the store holds the count.
  ReloadCharCnt();
  SetText(cntTxt, engine::Format::Int(record().charCnt));
  // Only page 0 sets the number here; page() sets it for the others once this returns.
  if (page == 0) pageNumber = 0;
  // An invalid page still shows the panel, with whatever was drawn last.
  if (page < 0 || page >= kPages) return;
  Draw(page);
}

void Character::Draw(int page) {
  const int grade = page + 1;
  const std::vector<int>& levels = record().Grade(grade);
  const ArtifactTable& table = ArtifactTable::Shipped();
  SetText(cntTxt, engine::Format::Int(record().charCnt));
  for (int i = 0; i < kSlots; ++i) {
    Slot& slot = slots[static_cast<size_t>(i)];
    // Grades differ in size; slots past the end of this one are hidden and keep their old
    // contents.
    const bool used = i < static_cast<int>(levels.size());
    engine::ShowIfAlive(slot.root, used);
    if (!used) continue;
    const int level = levels[static_cast<size_t>(i)];
    const ArtifactRow* row = table.At(grade, i);
    if (engine::Image* frame = slot.frame.get()) frame->color = GradeColour(grade);
    if (engine::Image* image = slot.image.get()) {
      image->sprite = level < 1 || row == nullptr ? std::string(ArtifactTable::kLockedIcon) : row->icon;
    }
    // An unopened artifact hides only its icon: its name and effect can be read beforehand.
    if (row != nullptr) {
      SetText(slot.name, Pick(row->name));
      SetText(slot.effect, Pick(row->text));
    }
    SetText(slot.level, Pick("arti.level"_text) + engine::Format::Int(level));
    SetText(slot.cost, CostText(grade, level));
  }
  // With 3 of grade 2 open, the next opening costs 3 x 2 = 6.
  const int opened = artifacts::Opened(levels);
  SetText(required, opened == static_cast<int>(levels.size())
                        ? Pick("arti.all_open"_text)
                        : engine::Format::Int(artifacts::OpeningPrice(grade, opened)));
  // Compares with the argument, not with pageNumber, which page() updates only after this draw.
  for (int p = 0; p < kPages; ++p) {
    if (engine::Image* tab = tabs[static_cast<size_t>(p)].get()) {
      tab->color = p == page ? engine::Color{1, 0.82f, 0.45f, 1} : engine::Color{0.5f, 0.5f, 0.55f, 1};
    }
  }
}

void Character::page(int n) {
  // The first grade has none before it, so its page needs no check.
  if (n == 0) {
    Replay(activeEff);
    Open(0);
    pageNumber = 0;
    return;
  }
  if (n < 1 || n >= kPages) return;
  // Page n shows grade n + 1: every artifact of grade n must be open.
  const std::vector<int>& before = record().Grade(n);
  if (artifacts::Opened(before) < static_cast<int>(before.size())) {
    Toast(Pick("arti.page_locked"_text));
    return;
  }
  Open(n);
  pageNumber = n;
  Replay(activeEff);
}

void Character::Close() {
  CameraMovement& camera = CameraMovement::Instance();
  camera.uiCameraOn();
  camera.Base();
  engine::ShowIfAlive(charPop, false);
  // QuestCheck closes the panel through here too, so that path also saves.
  PlayerData::Instance().Save();
  engine::ShowIfAlive(alarm, false);
  engine::ShowIfAlive(alarmMap, false);
  engine::ShowIfAlive(alarmIn, false);
  State().panels.back = PanelLevels::kNothing;
}

void Character::save() { PlayerData::Instance().Save(); }

void Character::Activate() {
  // A level-up during the lock cancels the pending Bool call. Scheduling it again here lets the
  // lock still end; without this, it could block every later opening.
  if (actBool) {
    Invoke(engine::Name("Bool"), kLockSeconds);
    return;
  }
  const int grade = pageNumber + 1;
  ArtifactRecord& r = record();
  std::vector<int>& levels = r.Grade(grade);
  const int n = artifacts::Opened(levels);
  // Must come before the draw below, which would never end on a grade with no unopened artifact.
  if (n == static_cast<int>(levels.size())) {
    Toast(Pick("arti.grade_open"_text));
    return;
  }
  // Counts this grade's openings only: with 4 of grade 3 open the price is 12, and with none open
  // it is 0.
  const int price = artifacts::OpeningPrice(grade, n);
  if (r.charCnt < price) {
    Toast(Pick("arti.no_tokens"_text));
    return;
  }
  int i = 0;
  // Draws again whenever it hits an open artifact, so the result is always one still at level 0.
  do {
    i = engine::Random::Range(0, static_cast<int>(levels.size()));
  } while (levels[static_cast<size_t>(i)] != 0);

  // The level and the sum change before the stats do, because ApplyOpening expects both to include
  // this opening.
  levels[static_cast<size_t>(i)] = 1;
  r.charCnt -= price;
  r.artifactSum += 1;
  // `n` was counted before the opening, so n + 1 is the count now. Testing for equality marks the
  // sixth opening and not the later ones.
  if (grade == 2 && n + 1 == kSixth) markAchievement(kSixthOfGrade2, MarkRule::K);
  if (grade == 5 && n + 1 == static_cast<int>(levels.size())) markAchievement(kLastOfGrade5, MarkRule::K);

  PlayerData& player = PlayerData::Instance();
  // kNone is in neither switch of the rules, so a place without an effect would change no stat.
  const ArtifactEffect effect = ArtifactEffectAt(grade, i).value_or(ArtifactEffect::kNone);
  artifacts::ApplyLevel(player.record, effect);
  artifacts::ApplyOpening(player.record, r, effect);
  r.StoreSum();
  r.StoreLevel(grade, static_cast<size_t>(i));
  r.StoreTokens();
  // Counted before the save, so the quest counter is kept together with the opening.
  if (grade == 1) player.artiQ += 1;
  // What the opening added goes out with the levels, in this one save.
  CancelInvoke();
  player.Save();

  Replay(activeEff2);
  const ArtifactRow* row = ArtifactTable::Shipped().At(grade, i);
  if (engine::Image* picture = get.get(); picture != nullptr && row != nullptr) picture->sprite = row->icon;
  if (row != nullptr) Toast("<color=green>" + Pick(row->name) + Pick("arti.opened"_text));
  Draw(pageNumber);
  // Set only after a successful opening; a refused press does not lock the button.
  actBool = true;
  Invoke(engine::Name("Bool"), kLockSeconds);
  // Comes last because it may close the panel.
  if (grade == 1) QuestCheck();
}

void Character::upgrade(int i) {
  const int grade = pageNumber + 1;
  ArtifactRecord& r = record();
  std::vector<int>& levels = r.Grade(grade);
  if (i < 0 || i >= static_cast<int>(levels.size())) return;
  // A reference into the record: raising it below changes the stored list itself.
  int& level = levels[static_cast<size_t>(i)];
  if (level == 0) {
    Toast(Pick("arti.not_open"_text));
    return;
  }
  if (level >= artifacts::Cap(grade)) {
    Toast(Pick("arti.at_max"_text));
    return;
  }
  // Computed from the level before it rises: grade 4 at level 9 costs (9 + 1) x 2 = 20.
  const int price = artifacts::LevelUpPrice(grade, level);
  if (r.charCnt < price) {
    Toast(Pick("arti.no_tokens"_text));
    return;
  }
  Replay(activeEff);
  PlayerData& player = PlayerData::Instance();
  const ArtifactEffect effect = ArtifactEffectAt(grade, i).value_or(ArtifactEffect::kNone);
  artifacts::ApplyLevel(player.record, effect);
  // A level-up leaves artifactSum alone, so the bonus grows by one share for each artifact open.
  artifacts::ApplyCollectionLevel(player.record, effect, r.artifactSum);
  level += 1;
  // Levels rise one at a time, so equality cannot miss the mark and holds once per artifact.
  if ((grade == 1 || grade == 2) && level == kLevelTenMark) markAchievement(kLevelTen, MarkRule::K);
  r.charCnt -= price;
  r.StoreLevel(grade, static_cast<size_t>(i));
  r.StoreTokens();
  if (grade == 1) player.artiQ2 += 1;
  CancelInvoke();
  player.Save();

  Toast(Pick("arti.level_up"_text));
  Draw(pageNumber);
  if (grade == 1) QuestCheck();
}

void Character::QuestCheck() {
  const PlayerData& player = PlayerData::Instance();
  // More than 1 means at least two openings and two level-ups on the first grade, in whatever
  // order they were made.
  if (player.artiQ > kQuestCount && player.artiQ2 > kQuestCount &&
      State().story.Slot(StoryProgress::kCollector) == StoryProgress::kCollectorAfterReincarnation) {
    // Closing first saves the player and hands the camera back before the story hook runs.
    Close();
    CallStoryHook(engine::Name("ArtiQ"));
  }
}

}  // namespace game
