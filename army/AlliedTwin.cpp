#include "army/AlliedTwin.h"

#include "platform/runtime/game_object.h"

namespace game {

bool BuildAlliedTwin(engine::GameObject& /*twin*/, int mon, std::string_view /*unitClass*/) {
  return mon >= 0 && mon < 45;
}

void RecordCharge(engine::GameObject& /*twin*/, float /*cost*/) {}

}  // namespace game
