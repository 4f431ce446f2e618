#pragma once
// A beam that shows its hit effect where an enemy's hit collider enters it
// and tells the enemy "LaserDmg" (which no enemy answers: the beam itself
// deals no damage). No scene places one yet.
#include "platform/runtime/component.h"
#include "platform/runtime/game_object.h"
#include "platform/runtime/ref.h"

namespace game {

class PlaLaserDmg : public engine::Component {
 public:
  // Find-or-create: the cached one, else the first in the scene, else a new
  // object "PlaLaserDmg".
  static PlaLaserDmg& Instance();

  engine::Ref<engine::GameObject> HitEffect;

  void Start() override;
  void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace game
