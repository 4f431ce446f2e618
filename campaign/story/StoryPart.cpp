#include "campaign/story/StoryPart.h"

#include "campaign/TutorialMgr.h"
#include "platform/runtime/engine.h"

namespace game {

void BuildStoryPart(engine::Engine& e) { e.CreateObject("TutorialMgr").AddComponent<TutorialMgr>(); }

}  // namespace game
