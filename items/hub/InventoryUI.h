#pragma once
// The town's menu hub: it owns the back key. Every panel of every subsystem
// reports the back level in the state layer (State().panels, PanelLevels)
// and registers what the key closes; the hub reads the key once a frame and
// closes one level at a time, and a second press soon after a first one at
// level 0 saves and quits.
#include "platform/runtime/component.h"
#include "state/GameState.h"

namespace game {

class InventoryUI : public engine::Component {
 public:
  // Find-or-create: the cached one, else the first in the scene, else a new
  // object "InventoryUI".
  static InventoryUI& Instance();
  static void Methods(engine::MethodTable& t);

  // Seconds within which a second back press at level 0 quits (real time:
  // a paused game must not keep the first press forever).
  static constexpr double kQuitWindow = 0.6;

  // ---- state ----
  // The back level: 0 nothing open, 1 a panel, 2 a popup over a panel (the
  // state's, shared with every panel).
  int& back = State().panels.back;
  // A first back press at level 0 happened less than kQuitWindow ago.
  bool goBack = false;

  // The device back key, as pressed now.
  void BackKey();
  // Ends the quit window of a first press.
  void BackAgain() { goBack = false; }

  void Update() override;

 private:
  // Real time of the first press.
  double firstPress_ = 0;
};

}  // namespace game
