#pragma once
// The guide arrows and markers the town's quests switch on and off: arrows on
// the ground a few steps from the town's start towards the stations (`up`,
// `left`, `left2`, `right`, `down`), red-dot markers over the stations of the
// quests (the miners, the blacksmith, the collector), the grave's arrows (the
// old man's and the altars'), and the dots over the two skill buttons the
// level-up scenes name. Built hidden, placed from the town's layout, and set
// on the director only where its field is still empty (a part before this one
// may have given it its own). The forest's and the spirits' markers come with
// those features.
namespace engine {
class Engine;
}

namespace game {

class TutorialMgr;

void BuildQuestGuides(engine::Engine& e, TutorialMgr& director);

}  // namespace game
