/*
 * Keeps one shared number in the game state, unchecked for range.
 */
#include "army/altar/PanelBack.h"

#include "state/GameState.h"

namespace game {

void SetPanelBack(int level) { State().panels.back = level; }

int PanelBack() { return State().panels.back; }

}  // namespace game
