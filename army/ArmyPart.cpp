#include "army/ArmyPart.h"

#include "army/AlliedTwin.h"
#include "hero/PlayerMovement.h"
#include "hero/UnitHolder.h"
#include "hero/projectiles/ShotRules.h"
#include "platform/world/physics_world.h"

namespace game {

void BuildArmyPart(engine::Engine& engine) {
  // Allies never shove the hero, walking or dashing, and the hero's shots
  // (the allies' own among them) pass through them.
  if (engine::PhysicsWorld* physics = engine::PhysicsWorld::Current()) {
    engine::LayerMatrix& layers = physics->layers();
    layers.Set(kUnitLayer, PlayerMovement::kLayer, false);
    layers.Set(kUnitLayer, PlayerMovement::kDashLayer, false);
    layers.Set(kUnitLayer, shots::kLayer, false);
  }
  EnsureUnitHolder(engine);
}

}  // namespace game
