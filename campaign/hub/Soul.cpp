#include "campaign/hub/Soul.h"

#include <cmath>
#include <string>

#include "campaign/hub/HubPanels.h"
#include "core/camera/CameraMovement.h"
#include "core/hud/EffectSet.h"
#include "core/record/PlayerData.h"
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

PlayerData& Soul::Record() {
  if (PlayerData* record = playerData.get()) return *record;
  return PlayerData::Instance();
}

void Soul::OnEnable() {
  playerData = &PlayerData::Instance();
  if (engine::Text* text = count.get()) text->text = engine::Format::Int(Record().deadPoint);
}

bool Soul::Take() {
  PlayerData& record = Record();
  if (record.deadPoint < 1) {
    Toast(record.Pick(kNoTokensKo, kNoTokensEn));
    return false;
  }
  record.deadPoint -= 1;
  if (engine::Text* text = count.get()) text->text = engine::Format::Int(record.deadPoint);
  if (engine::GameObject* effect = clickEff.get()) {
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
  const int amount = engine::Random::RangeInclusive(0, 1999);
  record.GoldGet(static_cast<float>(amount));
  const std::string number = engine::Format::Int(amount);
  Toast(record.language == 0 ? number + "의 골드를 획득하였습니다." : number + "You have acquired gold.");
  SaveStore::SetString("gold", FormatStoredFloat(record.gold));
  SaveStore::SetString("deadPoint", FormatStoredInt(record.deadPoint));
  SaveStore::Flush();
}

void Soul::memory() {
  if (!Take()) return;
  PlayerData& record = Record();
  record.energySoon += 1;
  Toast(record.Pick("기억의 파편을 획득하였습니다.", "Memory fragment acquired."));
  SaveStore::SetString("deadPoint", FormatStoredInt(record.deadPoint));
  SaveStore::SetString("energySoon", FormatStoredFloat(record.energySoon));
  SaveStore::Flush();
}

void Soul::control() {
  if (!Take()) return;
  PlayerData& record = Record();
  const float stones = record.PlayerLv * 20;
  record.monPt += std::trunc(stones);
  Toast(record.language == 0 ? engine::Format::Float(stones) + "개의 소환의돌을 획득하였습니다."
                             : std::string("Summoning stones obtained."));
  SaveStore::SetString("monPt", FormatStoredFloat(record.monPt));
  SaveStore::SetString("deadPoint", FormatStoredInt(record.deadPoint));
  SaveStore::Flush();
}

void Soul::mp() {
  if (!Take()) return;
  PlayerData& record = Record();
  record.statPt += 3;
  Toast(record.Pick("각성의돌을 3개 획득하였습니다.", "You have acquired 3 Awakening Stones"));
  SaveStore::SetString("deadPoint", FormatStoredInt(record.deadPoint));
  SaveStore::SetString("statPt", FormatStoredInt(record.statPt));
  SaveStore::Flush();
}

void Soul::dmg() {
  if (!Take()) return;
  PlayerData& record = Record();
  record.itemPt += 35;
  Toast(record.Pick("강화의돌을 35개 획득하였습니다.", "You have obtained 35 Enchantment Stones."));
  SaveStore::SetString("itemPt", FormatStoredInt(record.itemPt));
  SaveStore::SetString("deadPoint", FormatStoredInt(record.deadPoint));
  SaveStore::Flush();
}

void Soul::close() {
  CameraMovement::Instance().uiCameraOn();
  if (HubPanels* panels = HubPanels::Current()) panels->open.clear();
  engine::ShowIfAlive(soul, false);
  engine::ShowIfAlive(alarm, false);
  engine::ShowIfAlive(alarmMap, false);
  engine::ShowIfAlive(alarmIn, false);
}

}  // namespace game
