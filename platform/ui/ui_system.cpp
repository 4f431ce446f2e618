/*
 * Routes touches and the mouse to widgets, and lays out canvases for drawing and hit-testing.
 * OnInput turns the frame's input into pointer calls, which keep one Press per pointer id and
 * deliver events to handlers. Raycasts and the draw list both go through Walk, so they share one
 * order and one set of rectangles. Handlers may destroy objects or call back into this code, so
 * targets are held by Ref and the press and selection state is updated before handlers run. Each
 * system lists the canvases of its engine, and each canvas remembers its index in that list.
 */
#include "platform/ui/ui_system.h"

#include <algorithm>

#include "platform/device/input.h"
#include "platform/device/services.h"
#include "platform/runtime/game_object.h"
#include "platform/runtime/guard.h"
#include "platform/ui/canvas.h"
#include "platform/ui/graphic.h"
#include "platform/ui/image.h"
#include "platform/ui/input_field.h"
#include "platform/ui/mask.h"
#include "platform/ui/pointer_target.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_rect.h"
#include "platform/world/camera.h"
#include "platform/world/screen.h"

namespace engine {

namespace {

// Live systems in order of creation, so the newest is at the back. A function-local static is
// built on first use, whatever the order of static initialisation.
std::vector<UiSystem*>& Live() {
  static std::vector<UiSystem*> live;
  return live;
}

bool Clips(const GameObject& o) {
  Mask* m = o.GetComponent<Mask>();
  ScrollView* s = o.GetComponent<ScrollView>();
  return (m && m->isActiveAndEnabled()) || (s && s->isActiveAndEnabled());
}

// The nearest object at or above `from` with a live handler of the kind.
GameObject* HandlerObject(GameObject* from, bool drag) {
  // Press and drag are looked up separately and may give different objects, such as a button for
  // the press and the scroll view around it for the drag.
  for (GameObject* o = from; o; o = o->parent()) {
    for (PointerTarget* t : o->GetComponents<PointerTarget>()) {
      if (t->isActiveAndEnabled() && (drag ? t->HandlesDrag() : t->HandlesPress())) return o;
    }
  }
  return nullptr;
}

// Calls `fn` on every live handler of the kind on `object`; handlers may
// destroy or switch off anything, so each is re-checked before its call.
template <class Fn>
void Deliver(GameObject* object, bool drag, Fn fn) {
  if (!object) return;
  // The list is taken before the first call, so a handler that adds or removes components does not
  // disturb the loop.
  std::vector<Ref<PointerTarget>> targets;
  for (PointerTarget* t : object->GetComponents<PointerTarget>()) targets.emplace_back(t);
  for (Ref<PointerTarget>& ref : targets) {
    PointerTarget* t = ref.get();
    if (t && !t->destroyPending() && t->isActiveAndEnabled() && (drag ? t->HandlesDrag() : t->HandlesPress())) {
      Guarded("pointer event", t, [&] { fn(*t); });
    }
  }
}

bool CanBeSelected(GameObject* object) {
  if (!object) return false;
  for (PointerTarget* t : object->GetComponents<PointerTarget>()) {
    if (t->isActiveAndEnabled() && t->CanSelect()) return true;
  }
  return false;
}

}  // namespace

UiSystem::UiSystem(Engine& engine) : engine_(engine) {
  engine_.AddSystem(this);
  Live().push_back(this);
  // Canvases switched on before this system existed; later ones list themselves.
  for (Canvas* c : engine_.FindObjectsOfType<Canvas>()) {
    if (c->isActiveAndEnabled()) List(*c);
  }
}

void UiSystem::List(Canvas& canvas) {
  // The index is read before the push, so it is the slot the canvas is about to take. Unlist
  // relies on canvases_[at] being the canvas that holds the entry.
  canvas.listing_.at.emplace_back(this, canvases_.size());
  canvases_.push_back(&canvas);
}

void UiSystem::Unlist(size_t i) {
  // Removes without shifting: with [A, B, C], Unlist(0) leaves [C, B] and changes C's stored index
  // from 2 to 0. The entry of the removed canvas stays; CanvasDisabled clears it afterwards.
  Canvas* moved = canvases_.back();
  canvases_[i] = moved;
  canvases_.pop_back();
  for (auto& [ui, at] : moved->listing_.at) {
    if (ui == this) at = i;
  }
}

void UiSystem::CanvasEnabled(Canvas& canvas) {
  for (UiSystem* ui : Live()) {
    if (&ui->engine_ != &canvas.engine()) continue;
    const auto& at = canvas.listing_.at;
    // The constructor may already have listed this canvas. A second entry would put it in
    // canvases_ twice and draw it twice.
    const bool listed = std::any_of(at.begin(), at.end(), [ui](const auto& entry) { return entry.first == ui; });
    if (!listed) ui->List(canvas);
  }
}

void UiSystem::CanvasDisabled(Canvas& canvas) {
  // Each entry's system is alive: a system that goes takes its entries with it.
  for (const auto& [ui, at] : canvas.listing_.at) const_cast<UiSystem*>(ui)->Unlist(at);
  canvas.listing_.at.clear();
}

UiSystem::~UiSystem() {
  // Removes this system from the canvases that outlive it; otherwise CanvasDisabled would call
  // Unlist on a destroyed system.
  for (Canvas* c : canvases_) std::erase_if(c->listing_.at, [this](const auto& entry) { return entry.first == this; });
  engine_.RemoveSystem(this);
  auto& live = Live();
  live.erase(std::remove(live.begin(), live.end(), this), live.end());
}

UiSystem* UiSystem::Current() { return Live().empty() ? nullptr : Live().back(); }

const UiView& CurrentView() {
  static const UiView fallback;
  UiSystem* ui = UiSystem::Current();
  return ui ? ui->view() : fallback;
}

const UiView& UiSystem::view() const {
  // A resize is noticed on reading, which is why view_ is mutable. Exact comparison is enough, as
  // equal integer sizes convert to equal floats.
  if (followScreen_) {
    float w = static_cast<float>(Screen::width());
    float h = static_cast<float>(Screen::height());
    if (w != view_.screenWidth || h != view_.screenHeight) view_.SetScreen(w, h);
  }
  return view_;
}

void UiSystem::SetScreen(float width, float height) {
  followScreen_ = false;
  view_.SetScreen(width, height);
}

void UiSystem::SetViewport(const UiBox& viewport) {
  followScreen_ = false;
  view_.viewport = viewport;
}

void UiSystem::UseWorldCamera() {
  // The camera and the screen size are read on each call, so the function follows a change of
  // either without being set again.
  view_.worldToScreen = [this](Vec3 world) -> std::optional<Vec2> {
    const Camera* c = WorldCamera();
    if (!c) return std::nullopt;
    Vec3 p = c->WorldToScreenPoint(world, view_.screenWidth, view_.screenHeight);
    if (p.z < 0) return std::nullopt;
    return Vec2{p.x, p.y};
  };
}

Camera* UiSystem::WorldCamera() const {
  auto usable = [](const Camera* c) { return c && c->enabled() && c->gameObject().activeInHierarchy() && !c->uiCamera; };
  // The held camera is tested again on each call, since it may have been destroyed, switched off
  // or made a UI camera since the last one.
  if (Camera* held = worldCamera_.get(); usable(held) && !held->destroyPending()) return held;
  worldCamera_ = nullptr;
  const int64_t frame = engine_.time().frameCount;
  // A search that found nothing is not repeated in the same frame, so many world canvases without
  // a camera cost one search over the objects, not one each.
  if (cameraMissFrame_ == frame) return nullptr;
  for (Camera* c : engine_.FindObjectsOfType<Camera>()) {
    if (usable(c)) {
      worldCamera_ = c;
      return c;
    }
  }
  cameraMissFrame_ = frame;
  return nullptr;
}

void UiSystem::UseCamera(const Camera& camera) {
  // Held weakly, so the function may outlive the camera; it then gives no point, and world
  // canvases are neither drawn nor hit.
  Ref<const Camera> cam(&camera);
  view_.worldToScreen = [this, cam](Vec3 world) -> std::optional<Vec2> {
    const Camera* c = cam.get();
    if (!c || !c->isActiveAndEnabled()) return std::nullopt;
    Vec3 p = c->WorldToScreenPoint(world, view_.screenWidth, view_.screenHeight);
    if (p.z < 0) return std::nullopt;
    return Vec2{p.x, p.y};
  };
}

bool ui::IsPointerOverUi(Vec2 screenPoint) {
  UiSystem* ui = UiSystem::Current();
  return ui && ui->IsPointerOverUi(screenPoint);
}

GameObject* ui::SelectedObject() {
  UiSystem* ui = UiSystem::Current();
  return ui ? ui->selected() : nullptr;
}

Input& UiSystem::input() const { return input_ ? *input_ : *Services::Get().input; }

// ---------------------------------------------------------------- traversal

namespace {

// Sibling indices from the top of the hierarchy down to `object`.
void HierarchyPath(const GameObject& object, const std::vector<GameObject*>& roots, std::vector<int>& out) {
  out.clear();
  // Collected upwards, then reversed: the second child of the first root gives {0, 1}. Compared as
  // vectors, these paths put a parent before its children, because a prefix is the smaller one,
  // and siblings in list order.
  for (const GameObject* o = &object; o; o = o->parent()) {
    const auto& list = o->parent() ? o->parent()->children() : roots;
    out.push_back(static_cast<int>(std::find(list.begin(), list.end(), o) - list.begin()));
  }
  std::reverse(out.begin(), out.end());
}

}  // namespace

void UiSystem::DrawOrder(std::vector<Canvas*>& out) const {
  out.clear();
  for (Canvas* c : canvases_) {
    // A canvas nested in another enabled one is left out, because Walk reaches its graphics
    // through the outer canvas; listing both would visit them twice.
    if (c->isActiveAndEnabled() && !c->destroyPending() && CanvasOf(c->gameObject()) == c) out.push_back(c);
  }
  if (out.size() < 2) return;
  // World canvases first, then screen ones; by sort order; ties in hierarchy order.
  struct Keyed {
    Canvas* canvas;
    std::vector<int> path;
  };
  // The paths are built once per canvas, before sorting, so the comparison does not climb the
  // hierarchy each time.
  std::vector<Keyed> keyed(out.size());
  for (size_t i = 0; i < out.size(); ++i) {
    keyed[i].canvas = out[i];
    HierarchyPath(out[i]->gameObject(), engine_.roots(), keyed[i].path);
  }
  std::sort(keyed.begin(), keyed.end(), [](const Keyed& a, const Keyed& b) {
    if (a.canvas->isWorldSpace() != b.canvas->isWorldSpace()) return a.canvas->isWorldSpace();
    if (a.canvas->sortOrder != b.canvas->sortOrder) return a.canvas->sortOrder < b.canvas->sortOrder;
    return a.path < b.path;
  });
  for (size_t i = 0; i < out.size(); ++i) out[i] = keyed[i].canvas;
}

void UiSystem::Walk(const std::function<void(const Visit&)>& fn) const {
  std::vector<Canvas*> roots;
  DrawOrder(roots);

  // Goes depth first, an object before its children and siblings in order, so a later visit lies
  // on top of an earlier one. Rectangles are passed down, which saves climbing to the canvas for
  // each graphic.
  std::function<void(GameObject&, Canvas&, const UiBox&, bool, const UiBox&)> visit =
      [&](GameObject& o, Canvas& canvas, const UiBox& box, bool clipped, const UiBox& clip) {
        for (const auto& component : o.components()) {
          auto* g = dynamic_cast<Graphic*>(component.get());
          // This runs while the component and child lists are being iterated, so fn must not
          // change the hierarchy; the callers here only collect results.
          if (g && !g->destroyPending() && g->isActiveAndEnabled()) fn(Visit{g, &canvas, box, clipped, clip});
        }
        bool childClipped = clipped;
        UiBox childClip = clip;
        // The clip starts with the children; the object's own graphics were visited with the clip
        // from above. Nested clips intersect: 0 to 100 outside and 50 to 150 inside leave 50 to
        // 100.
        if (Clips(o)) {
          childClip = clipped ? clip.Intersect(box) : box;
          childClipped = true;
        }
        for (size_t i = 0; i < o.children().size(); ++i) {
          GameObject& child = *o.children()[i];
          // Skipping an inactive child skips its whole subtree.
          if (!child.activeInHierarchy()) continue;
          const UiRect* r = child.GetComponent<UiRect>();
          visit(child, canvas, r ? r->RectIn(box) : box, childClipped, childClip);
        }
      };

  for (Canvas* canvas : roots) {
    UiBox area;
    // A world canvas that cannot be placed is passed over, so it is neither drawn nor hit.
    if (!ReferenceRectOf(canvas->gameObject(), view(), area)) continue;
    visit(canvas->gameObject(), *canvas, area, false, UiBox{});
  }
}

std::vector<Graphic*> UiSystem::RaycastAll(Vec2 screenPoint) const {
  std::vector<Graphic*> hits;
  Walk([&](const Visit& v) {
    if (!v.graphic->raycastTarget) return;
    // Converted for each graphic, since canvases may differ in reference resolution; rect and clip
    // are both in those pixels.
    Vec2 p = view().ToReference(screenPoint, v.canvas->referenceResolution);
    if (!v.rect.Contains(p)) return;
    if (v.clipped && !v.clip.Contains(p)) return;
    hits.push_back(v.graphic);
  });
  // Walk goes from bottom to top, while callers expect the topmost first.
  std::reverse(hits.begin(), hits.end());
  return hits;
}

Graphic* UiSystem::Raycast(Vec2 screenPoint) const {
  std::vector<Graphic*> hits = RaycastAll(screenPoint);
  return hits.empty() ? nullptr : hits.front();
}

std::vector<DrawItem> UiSystem::BuildDrawList() const {
  std::vector<DrawItem> items;
  Walk([&](const Visit& v) {
    DrawItem item;
    Vec2 ref = v.canvas->referenceResolution;
    item.object = &v.graphic->gameObject();
    // Rectangles, clips and font sizes leave here in screen pixels, so the drawing side needs no
    // canvas. Items keep the order of Walk, bottom first.
    item.rect = view().BoxToScreen(v.rect, ref);
    item.clipped = v.clipped;
    if (v.clipped) item.clip = view().BoxToScreen(v.clip, ref);
    item.color = v.graphic->color;
    item.worldSpace = v.canvas->isWorldSpace();
    item.sortOrder = v.canvas->sortOrder;
    if (auto* image = dynamic_cast<const Image*>(v.graphic)) {
      item.kind = DrawItem::Kind::Image;
      item.sprite = image->sprite;
      item.fillMethod = image->fillMethod;
      item.fillAmount = image->fillAmount();
    } else if (auto* text = dynamic_cast<const Text*>(v.graphic)) {
      item.kind = DrawItem::Kind::Text;
      item.runs = text->runs();
      item.fontSize = text->fontSize * view().Scale(ref);
      item.alignment = text->alignment;
      item.wrap = text->wrap;
    } else {
      // Other kinds of graphic are not drawn, but RaycastAll still reports them if they are
      // raycast targets.
      return;
    }
    items.push_back(std::move(item));
  });
  return items;
}

// ---------------------------------------------------------------- selection

void UiSystem::SetSelected(GameObject* object) {
  if (selected_.get() == object) return;
  GameObject* old = selected_.get();
  // Switched before the callbacks, so a handler that asks for the selection already sees the new
  // object.
  selected_ = object;
  if (old) {
    std::vector<Ref<PointerTarget>> targets;
    for (PointerTarget* t : old->GetComponents<PointerTarget>()) targets.emplace_back(t);
    for (auto& t : targets) {
      if (PointerTarget* p = t.get()) Guarded("OnDeselect", p, [p] { p->OnDeselect(); });
    }
  }
  // Read again rather than taken from the parameter, as an OnDeselect handler may have destroyed
  // the object.
  if (GameObject* now = selected_.get()) {
    std::vector<Ref<PointerTarget>> targets;
    for (PointerTarget* t : now->GetComponents<PointerTarget>()) targets.emplace_back(t);
    for (auto& t : targets) {
      if (PointerTarget* p = t.get()) Guarded("OnSelect", p, [p] { p->OnSelect(); });
    }
  }
}

bool UiSystem::TypeText(std::string_view typed) {
  GameObject* o = selected_.get();
  InputField* field = o ? o->GetComponent<InputField>() : nullptr;
  if (!field || !field->isFocused() || !field->IsUsable()) return false;
  field->Type(typed);
  return true;
}

bool UiSystem::Backspace() {
  GameObject* o = selected_.get();
  InputField* field = o ? o->GetComponent<InputField>() : nullptr;
  if (!field || !field->isFocused() || !field->IsUsable()) return false;
  field->Backspace();
  return true;
}

// ---------------------------------------------------------------- pointers

const UiSystem::Press* UiSystem::FindPress(int id) const {
  for (const Press& p : presses_) {
    if (p.id == id) return &p;
  }
  return nullptr;
}

UiSystem::Press* UiSystem::FindPress(int id) {
  for (Press& p : presses_) {
    if (p.id == id) return &p;
  }
  return nullptr;
}

void UiSystem::PointerDown(int pointerId, Vec2 at) {
  // A second down with the same id first ends the old press as a cancel, which keeps at most one
  // Press per id.
  if (FindPress(pointerId)) PointerCancel(pointerId);
  Graphic* top = Raycast(at);
  GameObject* hit = top ? &top->gameObject() : nullptr;
  Press press;
  press.id = pointerId;
  press.pressPosition = press.position = at;
  press.pressObject = HandlerObject(hit, false);
  press.dragObject = HandlerObject(hit, true);
  // Stored before any handler runs, so a handler that asks IsPressed or cancels this pointer finds
  // the press.
  presses_.push_back(press);

  GameObject* pressed = press.pressObject.get();
  SetSelected(CanBeSelected(pressed) ? pressed : nullptr);
  PointerEvent e{pointerId, at, at, {}};
  Deliver(pressed, false, [&](PointerTarget& t) { t.OnPointerDown(e); });
}

void UiSystem::PointerMove(int pointerId, Vec2 at) {
  Press* press = FindPress(pointerId);
  if (!press || press->position == at) return;
  // The delta must be taken before position is overwritten on the next line.
  PointerEvent e{pointerId, at, press->pressPosition, at - press->position};
  press->position = at;
  GameObject* drag = press->dragObject.get();
  if (!drag) return;
  if (!press->dragging) {
    // A control drags itself at once; a scroll view below it only once the
    // finger has clearly moved, and then the press is no longer a click.
    bool self = drag == press->pressObject.get();
    // The distance counts from the press point, not from the last move. Moving 6 pixels and then 5
    // the same way gives 6, which is too short, then 11, which starts the drag; that first event
    // carries a delta of 5, not 11.
    if (!self && (at - press->pressPosition).Length() < kDragThreshold) return;
    press->dragging = true;
    if (!self) press->noClick = true;
  }
  Deliver(drag, true, [&](PointerTarget& t) { t.OnDrag(e); });
}

void UiSystem::PointerUp(int pointerId, Vec2 at) {
  // The last stretch of movement is sent as a drag first; it may also pass the threshold and so
  // rule out the click.
  PointerMove(pointerId, at);
  Release(pointerId, at);
}

void UiSystem::PointerCancel(int pointerId) { Release(pointerId, std::nullopt); }

void UiSystem::Release(int pointerId, std::optional<Vec2> at) {
  auto it = std::find_if(presses_.begin(), presses_.end(), [&](const Press& p) { return p.id == pointerId; });
  if (it == presses_.end()) return;
  // Copied and erased before handlers run, because a handler may start or cancel presses and so
  // invalidate the iterator.
  Press press = *it;
  presses_.erase(it);
  GameObject* pressed = press.pressObject.get();
  if (!pressed) return;
  // A cancel has no position of its own, so the last known one is used.
  PointerEvent e{pointerId, at.value_or(press.position), press.pressPosition, {}};
  Deliver(pressed, false, [&](PointerTarget& t) { t.OnPointerUp(e); });
  if (!at || press.noClick) return;
  // Fetched again because OnPointerUp may have destroyed or hidden the object.
  pressed = press.pressObject.get();
  if (!pressed || !pressed->activeInHierarchy()) return;
  Graphic* top = Raycast(*at);
  // Handler objects are compared, not graphics, so pressing a button's label and releasing on its
  // background is still a click.
  if (HandlerObject(top ? &top->gameObject() : nullptr, false) != pressed) return;
  Deliver(pressed, false, [&](PointerTarget& t) { t.OnPointerClick(e); });
}

void UiSystem::OnInput() {
  Input& in = input();
  std::vector<int> seen;
  for (int i = 0; i < in.TouchCount(); ++i) {
    Touch t = in.GetTouch(i);
    Vec2 at{t.x, t.y};
    seen.push_back(t.fingerId);
    bool tracked = FindPress(t.fingerId) != nullptr;
    switch (t.phase) {
      case TouchPhase::Began:
        // A Began for a finger already tracked counts as a move, so it does not restart the press.
        if (!tracked) PointerDown(t.fingerId, at);
        else PointerMove(t.fingerId, at);
        break;
      case TouchPhase::Moved:
      case TouchPhase::Stationary:
        // An untracked finger is ignored until its next Began. A finger held down through a scene
        // change, which clears the presses, thus presses nothing in the new scene by moving.
        if (tracked) PointerMove(t.fingerId, at);
        break;
      case TouchPhase::Ended:
        if (tracked) PointerUp(t.fingerId, at);
        break;
      case TouchPhase::Canceled:
        if (tracked) PointerCancel(t.fingerId);
        break;
    }
  }
  // Fingers that vanished without an end (input cleared) are cancelled.
  std::vector<int> lost;
  // Ids are gathered first because PointerCancel erases from presses_. Negative ids are left out:
  // the mouse uses -1 and is handled below.
  for (const Press& p : presses_) {
    if (p.id >= 0 && std::find(seen.begin(), seen.end(), p.id) == seen.end()) lost.push_back(p.id);
  }
  for (int id : lost) PointerCancel(id);

  constexpr int kMouse = -1;
  Vec2 mouse{in.MouseX(), in.MouseY()};
  if (in.GetMouseButtonDown(0) && !FindPress(kMouse)) PointerDown(kMouse, mouse);
  // Not an else of the line above: a button that goes down and up within one frame gets both
  // events here, and so can click.
  if (FindPress(kMouse)) {
    if (in.GetMouseButtonUp(0)) {
      PointerUp(kMouse, mouse);
    } else if (in.GetMouseButton(0)) {
      PointerMove(kMouse, mouse);
    } else {
      // The button is neither held nor reported as released, so the press ends without a click.
      PointerCancel(kMouse);
    }
  }
}

void UiSystem::OnSceneUnloading(int) {
  // Presses and selection are dropped silently: no OnPointerUp or OnDeselect is sent.
  presses_.clear();
  selected_ = nullptr;
}

// Forgets the failed search, so a camera in the new scene can be found within the same frame.
void UiSystem::OnSceneLoaded(int) { cameraMissFrame_ = -1; }

}  // namespace engine
