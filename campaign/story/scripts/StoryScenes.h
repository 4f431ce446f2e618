#pragma once
// The story's scenes, each a routine on the director (TutorialMgr); the
// story scripts' part registers them under these names with StoryScripts.
#include "platform/runtime/routine.h"

namespace game {

class TutorialMgr;

// The opening in the town (fresh save).
engine::Routine Tutorial0(TutorialMgr& d);

// The hero's thoughts at the entrance of areas, and the boss dialogues.
engine::Routine Tutorial1(TutorialMgr& d);
engine::Routine Tutorial2(TutorialMgr& d);
engine::Routine Tutorial3(TutorialMgr& d);
engine::Routine Tutorial5(TutorialMgr& d);
engine::Routine Tutorial11(TutorialMgr& d);
engine::Routine Tutorial15(TutorialMgr& d);
engine::Routine Tutorial16(TutorialMgr& d);
engine::Routine Tutorial18(TutorialMgr& d);
engine::Routine Tutorial20(TutorialMgr& d);
engine::Routine Tutorial21(TutorialMgr& d);
engine::Routine Tutorial23(TutorialMgr& d);
engine::Routine Tutorial25(TutorialMgr& d);
engine::Routine Tutorial31(TutorialMgr& d);
engine::Routine Tutorial36(TutorialMgr& d);
engine::Routine Tutorial41(TutorialMgr& d);
engine::Routine Tutorial45(TutorialMgr& d);
engine::Routine TutorialBoss(TutorialMgr& d);
engine::Routine TutorialBoss2(TutorialMgr& d);
engine::Routine TutorialBoss3(TutorialMgr& d);

}  // namespace game
