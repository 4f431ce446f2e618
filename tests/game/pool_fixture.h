#pragma once
// A scene with a pooler for the pool's tests: templates are made here with
// the components a test gives them, and Start() runs the pooler's filling.
#include <functional>
#include <string>

#include "core/pool/ObjectPooler.h"
#include "platform/runtime/engine.h"

namespace game::testing {

class PoolWorld {
 public:
  PoolWorld();

  // A template named `tag` whose root gets `equip` (its return component),
  // listed in the pool with `size` copies.
  engine::GameObject& AddPool(const std::string& tag, int size,
                              const std::function<void(engine::GameObject&)>& equip);
  template <class Lifetime>
  engine::GameObject& AddPool(const std::string& tag, int size) {
    return AddPool(tag, size, [](engine::GameObject& root) { root.AddComponent<Lifetime>(); });
  }

  // The authored pool list of the game world (data/pools.tsv).
  void LoadAuthoredPools();

  // Runs the first frame, in which the pooler fills its queues.
  void Start() { engine.Step(kFrame); }
  // Steps frames of kFrame for `seconds` of real time.
  void Run(float seconds) { engine.Run(seconds, kFrame); }
  size_t Idle(const std::string& tag) const;
  size_t Copies(const std::string& tag) const;

  static constexpr float kFrame = 0.05f;
  engine::Engine engine;
  engine::GameObject& root;
  ObjectPooler& pooler;
};

}  // namespace game::testing
