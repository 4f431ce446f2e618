/*
 * Shows a window when the player walks in and hides it through Off. Opening and closing mirror
 * each other: UI camera off and kBackPanel, then kBackNothing and UI camera on.
 */
#include "army/altar/SummonStart.h"

#include "army/altar/PanelBack.h"
#include "core/camera/CameraMovement.h"
#include "platform/world/collider.h"

namespace game {

void SummonStart::Methods(engine::MethodTable& t) { t.Method("Off", &SummonStart::Off); }

void SummonStart::OnTriggerEnter(engine::Collider& other) {
  if (!other.CompareTag("Player")) return;
  CameraMovement::Instance().uiCameraOff();
  engine::ShowIfAlive(first, true);
  // The back key closes it like any window.
  SetPanelBack(kBackPanel);
}

void SummonStart::Off() {
  engine::GameObject* window = first.get();
  // With the window gone or already hidden, nothing below runs, so the camera and back key are
  // left alone.
  if (window == nullptr || !window->activeSelf()) return;
  window->SetActive(false);
  SetPanelBack(kBackNothing);
  CameraMovement::Instance().uiCameraOn();
}

}  // namespace game
