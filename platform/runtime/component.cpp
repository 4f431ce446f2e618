/*
 * Forwards a component's calls to its object or to the engine: routines go to the scheduler, timed
 * calls by name to the engine's call list. Operations named at run time are looked up in the
 * type's method table and run through the entry's invoke function, with exceptions caught and
 * reported. The forwarding methods use the owning object, so they need a component already bound
 * to one.
 */
#include "platform/runtime/component.h"

#include "platform/runtime/engine.h"
#include "platform/runtime/game_object.h"
#include "platform/runtime/guard.h"
#include "platform/runtime/log.h"

namespace engine {

Component::~Component() = default;

Transform& Component::transform() const { return object_->transform; }
const std::string& Component::name() const { return object_->name(); }
const std::string& Component::tag() const { return object_->tag(); }
bool Component::CompareTag(std::string_view tag) const { return object_->CompareTag(tag); }
Engine& Component::engine() const { return object_->engine(); }

void Component::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  // While the component waits for a batch to end only the flag changes; ActivateComponent reads it
  // when the batch wakes the component.
  if (object_ == nullptr || pendingActivation_ || destroyPending_) return;
  if (!object_->activeInHierarchy()) return;
  if (enabled) {
    engine().ActivateComponent(*this);
  } else {
    engine().DeactivateComponent(*this);
  }
}

RoutineHandle Component::StartRoutine(Routine routine) {
  return engine().routines().Start(*this, std::move(routine));
}

namespace {
RoutineHandle StartNamed(Component& c, Name name, MethodArg arg) {
  const MethodEntry* entry = c.methods().Find(name, MethodEntry::Kind::Routine);
  if (entry == nullptr) {
    log::Warning("no routine named '" + name.str() + "' on '" + c.name() + "'");
    return {};
  }
  Routine routine;
  bool fits = true;
  try {
    // The entry fills the local routine and returns false when the argument does not fit. The
    // scheduler gets it only after both checks, under its name, which StopRoutine(Name) needs.
    fits = entry->invoke(c, *entry, arg, &routine);
  } catch (...) {
    detail::ReportFailure("routine '" + name.str() + "'", &c);
    return {};
  }
  if (!fits) {
    log::Warning("routine '" + name.str() + "' on '" + c.name() + "': argument does not fit");
    return {};
  }
  return c.engine().routines().Start(c, std::move(routine), name);
}
}  // namespace

RoutineHandle Component::StartRoutine(Name name) { return StartNamed(*this, name, {}); }
RoutineHandle Component::StartRoutine(Name name, int value) {
  // The argument points at this parameter, so it is valid only until the call returns.
  return StartNamed(*this, name, MethodArg{ArgTypeOf<int>(), &value});
}
RoutineHandle Component::StartRoutine(Name name, float value) {
  return StartNamed(*this, name, MethodArg{ArgTypeOf<float>(), &value});
}

void Component::StopRoutine(RoutineHandle handle) { engine().routines().Stop(handle); }
void Component::StopRoutine(Name name) { engine().routines().StopNamed(*this, name); }
void Component::StopAllRoutines() { engine().routines().StopAll(*this); }
bool Component::IsRoutineRunning(RoutineHandle handle) const {
  return handle.valid() && detail::RoutineRunning(handle) && handle.slot()->owner == this;
}

// A rate of -1 marks a one-off call; RunCalls repeats only rates above zero.
void Component::Invoke(Name name, float delay) { engine().Schedule(*this, name, delay, -1.0f); }
void Component::InvokeRepeating(Name name, float delay, float rate) {
  engine().Schedule(*this, name, delay, rate);
}
// A null name stands for every pending call of this component.
void Component::CancelInvoke() { engine().CancelCalls(*this, nullptr); }
void Component::CancelInvoke(Name name) { engine().CancelCalls(*this, &name); }
bool Component::IsInvoking() const { return engine().HasCalls(*this, nullptr); }
bool Component::IsInvoking(Name name) const { return engine().HasCalls(*this, &name); }

bool Component::CallByName(Name name, MethodArg arg) {
  const MethodEntry* entry = methods_->Find(name, MethodEntry::Kind::Method);
  if (entry == nullptr) return false;
  try {
    return entry->invoke(*this, *entry, arg, nullptr);
  } catch (...) {
    detail::ReportFailure("call '" + name.str() + "'", this);
    return false;
  }
}

// Null means the object is outside the copied tree; Remap then leaves the reference as it was.
GameObject* CopyMap::Map(GameObject* original) const {
  for (const auto& [from, to] : objects) {
    if (from == original) return to;
  }
  return nullptr;
}

Component* CopyMap::Map(Component* original) const {
  for (const auto& [from, to] : components) {
    if (from == original) return to;
  }
  return nullptr;
}

}  // namespace engine
