#pragma once
// The army's stations in the grave, each made on a station object the town's
// layout places (a trigger volume in the grave with its keeper figure as
// child 0): the summon altar with its window and the figures of the 45 kinds
// it shows, the dismissal altar with its panel, and the stat keeper with the
// summon stat window and its reel; and the way in, which tells what they are
// for.
namespace engine {
class Engine;
class GameObject;
}  // namespace engine

namespace game {

class Remover;
class Stat;
class Summon;
class SummonStart;

Summon& BuildSummonAltar(engine::Engine& e, engine::GameObject& station);
Remover& BuildRemover(engine::Engine& e, engine::GameObject& station);
Stat& BuildStatKeeper(engine::Engine& e, engine::GameObject& station);
SummonStart& BuildSummonStart(engine::Engine& e, engine::GameObject& station);

}  // namespace game
