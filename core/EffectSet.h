#pragma once
// Notices shown to the player. Minimal for now: only the toast the player
// record needs, which is logged and kept as the last shown text. The pooled
// toasts, reward toasts and tutorial panel complete it with the object pool.
#include <string>
#include <string_view>

#include "platform/runtime/component.h"

namespace game {

class EffectSet : public engine::Component {
 public:
  static EffectSet& Instance();

  // Shows a toast.
  void TextSet(std::string_view text);

  std::string lastText;
  int shownCount = 0;
};

}  // namespace game
