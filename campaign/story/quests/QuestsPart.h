#pragma once
// The world part of the town's tutorials and quests: registers their scripts
// with the story's table and gives the director the scene object they use
// that the town already has (the grave's arrival spot as the miners' `goal`).
// Their guide arrows and markers are the director's own (its part builds them).
namespace engine {
class Engine;
}

namespace game {

void BuildQuestsPart(engine::Engine& e);

}  // namespace game
