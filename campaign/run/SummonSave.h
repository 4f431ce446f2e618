#pragma once
// The holder "SummonSave" that carries the living raised units across the
// run's return to the town: one persistent object for the whole game, made
// the first time it is needed. Park moves every unit whose live body (child
// 0) is active from the units' parent under the holder, switched off; Restore
// moves them all back and switches every unit of the parent on.
#include "platform/runtime/game_object.h"

namespace engine {
class Engine;
}

namespace game {

class SummonSave {
 public:
  static constexpr const char* kName = "SummonSave";
  // The persistent holder (created, and kept across scene loads, if needed).
  static engine::GameObject& Holder(engine::Engine& engine);
  // The holder if one exists.
  static engine::GameObject* Existing(engine::Engine& engine);
  // Returns how many units were parked / taken back.
  static int Park(engine::Engine& engine, engine::GameObject& units);
  static int Restore(engine::Engine& engine, engine::GameObject& units);
};

}  // namespace game
