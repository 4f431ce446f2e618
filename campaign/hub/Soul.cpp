/*
 * Every exchange follows one path: Take spends a token in memory and refreshes the count, the
 * exchange adds its reward to the player record, and both changed fields are stored before one
 * flush. The panel's buttons call these methods by the names registered in Methods. Switching the
 * panel object on runs OnEnable, which sets the back level that close later resets.
 */
#include "campaign/hub/Soul.h"

#include <cmath>
#include <string>

#include "campaign/hub/HubPanels.h"
#include "core/camera/CameraMovement.h"
#include "core/hud/EffectSet.h"
#include "core/language/Texts.h"
#include "core/record/PlayerData.h"
#include "state/GameState.h"
#include "state/SaveStore.h"
#include "state/StoredValue.h"
#include "platform/runtime/format.h"
#include "platform/runtime/random.h"

namespace game {

namespace {
void Toast(const std::string& text) { EffectSet::Instance().TextSet(text); }
}  // namespace

void Soul::Methods(engine::MethodTable& t) {
  t.Method("gold", &Soul::gold);
  t.Method("memory", &Soul::memory);
  t.Method("control", &Soul::control);
  t.Method("mp", &Soul::mp);
  t.Method("dmg", &Soul::dmg);
  t.Method("close", &Soul::close);
  t.Method("OffEff", &Soul::OffEff);
}

// Falls back to the singleton while playerData is empty, as it is before the first OnEnable.
PlayerData& Soul::Record() {
  if (PlayerData* record = playerData.get()) return *record;
  return PlayerData::Instance();
}

void Soul::OnEnable() {
  State().panels.back = PanelLevels::kPanel;
  playerData = &PlayerData::Instance();
  if (engine::Text* text = count.get()) text->text = engine::Format::Int(Record().deadPoint);
}

// Saves nothing itself: a caller that gets true must store deadPoint along with its reward, or the
// spent token is not written.
bool Soul::Take() {
  PlayerData& record = Record();
  if (record.deadPoint < 1) {
    Toast(record.Pick("hub.soul.no_tokens"_text));
    return false;
  }
  record.deadPoint -= 1;
  if (engine::Text* text = count.get()) text->text = engine::Format::Int(record.deadPoint);
  if (engine::GameObject* effect = clickEff.get()) {
    // Off and then on, so an effect still showing from the previous click starts over.
    effect->SetActive(false);
    effect->SetActive(true);
  }
  Invoke(engine::Name("OffEff"), kEffectTime);
  return true;
}

void Soul::OffEff() { engine::ShowIfAlive(clickEff, false); }

void Soul::gold() {
  if (!Take()) return;
  PlayerData& record = Record();
  // Both ends can come up, so a token may bring 0 gold.
  const int amount = engine::Random::RangeInclusive(0, 1999);
  record.GoldGet(static_cast<float>(amount));
  const std::string number = engine::Format::Int(amount);
  Toast(number + record.Pick("hub.soul.gold"_text));
  record.Store(&PlayerRecord::gold);
  record.Store(&PlayerRecord::deadPoint);
  SaveStore::Flush();
}

void Soul::memory() {
  if (!Take()) return;
  PlayerData& record = Record();
  record.energySoon += 1;
  Toast(record.Pick("hub.soul.fragment"_text));
  record.Store(&PlayerRecord::deadPoint);
  record.Store(&PlayerRecord::energySoon);
  SaveStore::Flush();
}

void Soul::control() {
  if (!Take()) return;
  PlayerData& record = Record();
  // At level 12 this is 12 * 20 = 240 stones; trunc below keeps the amount added whole.
  const float stones = record.PlayerLv * 20;
  record.monPt += std::trunc(stones);
  // The Korean toast gives the number, the English one does not.
  const TextPair& got = "hub.soul.stones"_text;
  Toast(record.language == 0 ? engine::Format::Shown(stones) + got.ko : got.en);
  record.Store(&PlayerRecord::monPt);
  record.Store(&PlayerRecord::deadPoint);
  SaveStore::Flush();
}

void Soul::mp() {
  if (!Take()) return;
  PlayerData& record = Record();
  record.statPt += 3;
  Toast(record.Pick("hub.soul.awakening_stones"_text));
  record.Store(&PlayerRecord::deadPoint);
  record.Store(&PlayerRecord::statPt);
  SaveStore::Flush();
}

void Soul::dmg() {
  if (!Take()) return;
  PlayerData& record = Record();
  record.itemPt += 35;
  Toast(record.Pick("hub.soul.enhancement_stones"_text));
  record.Store(&PlayerRecord::itemPt);
  record.Store(&PlayerRecord::deadPoint);
  SaveStore::Flush();
}

void Soul::close() {
  State().panels.back = PanelLevels::kNothing;
  CameraMovement::Instance().uiCameraOn();
  if (HubPanels* panels = HubPanels::Current()) panels->open.clear();
  // soul is the object this component sits on, so the back level, camera and open name are reset
  // before it is switched off.
  engine::ShowIfAlive(soul, false);
  engine::ShowIfAlive(alarm, false);
  engine::ShowIfAlive(alarmMap, false);
  engine::ShowIfAlive(alarmIn, false);
}

}  // namespace game
