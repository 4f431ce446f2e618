#pragma once
// What the portals and the travel panel share: the place an arrival spot
// belongs to, the arrival itself and the altar's first view.
namespace engine {
class GameObject;
}

namespace game {
class Summon;
}

namespace game::travel {

// The root object of the place that holds an arrival spot (the spot itself
// when it has no parent), or null.
engine::GameObject* PlaceOf(engine::GameObject* spot);
// Switches the spot's place on, empties the room registry and puts the hero
// at the spot with his navigation agent off. Nothing moves without a spot.
void Arrive(engine::GameObject* spot);
// Has the grave's summon altar show the figures of role 0; false when there
// is no altar.
bool ShowAltar(Summon* altar);

}  // namespace game::travel
