#pragma once
// HeroLink: what the subsystems below the hero share with him: his input
// freeze (`dontMove`, set and cleared by the panels, dialogues and scenes of
// every subsystem), the speed his running dashes lend the record's movespeed
// (left out of what it saves), and his navigation agent and animator, which
// the camera, the death screen and the options stop and stand. The hero
// (PlayerMovement, hero/) forwards to it under his own names.
#include "platform/runtime/ref.h"

namespace engine {
class Animator;
class NavAgent;
}  // namespace engine

namespace game {

struct HeroLink {
  // Input freeze: while set, a tap does not move the hero.
  bool dontMove = false;
  float dashShare = 0;
  // Enabled only while he walks; may be unset in a bare scene.
  engine::Ref<engine::NavAgent> agent;
  engine::Ref<engine::Animator> anim;
};

}  // namespace game
