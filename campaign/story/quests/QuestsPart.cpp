#include "campaign/story/quests/QuestsPart.h"

#include "campaign/TutorialMgr.h"
#include "campaign/hub/Grave.h"
#include "campaign/story/StoryScripts.h"
#include "campaign/story/quests/QuestScripts.h"
#include "platform/runtime/engine.h"

namespace game {

void BuildQuestsPart(engine::Engine& e) {
  quests::RegisterScripts(StoryScripts::Shipped());
  TutorialMgr& director = TutorialMgr::Instance();
  // The miners send the hero to the grave, where the old man waits.
  if (!director.goal) {
    if (Grave* grave = e.FindObjectOfType<Grave>(true)) director.goal = grave->goal;
  }
}

}  // namespace game
