/*
 * Logs each notice and keeps its text with a running count, so a repeated text still shows as a
 * new notice.
 */
#include "core/EffectSet.h"

#include "platform/runtime/engine.h"

namespace game {

EffectSet& EffectSet::Instance() { return engine::FindOrCreate<EffectSet>(); }

void EffectSet::TextSet(std::string_view text) {
  lastText = std::string(text);
  ++shownCount;
  engine::log::Info("toast: " + lastText);
}

}  // namespace game
