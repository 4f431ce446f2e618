#pragma once
// The UI event system and layout service. It takes part in the frame: in the
// input phase it reads the touches and the mouse (button 0) of the input
// service, hit-tests the raycast graphics in draw order and sends pointer
// down, up, click and drag to the topmost widget's handlers (see
// pointer_target.h). It also keeps the selected element, answers "is this
// screen point over the UI", and lists what to draw.
//
// A UiSystem registers itself with the engine when made and leaves it when
// destroyed; the newest one alive is UiSystem::Current().
//
// A click is a press and a release over the same press handler; a release
// elsewhere, or a drag of a scroll view below the pressed control, is no click.
// Pressing selects the pressed control (or nothing when it cannot be
// selected or nothing is hit).
#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/runtime/engine.h"
#include "platform/runtime/ref.h"
#include "platform/ui/draw_item.h"
#include "platform/ui/ui_view.h"

namespace engine {

class Camera;
class Canvas;
class Graphic;
class Input;

class UiSystem : public EngineSystem {
 public:
  // A press that moves this far (screen pixels) starts a drag of a scroll view.
  static constexpr float kDragThreshold = 10;

  explicit UiSystem(Engine& engine);
  ~UiSystem() override;
  UiSystem(const UiSystem&) = delete;
  UiSystem& operator=(const UiSystem&) = delete;

  // The newest live UI system, or nullptr.
  static UiSystem* Current();

  Engine& engine() const { return engine_; }

  // ---- screen ----
  // By default the view follows the Screen size (platform/world/screen.h)
  // with the camera's 9:16 letterbox as viewport.
  const UiView& view() const;
  // A fixed window size instead (the viewport becomes its letterbox), or a
  // fixed viewport; either stops following the Screen size.
  void SetScreen(float width, float height);
  void SetViewport(const UiBox& viewport);
  void FollowScreen() { followScreen_ = true; }
  // World canvases are placed through this function, or through the camera.
  void SetWorldToScreen(UiView::WorldToScreen fn) { view_.worldToScreen = std::move(fn); }
  // Points in front of the camera map to its screen points; others are
  // behind it and not shown. The camera is held weakly.
  void UseCamera(const Camera& camera);
  // Through the world camera: the first enabled camera that is not a UI
  // camera. It is held, and looked for again (at most once a frame, and after
  // each scene load) only once it is gone, switched off or a UI camera.
  void UseWorldCamera();
  Camera* WorldCamera() const;
  // The input read each frame; nullptr (default): the input service.
  void SetInput(Input* input) { input_ = input; }
  Input& input() const;

  // ---- hit testing ----
  // The raycast graphics under a screen point, topmost first.
  std::vector<Graphic*> RaycastAll(Vec2 screenPoint) const;
  Graphic* Raycast(Vec2 screenPoint) const;
  bool IsPointerOverUi(Vec2 screenPoint) const { return Raycast(screenPoint) != nullptr; }

  // ---- selection ----
  GameObject* selected() const { return selected_.get(); }
  void SetSelected(GameObject* object);

  // ---- keyboard text (the desktop window's text input) ----
  // To the selected input field while it is focused and usable (shown,
  // enabled, interactable); false when none took it.
  bool TypeText(std::string_view typed);
  bool Backspace();

  // ---- drawing ----
  std::vector<DrawItem> BuildDrawList() const;

  // ---- pointers (what OnInput feeds; tests and tools may call them) ----
  void PointerDown(int pointerId, Vec2 screenPoint);
  void PointerMove(int pointerId, Vec2 screenPoint);
  void PointerUp(int pointerId, Vec2 screenPoint);
  // The pointer is gone without a release: up is sent, no click.
  void PointerCancel(int pointerId);
  bool IsPressed(int pointerId) const { return FindPress(pointerId) != nullptr; }

  void OnInput() override;
  void OnSceneUnloading(int buildIndex) override;
  void OnSceneLoaded(int buildIndex) override;

  // Canvases enabled and active in this system's engine (any order).
  const std::vector<Canvas*>& canvases() const { return canvases_; }
  // Called by Canvas when it is switched on and off.
  static void CanvasEnabled(Canvas& canvas);
  static void CanvasDisabled(Canvas& canvas);

 private:
  struct Press {
    int id = 0;
    Vec2 pressPosition;
    Vec2 position;
    Ref<GameObject> pressObject;
    Ref<GameObject> dragObject;
    bool dragging = false;
    bool noClick = false;
  };
  struct Visit {
    Graphic* graphic;
    Canvas* canvas;
    UiBox rect;  // reference pixels of the canvas
    bool clipped;
    UiBox clip;
  };
  void Walk(const std::function<void(const Visit&)>& fn) const;
  // The root canvases in draw order.
  void DrawOrder(std::vector<Canvas*>& out) const;
  // Lists a canvas not yet in canvases_; takes out the one at `i` (the last
  // one takes its place).
  void List(Canvas& canvas);
  void Unlist(size_t i);
  const Press* FindPress(int id) const;
  Press* FindPress(int id);
  void Release(int id, std::optional<Vec2> at);

  Engine& engine_;
  mutable UiView view_;
  bool followScreen_ = true;
  Input* input_ = nullptr;
  Ref<GameObject> selected_;
  std::vector<Press> presses_;
  std::vector<Canvas*> canvases_;
  mutable Ref<Camera> worldCamera_;
  mutable int64_t cameraMissFrame_ = -1;  // frame of the last search that found none
};

// The view of the current UI system, else a 1080 x 1920 screen without a
// world camera.
const UiView& CurrentView();

namespace ui {
// Through the current UI system; false / nullptr when there is none.
bool IsPointerOverUi(Vec2 screenPoint);
GameObject* SelectedObject();
}  // namespace ui

}  // namespace engine
