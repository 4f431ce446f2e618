#pragma once
// The routine names of the states, interned once.
#include "enemies/FSMState.h"
#include "platform/runtime/name.h"

namespace game {

inline engine::Name StateRoutineName(FSMState state) {
  static const engine::Name kIdle("Idle"), kMove("Move"), kAttack("Attack");
  switch (state) {
    case FSMState::Idle:
      return kIdle;
    case FSMState::Move:
      return kMove;
    case FSMState::Attack:
      return kAttack;
  }
  return kIdle;
}

}  // namespace game
