#pragma once
// Where the hero's auto-move walks on from an empty room of the area he is
// in (MapScore.GoingStage): the way-on spot of the first room ahead that is
// not clear, once all are clear the area's exit. Null outside an area. The
// campaign's part gives it to the hero (PlayerTargeting::wayOnSpot).
namespace engine {
class GameObject;
}

namespace game {

engine::GameObject* WayOnSpot();

}  // namespace game
