#include "army/altar/PanelBack.h"

#include "state/GameState.h"

namespace game {

void SetPanelBack(int level) { State().flags.menuBack = level; }

int PanelBack() { return State().flags.menuBack; }

}  // namespace game
