#pragma once
// The authored data of an animator: parameters with their defaults, named
// states and the transitions between them. Shared by every Animator that
// plays it.
//
// Transitions are tried in order: those from any state first, then those
// from the current state. A transition fires when all its conditions hold
// and, when it has an exit time, once the state has played that long
// (seconds, times the playback speeds). Triggers it tests are consumed when
// it fires. At most one transition fires per animator update.
#include <string>
#include <vector>

namespace engine {

enum class AnimatorParameterType { Bool, Trigger, Int, Float };

struct AnimatorParameter {
  std::string name;
  AnimatorParameterType type = AnimatorParameterType::Bool;
  float defaultValue = 0;  // bools and triggers: 0 or 1
};

struct AnimatorCondition {
  enum class Mode { If, IfNot, Greater, Less, Equals, NotEqual };
  std::string parameter;
  Mode mode = Mode::If;  // If/IfNot for bools and triggers
  float threshold = 0;
};

struct AnimatorState {
  std::string name;
  float speed = 1;
};

struct AnimatorTransition {
  std::string from;  // empty: from any state
  std::string to;
  std::vector<AnimatorCondition> conditions;
  float exitTime = -1;  // < 0: none
  // A transition from any state may restart the state it leads to.
  bool canTransitionToSelf = true;
};

struct AnimatorController {
  std::string name;
  std::vector<AnimatorParameter> parameters;
  std::vector<AnimatorState> states;  // the first is the default state
  std::vector<AnimatorTransition> transitions;

  // Names that do not resolve (a transition to an unknown state, a condition
  // on an unknown parameter), each with a warning; empty when all is well.
  std::vector<std::string> Check() const;
};

}  // namespace engine
