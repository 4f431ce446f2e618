#include "core/record/PlayerData.h"

#include <string>

#include "core/hud/EffectSet.h"
#include "core/language/Texts.h"
#include "core/record/DifficultyCaption.h"
#include "platform/runtime/engine.h"
#include "platform/runtime/format.h"
#include "state/GameState.h"
#include "state/SaveStore.h"

namespace game {

namespace {

// Speed a running dash lends the hero; it is never stored.
float DashShare() { return State().hero.dashShare; }

// Child `index` of `parent`, or nullptr when there is none.
engine::GameObject* Child(engine::GameObject* parent, int index) {
  if (!parent || index < 0 || index >= parent->transform.childCount()) return nullptr;
  return &parent->transform.GetChild(index)->gameObject();
}

}  // namespace

PlayerData& PlayerData::Instance() { return engine::FindOrCreate<PlayerData>(); }

void PlayerData::Methods(engine::MethodTable& t) {
  t.Method("Load", &PlayerData::Load);
  t.Method("Save", &PlayerData::Save);
  t.Method("PlayerExpCalc", &PlayerData::PlayerExpCalc);
  t.Method("GoldGet", &PlayerData::GoldGet);
  t.Method("GemGet", &PlayerData::GemGet);
  t.Method("Gem50", &PlayerData::Gem50);
  t.Method("Gold50", &PlayerData::Gold50);
  t.Method("HpPotion", &PlayerData::HpPotion);
  t.Method("MpPotion", &PlayerData::MpPotion);
  t.Method("Auto", &PlayerData::Auto);
  t.Method("BuffMode", &PlayerData::BuffMode);
  t.Method("Item", &PlayerData::MagnetItem);
  t.Method("Tester", &PlayerData::Tester);
  t.Method("Quit", &PlayerData::Quit);
  t.Method("getOff", &PlayerData::getOff);
  t.Method("getOffGold", &PlayerData::getOffGold);
  t.Routine("PlayerLevelUp", &PlayerData::PlayerLevelUp);
  t.Routine("Show", &PlayerData::Show);
  t.Routine("limitedBuyOff", &PlayerData::limitedBuyOff);
  t.Routine("Refill", &PlayerData::Refill);
}

void PlayerData::OnCreate() {
  PlayerRecord::Fields().Read(record, &PlayerRecord::language);
  languageRead_ = true;
}

void PlayerData::Start() {
  StartRoutine("Refill");
  Invoke("Load", 0.3f);
  StartRoutine("limitedBuyOff");
  StartRoutine("Show");
}

// ---- rune shares ----

float PlayerData::DmgRuneShare() const {
  if (!runeLevels) return 0;
  RuneLevels r = runeLevels();
  return (0.4f + 0.1f * r.AppliedLevel(0)) * dmgBasic * r.buffActive[0];
}

float PlayerData::MoveRuneShare() const {
  if (!runeLevels) return 0;
  RuneLevels r = runeLevels();
  return (0.1f + 0.01f * r.AppliedLevel(2)) * movespeedBasic * r.buffActive[2];
}

float PlayerData::CriticalRuneShare() const {
  if (!runeLevels) return 0;
  RuneLevels r = runeLevels();
  return (0.3f + 0.02f * r.AppliedLevel(3)) * criticalPowerBasic * r.buffActive[3];
}
// ---- load ----

void PlayerData::Load() {
  GameState& state = State();
  ArtifactRecord::Fields().Load(state.artifacts);
  engine::ShowIfAlive(equip, true);

  const auto unread = PlayerRecord::Fields().Load(record);
  // The rune shares go back into the stats that were read.
  if (!unread.Has(record, &PlayerRecord::dmg)) dmgRune.Add(dmg, DmgRuneShare());
  if (!unread.Has(record, &PlayerRecord::movespeed)) moveRune.Add(movespeed, MoveRuneShare());
  if (!unread.Has(record, &PlayerRecord::criticalPower)) criticalRune.Add(criticalPower, CriticalRuneShare());
  // A ticket interval start that does not read, or lies in the future, would
  // pay out at once or hold the tickets back: it starts afresh.
  const engine::DateTime now = engine::Clock::Now();
  if (unread.Has(record, &PlayerRecord::energyTime) || energyTime > now) {
    energyTime = now;
    record.Store(&PlayerRecord::energyTime);
  }
  MineRecord::Fields().Load(state.mine);
  RepairMoveSpeed();

  // The bag, the smithy's cells and the spirit storage, each from its own keys.
  if (state.saved.items) state.saved.items->Load();
  if (state.saved.spirits) state.saved.spirits->Load();
  engine::ShowIfAlive(equip, false);

  LabyrinthRecord::Fields().Load(state.labyrinth);
  // The worn gear in its cells.
  if (state.saved.items) state.saved.items->LoadShown();
  RunLoadRepairs();
  loaded_ = true;
  // The HUD shows what was loaded at once; the HUD routine takes over later.
  PlayerLvTxt = engine::Format::Float(PlayerLv);
  ShowGold = engine::Format::N0(gold);
  ShowGem = engine::Format::N0(gem);
  ShowEnergy = engine::Format::N0(energy);
  ShowEnergyForest = engine::Format::N0(energyForest);
  totalTxt = engine::Format::N1(totalLv * 2.5);
  soonTxt = engine::Format::N0(energySoon);
}

void PlayerData::RepairMoveSpeed() {
  // What the dash adds while it lasts: a speed left in by a save during a
  // dash is taken out again.
  float boost = skill3 == 1 ? 50 * (1 + 0.1f * level3) : 50;
  auto change = [this](float amount) {
    movespeed += amount;
    if (changeAgentSpeed) changeAgentSpeed(amount);
  };
  if (movespeed >= 57) change(-boost);
  if (movespeed < 8 && hard >= 40) {
    change(boost);
    if (movespeed > 30) change(30 - movespeed);
  }
}
void PlayerData::RunLoadRepairs() {
  if (elementReset) elementReset();

  for (int k = 0; k < 6; ++k) engine::ShowIfAlive(charEff[static_cast<size_t>(k)], charLv == k || (k == 5 && charLv >= 6));

  currentControl = control;
  currentHp = maxHp;
  currentBullet = bullet;

  if (PlayerLv < 3) {
    engine::ShowIfAlive(req1, true);
    engine::ShowIfAlive(req2, true);
  }
  if (PlayerLv < 5) engine::ShowIfAlive(req2, true);

  isAuto = auto2 == 1;
  engine::ShowIfAlive(autoAlarm, isAuto);

  // Old difficulty values; the store keeps its text until the story writes "hard".
  if (hard == 5) hard = 10;
  if (hard == 20) hard = 40;
  if (const char* caption = DifficultyCaption(hard, language)) showDif = caption;

  if (PlayerLv > 2) {
    auto3 = 1;
    record.Store(&PlayerRecord::auto3);
  }

  if (skill >= 8 || skill2 >= 6 || skill3 >= 6) {
    skill = 7;
    skill2 = 5;
    skill3 = 5;
    level = level2 = level3 = 6;
  }

  if (skill2 >= 1) engine::ShowIfAlive(Child(ShieldChar.get(), skill2 - 1), true);
  if (skill3 >= 1) engine::ShowIfAlive(Child(HelmetChar.get(), skill3 - 1), true);
}
// ---- save ----

void PlayerData::Save() {
  if (!SaveStore::IsLoaded()) {
    EffectSet::Instance().TextSet("record.save_refused"_text.ko);
    return;
  }
  if (!loaded_) {
    engine::log::Warning("PlayerData.Save: refused, the record has not been loaded yet");
    return;
  }
  // What goes out leaves the runes' shares and a running dash out.
  PlayerRecord saved = record;
  saved.dmg = dmgRune.Without(dmg, DmgRuneShare());
  saved.movespeed = moveRune.Without(movespeed - DashShare(), MoveRuneShare());
  saved.criticalPower = criticalRune.Without(criticalPower, CriticalRuneShare());
  PlayerRecord::Fields().Save(saved);
  GameState& state = State();
  LabyrinthRecord::Fields().Save(state.labyrinth);
  if (state.saved.items) state.saved.items->Save();
  if (state.saved.spirits) state.saved.spirits->Save();
  SaveStore::Flush();
}

}  // namespace game
