#pragma once
// The names of the messages the fighters of the game send one another, with
// the value each carries. A message goes at once to every component of the
// target object that registered the name; nobody answering is harmless.
namespace game::msg {

// DamageSetArgs: a hero or ally shot hit an enemy ("Monster" collider).
inline constexpr const char* DamageSet = "DamageSet";
// float: an enemy shot hit the hero or an allied unit.
inline constexpr const char* DMG = "DMG";
// float: a shooter tells the shot it has just taken from the pool its damage.
inline constexpr const char* Damage = "Damage";
// float level: an ice shot slows the enemy it hit.
inline constexpr const char* Freeze = "Freeze";
// no value: the basic shot stuns the enemy it hit (weapon skill 5).
inline constexpr const char* Stun = "Stun";
// int seconds: lifetime of a new orbiting blade or tornado.
inline constexpr const char* TimeSet = "TimeSet";
// float level: level of a new ice shot, passed on with "Freeze".
inline constexpr const char* levSet = "levSet";
// no value: to the parent of a melee hitbox that struck: hide the hitbox.
inline constexpr const char* MeleeOff = "MeleeOff";
// no value: to the allied units of the room (entries after the hero): restart
// the state machine on the new target.
inline constexpr const char* startFSM = "startFSM";
// no value: refill an allied unit's hit points.
inline constexpr const char* hpRecover = "hpRecover";
// int 1: to the parent of the idle-mine panel: open it as a visit.
inline constexpr const char* Go2 = "Go2";
// no value: the beam's hit; nothing answers it.
inline constexpr const char* LaserDmg = "LaserDmg";

}  // namespace game::msg
