#pragma once
// The data of a melee hitbox: the attacker writes the damage of the swing
// just before it shows the hitbox; the struck unit reads it when the hitbox
// enters its trigger volume, applies its own rolls and answers the hitbox's
// parent with "MeleeOff".
#include "platform/runtime/component.h"

namespace game {

class MeleeDmg : public engine::Component {
 public:
  // Attacker kinds; the struck enemy shows `who` as the style of its number.
  static constexpr float kHero = 0;
  static constexpr float kAlly = 1;

  float dmg = 0;
  float who = kHero;
};

}  // namespace game
