#pragma once
// The world services of a game engine in one place: physics, navigation and
// tweens, registered with the engine for as long as this lives. Create it
// right after the Engine and let it go before.
//
//   engine::Engine engine;
//   engine::WorldServices world(engine);
#include "platform/world/navigation_world.h"
#include "platform/world/physics_world.h"
#include "platform/world/tween_system.h"

namespace engine {

struct WorldServices {
  explicit WorldServices(Engine& engine) : physics(engine), navigation(engine), tweens(engine) {}
  PhysicsWorld physics;
  NavigationWorld navigation;
  TweenSystem tweens;
};

}  // namespace engine
