// Memory fragments: one fragment gives an area back the best grade it had in
// a previous life, without playing it, and pays part of the area's rewards.
// Areas are filled only in order: the one before must be graded in this life.
#include <algorithm>

#include "state/GameState.h"
#include "campaign/PanelWidgets.h"
#include "campaign/map/MapScore.h"
#include "core/hud/EffectSet.h"
#include "core/record/PlayerData.h"
#include "state/SaveStore.h"
#include "state/StoredValue.h"
#include "platform/runtime/format.h"
#include "platform/runtime/random.h"

namespace game {

using campaign_ui::SetText;

namespace {

// Summon stones and enhancement stones of area k (before any factor).
float Stones(int k) { return 15.0f * static_cast<float>(1 << (k / 5)); }
float Enhancement(int k) { return 3.0f * static_cast<float>(1 << (k / 10)); }
float FragmentGold(int goingStage) { return (1 + 0.05f * static_cast<float>(goingStage)) * 180; }

// The artifacts may give the fragment back.
bool FragmentKept() {
  ArtifactRecord& a = State().artifacts;
  return engine::Random::Range(0, 10000) < 12 * (a.artifact2[15] + a.artifact3[25]);
}

}  // namespace

void MapScore::soonUse() {
  const int a = ChosenArea();
  ReplayEffect();
  if (a < 0 || a >= kAreas) return;
  PlayerData& record = PlayerData::Instance();
  const size_t i = static_cast<size_t>(a);
  if (record.energySoon < 1) {
    Toast("기억의 파편권이 부족합니다.", "Insufficient memory fragment rights.");
    return;
  }
  if (oldScore[i] == 0) {
    Toast("전생에 탐험을 완료한 구역만 기억의 파편을 사용할 수 있습니다.",
          "Memory Fragments can be used only in areas that have been explored in the previous life.");
    return;
  }
  if (a > 0 && Score[i - 1] == 0) {
    Toast("이전 구역을 먼저 클리어 해야합니다.", "You must clear the previous area first.");
    return;
  }
  if (Score[i] != 0) {
    Toast("환생 후 이미 클리어 완료한 구역입니다.", "This area has already been cleared after reincarnation.");
    return;
  }
  record.energySoon -= 1;
  Score[i] = oldScore[i];
  if (FragmentKept()) {
    record.energySoon += 1;
    Toast("아티팩트의 효과로 기억의 파편이 소모되지 않습니다. 해당 구역이 기존 최대 클리어 등급으로 기록됩니다.",
          "Memory fragments are not consumed by the effect of the artifact. The area is recorded with the previous "
          "maximum clear level.");
  } else {
    Toast("기억의 파편을 사용하였습니다. 해당 구역이 기존 최대 클리어 등급으로 기록됩니다.",
          "Memory Fragments have been used. The area is recorded with the previous maximum clear level.");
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
  const bool korean = record.language == 0;
  EffectSet& notices = EffectSet::Instance();
  const std::string s = engine::Format::Float(stones), e = engine::Format::Float(enhancement),
                    g = engine::Format::Float(gold);
  notices.RewardSet((korean ? "<color=green>소환의 돌 획득량: " : "<color=green>Summoning Stone Acquisition: ") + s +
                    "</color>");
  notices.RewardSet((korean ? "<color=green>강화의 돌 획득량: " : "<color=green>Amount of Enhancing Stone obtained: ") +
                    e + "</color>");
  notices.RewardSet(korean ? "<color=green>골드 획득량: " + g + "</color>" : "<color=green>Gold earned: " + g + "</color >");

  SaveStore::SetString("Score" + std::to_string(a), FormatStoredInt(Score[i]));
  SaveStore::SetString("energySoon", FormatStoredFloat(record.energySoon));
  SaveStore::SetString("monPt", FormatStoredFloat(record.monPt));
  SaveStore::SetString("itemPt", FormatStoredInt(record.itemPt));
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
    Toast("아직 진입할 수 없는 구역입니다.", "This area is not yet accessible.");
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
    Toast("이미 최대 구역까지 활성화 되어있습니다.", "Already activated up to the maximum area.");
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
    SaveStore::SetString("Score" + std::to_string(k), FormatStoredInt(Score[i]));
  }
  ReplayEffect();
  pageSet();
  goPopClose();
  record.GoldGet(gold);
  record.monPt += total;
  record.itemPt += static_cast<int>(totalItem);

  const bool korean = record.language == 0;
  EffectSet& notices = EffectSet::Instance();
  notices.RewardSet(korean ? "최대 사용 가능 구역까지 기억의 파편을 사용하였습니다."
                           : "You have used memory fragments up to the maximum available area.");
  notices.RewardSet((korean ? "<color=green>강화의 돌 획득량: " : "<color=green>Amount of Enhancing Stone: ") +
                    engine::Format::N0(totalItem) + "</color>");
  notices.RewardSet((korean ? "<color=green>소환의 돌 획득량: " : "<color=green>Amount of summoning stones: ") +
                    engine::Format::N0(total) + "</color>");
  notices.RewardSet((korean ? "<color=green>골드 획득량: " : "<color=green>Gold earned: ") + engine::Format::N0(gold) +
                    "</color>");

  SaveStore::SetString("energySoon", FormatStoredFloat(record.energySoon));
  SaveStore::SetString("monPt", FormatStoredFloat(record.monPt));
  SaveStore::SetString("itemPt", FormatStoredInt(record.itemPt));
  SaveStore::SetString("gold", FormatStoredFloat(record.gold));
  SaveStore::Flush();
  engine::ShowIfAlive(artiAlarm[0], false);
  engine::ShowIfAlive(artiAlarm[1], false);
  total = 0;
  totalItem = 0;
}

}  // namespace game
