#include "items/hub/InventoryUI.h"

#include "core/camera/CameraMovement.h"
#include "core/hud/EffectSet.h"
#include "core/language/Texts.h"
#include "core/record/PlayerData.h"
#include "platform/device/input.h"
#include "platform/device/services.h"
#include "platform/runtime/engine.h"
#include "platform/runtime/time.h"

namespace game {

InventoryUI& InventoryUI::Instance() { return engine::FindOrCreate<InventoryUI>(); }

void InventoryUI::Methods(engine::MethodTable& t) {
  t.Method("BackKey", &InventoryUI::BackKey);
  t.Method("BackAgain", &InventoryUI::BackAgain);
}

// Once a frame: a frame may run no physics step, or two, and the key's edge
// holds for the whole frame.
void InventoryUI::Update() {
  engine::Input* input = engine::Services::Get().input;
  if (input != nullptr && input->BackKeyDown()) BackKey();
}

void InventoryUI::BackKey() {
  const double now = engine::Time::unscaledTime();
  if (goBack && now - firstPress_ > kQuitWindow) goBack = false;
  if (goBack) {
    // The quit path saves first.
    PlayerData::Instance().Quit();
    return;
  }
  PanelLevels& levels = State().panels;
  switch (back) {
    case PanelLevels::kNothing:
      EffectSet::Instance().TextSet(PlayerData::Instance().Pick("hub.back.quit"_text));
      goBack = true;
      firstPress_ = now;
      break;
    case PanelLevels::kPanel:
      levels.ClosePanels();
      CameraMovement::Instance().uiCameraOn();
      back = PanelLevels::kNothing;
      break;
    case PanelLevels::kPopup:
      levels.ClosePopups();
      CameraMovement::Instance().uiCameraOn();
      back = PanelLevels::kPanel;
      break;
    default:
      break;
  }
}

}  // namespace game
