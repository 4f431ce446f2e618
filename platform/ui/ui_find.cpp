/*
 * Looks widgets up by path and operates them, either directly or through the input. Click presses
 * the button without a hit test, while TapAt feeds a tap to the input and steps the engine, so a
 * widget covering the target gets the tap instead.
 */
#include "platform/ui/ui_find.h"

#include "platform/device/input.h"
#include "platform/device/services.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_rect.h"
#include "platform/ui/ui_system.h"

namespace engine::ui {

GameObject* FindWidget(const Engine& engine, std::string_view path) {
  if (path.empty()) return nullptr;
  // "Canvas/Panel/Msg" splits into first = "Canvas" and rest = "Panel/Msg"; only the object
  // matching the first name has to be active.
  size_t slash = path.find('/');
  if (slash == std::string_view::npos) return engine.FindObject(path);
  std::string_view first = path.substr(0, slash);
  std::string_view rest = path.substr(slash + 1);
  for (GameObject* root : engine.roots()) {
    if (root->name() != first || !root->activeInHierarchy() || root->destroyPending()) continue;
    if (Transform* t = root->transform.Find(rest)) return &t->gameObject();
  }
  GameObject* found = nullptr;
  engine.ForEachObject([&](GameObject& o) {
    // The visit is not stopped early, so once a match is kept the remaining objects are skipped
    // here.
    if (found || o.name() != first || !o.activeInHierarchy() || o.destroyPending()) return;
    if (Transform* t = o.transform.Find(rest)) found = &t->gameObject();
  });
  return found;
}

bool Click(Button& button) {
  if (!button.IsUsable()) return false;
  if (UiSystem* ui = UiSystem::Current()) ui->SetSelected(&button.gameObject());
  return button.Press();
}

bool Click(const Engine& engine, std::string_view path) {
  Button* b = FindWidget<Button>(engine, path);
  return b && Click(*b);
}

Vec2 ScreenPointOf(const GameObject& object) {
  UiBox box;
  if (!ScreenRectOf(object, CurrentView(), box)) return {};
  return box.center();
}

void TapAt(Engine& engine, Vec2 p, float frameDelta) {
  UiSystem* ui = UiSystem::Current();
  Input& in = ui ? ui->input() : *Services::Get().input;
  in.BeginFrame();
  in.Tap(p.x, p.y);
  engine.Step(frameDelta);
  // The second frame delivers the release; a click needs it, as the first frame only puts the
  // finger down.
  in.BeginFrame();
  engine.Step(frameDelta);
}

bool TapWidget(Engine& engine, std::string_view path, float frameDelta) {
  GameObject* o = FindWidget(engine, path);
  UiBox box;
  // FindWidget can return a hidden object, whose rectangle could still be computed, so activity is
  // checked here.
  if (!o || !o->activeInHierarchy() || !ScreenRectOf(*o, CurrentView(), box)) return false;
  TapAt(engine, box.center(), frameDelta);
  return true;
}

std::string TextOf(const Engine& engine, std::string_view path) {
  GameObject* o = FindWidget(engine, path);
  Text* t = o ? o->GetComponent<Text>() : nullptr;
  return t ? t->plainText() : std::string();
}

}  // namespace engine::ui
