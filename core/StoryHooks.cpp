/*
 * Looks up the object "TutorialMgr" afresh on each call and sends it the hook as a message.
 */
#include "core/StoryHooks.h"

#include "platform/runtime/engine.h"

namespace game {

bool CallStoryHook(engine::Name hook) {
  if (!engine::Engine::HasCurrent()) return false;
  engine::GameObject* director = engine::Engine::Current().FindObject("TutorialMgr");
  return director != nullptr && director->SendMessage(hook);
}

}  // namespace game
