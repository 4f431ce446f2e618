// The two timed boosts of the stage map on the device clock: the magic key
// (entries cost no ticket) and the experience potion (enemies give double
// experience), 10 minutes each; buying a key for gems and using one from the
// bag.
#include <algorithm>

#include "campaign/PanelWidgets.h"
#include "campaign/map/MapScore.h"
#include "campaign/reincarnation/Countdown.h"
#include "core/hud/EffectSet.h"
#include "core/language/Texts.h"
#include "core/record/PlayerData.h"
#include "state/SaveStore.h"
#include "state/StoredValue.h"
#include "items/model/Inventory.h"
#include "items/model/ItemDatabase.h"
#include "platform/ui/text.h"

namespace game {

using campaign_ui::SetText;

struct MapScore::Boost {
  const char* endKey;
  const char* flagKey;
  engine::DateTime MapScore::*end;
  int LabyrinthRecord::*flag;
  engine::Ref<engine::Text> MapScore::*line;
  // Polls in a row that must find no time left before the boost ends.
  int confirmations;
  // The countdown's words after the minutes and the seconds, the toasts at
  // the start and the end.
  const TextPair& minutes;
  const TextPair& seconds;
  const TextPair& started;
  const TextPair& ended;
};

namespace {

const MapScore::Boost& MagicKey() {
  static const MapScore::Boost boost{"energyTimeMagic",        "magic",
                                     &MapScore::energyTimeMagic, &LabyrinthRecord::magic,
                                     &MapScore::magicTime,      2,
                                     "boost.key.minutes"_text,  "boost.key.seconds"_text,
                                     "boost.key.start"_text,    "boost.key.end"_text};
  return boost;
}

const MapScore::Boost& Potion() {
  static const MapScore::Boost boost{"energyTimeExp",             "exp",
                                     &MapScore::energyTimeExp,    &LabyrinthRecord::exp,
                                     &MapScore::expTime,          1,
                                     "boost.potion.minutes"_text, "boost.potion.seconds"_text,
                                     "boost.potion.start"_text,   "boost.potion.end"_text};
  return boost;
}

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
    SetText((this->*b.line).get(), countdown::Minutes(left) + (korean ? b.minutes.ko : b.minutes.en) +
                                       countdown::Seconds(left) + (korean ? b.seconds.ko : b.seconds.en));
  };
  engine::TimeSpan left = readEnd();
  records.*b.flag = StoredFlag(b.flagKey);
  co_await engine::WaitSeconds(1.0f);
  while (records.*b.flag == 1) {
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
    records.*b.flag = 0;
    SaveStore::SetString(b.flagKey, "0");
    SaveStore::Flush();
    engine::ShowIfAlive((this->*b.line), false);
    Toast(b.ended);
    co_await engine::WaitSeconds(1.0f);
  }
}

void MapScore::StartBoost(const Boost& b, engine::RoutineHandle& routine) {
  Toast(b.started);
  this->*b.end = engine::Clock::Now().AddSeconds(kBoostSeconds);
  SaveStore::SetString(b.endKey, FormatStoredDate(this->*b.end));
  records.*b.flag = 1;
  SaveStore::SetString(b.flagKey, "1");
  SaveStore::Flush();
  // One countdown per boost: the new one follows the new end.
  StopRoutine(routine);
  routine = StartRoutine(CountDown(b));
}

void MapScore::magicStart() { StartBoost(MagicKey(), magicRoutine_); }

void MapScore::expStart() { StartBoost(Potion(), expRoutine_); }

engine::Routine MapScore::CheckMagic() { return CountDown(MagicKey()); }

engine::Routine MapScore::CheckExp() { return CountDown(Potion()); }

void MapScore::magicGem() {
  if (StoredFlag("magic") != 0) {
    Toast("boost.key.active"_text);
    return;
  }
  PlayerData& record = PlayerData::Instance();
  if (record.gem < kKeyPrice) {
    Toast("boost.key.no_gems"_text);
    return;
  }
  // The key goes into the bag before the gems are taken: a full bag keeps
  // the gems.
  Inventory* bag = Inventory::instance;
  Item* key = KeyEntry();
  if (bag == nullptr || key == nullptr || !bag->AddItem(key, 1)) {
    Toast("bag.no_room"_text);
    return;
  }
  Toast("boost.key.given"_text);
  record.GemGet(-kKeyPrice);
  record.Save();
}

void MapScore::KeyUSe() {
  Item* key = KeyEntry();
  if (key == nullptr || key->count < 1) {
    Toast("boost.key.none"_text);
    return;
  }
  // The last key leaves the bag with its cell.
  Inventory* bag = Inventory::instance;
  if (bag == nullptr || !bag->Remove(MapScore::kKeyItem, 1)) {
    Toast("boost.key.none"_text);
    return;
  }
  magicStart();
  PlayerData::Instance().Save();
  AdClose();
}

}  // namespace game
