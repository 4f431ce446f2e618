/*
 * Maps a difficulty value to its caption; callers must test for nullptr first, since it differs
 * from the empty caption that value 1 gives.
 */
#include "core/record/DifficultyCaption.h"

#include "core/language/Texts.h"

namespace game {

const char* DifficultyCaption(int hard, int language) {
  switch (hard) {
    case 1:
      return "";
    case 10:
      return "difficulty.caption.hard"_text.In(language).c_str();
    case 40:
      return "difficulty.caption.hell"_text.In(language).c_str();
    case 160:
      return "difficulty.caption.nightmare"_text.In(language).c_str();
    default:
      return nullptr;
  }
}

}  // namespace game
