#pragma once
// The gem shop. For now only the state of its three free claims and the
// hooks the rewarded-ad service calls when a claim's ad has paid; the shop's
// panel, buys and countdown routines come with the shop.
#include "platform/runtime/clock.h"
#include "platform/runtime/component.h"

namespace game {

class Cash : public engine::Component {
 public:
  static Cash& Instance();

  // 0 available, 1 taken and waiting for its reopening time.
  int gemActive = 0;
  int itemActive = 0;
  int keyActive = 0;
  // When each claim reopens: the gems and the key at the next UTC midnight,
  // the item 12 hours after the claim in local time.
  engine::DateTime energyTimeGem;
  engine::DateTime energyTimeKey;
  engine::DateTime energyTimeItem;

  // The free gems were claimed.
  void DoneGem();
  // The free magic key was claimed.
  void Done();
  // The free item draw was claimed.
  void DoneItem();
};

}  // namespace game
