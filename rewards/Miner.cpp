/*
 * Runs the mine from opening to payout. Go2 fills the panel and ends in Go; from there Finish
 * collects at once, while Double only closes the panel and DoubleFinish schedules DoubleLast for
 * the doubled collection. The pay rests on the stored "minerTime", which ReadPeriod loads into
 * energyTime, so it has to run before Minutes. Equipment is kept in two places: the "having" flags
 * say which pieces are owned, the record's axe which one is in use. Opening and closing also move
 * the hero's freeze, the UI camera and the back level.
 */
#include "rewards/Miner.h"

#include <algorithm>
#include <string>

#include "core/StoryHooks.h"
#include "core/camera/CameraMovement.h"
#include "core/hud/EffectSet.h"
#include "core/language/Texts.h"
#include "core/record/PlayerData.h"
#include "core/sound/SoundManager.h"
#include "hero/PlayerMovement.h"
#include "platform/runtime/engine.h"
#include "platform/runtime/format.h"
#include "platform/world/nav_agent.h"
#include "platform/world/collider.h"
#include "rewards/MinePay.h"
#include "state/AchievementMarks.h"
#include "state/SaveStore.h"
#include "state/StoredValue.h"
#include "state/StoryProgress.h"

namespace game {

namespace {

constexpr float kReadyDelay = 5;
constexpr float kDoubleDelay = 2;
constexpr double kGuardMinutes = 10;
constexpr int kSecondMiner = 21;      // the achievement of the second hire
constexpr int kAxeSlot = 13;          // the story slot from which the axe can be handed over
constexpr int kTitaniumArea = 12;
constexpr int kHardOrAbove = 2;
constexpr float kPiecePrice[] = {0, 0, 0, 5000, 15000};
// Maps a piece to the axe value stored for it. Value 1 means found but not handed over, so piece 1
// is stored as 2 and the later pieces also sit one higher.
constexpr int kPieceTier[] = {0, 2, 3, 4, 5};

PlayerData& Record() { return PlayerData::Instance(); }
const std::string& Pick(const TextPair& text) { return text.In(Record().language); }

void FreezeHero() {
  PlayerMovement& hero = PlayerMovement::Instance();
  hero.dontMove = true;
  if (engine::NavAgent* agent = hero.agent.get()) agent->SetEnabled(false);
}

void FreeHero() {
  PlayerMovement& hero = PlayerMovement::Instance();
  hero.dontMove = false;
  if (engine::NavAgent* agent = hero.agent.get()) agent->SetEnabled(true);
}

void SetText(const engine::Ref<engine::Text>& text, const std::string& value) {
  if (engine::Text* t = text.get()) t->text = value;
}

void SetSprite(const engine::Ref<engine::Image>& image, const std::string& sprite) {
  if (engine::Image* i = image.get()) i->sprite = sprite;
}

std::string HavingKey(int index) { return "having" + std::to_string(index); }

bool Having(int index) { return ParseStoredInt(SaveStore::GetString(HavingKey(index), "0")).value_or(0) != 0; }

// The stored tier, written and flushed with the record's field.
void StoreAxe(int value) {
  Record().axe = value;
  Record().Store(&PlayerRecord::axe);
  SaveStore::Flush();
}

std::string Count(double value) { return engine::Format::N0(value); }

// The gold toast's English text by collection, side of the cap and tier.
const TextPair& GoldTail(bool doubled, bool atCap, int tier) {
  if (tier >= 4) return "mine.gold.gained"_text;
  if (!doubled && !atCap) return tier == 0 ? "mine.gold.accuired_"_text : "mine.gold.gained"_text;
  if (!doubled) return tier == 0 ? "mine.gold.got"_text : "mine.gold.accuired"_text;
  if (!atCap) return tier == 0 ? "mine.gold.accuired"_text : "mine.gold.gained"_text;
  return tier == 3 ? "mine.gold.gained"_text : "mine.gold.accuired"_text;
}

}  // namespace

Miner& Miner::Instance() { return engine::FindOrCreate<Miner>(); }

void Miner::Methods(engine::MethodTable& t) {
  // Invoke is given "Ready" and "DoubleLast" as names, so these strings must match the ones used
  // there.
  t.Method("Ready", &Miner::Ready);
  t.Method("DoubleLast", &Miner::DoubleLast);
  t.Method("Go2", &Miner::Go2);
}

void Miner::Start() {
  // The slot as the store holds it: the story director may read it after us.
  if (StoryProgress::Stored(StoryProgress::kMine) > 0) Invoke(engine::Name("Ready"), kReadyDelay);
}

bool Miner::Shown() const {
  const engine::GameObject* panel = pop.get();
  return panel != nullptr && panel->activeSelf();
}

void Miner::Toast(const std::string& text) const { EffectSet::Instance().TextSet(text); }

// Reads without writing: until a start is stored, each call takes the present moment and Minutes
// stays near 0.
void Miner::ReadPeriod() {
  const engine::DateTime now = engine::Clock::Now();
  // A text that no longer reads (a change of the device's culture) starts the
  // period now, as an absent one does.
  energyTime = ParseStoredDate(SaveStore::GetString("minerTime", FormatStoredDate(now))).value_or(now);
}

double Miner::Minutes() const {
  const double minutes = (engine::Clock::Now() - energyTime).TotalMinutes();
  // A clock set back gives no negative time away, one set forward no more
  // than the cap.
  return std::clamp(minutes, 0.0, mine::kCapMinutes);
}

// Marks piece 0 as owned, which Change requires before it puts the basic equipment back in use.
void Miner::Ready() {
  SaveStore::SetString(HavingKey(0), "1");
  SaveStore::Flush();
  Go2(0);
}

void Miner::ElapsedLine() {
  const double t = Minutes();
  if (t >= mine::kCapMinutes) {
    SetText(energyTxt, Pick("mine.elapsed.cap"_text));
    return;
  }
  const TextPair& head = Record().axe == 2 ? "mine.elapsed.head_mithril"_text : "mine.elapsed.head"_text;
  SetText(energyTxt, Pick(head) + Count(t) + Pick("mine.elapsed.tail"_text));
}

void Miner::Go2(int visit) {
  State().panels.back = PanelLevels::kPanel;
  FreezeHero();
  ReadPeriod();
  currentTime = engine::Clock::Now();
  // Lights one icon more than `miners`: at 2, icons 0 to 2.
  for (int i = 0; i <= miners && i < kIcons; ++i) {
    SetSprite(minerCnt[static_cast<size_t>(i)], minerOn);
    SetSprite(startCnt[static_cast<size_t>(i)], minerOn);
  }
  SetText(reqGem, FormatStoredFloat(mine::HirePrice(miners)));
  if (const int picture = mine::Picture(Record().axe); picture >= 0) {
    SetSprite(toolImg, tool[static_cast<size_t>(picture)]);
    SetSprite(toolStart, tool[static_cast<size_t>(picture)]);
    SetSprite(effImg, eff[static_cast<size_t>(picture)]);
  }
  const double t = Minutes();
  // Visit 0, as Ready makes it, opens nothing below 10 minutes and starts the period anew: at 9
  // minutes those 9 are dropped. Other visits skip this, so the refills after a hire or a change
  // of equipment keep the time gathered.
  if (visit == 0 && t < kGuardMinutes) {
    SaveStore::SetString("minerTime", FormatStoredDate(engine::Clock::Now()));
    SaveStore::Flush();
    engine::ShowIfAlive(pop, false);
    PlayerMovement::Instance().dontMove = false;
    State().panels.back = PanelLevels::kNothing;
    return;
  }
  // Switched only on opening, since Go2 also refills a panel already shown.
  if (!Shown()) CameraMovement::Instance().uiCameraOff();
  engine::ShowIfAlive(pop, true);
  ElapsedLine();
  const bool atCap = t >= mine::kCapMinutes;
  SetText(timeStart, atCap ? Pick("mine.minutes.cap"_text) : Count(t) + Pick("mine.minutes.tail"_text));
  engine::ShowIfAlive(max, atCap);
  Go();
}

// Repeats the back level, the freeze and the reading of the period, so it does not depend on Go2
// having run first.
void Miner::Go() {
  State().panels.back = PanelLevels::kPanel;
  FreezeHero();
  Toast(Pick("mine.prepared"_text));
  ReadPeriod();
  SetText(minerNow, Pick("mine.miners.head"_text) + engine::Format::Int(miners + 1));
  SetText(axeNow, Pick(Record().axe == 2 ? "mine.axe_on"_text : "mine.axe_off"_text));
  SetText(levNow, Pick("mine.level.head"_text) + Count(Record().PlayerLv / 10 + 1));
  currentTime = engine::Clock::Now();
  ElapsedLine();
}

// The miners, level and equipment of this moment count for the whole period, so a hire just before
// collecting also raises the pay for minutes already gone.
void Miner::Collect(bool doubled) {
  ReadPeriod();
  PlayerData& p = Record();
  const mine::Pay pay = mine::Collect(Minutes(), miners, p.PlayerLv, p.axe, doubled);
  const std::string gold = Count(pay.gold) + Pick(GoldTail(doubled, pay.atCap, pay.tier));
  if (pay.goldDirect) {
    p.gold += static_cast<float>(pay.gold);
  } else {
    p.GoldGet(static_cast<float>(pay.gold));
  }
  Toast(gold);
  p.monPt += static_cast<float>(pay.stones);
  Toast(Count(pay.stones) + Pick("mine.stones.tail"_text));
  if (pay.tier >= 3) {
    p.itemPt += pay.enhance;
    Toast(engine::Format::Int(pay.enhance) + Pick("mine.enhance.tail"_text));
    p.statPt += pay.awaken;
    if (pay.atCap) {
      // At the cap the amounts are whole table values, so equality can pick the text: 16 comes
      // from tier 5, or from tiers 3 and 4 doubled, and 32 from tier 5 doubled.
      Toast(Pick(pay.awaken == 8 ? "mine.awaken.cap8"_text
                                 : pay.awaken == 16 ? "mine.awaken.cap16"_text : "mine.awaken.cap32"_text));
    } else {
      Toast(engine::Format::Int(pay.awaken) + Pick("mine.awaken.tail"_text));
    }
  }
  if (pay.tier >= 4) {
    p.gem += static_cast<float>(pay.gems);
    if (pay.atCap) {
      // 120 is tier 4, 240 is tier 4 doubled or tier 5, 480 is tier 5 doubled. The values come
      // from ints, so comparing doubles is exact here.
      Toast(Pick(pay.gems == 120 ? "mine.gems.cap120"_text
                                 : pay.gems == 240 ? "mine.gems.cap240"_text : "mine.gems.cap480"_text));
    } else {
      Toast(Count(pay.gems) + Pick("mine.gems.tail"_text));
    }
  }
  // The new period is stored after the old one was used: written before ReadPeriod, it would leave
  // no minutes to pay.
  SaveStore::SetString("minerTime", FormatStoredDate(engine::Clock::Now()));
  p.Save();
}

void Miner::Finish() {
  Collect(false);
  engine::ShowIfAlive(pop, false);
  engine::ShowIfAlive(axePop, false);
  close();
}

// Pays nothing itself; the period keeps running until DoubleLast collects it.
void Miner::Double() {
  State().panels.back = PanelLevels::kNothing;
  engine::ShowIfAlive(pop, false);
  engine::ShowIfAlive(popSelf, false);
  engine::ShowIfAlive(axePop, false);
  close();
}

// Always answers true. The hero is freed now and the pay follows in DoubleLast, which reads the
// period again, so the delay counts as mining time too.
bool Miner::DoubleFinish() {
  engine::ShowIfAlive(pop, false);
  FreeHero();
  Invoke(engine::Name("DoubleLast"), kDoubleDelay);
  return true;
}

void Miner::DoubleLast() {
  Collect(true);
  engine::ShowIfAlive(axePop, false);
}

void Miner::AddPop() {
  const float price = mine::HirePrice(miners);
  SetText(reqGem, FormatStoredFloat(price));
  // Refused before the hero is frozen, because no popup opens whose closing would free the hero
  // again.
  if (miners == 2) {
    Toast(Pick("mine.hire_limit"_text));
    return;
  }
  FreezeHero();
  engine::ShowIfAlive(addPop, true);
}

void Miner::Add() {
  PlayerData& p = Record();
  // Taken before `miners` rises, as the price depends on it: at 0 miners 400 gems are asked and
  // paid, and the refill by Go2 then shows 800.
  const float price = mine::HirePrice(miners);
  if (p.gem < price) {
    Toast(Pick("mine.hire_gems.head"_text) + FormatStoredFloat(price) + Pick("mine.hire_gems.tail"_text));
    return;
  }
  engine::ShowIfAlive(addPop, false);
  FreeHero();
  Toast(Pick("mine.hired"_text));
  Toast(Pick("mine.working"_text));
  p.GemGet(-static_cast<int>(price));
  miners += 1;
  engine::ShowIfAlive(miner1, true);
  if (miners == 2) {
    engine::ShowIfAlive(miner2, true);
    markAchievement(kSecondMiner);
  }
  SaveStore::SetString("miners", FormatStoredInt(miners));
  SaveStore::Flush();
  Go2(1);
}

void Miner::AddClose() {
  engine::ShowIfAlive(addPop, false);
  // Over an open panel the hero stays frozen; closing the panel ends that.
  if (!Shown()) FreeHero();
}

void Miner::close() {
  // Must be read before the panel is hidden below. Finish and Double hide it before they call
  // this, so for them camera.already alone decides whether the camera is put back.
  const bool wasShown = Shown();
  State().panels.back = PanelLevels::kNothing;
  engine::ShowIfAlive(pop, false);
  engine::ShowIfAlive(popSelf, false);
  engine::ShowIfAlive(axePop, false);
  engine::ShowIfAlive(addPop, false);
  CameraMovement& camera = CameraMovement::Instance();
  if (wasShown || camera.already) {
    camera.uiCameraOn();
    camera.Base();
  }
  FreeHero();
}

void Miner::CrewPop() {
  engine::ShowIfAlive(popSelf, true);
  State().panels.back = PanelLevels::kPopup;
}

void Miner::CrewClose() {
  engine::ShowIfAlive(popSelf, false);
  State().panels.back = PanelLevels::kPanel;
}

// ---- the equipment ----

void Miner::AxePop() {
  engine::ShowIfAlive(axePop, true);
  State().panels.back = PanelLevels::kPopup;
  // Refills the popup from the last pick, so that Buy and Change act on the piece displayed.
  Choice(choosen);
}

void Miner::AxeClose() {
  engine::ShowIfAlive(axePop, false);
  State().panels.back = PanelLevels::kPanel;
}

void Miner::Choice(int index) {
  if (index < 0 || index >= kPieces) return;
  choosen = index;
  SetSprite(effImg2, eff[static_cast<size_t>(index)]);
  static const TextPair* const kDescriptions[kPieces] = {&"mine.piece0.text"_text, &"mine.piece1.text"_text,
                                                         &"mine.piece2.text"_text, &"mine.piece3.text"_text,
                                                         &"mine.piece4.text"_text};
  SetText(req, Pick(*kDescriptions[index]));
}

// Marks the piece in choosen. Buy calls this last, so a refusal that returns early leaves the flag
// unset.
void Miner::Own() {
  SaveStore::SetString(HavingKey(choosen), "1");
  SaveStore::Flush();
  Go2(1);
}

void Miner::Buy() {
  if (choosen < 0 || choosen >= kPieces) return;
  if (Having(choosen)) {
    Toast(Pick("mine.rig_owned"_text));
    return;
  }
  PlayerData& p = Record();
  // Piece 1 depends on the story or the found axe, piece 2 on a score in the area and a `hard` of
  // 2 or more, pieces 3 and 4 on gems (5000 and 15000). A break leads on to Own, a return refuses.
  switch (choosen) {
    case 0: Toast(Pick("mine.basic_owned"_text)); return;
    case 1:
      // While the slot is still below 1, a found axe becomes owned but its value stays 1; Change
      // then puts it in use as 2.
      if (State().story.Slot(kAxeSlot) >= 1) {
        HandOverAxe();
      } else if (p.axe != 1) {
        // Only the axe found in the field owns the piece before the story
        // hands it over.
        Toast(Pick("mine.mithril_hint"_text));
        return;
      }
      break;
    case 2:
      if (State().labyrinth.oldScore[kTitaniumArea] >= 1 && p.hard >= kHardOrAbove) {
        StoreAxe(3);
      } else {
        Toast(Pick("mine.titanium_hint"_text));
        return;
      }
      break;
    default: {
      const float price = kPiecePrice[choosen];
      if (p.gem < price) {
        Toast(Pick("mine.no_gems"_text));
        return;
      }
      p.GemGet(-static_cast<int>(price));
      StoreAxe(kPieceTier[choosen]);
      break;
    }
  }
  Own();
}

// The flush in StoreAxe also covers the ownership flag that Axe sets just before calling this.
void Miner::HandOverAxe() {
  StoreAxe(2);
  engine::GameObject* look = minerLook.get();
  if (look != nullptr) CameraMovement::Instance().OnlyLook(look);
  CallStoryHook("AxeTut");
}

void Miner::Axe() {
  if (State().story.Slot(kAxeSlot) >= 1 && !Having(1)) {
    SaveStore::SetString(HavingKey(1), "1");
    HandOverAxe();
    return;
  }
  Toast(Pick(Record().axe == 0 ? "mine.axe_hint"_text : "mine.axe_had"_text));
}

// Costs nothing but needs ownership. The new tier also applies to the minutes already gathered in
// the running period.
void Miner::Change() {
  if (choosen < 0 || choosen >= kPieces) return;
  if (!Having(choosen)) {
    Toast(Pick("mine.not_owned"_text));
    return;
  }
  StoreAxe(kPieceTier[choosen]);
  Toast(Pick("mine.changed"_text));
  Go2(1);
}

// ---- the axe in the world ----

void AxePickup::OnEnable() {
  if (PlayerData::Instance().axe == 1) gameObject().SetActive(false);
}

void AxePickup::OnTriggerEnter(engine::Collider& other) {
  if (!other.CompareTag("Player")) return;
  SoundManager& sound = SoundManager::instance();
  sound.SFXPlay("get", sound.get);
  // Only 0 becomes 1, so a touch with better equipment in use does not lower the stored value. The
  // object hides in both cases.
  if (PlayerData::Instance().axe == 0) {
    StoreAxe(1);
    EffectSet::Instance().TextSet(Pick("mine.axe_found"_text));
  }
  gameObject().SetActive(false);
}

}  // namespace game
