// The altar's levels, grades, refunds and bonuses.
#include <string>

#include "army/altar/PanelBack.h"
#include "army/altar/Summon.h"
#include "core/StoryHooks.h"
#include "core/camera/CameraMovement.h"
#include "core/language/Texts.h"
#include "core/record/PlayerData.h"
#include "platform/runtime/engine.h"
#include "platform/ui/image.h"
#include "state/GameState.h"
#include "state/SaveStore.h"

namespace game {

namespace {

const std::string& Pick(const TextPair& text) { return text.In(State().player.language); }

// A kind outside the valid range lands on kind 0, so indexing stays inside the arrays, but a wrong
// kind would then read or change kind 0's data.
size_t At(int kind) { return static_cast<size_t>(altar::IsKind(kind) ? kind : 0); }

int SlotOf(int slot) { return slot >= 0 && slot < altar::kSlots ? slot : 0; }

int AwakeningSum(const PlayerRecord& player, int kind) {
  return player.achieveStat0[At(kind)] + player.achieveStat1[At(kind)] + player.achieveStat2[At(kind)];
}

// The text of a cap reached, by cap and by operation.
const TextPair& CapText(int cap, bool batch) {
  if (cap == 400) return batch ? "army.level.cap400_all"_text : "army.level.cap400"_text;
  if (cap == 800) return "army.level.cap800"_text;
  return "army.level.cap1200"_text;
}

}  // namespace

// Changes stones and levels in memory only; the caller must have checked the price and must call
// AfterLevels to save. The cost is per level: 10 levels at 3 stones take 30.
void Summon::BuyLevels(int kind, int levels, float cost) {
  PlayerRecord& player = State().player;
  player.monPt -= cost * static_cast<float>(levels);
  player.monLv[At(kind)] += levels;
  ClickEffGo();
}

// Saves what BuyLevels changed, the one kind's level and the stones, under a single flush. The
// story hook runs last, once the purchase is stored.
void Summon::AfterLevels(int kind) {
  const PlayerRecord& player = State().player;
  PlayerRecord::Fields().WriteAt(player, &PlayerRecord::monLv, At(kind));
  player.Store(&PlayerRecord::monPt);
  SaveStore::Flush();
  CallStoryHook("GraveOff2");
}

// Besides the yes or no, cap tells the caller what to do. On false it is the level to climb to. On
// true, a negative cap means return at once, while zero or more means refresh the pages first.
bool Summon::CapRefused(int kind, bool batch, int& cap) {
  const PlayerRecord& player = State().player;
  const int level = player.monLv[At(kind)];
  // Below the open cap neither difficulty nor awakenings matter: a kind at level 199 may still
  // climb to 200.
  if (level < altar::kOpenCap) {
    cap = altar::kOpenCap;
    return false;
  }
  cap = altar::LevelCap(player.hard);
  if (player.hard == 1) {
    Toast(Pick("army.level.cap200"_text));
    return true;
  }
  if (cap == 0) return true;  // a difficulty that opens nothing more
  // All the awakenings must stand at the top value together; a single one short of it changes the
  // sum and refuses the level.
  if (AwakeningSum(player, kind) != altar::kAwakenings * altar::kTopAwakening) {
    const std::string n = std::to_string(cap);
    Toast(Pick("army.level.need_awakenings"_text) + n + Pick("army.level.need_awakenings.rest"_text));
    cap = -1;  // ends the operation at once
    return true;
  }
  if (level >= cap) {
    Toast(Pick(CapText(cap, batch)));
    return true;
  }
  return false;
}

void Summon::lvUp(int slot) {
  slot = SlotOf(slot);
  finalSlot = slot;
  const int k = current[static_cast<size_t>(slot)];
  PlayerRecord& player = State().player;
  // Taken before the purchase, because BuyLevels raises the level and the checks further down need
  // to know where it started.
  const int below200 = player.monLv[At(k)] < altar::kOpenCap;
  int cap = 0;
  // The cap itself is not used after this: a level that was not refused is below it, and one step
  // cannot pass it.
  if (CapRefused(k, false, cap)) {
    if (cap >= 0) RefreshPages(k);
    return;
  }
  const float cost = static_cast<float>(altar::LevelCost(k));
  if (player.monPt >= cost) {
    BuyLevels(k, 1, cost);
    StoryProgress& story = State().story;
    // Holds for one purchase only, since the step is moved on right away and no longer matches the
    // next time.
    if (below200 && story.Slot(StoryProgress::kMine) == StoryProgress::kOldManPaid) {
      Toast(Pick("army.level.tutorial"_text));
      story.Set(StoryProgress::kMine, StoryProgress::kOldManPaid + 1);
    }
    AfterLevels(k);
    if (below200 && player.monLv[At(k)] == altar::kOpenCap) Toast(Pick("army.level.reached200"_text));
  } else {
    Toast(Pick("army.level.no_stones"_text));
  }
  RefreshPages(k);
}

void Summon::lvUpAll(int slot) {
  slot = SlotOf(slot);
  finalSlot = slot;
  const int k = current[static_cast<size_t>(slot)];
  PlayerRecord& player = State().player;
  // These are members, so the last batch's figures are cleared first; a batch refused by its cap
  // leaves all three at zero.
  amount = 0;
  total = 0;
  mon = 0;
  int cap = 0;
  if (CapRefused(k, true, cap)) {
    if (cap >= 0) RefreshPages(k);
    return;
  }
  const int level = player.monLv[At(k)];
  mon = static_cast<float>(altar::LevelCost(k));
  // Short of one level: nothing to buy, and nothing said to be bought.
  if (player.monPt < mon) {
    Toast(Pick("army.level.no_stones"_text));
    RefreshPages(k);
    return;
  }
  // The stones and the room up to the cap both limit the batch. At level 190 with cap 200, an
  // amount of 10 means the cap is reached, which is what the next line tests.
  amount = altar::LevelsAffordable(player.monPt, altar::LevelCost(k), level, cap);
  if (amount == cap - level && cap == altar::kOpenCap) Toast(Pick("army.level.reached200"_text));
  total = mon * static_cast<float>(amount);
  BuyLevels(k, amount, mon);
  StoryProgress& story = State().story;
  // A cap equal to kOpenCap stands for a batch started below that level, the same condition lvUp
  // keeps in below200.
  if (cap == altar::kOpenCap && story.Slot(StoryProgress::kMine) == StoryProgress::kOldManPaid) {
    Toast(Pick("army.level.tutorial"_text));
    story.Set(StoryProgress::kMine, StoryProgress::kOldManPaid + 1);
  }
  AfterLevels(k);
  Toast(Pick("army.level.all_done"_text));
  RefreshPages(k);
}

// Raises the kind's grade by one, up to 5. The command points are a requirement and not a price:
// control is compared but not reduced.
void Summon::gradeUp(int slot) {
  slot = SlotOf(slot);
  // With the zone page open the kind follows from zone and slot, five to a zone: zone 2, slot 3 is
  // kind 13. Otherwise the slot table gives it.
  const int k = favorite == 1 ? 5 * selBtn + slot : current[static_cast<size_t>(slot)];
  PlayerRecord& player = State().player;
  const int grade = player.monGrade[At(k)];
  // The requirement is the kind's own, whatever page was filled last.
  conNum = altar::CostFactor(k);
  // The requirement grows with the grade: a factor of 3 at grade 2 needs 3 * 20 * 3 = 180.
  const float needed = conNum * 20 * static_cast<float>(grade + 1);
  if (grade <= 4 && player.control >= needed) {
    if (engine::GameObject* effect = upEff.get()) {
      effect->SetActive(false);
      effect->SetActive(true);
    }
    // The first grade passes without the shake; it comes from the second on.
    if (grade >= 1) CameraMovement::Instance().OnShakeCamera(2, 0.1f);
    StartRoutine(FadeInOut());
    player.monGrade[At(k)] = grade + 1;
    ClickEffGo();
    PlayerRecord::Fields().WriteAt(player, &PlayerRecord::monGrade, At(k));
    // Each grade after the first lights the board again.
    if (grade >= 1) State().achievements.Alarm();
    markAchievement(20);
    SaveStore::Flush();
  } else {
    Toast(Pick(grade >= 5 ? "army.grade.max"_text : "army.grade.no_command"_text));
  }
  RefreshPages(k);
}

// Opens the refund popup and fixes its kind in finishNum, which hpBack reads when the player
// confirms.
void Summon::backOn(int slot) {
  slot = SlotOf(slot);
  finalSlot = slot;
  engine::ShowIfAlive(backPop, true);
  SetPanelBack(kBackPopup);
  finishNum = current[static_cast<size_t>(slot)];
  TriggerGo(finishNum);
}

void Summon::backOff() {
  engine::ShowIfAlive(backPop, false);
  SetPanelBack(kBackPanel);
}

// Trades gems for all the stones the kind's levels cost. The popup closes only when the refund
// succeeds; both refusals leave it open.
void Summon::hpBack() {
  const int k = finishNum;
  PlayerRecord& player = State().player;
  if (player.monLv[At(k)] <= 0) {
    // Nothing to give back: the gems stay.
    Toast(Pick("army.refund.nothing"_text));
  } else if (player.gem >= static_cast<float>(altar::kRefundGems)) {
    PlayerData::Instance().GemGet(-altar::kRefundGems);
    // Must come before the level is cleared, as it multiplies by it: level 40 at 3 stones a level
    // returns 120.
    player.monPt += static_cast<float>(altar::LevelCost(k) * player.monLv[At(k)]);
    player.monLv[At(k)] = 0;
    PlayerRecord::Fields().WriteAt(player, &PlayerRecord::monLv, At(k));
    player.Store(&PlayerRecord::monPt);
    SaveStore::Flush();
    Toast(Pick("army.refund.done"_text));
    backOff();
  } else {
    Toast(Pick("army.refund.no_gems"_text));
  }
  RefreshPages(k);
}

// Grants the kind's one-time health bonus, once it has reached kOpenCap. The summonDone flag is
// checked first and saved under the same flush as the bonus, so it is not granted twice.
void Summon::MissionGo(int slot) {
  slot = SlotOf(slot);
  const int z = selBtn;
  const int k = 5 * z + slot;
  PlayerRecord& player = State().player;
  ClickEffGo();
  if (player.summonDone[At(k)] != 0) {
    Toast(Pick("army.bonus.kind_taken"_text));
  } else if (player.monLv[At(k)] >= altar::kOpenCap) {
    // Taken from the basic value, so bonuses add up without compounding. In zone 2 a basic 1000
    // gives 1000 * 0.25 * 3 = 750.
    player.maxHp += player.maxHpBasic * 0.25f * static_cast<float>(z + 1);
    Toast(Pick("army.bonus.kind"_text));
    player.Store(&PlayerRecord::maxHp);
    player.summonDone[At(k)] = 1;
    PlayerRecord::Fields().WriteAt(player, &PlayerRecord::summonDone, At(k));
    SaveStore::Flush();
    engine::ShowIfAlive(done[static_cast<size_t>(slot)], true);
  } else {
    Toast(Pick("army.bonus.kind_low"_text));
  }
}

void Summon::MissionFinish() {
  const int z = selBtn;
  PlayerRecord& player = State().player;
  int taken = 0;
  // Each taken bonus is stored as 1, so the sum counts the zone's kinds that have theirs; all five
  // are needed.
  for (int i = 0; i < altar::kSlots; ++i) taken += player.summonDone[static_cast<size_t>(5 * z + i)];
  ClickEffGo();
  // The zone flags follow the kinds' flags in the same array: with 45 kinds, zone 2 is at index
  // 47.
  const size_t zone = static_cast<size_t>(kUnitKinds + z);
  if (taken < altar::kSlots) {
    Toast(Pick("army.bonus.zone_low"_text));
  } else if (player.summonDone[zone] != 0) {
    Toast(Pick("army.bonus.zone_taken"_text));
  } else {
    engine::ShowIfAlive(done[5], true);
    // Also based on the basic value: in zone 2 a basic damage of 100 adds 100 * 0.5 * 3 = 150.
    player.dmg += player.dmgBasic * 0.5f * static_cast<float>(z + 1);
    Toast(Pick("army.bonus.zone"_text));
    player.summonDone[zone] = 1;
    PlayerRecord::Fields().WriteAt(player, &PlayerRecord::summonDone, zone);
    player.Store(&PlayerRecord::dmg);
    SaveStore::Flush();
  }
}

// Shows the flash for a second, then fades it in steps of 0.07 every 0.1 s. Alpha runs from 1 to
// about 0.02 in 15 steps, and the first negative value hides the image instead of being drawn.
engine::Routine Summon::FadeInOut() {
  engine::Image* image = FadeInOutImg.get();
  if (image == nullptr) co_return;
  image->gameObject().SetActive(true);
  co_await engine::WaitSeconds(1);
  float a = 1;
  while (true) {
    // Fetched again after each wait, because the image may have been destroyed in the meantime;
    // the routine then just ends.
    image = FadeInOutImg.get();
    if (image == nullptr) co_return;
    if (a < 0) {
      image->gameObject().SetActive(false);
      co_return;
    }
    image->color = {1, 1, 1, a};
    a -= 0.07f;
    co_await engine::WaitRealtime(0.1f);
  }
}

}  // namespace game
