// The town watcher and the difficulty modes: routines of the story director.
#include "campaign/TutorialMgr.h"

namespace game {

engine::Routine TutorialMgr::Go() {
  FreezeHero();
  co_await wait08;
  ReleaseHero();
}

engine::Routine TutorialMgr::HardMode() { co_return; }
engine::Routine TutorialMgr::HardMode2() { co_return; }
engine::Routine TutorialMgr::HardMode3() { co_return; }

}  // namespace game
