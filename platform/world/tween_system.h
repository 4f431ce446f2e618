#pragma once
// Tweens: an object's world position moved along one axis to a value over a
// duration, with an easing, on scaled game time (they pause at time scale 0).
// A tween ends when it arrives, calling its finished callback, or silently
// when it is killed or its object is destroyed. A duration of 0 or less lands
// at once and calls the callback before the start call returns.
//
// Process-wide access: the newest TweenSystem alive is TweenSystem::Current()
// (nullptr when there is none). Create it after the Engine and destroy it
// before; it registers itself as an engine system (OnUpdate).
#include <cstdint>
#include <functional>
#include <vector>

#include "platform/runtime/engine.h"
#include "platform/runtime/ref.h"

namespace engine {

enum class Ease { Linear, InQuad, OutQuad };
enum class TweenAxis { X, Y, Z };

// Identifies a started tween; stays safe to use after it ended.
struct TweenHandle {
  uint64_t id = 0;
  bool valid() const { return id != 0; }
};

class TweenSystem : public EngineSystem {
 public:
  explicit TweenSystem(Engine& engine);
  ~TweenSystem() override;
  TweenSystem(const TweenSystem&) = delete;
  TweenSystem& operator=(const TweenSystem&) = delete;

  static TweenSystem* Current();

  static float Evaluate(Ease ease, float t);

  TweenHandle Move(GameObject& object, TweenAxis axis, float to, float duration, Ease ease = Ease::Linear,
                   std::function<void()> onFinished = {});
  TweenHandle MoveX(GameObject& o, float to, float duration, Ease ease = Ease::Linear, std::function<void()> done = {}) {
    return Move(o, TweenAxis::X, to, duration, ease, std::move(done));
  }
  TweenHandle MoveY(GameObject& o, float to, float duration, Ease ease = Ease::Linear, std::function<void()> done = {}) {
    return Move(o, TweenAxis::Y, to, duration, ease, std::move(done));
  }
  TweenHandle MoveZ(GameObject& o, float to, float duration, Ease ease = Ease::Linear, std::function<void()> done = {}) {
    return Move(o, TweenAxis::Z, to, duration, ease, std::move(done));
  }

  bool IsRunning(TweenHandle handle) const;
  // Stops without calling the finished callback; the object stays where it is.
  void Kill(TweenHandle handle);
  void KillAll(const GameObject& object);
  int runningCount() const { return static_cast<int>(tweens_.size()); }

  void OnUpdate(float delta) override;

 private:
  struct Tween {
    uint64_t id;
    Ref<GameObject> target;
    TweenAxis axis;
    float from, to, duration, elapsed;
    Ease ease;
    std::function<void()> onFinished;
  };

  Engine* engine_;
  TweenSystem* previous_ = nullptr;
  uint64_t nextId_ = 1;
  std::vector<Tween> tweens_;
};

}  // namespace engine
