#include "core/record/DifficultyCaption.h"

namespace game {

const char* DifficultyCaption(int hard, int language) {
  const bool korean = language == 0;
  switch (hard) {
    case 1:
      return "";
    case 10:
      return korean ? "난이도: <color=grey>보통</color> <color=green>어려움</color> <color=grey>지옥</color>\n"
                      "<color=green>I+300% E+700% G+200%</color>"
                    : "Difficulty: <color=grey>Normal</color> <color=green>Hard</color> <color=grey>Hell</color>\n"
                      "<color=green>I+300% E+700% G+200%</color>";
    case 40:
      return korean ? "난이도: <color=grey>보통 어려움</color> <color=green>지옥</color>\n"
                      "<color=green>I+900% E+1500% G+800%</color>"
                    : "Difficulty: <color=grey>Normal Hard</color> <color=green>Hell</color>\n"
                      "<color=green>I+900% E+1500% G+800%</color>";
    case 160:
      return korean ? "난이도: <color=grey>어려움 지옥</color> <color=green>악몽</color>\n"
                      "<color=green>I+3000% E+6000% G+3200%</color>"
                    : "Difficulty: <color=grey>Hard Hell</color> <color=green>Diredarez</color>\n"
                      "<color=green>I+3000% E+6000% G+3200%</color>";
    default:
      return nullptr;
  }
}

}  // namespace game
