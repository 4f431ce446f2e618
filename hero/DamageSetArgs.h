#pragma once
// The value of the message "DamageSet": the damage a hero or ally shot deals
// to the enemy it touched, and how its floating number is drawn. The enemy
// scales `amount` by its own bonus and hands both to its health bar, which
// may turn the hit critical.
#include "core/hud/DmgText.h"

namespace game {

struct DamageSetArgs {
  float amount = 0;
  // A DamageTextStyle carried as a float: Hero 0, Ally 1 (Critical 2 is
  // chosen by the health bar itself and never sent).
  float textStyle = 0;

  static DamageSetArgs Hero(float amount) { return {amount, static_cast<float>(DamageTextStyle::Hero)}; }
  static DamageSetArgs Ally(float amount) { return {amount, static_cast<float>(DamageTextStyle::Ally)}; }
};

}  // namespace game
