/*
 * Slides objects along one axis over time: Move stores a tween with its start value, OnUpdate
 * advances and places it, drops the tweens that finished or lost their object, and runs the
 * finished ones' callbacks last. The newest system is the one Current() returns, and destroying it
 * gives the place back to the one before.
 */
#include "platform/world/tween_system.h"

#include <algorithm>
#include <cmath>

#include "platform/runtime/game_object.h"
#include "platform/runtime/guard.h"
#include "platform/runtime/log.h"

namespace engine {
namespace {
TweenSystem* g_current = nullptr;

float& AxisOf(Vec3& v, TweenAxis axis) {
  switch (axis) {
    case TweenAxis::X: return v.x;
    case TweenAxis::Y: return v.y;
    default: return v.z;
  }
}

// The position is read again on each call, so tweens on different axes of one object can run
// together.
void Place(GameObject& object, TweenAxis axis, float value) {
  Vec3 p = object.transform.position();
  AxisOf(p, axis) = value;
  object.transform.SetPosition(p);
}
}  // namespace

TweenSystem::TweenSystem(Engine& engine) : engine_(&engine) {
  previous_ = g_current;
  g_current = this;
  engine.AddSystem(this);
}

TweenSystem::~TweenSystem() {
  if (Engine::HasCurrent() && &Engine::Current() == engine_) engine_->RemoveSystem(this);
  if (g_current == this) g_current = previous_;
}

TweenSystem* TweenSystem::Current() { return g_current; }

float TweenSystem::Evaluate(Ease ease, float t) {
  t = Clamp01(t);
  switch (ease) {
    case Ease::InQuad: return t * t;
    case Ease::OutQuad: return t * (2 - t);
    default: return t;
  }
}

TweenHandle TweenSystem::Move(GameObject& object, TweenAxis axis, float to, float duration, Ease ease,
                              std::function<void()> onFinished) {
  if (!std::isfinite(to) || std::isnan(duration)) {
    log::Warning("tween on '" + object.name() + "' needs a finite target and duration");
    return {};
  }
  // Finishes at once, with the callback run before Move returns and an empty handle; this also
  // keeps a zero duration out of the division in OnUpdate.
  if (duration <= 0) {
    Place(object, axis, to);
    if (onFinished) onFinished();
    return {};
  }
  Vec3 p = object.transform.position();
  const uint64_t id = nextId_++;
  tweens_.push_back({id, Ref<GameObject>(&object), axis, AxisOf(p, axis), to, duration, 0, ease, std::move(onFinished)});
  return {id};
}

bool TweenSystem::IsRunning(TweenHandle handle) const {
  return std::any_of(tweens_.begin(), tweens_.end(),
                     [&](const Tween& t) { return t.id == handle.id && handle.id != 0 && t.target; });
}

// Stops the tween without running onFinished; the object stays where it is.
void TweenSystem::Kill(TweenHandle handle) {
  tweens_.erase(std::remove_if(tweens_.begin(), tweens_.end(), [&](const Tween& t) { return t.id == handle.id; }),
                tweens_.end());
}

void TweenSystem::KillAll(const GameObject& object) {
  tweens_.erase(
      std::remove_if(tweens_.begin(), tweens_.end(), [&](const Tween& t) { return t.target.get() == &object; }),
      tweens_.end());
}

void TweenSystem::OnUpdate(float delta) {
  if (tweens_.empty()) return;
  std::vector<std::function<void()>> finished;
  // Callbacks may start or kill tweens: run them after the pass.
  for (Tween& t : tweens_) {
    GameObject* object = t.target.get();
    if (object == nullptr) continue;
    t.elapsed += delta;
    const float k = Evaluate(t.ease, t.elapsed / t.duration);
    // Halfway from 2 to 6, InQuad gives k = 0.25 and places 3; the last step uses the target
    // itself, so no rounding is left.
    Place(*object, t.axis, t.elapsed >= t.duration ? t.to : t.from + (t.to - t.from) * k);
    if (t.elapsed >= t.duration) {
      if (t.onFinished) finished.push_back(std::move(t.onFinished));
      // An empty target marks the tween for the erase below, just as a lost object does.
      t.target.Reset();
    }
  }
  tweens_.erase(std::remove_if(tweens_.begin(), tweens_.end(), [](const Tween& t) { return !t.target; }),
                tweens_.end());
  // A tween started by a callback first advances at the next update.
  for (auto& fn : finished) Guarded("tween finished", nullptr, fn);
}

}  // namespace engine
