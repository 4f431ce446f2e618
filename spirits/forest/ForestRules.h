#pragma once
// The spirit forest's numbers: the emblems a run pays for its kills, and how
// the forest's enemies grow with the kills of the run (all divisions whole).
namespace game::forest {

// The run's enemies: ten stand at once, placed at ten spawn points, made
// from nine templates.
inline constexpr int kEnemies = 10;
inline constexpr int kSpawnPoints = 10;
inline constexpr int kTemplates = 9;

// The emblems of a run of `kills` with the emblem artifacts' levels summed
// to `levels`: (1 + 0.005 x levels) x (kills / 10 + 100), unrounded.
float Reward(int kills, int levels);
// An enemy made after `kills` kills: its health, its blow, the factor on its
// authored walking speed, and the template it is copied from.
float EnemyHealth(int kills);
float EnemyDamage(int kills);
float SpeedFactor(int kills);
int TemplateFor(int kills);

}  // namespace game::forest
