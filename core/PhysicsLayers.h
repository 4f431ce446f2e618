#pragma once
// The world's physics layers, in one table because the subsystems' parts set
// which of them touch one another (the hero's part: the dashing hero against
// the enemies; the army's part: the units against the hero and his shots).
namespace game::layers {

// The hero, and the hero while dashing.
inline constexpr int kHero = 3;
inline constexpr int kHeroDash = 10;
// Enemy bodies, and their hitboxes, shots and traps.
inline constexpr int kEnemy = 8;
inline constexpr int kEnemyAttack = 9;
// The hero's shots, which the allies' own shots share.
inline constexpr int kShot = 12;
// The raised units' bodies and hitboxes.
inline constexpr int kUnit = 12;
// A fallen enemy lying to be raised: it touches nothing (the enemies' part
// clears its row), so a room full of corpses costs the crowd no contacts.
inline constexpr int kCorpse = 11;
// What lies on the floor for the hero to pick up (coins, hit points, gear
// and spirit drops): it answers him alone, so it touches only his layers
// (the hero's part sets them).
inline constexpr int kPickup = 13;

}  // namespace game::layers
