// The altar's awakenings: the roll of the kind shown and its locks.
#include <string>

#include "army/altar/AltarArt.h"
#include "army/altar/PanelBack.h"
#include "army/altar/Summon.h"
#include "core/language/Texts.h"
#include "platform/runtime/random.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "state/GameState.h"
#include "state/SaveStore.h"

namespace game {

namespace {

const std::string& Pick(const TextPair& text) { return text.In(State().player.language); }

// The index order is shared by the whole roll: entry j goes with lock j, level gate j, picture j
// and label j. LockToast names them as hp for 0, attack for 1 and speed for any other index, so a
// reordering here must be made there and in hp() too.
constexpr UnitKindArray PlayerRecord::*kAwakeningOf[] = {&PlayerRecord::achieveStat0, &PlayerRecord::achieveStat1,
                                                          &PlayerRecord::achieveStat2};

const TextPair& LockToast(int j, bool locked) {
  switch (j) {
    case 0: return locked ? "army.lock.hp"_text : "army.unlock.hp"_text;
    case 1: return locked ? "army.lock.atk"_text : "army.unlock.atk"_text;
    default: return locked ? "army.lock.speed"_text : "army.unlock.speed"_text;
  }
}

}  // namespace

// Rolls the awakenings of the kind the unit page shows. Everything that can refuse comes before
// the payment, so a refused roll costs nothing. An invalid finishNum falls back to kind 0.
void Summon::hp() {
  const int k = altar::IsKind(finishNum) ? finishNum : 0;
  const size_t at = static_cast<size_t>(k);
  PlayerRecord& player = State().player;
  const int level = player.monLv[at];
  // Each altar keeps its own copy of the locks, so they are read again here; otherwise a lock
  // changed at another altar would be missed.
  record.ReadLocks(k);
  const int l0 = record.Lock(0, k), l1 = record.Lock(1, k), l2 = record.Lock(2, k);
  if (altar::NothingToRoll(l0, l1, l2, level)) {
    Toast(Pick("army.awaken.all_locked"_text));
    return;
  }
  if (level >= altar::AwakeningLevel(0)) {
    const int n = altar::RollCost(l0, l1, l2);
    if (player.statPt < n) {
      Toast(Pick("army.awaken.stones"_text) + std::to_string(n) + Pick("army.awaken.stones.rest"_text));
      return;
    }
    // The charge is made once for the whole roll, not per awakening, and at first only in memory;
    // it is stored after the loop.
    player.statPt -= n;
    ClickEffGo();
    // Switching the effect off and on again restarts it when it is still active from the previous
    // roll.
    if (engine::GameObject* effect = eff.get()) {
      effect->SetActive(false);
      effect->SetActive(true);
    }
    engine::Ref<engine::Text>* texts[] = {&finalHpPlus, &finalAtkPlus, &finalSpdPlus};
    const int locks[] = {l0, l1, l2};
    for (int j = 0; j < altar::kAwakenings; ++j) {
      // A locked awakening, or one whose level the kind has not reached, keeps its old value,
      // picture and label.
      if (locks[j] != 0 || level < altar::AwakeningLevel(j)) continue;
      const int value = altar::RollValue(engine::Random::Range(0, 100));
      (player.*kAwakeningOf[j])[at] = value;
      if (engine::Image* picture = finalEvoImg[static_cast<size_t>(j)].get()) picture->sprite = altar::EvoSprite(value);
      if (engine::Text* label = texts[j]->get()) label->text = altar::AwakeningLabel(value, altar::LabelForm::Roll);
      // Writes only this kind's element of the array; the flush after the loop covers all the
      // rolls together.
      PlayerRecord::Fields().WriteAt(player, kAwakeningOf[j], at);
    }
    // The stones go out with the rolls they paid for.
    player.Store(&PlayerRecord::statPt);
    SaveStore::Flush();
    SetEvoCounter(k);
  } else {
    Toast(Pick("army.awaken.level"_text));
  }
  // Reached after a roll and after the refusal for too low a level. The two early returns above
  // skip this refresh.
  FirstChoice(selBtn);
  TriggerGo(k);
}

void Summon::DoLock(int which) {
  const int k = altar::IsKind(finishNum) ? finishNum : 0;
  if (which < 0 || which >= altar::kAwakenings) return;
  ClickEffGo();
  // A reference into this altar's record, so the flip changes the copy that StoreLocks then
  // writes. Any nonzero lock turns to 0, and 0 turns to 1.
  int& lock = record.Lock(which, k);
  lock = lock == 0 ? 1 : 0;
  if (engine::Image* picture = lockImg[static_cast<size_t>(which)].get()) picture->sprite = altar::LockSprite(lock != 0);
  Toast(Pick(LockToast(which, lock != 0)));
  record.StoreLocks(k);
  SaveStore::Flush();
  SetEvoCounter(k);
}

void Summon::chanceOn() {
  engine::ShowIfAlive(chance, true);
  // Tells the back handling that a popup is now on top; chanceOff must set it back to the panel,
  // so the two calls have to stay paired.
  SetPanelBack(kBackPopup);
  if (engine::GameObject* effect = eff.get()) {
    effect->SetActive(false);
    effect->SetActive(true);
  }
}

void Summon::chanceOff() {
  engine::ShowIfAlive(chance, false);
  SetPanelBack(kBackPanel);
}

}  // namespace game
