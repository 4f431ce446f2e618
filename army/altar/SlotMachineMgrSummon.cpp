/*
 * Deals one summon stat point by spinning a strip of shuffled symbols. Go shuffles and settles the
 * result before anything moves, Spin only plays the movement and then pays the point into
 * summonStat and saves. ClickBtn closes the reel, while Restart takes the point back and calls Go
 * again. Both put the strip back to its start and empty ResultIndexList, which the next spin
 * relies on.
 */
#include "army/altar/SlotMachineMgrSummon.h"

#include <string>

#include "army/altar/AltarRules.h"
#include "army/altar/PanelBack.h"
#include "army/altar/SummonStat.h"
#include "core/hud/EffectSet.h"
#include "core/language/Texts.h"
#include "core/record/PlayerData.h"
#include "core/sound/SoundManager.h"
#include "platform/runtime/engine.h"
#include "platform/runtime/random.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_rect.h"
#include "state/GameState.h"

namespace game {

namespace {

const std::string& Pick(const TextPair& text) { return text.In(State().player.language); }

// Reference pixels of one strip unit.
constexpr float kPixels = 2;

const TextPair& ResultLabel(int kind) {
  switch (kind) {
    case 0: return "army.reel.melee"_text;
    case 1: return "army.reel.ranged"_text;
    case 2: return "army.reel.hp"_text;
    case 3: return "army.reel.move"_text;
    default: return "army.reel.speed"_text;
  }
}

const TextPair& ResultToast(int kind) {
  switch (kind) {
    case 0: return "army.reel.melee.told"_text;
    case 1: return "army.reel.ranged.told"_text;
    case 2: return "army.reel.hp.told"_text;
    case 3: return "army.reel.move.told"_text;
    default: return "army.reel.speed.told"_text;
  }
}

}  // namespace

void SlotMachineMgrSummon::Methods(engine::MethodTable& t) {
  t.Method("Go", &SlotMachineMgrSummon::Go);
  t.Method("ClickBtn", &SlotMachineMgrSummon::ClickBtn);
  t.Method("Restart", &SlotMachineMgrSummon::Restart);
}

bool SlotMachineMgrSummon::Up() const {
  const engine::GameObject* shown = panel.get();
  return isDoing || (shown != nullptr && shown->activeSelf());
}

void SlotMachineMgrSummon::PlaceStrip(float y) {
  stripY = y;
  // The offset is measured from the lowest position: y 450 gives (450 - 75) * 2 = 750, and y 75
  // gives 0.
  if (engine::UiRect* strip = SlotSkillObject.get()) strip->anchoredPosition = {0, (y - kCell) * kPixels};
}

void SlotMachineMgrSummon::ResetStrip() { PlaceStrip(kStrip); }

void SlotMachineMgrSummon::Go() {
  if (isDoing) return;
  isDoing = true;
  // Filled afresh with 0 to 4; each draw below erases what it took, so no kind lands on two cells.
  StartList.clear();
  for (int k = 0; k < ItemCnt; ++k) StartList.push_back(k);
  // The result can't be tapped until Spin switches the button on again.
  if (engine::Button* result = Slot.get()) result->interactable = false;
  for (int p = 0; p < ItemCnt; ++p) {
    const size_t at = static_cast<size_t>(engine::Random::Range(0, static_cast<int>(StartList.size())));
    const int kind = StartList[at];
    // The second cell is where the strip stops.
    if (p == 1) ResultIndexList.push_back(kind);
    if (engine::Image* cell = SlotSprite[static_cast<size_t>(p)].get()) cell->sprite = SkillSprite[static_cast<size_t>(kind)];
    // The extra last cell repeats the first, so the jump from the bottom of the strip back to its
    // top shows the same symbol.
    if (p == 0) {
      if (engine::Image* copy = SlotSprite[ItemCnt].get()) copy->sprite = SkillSprite[static_cast<size_t>(kind)];
    }
    StartList.erase(StartList.begin() + static_cast<std::ptrdiff_t>(at));
  }
  StartRoutine(Spin());
}

engine::Routine SlotMachineMgrSummon::Spin() {
  SoundManager& sound = SoundManager::instance();
  sound.SFXPlay("Start", startClip);
  // The strip has six positions, 450 down to 75, and a step below 75 wraps to 450. From 450, 60 of
  // the 64 steps are ten full rounds and the last four end at 150, one cell above the lowest. The
  // stop fits the dealt kind only if the spin starts at 450.
  for (int step = 0; step < kSteps; ++step) {
    float y = stripY - kCell;
    if (y < kCell) y += kStrip;
    PlaceStrip(y);
    co_await engine::WaitRealtime(0.03f);
  }
  if (engine::Button* result = Slot.get()) result->interactable = true;
  const int kind = ResultIndexList.empty() ? 0 : ResultIndexList.front();
  if (engine::Text* label = result1.get()) label->text = Pick(ResultLabel(kind));
  // The point is added only here, at the end of the spin, and before Save so that the record holds
  // it.
  State().player.summonStat[static_cast<size_t>(kind)] += 1;
  isDoing = false;
  PlayerData::Instance().Save();
}

void SlotMachineMgrSummon::ClickBtn(int i) {
  if (isDoing) return;
  SoundManager::instance().SFXPlay("Click", clickClip);
  // An index without a result shows no toast, but the reel still closes.
  if (i >= 0 && static_cast<size_t>(i) < ResultIndexList.size()) {
    EffectSet::Instance().TextSet(Pick(ResultToast(ResultIndexList[static_cast<size_t>(i)])));
  }
  ResetStrip();
  ResultIndexList.clear();
  StartList.clear();
  if (SummonStat* window = statWindow.get()) window->Refresh();
  if (engine::Text* label = result1.get()) label->text.clear();
  engine::ShowIfAlive(panel, false);
  SetPanelBack(kBackPanel);
  engine().time().timeScale = 1;
}

void SlotMachineMgrSummon::Restart() {
  PlayerRecord& player = State().player;
  // Too little gold, a running spin and no dealt point all get the same refusal.
  if (player.gold < altar::kRedealGold || isDoing || ResultIndexList.empty()) {
    EffectSet::Instance().TextSet(Pick("army.stats.not_now"_text));
    return;
  }
  const int kind = ResultIndexList.front();
  // Taking the old point back keeps the total level: melee at 4 drops to 3, and the new spin adds
  // one to whichever kind it deals.
  if (kind >= 0 && kind < ItemCnt) player.summonStat[static_cast<size_t>(kind)] -= 1;
  player.gold -= altar::kRedealGold;
  ResetStrip();
  // Spin pays the front entry, so the old kind has to go before Go appends the new one.
  ResultIndexList.clear();
  StartList.clear();
  if (engine::Text* label = result1.get()) label->text.clear();
  Go();
}

void ReelRelay::OnEnable() {
  if (SlotMachineMgrSummon* machine = reel.get()) machine->Go();
}

}  // namespace game
