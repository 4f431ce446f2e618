/*
 * Runs a state machine over controller data that is resolved once and then addressed by index.
 * SetController turns names into indices: hashes_ and values_ run parallel to the controller's
 * parameters, transitions_ to its transitions. Setters write values_ through Find and Set, and
 * LateUpdate calls Advance, which adds the frame's time, looks for a transition that Holds and
 * switches state. settled_ links the two sides: Advance sets it when nothing fires, and a changed
 * parameter, Play or a new controller clears it so that the transitions are tested again.
 */
#include "platform/world/animator.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "platform/runtime/game_object.h"
#include "platform/runtime/log.h"
#include "platform/runtime/time.h"

namespace engine {

int Animator::StringToHash(std::string_view name) {
  uint32_t h = 2166136261u;  // FNV-1a
  for (char c : name) {
    // The cast keeps bytes from 0x80 up from being sign-extended into the upper bits of the hash
    // where char is signed.
    h ^= static_cast<unsigned char>(c);
    h *= 16777619u;
  }
  return static_cast<int>(h);
}

void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
  controller_ = std::move(controller);
  // All that was derived from the previous controller goes before the null test, so a null
  // controller leaves state_ at -1 and Advance does nothing.
  hashes_.clear();
  values_.clear();
  transitions_.clear();
  leastExit_.clear();
  state_ = -1;
  stateTime_ = 0;
  settled_ = false;
  if (!controller_) return;
  const AnimatorController& c = *controller_;
  for (const AnimatorParameter& p : c.parameters) {
    hashes_.push_back(StringToHash(p.name));
    values_.push_back(p.defaultValue);
  }
  auto stateIndex = [&](const std::string& n) {
    for (size_t i = 0; i < c.states.size(); ++i) {
      if (c.states[i].name == n) return static_cast<int>(i);
    }
    // Distinct from -1, which means any state in `from`. An unknown source therefore equals no
    // current state, and an unknown target is refused by the sign test in Holds.
    return -2;
  };
  // Called for its warnings only; transitions with unknown names are still resolved below, so
  // indices stay aligned with the controller's list.
  c.Check();
  for (const AnimatorTransition& t : c.transitions) {
    Resolved r;
    r.from = t.from.empty() ? -1 : stateIndex(t.from);
    r.to = stateIndex(t.to);
    for (const AnimatorCondition& cond : t.conditions) {
      int index = -1;
      for (size_t i = 0; i < c.parameters.size(); ++i) {
        if (c.parameters[i].name == cond.parameter) index = static_cast<int>(i);
      }
      // Pushed even when it is -1, because Holds reads params[i] for condition i.
      r.params.push_back(index);
    }
    transitions_.push_back(std::move(r));
  }
  // With an exit time of 0.5 from any state and one of 0.3 from state 1, state 0 gets 0.5 and
  // state 1 gets 0.3. States without timed transitions keep infinity, so once settled they wait
  // for a change alone.
  leastExit_.assign(c.states.size(), std::numeric_limits<float>::infinity());
  for (size_t i = 0; i < c.transitions.size(); ++i) {
    const float exitTime = c.transitions[i].exitTime;
    if (exitTime < 0) continue;
    for (size_t s = 0; s < leastExit_.size(); ++s) {
      if (transitions_[i].from == -1 || transitions_[i].from == static_cast<int>(s)) {
        leastExit_[s] = std::min(leastExit_[s], exitTime);
      }
    }
  }
  state_ = c.states.empty() ? -1 : 0;
}

int Animator::Find(std::string_view key, std::string_view shown) const {
  if (controller_) {
    const auto& params = controller_->parameters;
    for (size_t i = 0; i < params.size(); ++i) {
      if (params[i].name == key) return static_cast<int>(i);
    }
  }
  // Said once per object and name: a machine sets its parameters every frame.
  gameObject().WarnOnce("animator.parameter", static_cast<uint32_t>(StringToHash(shown)),
                        [&] { return "animator on '" + name() + "': no parameter '" + std::string(shown) + "'"; });
  return -1;
}

int Animator::Find(int hash) const {
  for (size_t i = 0; i < hashes_.size(); ++i) {
    if (hashes_[i] == hash) return static_cast<int>(i);
  }
  gameObject().WarnOnce("animator.hash", static_cast<uint32_t>(hash),
                        [&] { return "animator on '" + name() + "': no parameter with hash " + std::to_string(hash); });
  return -1;
}

// A negative index is what Find returns for an unknown parameter; the write is dropped, as the
// warning has already been given.
void Animator::Set(int index, float value) {
  if (index < 0) return;
  float& held = values_[static_cast<size_t>(index)];
  // Every condition compares the value, so an equal one changes no answer
  // (a machine sets its parameters frame after frame).
  if (!(held == value)) settled_ = false;
  held = value;
}

float Animator::Get(int index) const { return index >= 0 ? values_[static_cast<size_t>(index)] : 0.0f; }

void Animator::SetSpeed(float speed) {
  if (!std::isfinite(speed)) {
    log::Warning("animator on '" + name() + "': non-finite speed refused");
    return;
  }
  speed_ = speed;
}

const std::string& Animator::currentState() const {
  static const std::string none;
  if (!controller_ || state_ < 0) return none;
  return controller_->states[static_cast<size_t>(state_)].name;
}

bool Animator::Play(std::string_view state) {
  if (!controller_) return false;
  for (size_t i = 0; i < controller_->states.size(); ++i) {
    if (controller_->states[i].name == state) {
      state_ = static_cast<int>(i);
      stateTime_ = 0;
      settled_ = false;
      return true;
    }
  }
  gameObject().WarnOnce("animator.state", static_cast<uint32_t>(StringToHash(state)),
                        [&] { return "animator on '" + name() + "': no state '" + std::string(state) + "'"; });
  return false;
}

// Tests the exit time against stateTime_, then the conditions in order, stopping at the first that
// fails. A transition without conditions holds as soon as its exit time allows. An unresolved
// parameter makes the whole transition fail, even under IfNot.
bool Animator::Holds(size_t index) const {
  const AnimatorTransition& t = controller_->transitions[index];
  const Resolved& r = transitions_[index];
  if (r.to < 0) return false;
  // Without this, an any-state transition whose conditions stay true would restart its own target
  // on each update.
  if (r.from == -1 && r.to == state_ && !t.canTransitionToSelf) return false;
  if (t.exitTime >= 0 && stateTime_ < t.exitTime) return false;
  for (size_t i = 0; i < t.conditions.size(); ++i) {
    const int p = r.params[i];
    if (p < 0) return false;
    const float v = values_[static_cast<size_t>(p)];
    const float th = t.conditions[i].threshold;
    bool ok = false;
    switch (t.conditions[i].mode) {
      case AnimatorCondition::Mode::If: ok = v != 0; break;
      case AnimatorCondition::Mode::IfNot: ok = v == 0; break;
      case AnimatorCondition::Mode::Greater: ok = v > th; break;
      case AnimatorCondition::Mode::Less: ok = v < th; break;
      case AnimatorCondition::Mode::Equals: ok = v == th; break;
      case AnimatorCondition::Mode::NotEqual: ok = v != th; break;
    }
    if (!ok) return false;
  }
  return true;
}

void Animator::Advance(float delta) {
  if (!controller_ || state_ < 0) return;
  // The speeds multiply: a delta of 0.02 at animator speed 2 and state speed 0.5 adds 0.02. Time
  // is added before the early return, since that test depends on it.
  stateTime_ += delta * speed_ * controller_->states[static_cast<size_t>(state_)].speed;
  if (settled_ && stateTime_ < leastExit_[static_cast<size_t>(state_)]) return;
  const auto& all = controller_->transitions;
  int chosen = -1;
  // Pass 0 tries the transitions from any state, pass 1 those from the current one; within a pass
  // the first in the controller's order wins.
  for (int pass = 0; pass < 2 && chosen < 0; ++pass) {
    for (size_t i = 0; i < all.size(); ++i) {
      const bool any = transitions_[i].from == -1;
      if ((pass == 0) != any) continue;
      if (!any && transitions_[i].from != state_) continue;
      if (Holds(i)) {
        chosen = static_cast<int>(i);
        break;
      }
    }
  }
  if (chosen < 0) {
    settled_ = true;
    return;
  }
  const Resolved& r = transitions_[static_cast<size_t>(chosen)];
  // These indices are all valid here, because Holds refuses a transition with a negative one. Only
  // triggers are reset; other parameters keep their values.
  for (int p : r.params) {
    if (controller_->parameters[static_cast<size_t>(p)].type == AnimatorParameterType::Trigger) {
      values_[static_cast<size_t>(p)] = 0;
    }
  }
  state_ = r.to;
  stateTime_ = 0;
  // The new state has its own transitions and exit times, so the next update must test them even
  // if no parameter changes.
  settled_ = false;
}

void Animator::LateUpdate() { Advance(Time::deltaTime()); }

}  // namespace engine
