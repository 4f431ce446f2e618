/*
 * Gives callers one shared list of worn items, creating it when missing.
 */
#include "items/EquipData.h"

#include "platform/runtime/engine.h"

namespace game {

EquipData& EquipData::Instance() { return engine::FindOrCreate<EquipData>(); }

}  // namespace game
