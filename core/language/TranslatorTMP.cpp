/*
 * Overwrites the Text beside it at switch-on, asking for the language anew each time; without a
 * Text nothing happens.
 */
#include "core/language/TranslatorTMP.h"

#include "core/language/DisplayLanguage.h"
#include "platform/runtime/game_object.h"
#include "platform/ui/text.h"

namespace game {

void TranslatorTMP::OnEnable() {
  if (DisplayLanguage() != 1) return;
  if (engine::Text* widget = GetComponent<engine::Text>()) widget->text = eng;
}

}  // namespace game
