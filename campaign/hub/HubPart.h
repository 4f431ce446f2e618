#pragma once
// The town hub's part of the game world: the stations of data/town.tsv with
// their keepers under the town's root, and the hub panels' canvas.
namespace engine {
class Engine;
}

namespace game {

void BuildHubPart(engine::Engine& e);

}  // namespace game
