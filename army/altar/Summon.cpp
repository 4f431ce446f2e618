/*
 * Runs the altar window: it fills the recent, zone and single-unit pages, and places units paid
 * for from the player's currentControl. Entering the trigger leads to First, which opens the
 * window on the recent slots. FirstChoice turns the slots to a zone, and Trigger2 opens the unit
 * page for a slot. The array current holds the kind behind each slot and favorite says which slot
 * page was last chosen, so both must be set before the summon and back handlers run. SummonDo and
 * SummonAll end by refilling the unit page and the gauge, except when a captain already stands.
 */
#include "army/altar/Summon.h"

#include <string>

#include "army/AlliedTwin.h"
#include "army/altar/AltarArt.h"
#include "army/altar/PanelBack.h"
#include "army/units/AllyTable.h"
#include "army/units/Command.h"
#include "army/units/RaisedUnit.h"
#include "core/StoryHooks.h"
#include "core/camera/CameraMovement.h"
#include "core/hud/EffectSet.h"
#include "core/language/Texts.h"
#include "core/pool/ObjectPooler.h"
#include "core/record/PlayerData.h"
#include "hero/UnitHolder.h"
#include "platform/runtime/engine.h"
#include "platform/runtime/format.h"
#include "platform/ui/image.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "platform/world/animator.h"
#include "platform/world/collider.h"
#include "platform/world/nav_agent.h"
#include "state/GameState.h"
#include "state/SaveStore.h"
#include "state/StoredValue.h"

namespace game {

// One cost factor shared by all altars, holding that of the kind handled last. Code that reads it
// sets it first for its own kind.
float Summon::conNum = 0;

namespace {

using engine::Format;

void Show(const engine::Ref<engine::GameObject>& o, bool shown) { engine::ShowIfAlive(o, shown); }

// Hide, then show: an effect played again from its start.
void Replay(const engine::Ref<engine::GameObject>& o) {
  Show(o, false);
  Show(o, true);
}

void SetText(const engine::Ref<engine::Text>& t, const std::string& text) {
  if (engine::Text* widget = t.get()) widget->text = text;
}

void SetSprite(const engine::Ref<engine::Image>& image, const std::string& sprite) {
  if (engine::Image* i = image.get()) i->sprite = sprite;
}

const std::string& Pick(const TextPair& text) { return text.In(State().player.language); }

int BestGrade(int kind) {
  const std::vector<int>& best = State().labyrinth.oldScore;
  // A kind beyond the end of the score list counts as never cleared.
  return kind >= 0 && static_cast<size_t>(kind) < best.size() ? best[static_cast<size_t>(kind)] : 0;
}

// A kind out of range falls back to entry 0, so the per-kind arrays are never indexed outside by
// it.
size_t At(int kind) { return static_cast<size_t>(altar::IsKind(kind) ? kind : 0); }

// The hero stops where he stands and waits.
void FreezeHero() {
  // Turning the agent off stops the walk, and dontMove stays set until a handler such as Off,
  // FirstOff or Dont clears it.
  HeroLink& hero = State().hero;
  if (engine::NavAgent* agent = hero.agent.get()) agent->SetEnabled(false);
  if (engine::Animator* anim = hero.anim.get()) {
    anim->SetBool("Walk", false);
    anim->SetBool("Idle", true);
  }
  hero.dontMove = true;
}

// A slot number from a control; anything else is slot 0.
int SlotOf(int slot) { return slot >= 0 && slot < altar::kSlots ? slot : 0; }

std::string AwakeningText(int value, altar::LabelForm form, const TextPair& none) {
  std::string label = altar::AwakeningLabel(value, form);
  // An empty label becomes the "none" text on the pages, but stays empty in the Plain form.
  return label.empty() && form != altar::LabelForm::Plain ? Pick(none) : label;
}

}  // namespace

// First, Dont and OffEff are also started by name through Invoke, so the strings here and there
// have to agree.
void Summon::Methods(engine::MethodTable& t) {
  t.Method("SetGo", &Summon::SetGo);
  t.Method("First", &Summon::First);
  t.Method("Set", &Summon::Set);
  t.Method("SetNo", &Summon::SetNo);
  t.Method("SetNum", &Summon::SetNum);
  t.Method("FirstChoice", &Summon::FirstChoice);
  t.Method("TriggerGo", &Summon::TriggerGo);
  t.Method("Trigger2", &Summon::Trigger2);
  t.Method("SummonDo", &Summon::SummonDo);
  t.Method("SummonAll", &Summon::SummonAll);
  t.Method("lvUp", &Summon::lvUp);
  t.Method("lvUpAll", &Summon::lvUpAll);
  t.Method("gradeUp", &Summon::gradeUp);
  t.Method("backOn", &Summon::backOn);
  t.Method("backOff", &Summon::backOff);
  t.Method("hpBack", &Summon::hpBack);
  t.Method("MissionGo", &Summon::MissionGo);
  t.Method("MissionFinish", &Summon::MissionFinish);
  t.Routine("FadeInOut", &Summon::FadeInOut);
  t.Method("hp", &Summon::hp);
  t.Method("DoLock", &Summon::DoLock);
  t.Method("chanceOn", &Summon::chanceOn);
  t.Method("chanceOff", &Summon::chanceOff);
  t.Method("Off", &Summon::Off);
  t.Method("FirstOff", &Summon::FirstOff);
  t.Method("CloseSum", &Summon::CloseSum);
  t.Method("Reset", &Summon::Reset);
  t.Method("NotYet", &Summon::NotYet);
  t.Method("ClickEffGo", &Summon::ClickEffGo);
  t.Method("OffEff", &Summon::OffEff);
  t.Method("Dont", &Summon::Dont);
  t.Method("GradeUpShown", &Summon::GradeUpShown);
  t.Method("BackOnShown", &Summon::BackOnShown);
  t.Method("BackToSlots", &Summon::BackToSlots);
}

void Summon::OnCreate() { record.Load(); }

void Summon::Toast(const std::string& text) { EffectSet::Instance().TextSet(text); }

// ---- what the altar reads ----

bool Summon::Summonable(int kind) { return BestGrade(kind) >= 1 || State().player.hard >= 40; }

float Summon::CostOf(int kind) {
  // The price depends on the kind, its grade and the discount from artifacts, so it is worked out
  // at each call and not kept.
  return altar::UnitCost(kind, State().player.monGrade[At(kind)], CommandDiscount(State().artifacts));
}

const std::string& Summon::NameOf(int kind) { return Pick(AllyTable::Shipped()[At(kind)].name); }

bool Summon::CaptainStanding() const {
  const engine::GameObject* holder = summon.get();
  if (holder == nullptr) return false;
  for (int i = 0; i < holder->transform.childCount(); ++i) {
    const engine::Transform& group = *holder->transform.GetChild(i);
    if (group.childCount() == 0) continue;
    const engine::GameObject& body = group.GetChild(0)->gameObject();
    const RaisedUnit* unit = UnitOf(body);
    // A captain counts only while its body is active and alive. One that is dead or switched off
    // doesn't block the next.
    if (unit != nullptr && body.activeInHierarchy() && !unit->dead && altar::IsCaptain(unit->mon)) return true;
  }
  return false;
}

// ---- the trigger and the window ----

void Summon::OnTriggerEnter(engine::Collider& other) {
  if (!other.CompareTag("Player")) return;
  CameraMovement& camera = CameraMovement::Instance();
  const StoryProgress& story = State().story;
  // A full-screen panel is open, or the story wants the old man first.
  if (camera.already || story.Slot(StoryProgress::kMine) == StoryProgress::kGraveSecondStory) return;
  camera.Look(&gameObject());
  ObjectPooler::SpawnFromPool("ComeBack3", transform().position(), engine::Quat::Identity());
  // Before the story opens the grave, only altar number 0 works; the others show a toast and let
  // the hero go on.
  if (story.Slot(StoryProgress::kMine) == StoryProgress::kGraveOpen || number == 0) {
    SetPanelBack(kBackPanel);
    // The window follows after 1.3 seconds, while the back level is already set from the moment of
    // entry.
    Invoke(engine::Name("First"), 1.3f);
  } else {
    Toast(Pick("army.altar.area_locked"_text));
    State().hero.dontMove = false;
  }
}

void Summon::First() {
  Show(monsters, false);
  CameraMovement::Instance().uiCameraOff();
  FreezeHero();
  SetPanelBack(kBackPanel);
  Show(window, true);
  Show(pre, true);
  Show(first, false);
  Show(final, false);
  // Set also settles which page shows, so it comes after the pages were switched by hand above.
  Set();
  RefreshGauge();

  const std::vector<int>& best = State().labyrinth.oldScore;
  // Ends as the lowest kind with score 0, or kUnitKinds if the list holds no zero.
  map = kUnitKinds;
  for (int a = 0; a < kUnitKinds && static_cast<size_t>(a) < best.size(); ++a) {
    if (best[static_cast<size_t>(a)] == 0) {
      map = a;
      break;
    }
  }
  // All marks go off first, since the window may have been opened before with fewer kinds cleared.
  for (const auto& mark : btnLock) Show(mark, false);
  if (map >= kUnitKinds || map >= 40 || State().player.hard >= 40) return;
  // With kind 12 as the first one uncleared, 12 / 5 = 2 and marks 2 to 7 show. From kind 40 on, or
  // with hard at 40, the return above leaves them all hidden.
  for (int j = map / 5; j < 8; ++j) Show(btnLock[static_cast<size_t>(j)], true);
}

void Summon::ShowPage(engine::GameObject* shown) {
  for (const engine::Ref<engine::GameObject>* page : {&pre, &first, &final}) {
    // Pages are compared by address, so the one passed in goes on and the others go off in the
    // same pass.
    if (engine::GameObject* o = page->get()) o->SetActive(o == shown);
  }
  // The slots belong to the recent and the zone page.
  Show(slotRows, shown != final.get());
}

// The slot is used as an index unchecked; callers pass a loop counter or a number that went
// through SlotOf.
void Summon::FillSlotPreview(int slot, int kind) {
  SlotWidgets& w = slots[static_cast<size_t>(slot)];
  const PlayerRecord& player = State().player;
  const bool known = BestGrade(kind) > 0 || Summonable(kind);
  const altar::Preview p =
      altar::PreviewOf(kind, BestGrade(kind), player.monLv[At(kind)], player.monGrade[At(kind)], player.summonStat,
                       State().artifacts);
  SetText(w.hpOrig, known ? Format::N0(p.hp) : "-");
  SetText(w.atkOrig, known ? Format::N0(p.atk) : "-");
}

void Summon::FillSlot(int slot) {
  // The kind comes from current, so a caller that changes the slot's kind must write it there
  // first.
  const int k = current[static_cast<size_t>(slot)];
  SlotWidgets& w = slots[static_cast<size_t>(slot)];
  const PlayerRecord& player = State().player;
  const int q = BestGrade(k);
  if (engine::Image* badge = w.gradeImg.get()) {
    // Without a grade the badge is hidden and its old colour and letter stay in place unseen.
    badge->gameObject().SetActive(q > 0);
    if (q > 0) {
      badge->color = altar::GradeColour(q);
      SetText(w.gradeLetter, altar::GradeLetter(q));
    }
  }
  SetText(w.monGradeTxt, "+" + std::to_string(player.monGrade[At(k)]));
  SetSprite(w.portraitImg, altar::PortraitSprite(k));
  SetText(w.monLvTxt, Pick("army.slot.level"_text) + std::to_string(player.monLv[At(k)]));
  SetText(w.lvReqTxt, Format::N0(player.monPt) + " / " + Format::N0(altar::LevelCost(k)));
  SetText(w.monNameTxt, NameOf(k));
  conNum = altar::CostFactor(k);
  FillSlotPreview(slot, k);
  SetText(w.costTxt, Format::N0(CostOf(k)));
  SetText(w.hpPlus, AwakeningText(player.achieveStat0[At(k)], altar::LabelForm::Page, "army.awakening.none"_text));
  SetText(w.atkPlus, AwakeningText(player.achieveStat1[At(k)], altar::LabelForm::Page, "army.awakening.none"_text));
}

// Loads the recent kinds from the record into the slots, dropping whatever zone kinds stood there.
// SetNo differs in keeping the kinds and only redrawing them.
void Summon::Set() {
  ShowPage(pre.get());
  Show(monsters, false);
  // Tells Trigger2 and BackToSlots that the slots show recent units and not a zone.
  favorite = 0;
  for (int i = 0; i < altar::kSlots; ++i) {
    current[static_cast<size_t>(i)] = record.Recent(i);
    FillSlot(i);
  }
}

void Summon::SetNo() {
  ShowPage(pre.get());
  Show(monsters, false);
  favorite = 0;
  for (int i = 0; i < altar::kSlots; ++i) FillSlot(i);
}

void Summon::SetNum(int slot) {
  slot = SlotOf(slot);
  Show(monsters, true);
  // Five kinds to a zone: zone 3 with slot 2 gives kind 17.
  current[static_cast<size_t>(slot)] = 5 * selBtn + slot;
  FillSlot(slot);
  const int k = current[static_cast<size_t>(slot)];
  const PlayerRecord& player = State().player;
  SlotWidgets& w = slots[static_cast<size_t>(slot)];
  // FillSlot has just written these two texts in the Page form, so the Plain form must come after
  // it.
  SetText(w.hpPlus, altar::AwakeningLabel(player.achieveStat0[At(k)], altar::LabelForm::Plain));
  SetText(w.atkPlus, altar::AwakeningLabel(player.achieveStat1[At(k)], altar::LabelForm::Plain));
}

void Summon::FirstChoice(int zone) {
  if (zone < 0 || zone >= altar::kZones) zone = 0;
  ShowPage(first.get());
  Show(monsters, false);
  favorite = 1;
  selBtn = zone;
  const PlayerRecord& player = State().player;
  int taken = 0;
  // Adds up the flags of the zone's five kinds, 20 to 24 for zone 4. The sixth mark shows when the
  // sum reaches the number of slots.
  for (int i = 0; i < altar::kSlots; ++i) taken += player.summonDone[static_cast<size_t>(5 * zone + i)];
  Show(done[5], taken == altar::kSlots);
  const std::string hp = Pick("army.zone.hp"_text) + std::to_string(altar::KindBonusPercent(zone)) + "%";
  for (int i = 0; i < altar::kSlots; ++i) {
    const int k = 5 * zone + i;
    // Has to be written before FillSlot below, which reads the kind from it.
    current[static_cast<size_t>(i)] = k;
    SetText(slots[static_cast<size_t>(i)].firstHp, hp);
    Show(done[static_cast<size_t>(i)], player.summonDone[At(k)] == 1);
    FillSlot(i);
  }
  SetText(firstAtk, Pick("army.zone.atk"_text) + std::to_string(altar::ZoneBonusPercent(zone)) + "%");
  ClickEffGo();
}

void Summon::ShowUnitPage(int kind, bool fromRecent) {
  const int k = altar::IsKind(kind) ? kind : 0;
  PlayerRecord& player = State().player;
  Show(monsters, true);
  finishNum = k;
  // The store is what every altar shares: its level and locks are read again.
  const std::string levelKey = "monLv" + std::to_string(k);
  // The level in memory is passed along as the fallback. Text that doesn't parse leaves the level
  // alone, and a parsed number is clamped between 0 and LevelCap(160).
  if (auto level = ParseStoredInt(SaveStore::GetString(levelKey, FormatStoredInt(player.monLv[At(k)])))) {
    player.monLv[At(k)] = std::clamp(*level, 0, altar::LevelCap(160));
  }
  // Read before the evolution counter and the lock sprites are drawn further down, since both
  // depend on the locks of this kind.
  record.ReadLocks(k);
  ShowPage(final.get());
  SetSprite(model, altar::PortraitSprite(k));
  SetText(finalName, NameOf(k));

  conNum = altar::CostFactor(k);
  const AllyTemplate& row = AllyTable::Shipped()[At(k)];
  // Other kinds get an empty text, which also wipes the ability of a captain shown before.
  SetText(finalSpecial, altar::IsCaptain(k) ? Pick(row.ability) : "");
  const int grade = player.monGrade[At(k)];
  const bool known = BestGrade(k) > 0 || Summonable(k);
  const altar::Preview p =
      altar::PreviewOf(k, BestGrade(k), player.monLv[At(k)], grade, player.summonStat, State().artifacts);
  SetText(finalHpSelf, known ? Format::N0(p.hp) : "-");
  SetText(finalAtkSelf, known ? Format::N0(p.atk) : "-");
  SetText(finalMovSelf, Format::N2(p.move));
  SetText(finalSpdSelf, Format::N2(p.speed));
  // Below grade 5 the next grade's price is the factor times 20 * grade + 20: factor 3 at grade 2
  // gives 3 * 60 = 180.
  if (grade >= 5) {
    SetText(finalReq, Pick("army.final.max_grade"_text));
  } else {
    SetText(finalReq, Pick("army.final.next_grade"_text) +
                          FormatStoredFloat(conNum * static_cast<float>(20 * grade + 20)));
  }
  SetText(finalCost, Format::N0(CostOf(k)));
  // Only the hp line has a wording of its own when the page is opened from the recent slots.
  const TextPair& hpNone = fromRecent ? "army.awakening.none_recent"_text : "army.awakening.none"_text;
  SetText(finalHpPlus, AwakeningText(player.achieveStat0[At(k)], altar::LabelForm::Page, hpNone));
  SetText(finalAtkPlus, AwakeningText(player.achieveStat1[At(k)], altar::LabelForm::Page, "army.awakening.none"_text));
  SetText(finalSpdPlus, AwakeningText(player.achieveStat2[At(k)], altar::LabelForm::Page, "army.awakening.none"_text));
  const int values[] = {player.achieveStat0[At(k)], player.achieveStat1[At(k)], player.achieveStat2[At(k)]};
  for (int j = 0; j < altar::kAwakenings; ++j) {
    SetSprite(finalEvoImg[static_cast<size_t>(j)], altar::EvoSprite(altar::ShownAwakening(values[j])));
  }
  SetEvoCounter(k);
  ClickEffGo();
  for (int j = 0; j < altar::kAwakenings; ++j) {
    SetSprite(lockImg[static_cast<size_t>(j)], altar::LockSprite(record.Lock(j, k) != 0));
  }
}

void Summon::SetEvoCounter(int kind) {
  // The price is one stone plus one for each lock. Two locks ask for 3, so 2 stones show red and 3
  // show green.
  const int n = record.LockCount(kind) + 1;
  const int stones = State().player.statPt;
  SetText(finalEvo, std::string(stones < n ? "<color=red>" : "<color=green>") + std::to_string(stones) +
                        "</color> / " + std::to_string(n));
}

void Summon::TriggerGo(int kind) { ShowUnitPage(kind, false); }

void Summon::Trigger2(int slot) {
  slot = SlotOf(slot);
  finalSlot = slot;
  if (favorite == 1) {
    ShowUnitPage(5 * selBtn + slot, false);
    return;
  }
  // Read from the record again, because a summon may have changed the recent list since the slots
  // were filled.
  current[static_cast<size_t>(slot)] = record.Recent(slot);
  ShowUnitPage(current[static_cast<size_t>(slot)], true);
}

// Goes back by building the slot page anew, so levels, grades and marks changed meanwhile are up
// to date.
void Summon::BackToSlots() {
  if (favorite == 1) {
    FirstChoice(selBtn);
  } else {
    Set();
  }
}

void Summon::RefreshPages(int kind) {
  // SetNo switches to the recent page, so it runs first and TriggerGo then leaves the unit page on
  // top.
  SetNo();
  TriggerGo(kind);
}

// ---- summoning ----

engine::GameObject* Summon::TemplateOf(int kind) {
  // Each kind's template is built once and reused while it lives. After a failed build nothing is
  // kept, so the next call tries again.
  engine::Ref<engine::GameObject>& made = zombie_[At(kind)];
  if (engine::GameObject* ready = made.get()) return ready;
  engine::Engine& e = engine();
  engine::Engine::Batch batch(e);
  engine::GameObject& root = e.CreateTemplate("Unit" + std::to_string(kind));
  engine::GameObject& twin = e.CreateObject(AllyTable::LookOf(kind), &root);
  // The twin is switched off in the template, so that PlaceUnit can finish a copy's setup before
  // it turns the copy on.
  twin.SetActive(false);
  if (!BuildAlliedTwin(twin, kind)) {
    e.Destroy(&root);
    return nullptr;
  }
  made = &root;
  return &root;
}

bool Summon::PlaceUnit(int kind, float cost) {
  engine::GameObject* prototype = TemplateOf(kind);
  engine::GameObject* holder = parent.get();
  if (holder == nullptr) holder = UnitHolder();
  // False means nothing was placed, and the callers then charge nothing for it.
  if (prototype == nullptr || holder == nullptr) return false;
  const engine::GameObject* hero = player.get();
  // Units appear where the hero stands, or at the altar when no hero is linked.
  const engine::Vec3 at = hero != nullptr ? hero->transform.position() : transform().position();
  engine::Engine& e = engine();
  engine::Engine::Batch batch(e);
  engine::GameObject& group = e.Instantiate(*prototype, at, engine::Quat::Identity(), holder);
  engine::GameObject& unit = group.transform.GetChild(0)->gameObject();
  // The cost is noted before the unit is switched on, so anything that runs on activation finds it
  // there.
  RecordCharge(unit, cost);
  unit.SetActive(true);
  return true;
}

void Summon::TutorialAfterSummon() {
  StoryProgress& story = State().story;
  // Works once: the step below moves the story past kMinersPaid, so later summons stop at this
  // line.
  if (story.Slot(StoryProgress::kMine) != StoryProgress::kMinersPaid) return;
  story.Set(StoryProgress::kMine, StoryProgress::kGraveSecondStory);
  // Written out before the toast and the hook, so the new story step is stored by the time they
  // run.
  SaveStore::Flush();
  Toast(Pick("army.tutorial.old_man"_text));
  CallStoryHook("GraveOff");
}

void Summon::SummonDo(int slot) {
  slot = SlotOf(slot);
  finalSlot = slot;
  const int k = current[static_cast<size_t>(slot)];
  PlayerRecord& player = State().player;
  if (!Summonable(k)) {
    Toast(NameOf(k) + Pick("army.summon.not_cleared"_text));
  } else {
    conNum = altar::CostFactor(k);
    if (!altar::IsCaptain(k)) FillSlotPreview(slot, k);
    const float cost = CostOf(k);
    // Exactly enough command is accepted. With 12 left and a cost of 12 the unit is placed and 0
    // remains.
    if (player.currentControl < cost) {
      const TextPair& rest = "army.summon.no_command.rest"_text;
      // Some languages may have no second half for this sentence; the unit's name is then left out
      // with it.
      Toast(Pick("army.summon.no_command"_text) + (Pick(rest).empty() ? "" : NameOf(k) + Pick(rest)));
      // Lacking command still moves the tutorial on, except when the unit was a captain.
      if (!altar::IsCaptain(k)) TutorialAfterSummon();
      Off();
    } else if (altar::IsCaptain(k) && CaptainStanding()) {
      Toast(Pick("army.summon.one_captain"_text));
      // Leaves at once, so the camera, the unit page and the gauge stay as they are.
      return;
    } else if (PlaceUnit(k, cost)) {
      // Paid only after PlaceUnit succeeded, and before the toast, which tells what is left: 50
      // less 12 shows 38.
      player.currentControl -= cost;
      Toast(NameOf(k) + Pick("army.summon.follows"_text) + Format::N0(player.currentControl));
      ClickEffGo();
      record.PushRecent(k);
      SaveStore::Flush();
      if (!altar::IsCaptain(k)) TutorialAfterSummon();
    }
  }
  CameraMovement::Instance().Base();
  // Reached after a refusal or a lack of command too, so the page and gauge are refilled in those
  // cases as well.
  TriggerGo(k);
  RefreshGauge();
}

void Summon::SummonAll(int slot) {
  slot = SlotOf(slot);
  finalSlot = slot;
  const int k = current[static_cast<size_t>(slot)];
  PlayerRecord& player = State().player;
  const TextPair& rest = "army.summon.no_command.rest"_text;
  if (!Summonable(k)) {
    Toast(NameOf(k) + Pick("army.summon.not_cleared"_text));
  } else if (altar::IsCaptain(k)) {
    // A captain comes alone.
    conNum = altar::CostFactor(k);
    // From here the captain follows the same order as in SummonDo: enough command, no other
    // captain standing, then placing and paying.
    const float cost = CostOf(k);
    if (player.currentControl < cost) {
      Toast(Pick("army.summon.no_command"_text) + (Pick(rest).empty() ? "" : NameOf(k) + Pick(rest)));
      Off();
    } else if (CaptainStanding()) {
      Toast(Pick("army.summon.one_captain_batch"_text));
      return;
    } else if (PlaceUnit(k, cost)) {
      player.currentControl -= cost;
      Toast(NameOf(k) + Pick("army.summon.follows"_text) + Format::N0(player.currentControl));
      ClickEffGo();
      record.PushRecent(k);
      SaveStore::Flush();
    }
  } else {
    conNum = altar::CostFactor(k);
    FillSlotPreview(slot, k);
    const float cost = CostOf(k);
    if (player.currentControl < cost) {
      const TextPair& lack = "army.summon.no_command_batch"_text;
      Toast(Pick(lack) + (Pick(rest).empty() ? "" : NameOf(k) + Pick(rest)));
      // Needs no captain check here, because captains were taken by the branch above.
      TutorialAfterSummon();
      Off();
    } else {
      const int grade = player.monGrade[At(k)];
      const float discount = CommandDiscount(State().artifacts);
      const int b = altar::BatchSize(player.currentControl, k, grade, discount);
      con = 0;
      // Counts only the units really placed, so one that fails isn't charged or announced.
      for (int i = 0; i < b; ++i) con += PlaceUnit(k, cost) ? 1 : 0;
      // The whole batch is paid in one go. Factor 2, grade 1, 4 units and discount 1 make 2 * (4 *
      // 3) * 1 = 24. conNum still holds this kind's factor, as nothing since the branch began has
      // changed it.
      player.currentControl -= conNum * static_cast<float>(con * (2 * grade + 1)) * discount;
      Toast(std::to_string(con) + Pick("army.summon.batch"_text));
      TutorialAfterSummon();
      record.PushRecent(k);
      SaveStore::Flush();
      ClickEffGo();
    }
  }
  CameraMovement::Instance().Base();
  TriggerGo(k);
  RefreshGauge();
}

// ---- SetGo, the gauge, the small handlers ----

void Summon::SetGo(int role) {
  if (role < 0 || role >= 5) role = 0;
  CameraMovement::Instance().Far();
  FreezeHero();
  Toast(Pick("army.altar.figures"_text));
  Replay(effGo);
  if (engine::GameObject* figures = monParent.get()) {
    // Shows every fifth figure, counted from the role: role 2 turns on children 2, 7, 12 and so
    // on, up to 42 if there are that many.
    for (int k = role; k < figures->transform.childCount() && k < kUnitKinds; k += 5) {
      figures->transform.GetChild(k)->gameObject().SetActive(true);
    }
  }
  // Lifts the dontMove that FreezeHero set above, two seconds later.
  Invoke(engine::Name("Dont"), 2);
}

void Summon::RefreshGauge() {
  const PlayerRecord& player = State().player;
  if (engine::Slider* bar = controlBar.get()) {
    // 30 of 120 fills the bar to 0.25, and a control of 0 gives an empty bar instead of a division
    // by zero. Listeners of the slider aren't told, since this is no input of the player's.
    bar->SetValueWithoutNotify(player.control > 0 ? player.currentControl / player.control : 0);
  }
  SetText(controlText,
          Pick("army.gauge"_text) + Format::N0(player.currentControl) + " / " + Format::N0(player.control));
}

void Summon::Off() {
  SetPanelBack(kBackNothing);
  Show(popup, false);
  CameraMovement& camera = CameraMovement::Instance();
  camera.uiCameraOn();
  camera.Base();
  State().hero.dontMove = false;
}

void Summon::FirstOff() {
  SetPanelBack(kBackNothing);
  CameraMovement::Instance().Reset();
  Show(first, false);
  State().hero.dontMove = false;
}

bool Summon::ClosePopup() {
  bool closed = false;
  // Both popups are closed in one call, and the result tells whether either was open.
  for (const engine::Ref<engine::GameObject>* popupOf : {&backPop, &chance}) {
    if (engine::GameObject* o = popupOf->get(); o != nullptr && o->activeSelf()) {
      o->SetActive(false);
      closed = true;
    }
  }
  return closed;
}

bool Summon::CloseWindow() {
  engine::GameObject* shown = popup.get();
  if (shown == nullptr || !shown->activeSelf()) return false;
  // The popups are closed first, so neither keeps its own active flag after the window has gone.
  ClosePopup();
  Off();
  return true;
}

void Summon::CloseSum() {
  Show(closeSummon, false);
  Show(setParent, false);
}

void Summon::Reset() {
  if (engine::GameObject* figures = monParent.get()) {
    // Turns off the figures of all roles, not just the ones the last SetGo showed.
    for (int k = 0; k < figures->transform.childCount(); ++k) figures->transform.GetChild(k)->gameObject().SetActive(false);
  }
}

void Summon::NotYet() { Toast(Pick("army.summon.not_yet"_text)); }

void Summon::ClickEffGo() {
  Replay(clickEff);
  // The effect is put away by name after two seconds, through OffEff.
  Invoke(engine::Name("OffEff"), 2);
}

void Summon::OffEff() { Show(clickEff, false); }

void Summon::Dont() { State().hero.dontMove = false; }

}  // namespace game
