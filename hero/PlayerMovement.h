#pragma once
// The movement half of the hero controller: one component on the hero.
// For now only what the camera and the panels need of it, the input freeze
// and the hero's agent and animator; tap walking, the dash, the wall bounce
// and the hit intake come with the hero's movement feature.
#include "platform/runtime/component.h"
#include "platform/runtime/ref.h"

namespace engine {
class Animator;
class NavAgent;
}  // namespace engine

namespace game {

class PlayerMovement : public engine::Component {
 public:
  // Find-or-create: the cached one, else the first in the scene, else a new
  // object "PlayerMovement".
  static PlayerMovement& Instance();

  // Input freeze: while set, a tap does not move the hero. Set and cleared
  // by panels, dialogues and cut scenes.
  bool dontMove = false;
  // The hero's navigation agent, enabled only while walking, and animator.
  engine::Ref<engine::NavAgent> agent;
  engine::Ref<engine::Animator> Anim;
};

}  // namespace game
