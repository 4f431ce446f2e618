/*
 * Deals shuffled cards over the reels, spins them and lets the player keep one of three results.
 * OnEnable calls Go, which deals and starts one StartSlot routine a reel plus Again; after its
 * wait, Again applies the first reel's card as the default. `zero` remembers that card, and both
 * ClickBtn and Restart take it back before going on. isDoing is set from the deal until the
 * default is applied and holds off both, so nothing is taken back that wasn't added.
 */
#include "rewards/levelup/SlotMachineMgr.h"

#include "core/death/GameOver.h"
#include "core/hud/EffectSet.h"
#include "core/record/PlayerData.h"
#include "core/sound/SoundManager.h"
#include "platform/runtime/format.h"
#include "platform/runtime/random.h"
#include "platform/ui/ui_rect.h"
#include "rewards/levelup/SlotCards.h"
#include "state/ArtifactEffects.h"
#include "state/GameState.h"

namespace game {

namespace {

// A reel's step and the default card's wait, in real time: the game is paused.
constexpr float kReelStep = 0.02f;
constexpr float kDefaultDelay = 3;
constexpr int kFullPrice = 1000, kPricePerLevel = 10;

// A missing strip, or one without a UiRect, reads as 0 and SetStripY ignores it, so the reel still
// counts through its steps and enables the buttons.
float StripY(const engine::GameObject* strip) {
  const engine::UiRect* rect = strip != nullptr ? strip->GetComponent<engine::UiRect>() : nullptr;
  return rect != nullptr ? rect->anchoredPosition.y : 0;
}

void SetStripY(engine::GameObject* strip, float y) {
  engine::UiRect* rect = strip != nullptr ? strip->GetComponent<engine::UiRect>() : nullptr;
  if (rect != nullptr) rect->anchoredPosition.y = y;
}

// Adds card `number`'s row, `sign` times (-1 takes it back).
void ApplyRow(PlayerData& p, int number, float sign) {
  // Adding and taking back use the same row, so the two cancel out as long as the number is the
  // same.
  const SlotCard& c = SlotCards::Card(number);
  p.maxHp += sign * c.hp;
  p.currentHp += sign * c.hp;
  p.dmg += sign * c.dmg;
  p.bullet += sign * c.bullet;
  p.control += sign * c.control;
  p.currentControl += sign * c.control;
  p.gold += sign * c.gold;
}

}  // namespace

int SlotMachineMgr::RerollPrice() {
  // Each artifact level takes 10 off: five levels make it 950.
  return kFullPrice - kPricePerLevel * ArtifactLevels(ArtifactEffect::kCardReroll);
}

void SlotMachineMgr::OnEnable() {
  // Go returns at once while this is set, so a flag left over from an earlier showing would block
  // the deal.
  isDoing = false;
  playerData = &PlayerData::Instance();
  Go();
}

void SlotMachineMgr::Go() {
  if (isDoing) return;
  isDoing = true;
  const int cards = ItemCnt * kReels;
  // Go appends to both lists, so ResultIndexList must be empty by now; ResetStrips sees to that
  // after each round.
  for (int n = 0; n < cards; ++n) StartList.push_back(n);
  for (int r = 0; r < kReels; ++r) {
    for (int d = 0; d < ItemCnt; ++d) {
      if (engine::Button* button = Slot[static_cast<size_t>(r)].get()) button->interactable = false;
      const int i = engine::Random::Range(0, static_cast<int>(StartList.size()));
      const int number = StartList[static_cast<size_t>(i)];
      // One position of each reel is its result. They are pushed in reel order, so the index in
      // ResultIndexList is the reel number ClickBtn receives.
      if ((r == 0 && d == 1) || (r == 1 && d == 0) || (r == 2 && d == 2)) ResultIndexList.push_back(number);
      std::vector<engine::Ref<engine::Image>>& pictures = DisplayItemSlots[static_cast<size_t>(r)].SlotSprite;
      const std::string& sprite = SkillSprite[static_cast<size_t>(number)];
      if (static_cast<size_t>(d) < pictures.size()) {
        if (engine::Image* p = pictures[static_cast<size_t>(d)].get()) p->sprite = sprite;
      }
      // The fourth picture repeats the first, so the strip has the same card at both ends when it
      // wraps.
      if (d == 0 && pictures.size() > 3) {
        if (engine::Image* p = pictures[3].get()) p->sprite = sprite;
      }
      // A drawn number leaves the list, so no card is dealt twice in a round.
      StartList.erase(StartList.begin() + i);
    }
  }
  for (int r = 0; r < kReels; ++r) StartRoutine(StartSlot(r));
  StartRoutine(Again());
}

engine::Routine SlotMachineMgr::StartSlot(int reel) {
  SoundManager::instance().SFXPlay("Start", startClip);
  // Each reel runs 8 * ItemCnt steps longer than the one before, apart from the difference in
  // their answers, so they stop one after another.
  const int steps = 2 * (answer[static_cast<size_t>(reel)] + 4 * ItemCnt * reel);
  engine::GameObject* strip = SlotSkillObject[static_cast<size_t>(reel)].get();
  for (int i = 0; i < steps; ++i) {
    float y = StripY(strip) - kStep;
    // The strip moves down through six positions: from 2 * kStep to kStep, then to 0, which is
    // below kStep and becomes 6 * kStep.
    if (y < kStep) y += 6 * kStep;
    SetStripY(strip, y);
    co_await engine::WaitRealtime(kReelStep);
  }
  // The first reel to finish enables the buttons of all; ClickBtn still refuses through isDoing
  // until the default card is in.
  for (int r = 0; r < ItemCnt && r < kReels; ++r) {
    if (engine::Button* button = Slot[static_cast<size_t>(r)].get()) button->interactable = true;
  }
  if (ResultIndexList.size() < kReels) co_return;
  zero = ResultIndexList[0];
  const int language = PlayerData::Instance().language;
  if (engine::Text* t = result1.get()) t->text = SlotCards::Card(zero).resultFirst->In(language);
  if (engine::Text* t = result2.get()) t->text = SlotCards::Card(ResultIndexList[1]).result->In(language);
  if (engine::Text* t = result3.get()) t->text = SlotCards::Card(ResultIndexList[2]).result->In(language);
}

engine::Routine SlotMachineMgr::Again() {
  co_await engine::WaitRealtime(kDefaultDelay);
  forSave();
  isDoing = false;
}

void SlotMachineMgr::forSave() {
  // The default card: a colossus adds its gold quietly.
  if (!ResultIndexList.empty()) zero = ResultIndexList[0];
  // Applied and saved before any choice, so a player who never picks keeps the first reel's card.
  ApplyRow(PlayerData::Instance(), zero, 1);
  isDoing = false;
  PlayerData::Instance().Save();
}

void SlotMachineMgr::TakeBackDefault() { ApplyRow(PlayerData::Instance(), zero, -1); }

void SlotMachineMgr::ResetStrips() {
  for (const engine::Ref<engine::GameObject>& strip : SlotSkillObject) {
    if (engine::GameObject* s = strip.get()) {
      if (engine::UiRect* rect = s->GetComponent<engine::UiRect>()) rect->anchoredPosition = {kStripX, kStripTop};
    }
  }
  ResultIndexList.clear();
  StartList.clear();
  for (const engine::Ref<engine::Text>* text : {&result1, &result2, &result3}) {
    if (engine::Text* t = text->get()) t->text.clear();
  }
}

void SlotMachineMgr::ClickBtn(int reel) {
  if (isDoing) {
    EffectSet::Instance().TextSet("slot.busy"_text.ko);
    return;
  }
  if (reel < 0 || static_cast<size_t>(reel) >= ResultIndexList.size()) return;
  SoundManager::instance().SFXPlay("Click", clickClip);
  PlayerData& p = PlayerData::Instance();
  // Read before ResetStrips empties the list. The emptied list also makes a further tap fail the
  // range check above.
  const int number = ResultIndexList[static_cast<size_t>(reel)];
  const SlotCard& card = SlotCards::Card(number);
  EffectSet::Instance().TextSet(card.chosen->In(p.language));
  if (number == SlotCards::kColossus) {
    p.GoldGet(card.gold);
  } else {
    ApplyRow(p, number, 1);
  }
  // The choice replaces the default. With berserker as default and mage chosen, maxHp changes by
  // +74 - 160 = -86 here and is 74 above its value before the deal. Choosing the first reel's card
  // leaves just that card.
  TakeBackDefault();
  ResetStrips();
  GameOver::ResumeTime();
  p.Save();
  gameObject().SetActive(false);
}

void SlotMachineMgr::Restart() {
  PlayerData& p = PlayerData::Instance();
  const int price = RerollPrice();
  // The default card is taken back with the deal: the price is paid from
  // the gold without it, so that the gold never goes below zero.
  const float withoutDefault = p.gold - SlotCards::Card(zero).gold;
  // With 3500 gold, of which 3000 came from a default colossus, 500 remain, and a price of 1000 is
  // refused. With 4000 the price passes, and the gold ends at 0 once the colossus is taken back.
  if (isDoing || ResultIndexList.empty() || withoutDefault < static_cast<float>(price)) return;
  p.gold -= static_cast<float>(price);
  if (engine::Text* t = ShowGold.get()) t->text = engine::Format::N0(p.gold);
  TakeBackDefault();
  ResetStrips();
  Go();
}

}  // namespace game
