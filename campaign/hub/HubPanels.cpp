#include "campaign/hub/HubPanels.h"

#include "core/camera/CameraMovement.h"
#include "platform/runtime/engine.h"
#include "state/GameState.h"

namespace game {

namespace {
// The instance enabled last; a later one replaces it.
engine::Ref<HubPanels> current;
}  // namespace

HubPanels* HubPanels::Current() { return current.get(); }

void HubPanels::OnEnable() { current = this; }

void HubPanels::SetOpener(const std::string& name, std::function<void()> opener) {
  State().panels.SetOpener(name, std::move(opener));
}

void HubPanels::SetTitle(const std::string& name, std::string text) { titles_[name] = std::move(text); }

void HubPanels::Open(std::string_view name) {
  PanelLevels& levels = State().panels;
  // Set before the opener runs, so the name is already in place then.
  open = std::string(name);
  if (levels.HasOpener(name)) {
    levels.Open(name);
    return;
  }
  OpenStandIn(name);
}

void HubPanels::OpenStandIn(std::string_view name) {
  CameraMovement::Instance().uiCameraOff();
  State().panels.back = PanelLevels::kPanel;
  open = std::string(name);
  if (engine::Text* label = title.get()) {
    auto shown = titles_.find(name);
    // Without a stored title the bare panel name is shown.
    label->text = shown != titles_.end() ? shown->second : open;
  }
  engine::ShowIfAlive(standIn, true);
}

bool HubPanels::StandInShown() const {
  const engine::GameObject* panel = standIn.get();
  return panel != nullptr && panel->activeSelf();
}

void HubPanels::Close() {
  engine::ShowIfAlive(standIn, false);
  open.clear();
  State().panels.back = PanelLevels::kNothing;
  CameraMovement& camera = CameraMovement::Instance();
  camera.uiCameraOn();
  camera.Base();
}

}  // namespace game
