#pragma once
// The story director's hooks for the subsystems below the story: the director
// (the object "TutorialMgr", campaign/) answers each hook's name as a message
// ("Lev3", "TutBoss2", ...), which starts its scene.
#include "platform/runtime/name.h"

namespace game {

// Sends `hook` to the director; false when there is none (or it is switched
// off) or it did not answer.
bool CallStoryHook(engine::Name hook);

}  // namespace game
