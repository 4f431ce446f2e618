/*
 * Keeps the first copy alive across scene loads and has each later one remove its own object.
 */
#include "campaign/run/NeverDestroy.h"

#include "platform/runtime/engine.h"

namespace game {

NeverDestroy* NeverDestroy::Instance = nullptr;

void NeverDestroy::OnCreate() {
  if (Instance && Instance != this) {
    engine().Destroy(&gameObject());
    return;
  }
  Instance = this;
  engine().DontDestroyOnLoad(&gameObject());
}

void NeverDestroy::OnDestroy() {
  // A rejected copy is destroyed through here too; without the test it would clear the survivor's
  // pointer.
  if (Instance == this) Instance = nullptr;
}

}  // namespace game
