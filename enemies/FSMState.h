#pragma once
// The state of every enemy, allied unit and forest enemy state machine. Each
// state is run by the routine of the same name ("Idle", "Move", "Attack").
#include <string_view>

namespace game {

enum class FSMState { Idle = 0, Move = 1, Attack = 2 };

// The routine name of a state.
constexpr std::string_view StateName(FSMState state) {
  switch (state) {
    case FSMState::Idle:
      return "Idle";
    case FSMState::Move:
      return "Move";
    case FSMState::Attack:
      return "Attack";
  }
  return "Idle";
}

}  // namespace game
