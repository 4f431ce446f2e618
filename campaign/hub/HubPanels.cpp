#include "campaign/hub/HubPanels.h"

#include "core/camera/CameraMovement.h"
#include "platform/device/input.h"
#include "platform/device/services.h"
#include "platform/runtime/engine.h"

namespace game {

namespace {
engine::Ref<HubPanels> current;
}  // namespace

HubPanels* HubPanels::Current() { return current.get(); }

void HubPanels::OnEnable() { current = this; }

void HubPanels::SetOpener(const std::string& name, std::function<void()> opener) {
  openers_[name] = std::move(opener);
}

void HubPanels::Open(std::string_view name) {
  CameraMovement& camera = CameraMovement::Instance();
  auto opener = openers_.find(name);
  if (opener != openers_.end() && opener->second) {
    open = std::string(name);
    opener->second();
    return;
  }
  camera.uiCameraOff();
  open = std::string(name);
  if (engine::Text* label = title.get()) label->text = open;
  engine::ShowIfAlive(standIn, true);
}

void HubPanels::Close() {
  engine::ShowIfAlive(standIn, false);
  open.clear();
  CameraMovement& camera = CameraMovement::Instance();
  camera.uiCameraOn();
  camera.Base();
}

void HubPanels::Update() {
  engine::GameObject* panel = standIn.get();
  if (panel == nullptr || !panel->activeSelf()) return;
  engine::Input* input = engine::Services::Get().input;
  if (input != nullptr && input->BackKeyDown()) Close();
}

}  // namespace game
