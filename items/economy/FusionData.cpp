/*
 * Gives access to the shared FusionData component, creating it if none exists.
 */
#include "items/economy/FusionData.h"

#include "platform/runtime/engine.h"

namespace game {

FusionData& FusionData::Instance() { return engine::FindOrCreate<FusionData>(); }

}  // namespace game
