#include "enemies/EnemiesPart.h"

#include "core/PhysicsLayers.h"
#include "platform/world/physics_world.h"

namespace game {

void BuildEnemiesPart(engine::Engine&) {
  if (engine::PhysicsWorld* physics = engine::PhysicsWorld::Current()) {
    engine::LayerMatrix& matrix = physics->layers();
    matrix.Set(layers::kEnemyAttack, layers::kEnemy, false);
    matrix.Set(layers::kEnemyAttack, layers::kEnemyAttack, false);
  }
}

}  // namespace game
