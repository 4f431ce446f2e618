#pragma once
// The story director's part of the game world: the director object
// "TutorialMgr" with the town's guide arrows and markers, the difficulty and
// gem-event panels with their HUD buttons, the event popups and the quest
// caption. The story scripts' own part (the overlay, the line arrays) comes
// after it and fills the director's remaining fields.
namespace engine {
class Engine;
}

namespace game {

void BuildStoryPart(engine::Engine& e);

}  // namespace game
