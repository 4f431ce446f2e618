#pragma once
// The world part of the town's tutorials and quests: registers their scripts
// with the story's table, gives the director the scene objects they use that
// the town already has (the grave's arrival spot as the miners' `goal`) and
// builds their guide arrows and markers.
namespace engine {
class Engine;
}

namespace game {

void BuildQuestsPart(engine::Engine& e);

}  // namespace game
