/*
 * Places the joystick, opens and closes the options panel and quits the app. ActiveOption and
 * DeActiveOption are a pair: each sets the hero's dontMove flag, his nav agent, the panel and
 * State().panels.back, so a change to one needs its opposite in the other. The joystick's
 * placement goes through the save store: joyPos writes it and OnGo reads it back.
 */
#include "core/title/DoNotDestroy.h"

#include "core/camera/CameraMovement.h"
#include "state/SaveStore.h"
#include "state/StoredValue.h"
#include "platform/device/services.h"
#include "platform/runtime/engine.h"
#include "platform/ui/ui_rect.h"
#include "platform/world/nav_agent.h"
#include "state/GameState.h"

namespace game {

void DoNotDestroy::Methods(engine::MethodTable& t) {
  t.Method("joyPos", &DoNotDestroy::joyPos);
  t.Method("OnGo", &DoNotDestroy::OnGo);
  t.Method("ActiveOption", &DoNotDestroy::ActiveOption);
  t.Method("DeActiveOption", &DoNotDestroy::DeActiveOption);
  t.Method("off", &DoNotDestroy::off);
}

void DoNotDestroy::joyPos(int position) {
  if (engine::GameObject* joy = engine().FindObjectWithTag("Joy")) {
    joyPosition = joy->GetComponent<engine::UiRect>();
  }
  if (engine::UiRect* rect = joyPosition.get()) {
    rect->anchoredPosition = {kJoyX, position == 0 ? kJoyLowY : kJoyHighY};
  }
  // Stored even when no joystick was found, so a later OnGo can still apply the choice.
  SaveStore::SetString("joyPos", FormatStoredInt(position));
  SaveStore::Flush();
}

void DoNotDestroy::OnGo() {
  // A missing value reads as 0, and so does text that does not parse; joyPos then puts the
  // joystick at y 300 and stores that 0.
  std::optional<int> stored = ParseStoredInt(SaveStore::GetString("joyPos", "0"));
  joyPos(stored ? *stored : 0);
}

engine::GameObject* DoNotDestroy::FindOption() {
  if (engine::GameObject* sound = engine().FindObjectWithTag("Sound")) {
    // The kept panel is replaced only when a new one is found, so a failed search falls back on
    // the last.
    if (engine::Transform* first = sound->transform.GetChild(0)) option = &first->gameObject();
  }
  return option.get();
}

void DoNotDestroy::ActiveOption() {
  // The hero stands still while the options are open; closing frees him.
  HeroLink& hero = State().hero;
  hero.dontMove = true;
  if (engine::NavAgent* agent = hero.agent.get()) agent->SetEnabled(false);
  if (engine::GameObject* panel = FindOption()) panel->SetActive(true);
  State().panels.back = PanelLevels::kPanel;
}

bool DoNotDestroy::OptionShown() {
  const engine::GameObject* panel = FindOption();
  return panel != nullptr && panel->activeSelf();
}

void DoNotDestroy::DeActiveOption() {
  HeroLink& hero = State().hero;
  hero.dontMove = false;
  if (engine::NavAgent* agent = hero.agent.get()) agent->SetEnabled(true);
  engine::GameObject* panel = FindOption();
  CameraMovement::Instance().ClearTool();
  if (panel) panel->SetActive(false);
  State().panels.back = PanelLevels::kNothing;
}

void DoNotDestroy::off() {
  engine::Services::Get().device->RequestQuit();
  engine().Quit();
}

}  // namespace game
