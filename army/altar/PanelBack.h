#pragma once
// The menu's back level as the army's panels report it: 1 while one of their
// windows is open, 2 while a popup stands over it, 0 when they close.
namespace game {

inline constexpr int kBackNothing = 0, kBackPanel = 1, kBackPopup = 2;

void SetPanelBack(int level);
int PanelBack();

}  // namespace game
