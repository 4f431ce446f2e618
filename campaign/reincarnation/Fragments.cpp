// Memory fragments: one fragment gives an area back the best grade it had in
// a previous life, without playing it, and pays part of the area's rewards.
// Areas are filled only in order: the one before must be graded in this life.
#include <algorithm>

#include "core/language/Texts.h"
#include "state/GameState.h"
#include "campaign/PanelWidgets.h"
#include "campaign/map/MapScore.h"
#include "core/hud/EffectSet.h"
#include "core/record/PlayerData.h"
#include "state/SaveStore.h"
#include "state/StoredValue.h"
#include "platform/runtime/format.h"
#include "platform/runtime/random.h"
#include "state/ArtifactEffects.h"

namespace game {

using campaign_ui::SetText;

namespace {

// Summon stones and enhancement stones of area k (before any factor).
float Stones(int k) { return 15.0f * static_cast<float>(1 << (k / 5)); }
float Enhancement(int k) { return 3.0f * static_cast<float>(1 << (k / 10)); }
float FragmentGold(int goingStage) { return (1 + 0.05f * static_cast<float>(goingStage)) * 180; }

// The artifacts may give the fragment back.
bool FragmentKept() {
  return engine::Random::Range(0, 10000) < 12 * ArtifactLevels(ArtifactEffect::kFragmentSaving);
}

}  // namespace

void MapScore::soonUse() {
  const int a = ChosenArea();
  ReplayEffect();
  if (a < 0 || a >= kAreas) return;
  PlayerData& record = PlayerData::Instance();
  const size_t i = static_cast<size_t>(a);
  if (record.energySoon < 1) {
    Toast("fragments.none"_text);
    return;
  }
  if (oldScore[i] == 0) {
    Toast("fragments.not_explored"_text);
    return;
  }
  if (a > 0 && Score[i - 1] == 0) {
    Toast("fragments.previous_first"_text);
    return;
  }
  if (Score[i] != 0) {
    Toast("fragments.already_cleared"_text);
    return;
  }
  record.energySoon -= 1;
  Score[i] = oldScore[i];
  if (FragmentKept()) {
    record.energySoon += 1;
    Toast("fragments.kept"_text);
  } else {
    Toast("fragments.used"_text);
  }
  SetText(scoreTxt.get(), GradeText(Score[i]));
  SetText(oldScoreTxt.get(), GradeText(oldScore[i]));

  // The difficulty raises what one fragment pays; the gold follows the area
  // entered last in this scene.
  const float d = 1 + 0.05f * static_cast<float>(record.hard);
  const float stones = Stones(a) * d;
  const float enhancement = Enhancement(a) * d;
  const float gold = FragmentGold(GoingStage) * d;
  record.monPt += stones;
  record.itemPt += static_cast<int>(enhancement);
  record.GoldGet(gold);
  EffectSet& notices = EffectSet::Instance();
  const std::string s = engine::Format::Shown(stones), e = engine::Format::Shown(enhancement),
                    g = engine::Format::Shown(gold);
  notices.RewardSet(record.Pick("fragments.used.stones"_text) + s + "</color>");
  notices.RewardSet(record.Pick("fragments.used.enhancement"_text) + e + "</color>");
  notices.RewardSet(record.Pick("fragments.used.gold.head"_text) + g + record.Pick("fragments.used.gold.tail"_text));

  LabyrinthRecord::Fields().WriteAt(records, &LabyrinthRecord::Score, i);
  record.Store(&PlayerRecord::energySoon);
  record.Store(&PlayerRecord::monPt);
  record.Store(&PlayerRecord::itemPt);
  SaveStore::Flush();
  SetText(energyCnt.get(), engine::Format::N0(record.energySoon));
  pageSet();
  goPopClose();
  engine::ShowIfAlive(artiAlarm[0], false);
  engine::ShowIfAlive(artiAlarm[1], false);
}

void MapScore::soonAll() {
  const int a = ChosenArea();
  if (a < 0 || a >= kAreas) return;
  if (a > 0 && Score[static_cast<size_t>(a - 1)] == 0) {
    ReplayEffect();
    Toast("fragments.all.locked"_text);
    return;
  }
  // The first area from a on not graded in this life, and the first from
  // there on never graded before; both stop past area 44, which is filled
  // when it was graded in a previous life.
  int start = a;
  while (start < kAreas && Score[static_cast<size_t>(start)] != 0) ++start;
  int end = start;
  while (end < kAreas && oldScore[static_cast<size_t>(end)] != 0) ++end;
  if (start == end) {
    ReplayEffect();
    Toast("fragments.all.none_left"_text);
    return;
  }
  PlayerData& record = PlayerData::Instance();
  const int held = record.energySoon > 0 ? static_cast<int>(record.energySoon) : 0;
  const int count = std::min(end - start, held);
  float gold = 0;
  for (int k = start; k < start + count; ++k) {
    const size_t i = static_cast<size_t>(k);
    if (Score[i] != 0) continue;
    record.energySoon -= 1;
    Score[i] = oldScore[i];
    gold += FragmentGold(GoingStage);
    if (FragmentKept()) record.energySoon += 1;
    total += Stones(k);
    totalItem += Enhancement(k);
    LabyrinthRecord::Fields().WriteAt(records, &LabyrinthRecord::Score, i);
  }
  ReplayEffect();
  pageSet();
  goPopClose();
  record.GoldGet(gold);
  record.monPt += total;
  record.itemPt += static_cast<int>(totalItem);

  EffectSet& notices = EffectSet::Instance();
  notices.RewardSet(record.Pick("fragments.all.used"_text));
  notices.RewardSet(record.Pick("fragments.all.enhancement"_text) + engine::Format::N0(totalItem) + "</color>");
  notices.RewardSet(record.Pick("fragments.all.stones"_text) + engine::Format::N0(total) + "</color>");
  notices.RewardSet(record.Pick("fragments.all.gold"_text) + engine::Format::N0(gold) + "</color>");

  record.Store(&PlayerRecord::energySoon);
  record.Store(&PlayerRecord::monPt);
  record.Store(&PlayerRecord::itemPt);
  record.Store(&PlayerRecord::gold);
  SaveStore::Flush();
  engine::ShowIfAlive(artiAlarm[0], false);
  engine::ShowIfAlive(artiAlarm[1], false);
  total = 0;
  totalItem = 0;
}

}  // namespace game
