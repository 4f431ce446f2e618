#pragma once
// The gem shop. For now only the state of its three free claims, which the
// ad service reads; the shop's panel, buys and countdowns come with the shop.
#include "platform/runtime/component.h"

namespace game {

class Cash : public engine::Component {
 public:
  static Cash& Instance();

  // 0 available, 1 taken and waiting for its reopening time.
  int gemActive = 0;
  int itemActive = 0;
  int keyActive = 0;
};

}  // namespace game
