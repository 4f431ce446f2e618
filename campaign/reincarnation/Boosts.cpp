// The two timed boosts of the stage map on the device clock: the magic key
// (entries cost no ticket) and the experience potion (enemies give double
// experience), 10 minutes each; buying a key for gems and using one from the
// bag.
#include <algorithm>

#include "campaign/PanelWidgets.h"
#include "campaign/map/MapScore.h"
#include "campaign/reincarnation/Countdown.h"
#include "core/hud/EffectSet.h"
#include "core/record/PlayerData.h"
#include "state/SaveStore.h"
#include "state/StoredValue.h"
#include "items/Inventory.h"
#include "items/ItemDatabase.h"
#include "platform/ui/text.h"

namespace game {

using campaign_ui::SetText;

struct MapScore::Boost {
  const char* endKey;
  const char* flagKey;
  engine::DateTime MapScore::*end;
  int MapScore::*flag;
  engine::Ref<engine::Text> MapScore::*line;
  // Polls in a row that must find no time left before the boost ends.
  int confirmations;
  const char* minutesKo;
  const char* leftKo;
  const char* minutesEn;
  const char* leftEn;
  const char* startKo;
  const char* startEn;
  const char* endKo;
  const char* endEn;
};

namespace {

const MapScore::Boost kMagicKey{
    "energyTimeMagic", "magic", &MapScore::energyTimeMagic, &MapScore::magic, &MapScore::magicTime, 2, "분",
    "초 남음", "M", "Sec left",
    "마법의 열쇠가 활성화됩니다! 10분간 미궁에 무제한 입장 가능합니다.",
    "The magic key is activated! Unlimited entry to the labyrinth for 10 minutes.", "마법의 열쇠가 사라집니다.",
    "The magic key disappears."};

const MapScore::Boost kPotion{
    "energyTimeExp", "exp", &MapScore::energyTimeExp, &MapScore::exp, &MapScore::expTime, 1, "분", "초 남음", "m",
    "sec left", "경험치 증가 포션이 활성화됩니다! 10분간 경험치 획득이 2배 증가합니다.",
    "EXP increase potion activated! EXP gain is doubled for 10 minutes.", "경험 증가 효과가 사라집니다.",
    "Experience increase effect disappears."};

bool Korean() { return PlayerData::Instance().language == 0; }

int StoredFlag(const char* key) { return ParseStoredInt(SaveStore::GetString(key, "0")).value_or(0); }

Item* KeyEntry() {
  ItemDatabase* db = ItemDatabase::instance;
  return db ? db->At(MapScore::kKeyItem) : nullptr;
}

}  // namespace

engine::Routine MapScore::CountDown(const Boost& b) {
  auto readEnd = [&] {
    this->*b.end = countdown::ReadEnd(b.endKey, kBoostSeconds);
    currentTime = engine::Clock::Now();
    return this->*b.end - currentTime;
  };
  auto showLine = [&](engine::TimeSpan left) {
    const bool korean = Korean();
    SetText((this->*b.line).get(), countdown::Minutes(left) + (korean ? b.minutesKo : b.minutesEn) +
                                       countdown::Seconds(left) + (korean ? b.leftKo : b.leftEn));
  };
  engine::TimeSpan left = readEnd();
  this->*b.flag = StoredFlag(b.flagKey);
  co_await engine::WaitSeconds(1.0f);
  while (this->*b.flag == 1) {
    engine::ShowIfAlive((this->*b.line), true);
    left = this->*b.end - engine::Clock::Now();
    if (left > engine::TimeSpan{}) {
      showLine(left);
      co_await engine::WaitSeconds(1.0f);
      continue;
    }
    bool over = true;
    for (int i = 0; i < b.confirmations && over; ++i) {
      co_await engine::WaitSeconds(1.0f);
      left = readEnd();
      if (left > engine::TimeSpan{}) over = false;
    }
    if (!over) {
      showLine(left);
      continue;
    }
    this->*b.flag = 0;
    SaveStore::SetString(b.flagKey, "0");
    SaveStore::Flush();
    engine::ShowIfAlive((this->*b.line), false);
    Toast(b.endKo, b.endEn);
    co_await engine::WaitSeconds(1.0f);
  }
}

void MapScore::StartBoost(const Boost& b, engine::RoutineHandle& routine) {
  Toast(b.startKo, b.startEn);
  this->*b.end = engine::Clock::Now().AddSeconds(kBoostSeconds);
  SaveStore::SetString(b.endKey, FormatStoredDate(this->*b.end));
  this->*b.flag = 1;
  SaveStore::SetString(b.flagKey, "1");
  SaveStore::Flush();
  // One countdown per boost: the new one follows the new end.
  StopRoutine(routine);
  routine = StartRoutine(CountDown(b));
}

void MapScore::magicStart() { StartBoost(kMagicKey, magicRoutine_); }

void MapScore::expStart() { StartBoost(kPotion, expRoutine_); }

engine::Routine MapScore::CheckMagic() { return CountDown(kMagicKey); }

engine::Routine MapScore::CheckExp() { return CountDown(kPotion); }

void MapScore::magicGem() {
  if (StoredFlag("magic") != 0) {
    Toast("이미 활성화 상태입니다.", "Already active");
    return;
  }
  PlayerData& record = PlayerData::Instance();
  if (record.gem < kKeyPrice) {
    Toast("보석이 부족합니다.", "Not enough gems");
    return;
  }
  // The key goes into the bag before the gems are taken: a full bag keeps
  // the gems.
  Inventory* bag = Inventory::instance;
  Item* key = KeyEntry();
  if (bag == nullptr || key == nullptr || !bag->AddItem(key, 1)) {
    Toast("가방에 자리가 부족합니다.", "There is not enough room in your bag.");
    return;
  }
  Toast("마법의 열쇠가 가방으로 지급되었습니다!", "The magic key has been given to the bag!");
  record.GemGet(-kKeyPrice);
  record.Save();
}

void MapScore::KeyUSe() {
  Item* key = KeyEntry();
  if (key == nullptr || key->count < 1) {
    Toast("보유한 마법의 열쇠가 없습니다.(상점에서 1/일 무료 획득 가능",
          "You do not have a magic key. (Can be obtained for 1/day free from the store");
    return;
  }
  if (key->count >= 2) {
    --key->count;
  } else {
    key->count = 0;
    if (Inventory* bag = Inventory::instance) {
      bag->items.erase(std::remove(bag->items.begin(), bag->items.end(), key), bag->items.end());
      if (bag->onChangeItem) bag->onChangeItem();
    }
  }
  magicStart();
  PlayerData::Instance().Save();
  AdClose();
}

}  // namespace game
