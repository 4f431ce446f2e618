/*
 * Puts the English picture on the object's Image at switch-on, and does nothing when no Image sits
 * beside it.
 */
#include "core/language/TransImg.h"

#include "core/language/DisplayLanguage.h"
#include "platform/runtime/game_object.h"
#include "platform/ui/image.h"

namespace game {

void TransImg::OnEnable() {
  if (DisplayLanguage() != 1) return;
  if (engine::Image* widget = GetComponent<engine::Image>()) widget->sprite = eng;
}

}  // namespace game
