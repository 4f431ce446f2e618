#pragma once
// The holder of raised units: child 1 of the hero's parent object. Each of
// its children is one unit's group, whose child 0 is the unit's live body.
namespace engine {
class Engine;
class GameObject;
}  // namespace engine

namespace game {

// The holder: child 1 of the hero's parent, else the object named "Summon";
// nullptr when there is neither.
engine::GameObject* UnitHolder();

// Builds what the holder needs when the hero has no parent yet: a root
// "PlayerSet" with the hero as child 0 and the holder "Summon" as child 1.
// Returns the holder (the existing one when there is one).
engine::GameObject* EnsureUnitHolder(engine::Engine& engine);

}  // namespace game
