/*
 * Checks and hands out daily rewards. RoomFor tests a whole list and shows a notice on refusal,
 * while Give pays a single grant without testing, so RoomFor belongs before the first Give.
 */
#include "rewards/daily/DailyGrants.h"

#include <map>
#include <utility>

#include "core/hud/EffectSet.h"
#include "core/language/Texts.h"
#include "core/record/PlayerData.h"
#include "platform/device/device.h"
#include "platform/device/services.h"
#include "state/GameState.h"

namespace game::daily {

bool NetworkReachable() {
  const engine::Device* device = engine::Services::Get().device;
  // With no device service the network counts as reachable.
  return device == nullptr || device->IsNetworkReachable();
}

bool RoomFor(const std::vector<Grant>& grants) {
  std::map<std::pair<Grant::Kind, int>, int> units;
  for (const Grant& g : grants) {
    if (g.kind == Grant::Kind::Item || g.kind == Grant::Kind::Spirit) {
      // Units of the same kind and index are summed first: grants of 2 and 3 of one item are
      // tested as 5, not as two smaller requests that might each fit.
      units[{g.kind, g.index}] += static_cast<int>(g.amount);
    }
  }
  const Grants& targets = State().grants;
  for (const auto& [key, count] : units) {
    const bool item = key.first == Grant::Kind::Item;
    const GrantTarget* target = item ? targets.bag : targets.spirits;
    // A missing target does not block the list; Give skips such a grant.
    if (target != nullptr && target->CanAccept(key.second, count)) continue;
    const TextPair& full = item ? "bag.full"_text : "daily.spirits_full"_text;
    EffectSet::Instance().TextSet(full.In(PlayerData::Instance().language));
    return false;
  }
  return true;
}

void Give(const Grant& grant) {
  PlayerData& p = PlayerData::Instance();
  const Grants& targets = State().grants;
  switch (grant.kind) {
    case Grant::Kind::Gems: p.GemGet(static_cast<int>(grant.amount)); break;
    case Grant::Kind::Fragments: p.energySoon += grant.amount; break;
    case Grant::Kind::Item:
      if (targets.bag != nullptr) targets.bag->Add(grant.index, static_cast<int>(grant.amount));
      break;
    case Grant::Kind::Spirit:
      if (targets.spirits != nullptr) targets.spirits->Add(grant.index, static_cast<int>(grant.amount));
      break;
  }
}

// Stays on the calendar day of `now`, so at 20:00 the result lies two hours back.
engine::DateTime SixPm(engine::DateTime now) { return now.Date().AddHours(18); }

}  // namespace game::daily
