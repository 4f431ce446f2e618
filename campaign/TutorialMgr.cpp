#include "campaign/TutorialMgr.h"

#include "platform/runtime/engine.h"

namespace game {

TutorialMgr& TutorialMgr::Instance() { return engine::FindOrCreate<TutorialMgr>(); }

}  // namespace game
