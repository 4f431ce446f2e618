#pragma once
// The enemy templates, built in code per class, and the placing of enemies in
// the rooms of the labyrinth.
//
// A template root holds the allied twin (child 0, off), the enemy body
// (child 1: the kind, its state machine, agent, body, "Monster" collider,
// look, overhead canvas with the health bar, target and revive buttons and
// speech bubble, and for melee kinds the "MeleeAtk" hitbox) and the raise
// effect (child 2, off). Values that differ per kind come from the unit table
// (data/units.tsv).
#include "core/PhysicsLayers.h"
#include "enemies/units/EnemyClass.h"
#include "platform/runtime/engine.h"

namespace game {

class EnemyTemplates {
 public:
  // Layers: enemy bodies and their hitboxes.
  static constexpr int kEnemyLayer = layers::kEnemy;
  static constexpr int kEnemyAttackLayer = layers::kEnemyAttack;

  // The template of unit kind `kind` (0..44) standing as class `c`, made once
  // per scene. Throws std::out_of_range for a kind outside 0..44 and
  // EnemyTemplateError for a class that has no template yet.
  static engine::GameObject& Get(engine::Engine& engine, EnemyClass c, int kind);
  // Builds a new template (checked before it is handed out).
  static engine::GameObject& Build(engine::Engine& engine, EnemyClass c, int kind);
  // The devil that the story dwarf of kind `kind` turns into, made once per
  // scene: the story golem ("Devil") laid out like every template.
  static engine::GameObject& Devil(engine::Engine& engine, int kind);
  // Whether class `c` can be built here.
  static bool Buildable(EnemyClass c);
};

// Places an asleep (switched-off) copy of kind `kind`'s enemy in `room`'s
// monster group (child 3) at `position` and returns its template root; the
// room switches it on when it wakes. nullptr, with an error logged, when the
// room has no monster group or the class no template.
// Throws std::out_of_range for a kind outside 0..44.
engine::GameObject* SpawnEnemy(int kind, engine::GameObject& room, engine::Vec3 position);
// The same for a class other than the kind's own (the tutorial enemy).
engine::GameObject* SpawnEnemyOfClass(EnemyClass c, int kind, engine::GameObject& room, engine::Vec3 position);

}  // namespace game
