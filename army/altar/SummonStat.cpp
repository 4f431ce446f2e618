/*
 * Checks whether a stat point may be earned or taken back, and writes the counters into the
 * window. Upgrade and Redeal never add a point themselves: they show Deck, and the reel does the
 * dealing. ReelUp guards Upgrade, Redeal and CloseWindow, so one spin ends before another request
 * or a close. The texts follow the player record only when Refresh runs, as it does on enabling.
 */
#include "army/altar/SummonStat.h"

#include <string>

#include "army/altar/AltarRules.h"
#include "army/altar/PanelBack.h"
#include "army/altar/SlotMachineMgrSummon.h"
#include "core/camera/CameraMovement.h"
#include "core/hud/EffectSet.h"
#include "core/language/Texts.h"
#include "core/record/PlayerData.h"
#include "platform/runtime/format.h"
#include "platform/ui/text.h"
#include "state/GameState.h"

namespace game {

namespace {

const std::string& Pick(const TextPair& text) { return text.In(State().player.language); }

// Sums every counter in the record, the sixth included, so a saved value there also raises the
// kills needed.
int PointsDealt() {
  int total = 0;
  for (int points : State().player.summonStat) total += points;
  return total;
}

}  // namespace

void SummonStat::Methods(engine::MethodTable& t) {
  t.Method("Upgrade", &SummonStat::Upgrade);
  t.Method("SubMelee", &SummonStat::SubMelee);
  t.Method("SubRange", &SummonStat::SubRange);
  t.Method("SubHp", &SummonStat::SubHp);
  t.Method("SubMove", &SummonStat::SubMove);
  t.Method("SubAtk", &SummonStat::SubAtk);
  t.Method("SubAtkRange", &SummonStat::SubAtkRange);
  t.Method("Close", &SummonStat::Close);
}

bool SummonStat::ReelUp() const {
  const SlotMachineMgrSummon* machine = reel.get();
  // An unlinked reel counts as down, so it blocks nothing.
  return machine != nullptr && machine->Up();
}

void SummonStat::Upgrade() {
  if (ReelUp()) return;  // the reel already deals a point
  // The requirement comes from the points already dealt, and the kills are compared here, not
  // spent.
  if (State().player.monsterKill >= altar::KillsNeeded(PointsDealt())) {
    engine::ShowIfAlive(Deck, true);
    SetPanelBack(kBackPopup);
  } else {
    EffectSet::Instance().TextSet(Pick("army.stats.more_kills"_text));
  }
}

void SummonStat::Redeal(int kind) {
  // A point taken back while the reel is up would never be dealt again.
  if (ReelUp()) {
    EffectSet::Instance().TextSet(Pick("army.stats.not_now"_text));
    return;
  }
  PlayerRecord& player = State().player;
  // A reference, so the decrement below changes the record itself. The total drops by one until
  // the reel deals the point again.
  int& points = player.summonStat[static_cast<size_t>(kind)];
  // Both conditions must hold: enough gold with a counter at zero still takes the else branch, and
  // nothing is paid.
  if (player.gold >= altar::kRedealGold && points > 0) {
    PlayerData::Instance().GoldGet(-altar::kRedealGold);
    points -= 1;
    engine::ShowIfAlive(Deck, true);
    SetPanelBack(kBackPopup);
  } else {
    EffectSet::Instance().TextSet(Pick("army.stats.no_gold"_text));
  }
}

void SummonStat::Refresh() {
  const PlayerRecord& player = State().player;
  const int needed = altar::KillsNeeded(PointsDealt());
  for (int k = 0; k < 5; ++k) {
    const int points = player.summonStat[static_cast<size_t>(k)];
    if (engine::Text* t = stat[static_cast<size_t>(k)].get()) t->text = std::to_string(points);
    // Kinds 0 to 2 gain 3 per point, kinds 3 and 4 gain 0.2: 4 points show as 12 percent or 0.8
    // percent.
    const double effect = k < 3 ? static_cast<double>(points * 3) : points * 0.2;
    if (engine::Text* t = statPt[static_cast<size_t>(k)].get()) t->text = engine::Format::N1(effect) + "%";
  }
  if (engine::Text* t = MonsterKill.get()) {
    const bool short_ = player.monsterKill < needed;
    const std::string& head = Pick(short_ ? "army.stats.kills_short"_text : "army.stats.kills"_text);
    const std::string& middle = Pick(short_ ? "army.stats.next_short"_text : "army.stats.next"_text);
    t->text = head + std::to_string(player.monsterKill) + middle + std::to_string(needed);
  }
}

bool SummonStat::CloseWindow() {
  // True is returned only when this call hid the window; a hidden window or a busy reel gives
  // false and changes nothing.
  if (!gameObject().activeSelf() || ReelUp()) return false;
  gameObject().SetActive(false);
  SetPanelBack(kBackNothing);
  CameraMovement::Instance().uiCameraOn();
  return true;
}

}  // namespace game
