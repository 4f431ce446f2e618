#pragma once
// What every enemy shot does alike: the slow-down gear option, the evasion
// roll, who it may strike (the hero "Player" and his allies "Summon"), the
// "DMG" it delivers and its return to the pool when switched off.
#include "platform/runtime/component.h"
#include "platform/runtime/game_object.h"

namespace game::enemy_shots {

// The physics layer of enemy shots: the one of the enemies' attacks (the
// dashing hero passes through it).
int Layer();

// The launch factor of the slow-down option: 1 - 0.1 x level5 while skill5
// holds option 2 (never below 0: a level past 10 stops the shot rather than
// sending it backwards), else 1.
float SlowFactor();
bool Slowed();

bool IsVictim(const engine::GameObject& object);
// The evasion roll: an integer a drawn from 0 to 99; the hit lands only when
// the hero's evasion (PlayerData.avoid) is less than a.
bool EvasionLands();

// Sends the object along its own forward axis at `speed`.
void Launch(engine::Component& shot, float speed);
// "DMG" with `dmg` to the struck object.
void Strike(engine::GameObject& target, float dmg);
// Takes effect `tag` from the pool a unit above the struck object.
void Spark(const char* tag, const engine::GameObject& struck);
// Switched off: back into the queue named like it, pending calls dropped.
void Return(engine::Component& shot);

}  // namespace game::enemy_shots
