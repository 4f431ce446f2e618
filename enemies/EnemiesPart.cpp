#include "enemies/EnemiesPart.h"

#include "core/PhysicsLayers.h"
#include "platform/world/physics_world.h"

namespace game {

void BuildEnemiesPart(engine::Engine&) {
  if (engine::PhysicsWorld* physics = engine::PhysicsWorld::Current()) {
    engine::LayerMatrix& matrix = physics->layers();
    matrix.Set(layers::kEnemyAttack, layers::kEnemy, false);
    matrix.Set(layers::kEnemyAttack, layers::kEnemyAttack, false);
    // Nothing reads what a corpse touches: hits and shots go by the
    // "Monster" tag it loses, and its own hooks stop once it is dead.
    matrix.TouchOnly(layers::kCorpse, 0);
  }
}

}  // namespace game
