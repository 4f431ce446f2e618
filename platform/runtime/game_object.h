#pragma once
// Scene objects: a name, a tag, a layer, an own active flag, a place in the
// hierarchy, a transform and an ordered list of components.
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/runtime/component.h"
#include "platform/runtime/log.h"
#include "platform/runtime/math.h"
#include "platform/runtime/methods.h"
#include "platform/runtime/name.h"
#include "platform/runtime/ref.h"

namespace engine {

class Engine;
class GameObject;

// Position, rotation and scale of an object relative to its parent, with the
// world values derived through the parent chain. The world values are kept
// once derived: a change of this transform or of an ancestor (its place,
// turn, scale or parent) marks them stale below it, and the next read
// derives them again from the nearest fresh ancestor down, by the same
// arithmetic as a walk through every parent, so they are exactly the same.
class Transform {
 public:
  explicit Transform(GameObject& owner) : owner_(owner) {}

  GameObject& gameObject() const { return owner_; }

  Vec3 localPosition() const { return localPosition_; }
  Quat localRotation() const { return localRotation_; }
  Vec3 localScale() const { return localScale_; }
  // Setting the value a transform holds already (to the bit) changes
  // nothing: its world values and lastChange() stay as they were.
  void SetLocalPosition(Vec3 p) { Assign(localPosition_, p); }
  void SetLocalRotation(Quat q) { Assign(localRotation_, q.Normalized()); }
  void SetLocalScale(Vec3 s) { Assign(localScale_, s); }
  Vec3 localEulerAngles() const { return localRotation_.EulerAngles(); }
  void SetLocalEulerAngles(Vec3 degrees) { SetLocalRotation(Quat::Euler(degrees)); }

  Vec3 position() const { return world().position; }
  Quat rotation() const { return world().rotation; }
  Vec3 lossyScale() const { return world().scale; }
  void SetPosition(Vec3 world);
  void SetRotation(Quat world);
  Vec3 eulerAngles() const { return rotation().EulerAngles(); }
  void SetEulerAngles(Vec3 degrees) { SetRotation(Quat::Euler(degrees)); }

  Vec3 forward() const { return rotation() * Vec3::Forward(); }
  Vec3 up() const { return rotation() * Vec3::Up(); }
  Vec3 right() const { return rotation() * Vec3::Right(); }

  Vec3 TransformPoint(Vec3 local) const {
    const World& w = world();
    return w.position + w.rotation * Vec3::Scale(w.scale, local);
  }
  Vec3 InverseTransformPoint(Vec3 world) const;
  // Turns so that forward points at `target` (world position).
  void LookAt(Vec3 target, Vec3 up = Vec3::Up());
  // Rotates by `degrees` about `axis`, in world space or in local space.
  void Rotate(Vec3 axis, float degrees, bool worldSpace = false);
  void Translate(Vec3 delta) { SetPosition(position() + delta); }

  // ---- hierarchy ----
  Transform* parent() const;
  // Re-parents; keeps world position and rotation when `keepWorld` holds.
  void SetParent(Transform* parent, bool keepWorld = true);
  int childCount() const;
  Transform* GetChild(int index) const;
  // A child by name, or a path of names separated by '/'.
  Transform* Find(std::string_view path) const;
  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsLastSibling();
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  Transform* root() const;
  bool IsChildOf(const Transform& other) const;

  // When this transform or one of its ancestors last changed (position,
  // rotation, scale or parent), on a clock that only goes forward: equal
  // readings mean the world pose is as it was. Lets services that mirror
  // objects (static colliders) skip the ones that did not move.
  uint64_t lastChange() const { return world().lastChange; }

 private:
  friend class Engine;
  struct World {
    Vec3 position;
    Quat rotation;
    Vec3 scale{1, 1, 1};
    uint64_t lastChange = 0;  // the newest changed_ of this transform and its ancestors
  };
  const World& world() const {
    if (stale_) Derive();
    return world_;
  }
  void Derive() const;
  // Marks this transform and every descendant stale; a stale transform's
  // descendants are all stale already, so the walk stops there.
  void MarkStale();
  void Changed() {
    changed_ = ++clock_;
    if (!stale_) MarkStale();
  }
  template <class V>
  void Assign(V& field, const V& value) {
    if (std::memcmp(&field, &value, sizeof(V)) == 0) return;
    field = value;
    Changed();
  }
  static inline uint64_t clock_ = 0;  // frame thread only
  GameObject& owner_;
  uint64_t changed_ = 0;
  mutable World world_;
  mutable bool stale_ = true;
  Vec3 localPosition_{};
  Quat localRotation_{};
  Vec3 localScale_{1, 1, 1};
};

class GameObject {
 public:
  GameObject(Engine& engine, std::string name);
  GameObject(const GameObject&) = delete;
  GameObject& operator=(const GameObject&) = delete;
  ~GameObject();

  const std::string& name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  const std::string& tag() const { return tag_; }
  void SetTag(std::string tag) { tag_ = std::move(tag); }
  bool CompareTag(std::string_view tag) const { return tag_ == tag; }
  int layer() const { return layer_; }
  void SetLayer(int layer);
  // How many layer changes any object has had: services that mirror layers
  // (physics) look again only when it moved.
  static uint64_t layerChanges() { return layerChanges_; }

  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  // Switching on runs OnEnable below it (OnCreate first where it never ran);
  // switching off runs OnDisable and stops the routines of every component
  // that was active below it.
  void SetActive(bool active);

  // A template (prefab) is never active; it exists to be copied.
  bool isTemplate() const { return isTemplate_; }
  bool destroyPending() const { return destroyPending_; }
  bool persistent() const { return persistent_; }

  Transform transform;
  GameObject* parent() const { return parent_; }
  const std::vector<GameObject*>& children() const { return children_; }

  template <class T, class... Args>
  T& AddComponent(Args&&... args);

  template <class T>
  T* GetComponent() const {
    for (const auto& c : components_) {
      if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyPending_) return t;
    }
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> out;
    for (const auto& c : components_) {
      if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyPending_) out.push_back(t);
    }
    return out;
  }
  // This object, then its ancestors.
  template <class T>
  T* GetComponentInParent(bool includeInactive = false) const {
    for (const GameObject* o = this; o; o = o->parent_) {
      if (!includeInactive && !o->activeInHierarchy_) continue;
      if (T* t = o->GetComponent<T>()) return t;
    }
    return nullptr;
  }
  // This object, then its descendants in hierarchy order.
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchy_) return nullptr;
    if (T* t = GetComponent<T>()) return t;
    for (GameObject* child : children_) {
      if (T* t = child->GetComponentInChildren<T>(includeInactive)) return t;
    }
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
    std::vector<T*> out;
    CollectInChildren<T>(includeInactive, out);
    return out;
  }
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
  // Moves on whenever a component is added or taken away (for what is
  // derived from the list and kept).
  uint32_t componentsVersion() const { return componentsVersion_; }

  // ---- named messages ----
  // Delivered at once to every component of this object that registered a
  // method of that name (enabled or not), unless the object is inactive in the
  // hierarchy. Returns whether anyone answered; a handler that throws is
  // logged as an error, counts as no answer, and the others still get it.
  bool SendMessage(Name name) { return Send(name, {}); }
  template <class A>
  bool SendMessage(Name name, const A& value) {
    return Send(name, MethodArg{ArgTypeOf<std::decay_t<A>>(), &value});
  }
  // To this object and every active object below it.
  bool BroadcastMessage(Name name) { return Broadcast(name, {}); }
  template <class A>
  bool BroadcastMessage(Name name, const A& value) {
    return Broadcast(name, MethodArg{ArgTypeOf<std::decay_t<A>>(), &value});
  }
  // To this object and each of its ancestors.
  bool SendMessageUpwards(Name name) { return Upwards(name, {}); }
  template <class A>
  bool SendMessageUpwards(Name name, const A& value) {
    return Upwards(name, MethodArg{ArgTypeOf<std::decay_t<A>>(), &value});
  }
  bool Send(Name name, MethodArg arg);
  bool Broadcast(Name name, MethodArg arg);
  bool Upwards(Name name, MethodArg arg);

  // Logs the warning `text()` builds the first time this object meets the
  // case `kind` (a string literal, known by its address) with `detail` (a
  // name's hash, or 0): a warning that every frame would repeat is logged
  // once per object, and the repeats cost no text.
  template <class Text>
  void WarnOnce(const char* kind, uint64_t detail, Text&& text) {
    if (FirstWarning(kind, detail)) log::Warning(text());
  }
  template <class Text>
  void WarnOnce(const char* kind, Text&& text) {
    WarnOnce(kind, 0, std::forward<Text>(text));
  }

  Engine& engine() const { return engine_; }
  LifeToken* life_token() const { return life_.token(); }
  // Unique for the engine's lifetime.
  uint64_t id() const { return id_; }

 private:
  friend class Engine;
  friend class Transform;

  template <class T>
  void CollectInChildren(bool includeInactive, std::vector<T*>& out) const {
    if (!includeInactive && !activeInHierarchy_) return;
    for (const auto& c : components_) {
      if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyPending_) out.push_back(t);
    }
    for (GameObject* child : children_) child->CollectInChildren<T>(includeInactive, out);
  }
  bool StillHas(const Component* component) const;
  bool FirstWarning(const char* kind, uint64_t detail);
  bool Deliver(Name name, Component& component, const MethodEntry& entry, MethodArg arg);
  void BindComponent(Component& c, const MethodTable& table, Component* (*copy)(const Component&),
                     uint16_t hooks);

  LifeOwner life_;
  Engine& engine_;
  uint64_t id_ = 0;
  std::string name_;
  std::string tag_ = "Untagged";
  int layer_ = 0;
  static inline uint64_t layerChanges_ = 0;  // frame thread only
  bool activeSelf_ = true;
  bool activeInHierarchy_ = false;
  bool isTemplate_ = false;
  bool destroyPending_ = false;
  bool persistent_ = false;
  GameObject* parent_ = nullptr;
  std::vector<GameObject*> children_;
  std::vector<std::unique_ptr<Component>> components_;
  size_t ownerIndex_ = 0;  // slot in the engine's object list
  int siblingIndex_ = 0;   // place among its parent's children (or the roots)
  // A large batch's sort: marked (with the batch's number) when the object or
  // one below it has a component waiting, then numbered in hierarchy order.
  uint32_t sortMark_ = 0;
  uint32_t sortOrder_ = 0;

  // The answering components of the last message name sent here; rebuilt
  // when the name or the component list changes. The first is kept in place
  // (one component answers nearly every message), so a pooled copy's first
  // message allocates nothing; `more` holds the others.
  struct MessageCache {
    uint32_t name = 0;
    uint32_t version = ~0u;
    int count = 0;
    std::pair<Component*, const MethodEntry*> first{};
    std::vector<std::pair<Component*, const MethodEntry*>> more;
  };
  MessageCache messageCache_;
  uint32_t componentsVersion_ = 0;
  std::vector<std::pair<const char*, uint64_t>> warned_;  // WarnOnce's cases met
};

namespace detail {
template <class T>
Component* CopyComponent(const Component& original) {
  if constexpr (std::is_copy_constructible_v<T>) {
    return new T(static_cast<const T&>(original));
  } else {
    return nullptr;
  }
}
}  // namespace detail

template <class T, class... Args>
T& GameObject::AddComponent(Args&&... args) {
  static_assert(std::is_base_of_v<Component, T>, "components derive from engine::Component");
  auto owned = std::make_unique<T>(std::forward<Args>(args)...);
  T& component = *owned;
  uint16_t hooks = 0;
  if constexpr (!std::is_same_v<decltype(&T::Update), void (Component::*)()>) hooks |= kHookUpdate;
  if constexpr (!std::is_same_v<decltype(&T::PhysicsStep), void (Component::*)()>) hooks |= kHookPhysics;
  if constexpr (!std::is_same_v<decltype(&T::LateUpdate), void (Component::*)()>) hooks |= kHookLate;
  // A contact hook the type overrides: its member is not Component's (one
  // it made protected or private cannot be named here, and is its own too).
  using CollisionHook = void (Component::*)(const Collision&);
  using TriggerHook = void (Component::*)(Collider&);
  if constexpr (!requires { requires std::is_same_v<decltype(&T::OnCollisionEnter), CollisionHook>; }) {
    hooks |= kHookCollisionEnter;
  }
  if constexpr (!requires { requires std::is_same_v<decltype(&T::OnCollisionStay), CollisionHook>; }) {
    hooks |= kHookCollisionStay;
  }
  if constexpr (!requires { requires std::is_same_v<decltype(&T::OnCollisionExit), CollisionHook>; }) {
    hooks |= kHookCollisionExit;
  }
  if constexpr (!requires { requires std::is_same_v<decltype(&T::OnTriggerEnter), TriggerHook>; }) {
    hooks |= kHookTriggerEnter;
  }
  if constexpr (!requires { requires std::is_same_v<decltype(&T::OnTriggerStay), TriggerHook>; }) {
    hooks |= kHookTriggerStay;
  }
  if constexpr (!requires { requires std::is_same_v<decltype(&T::OnTriggerExit), TriggerHook>; }) {
    hooks |= kHookTriggerExit;
  }
  components_.push_back(std::move(owned));
  ++componentsVersion_;
  BindComponent(component, MethodTableOf<T>(), &detail::CopyComponent<T>, hooks);
  return component;
}

template <class T>
T* Component::GetComponent() const {
  return object_->GetComponent<T>();
}

// Switches an optional scene link on or off: an object (or the object of a
// component) that was never set, or has since been destroyed, is passed over.
inline void ShowIfAlive(GameObject* object, bool shown) {
  if (object != nullptr) object->SetActive(shown);
}
template <class T>
void ShowIfAlive(const Ref<T>& ref, bool shown) {
  if constexpr (std::is_base_of_v<GameObject, T>) {
    ShowIfAlive(ref.get(), shown);
  } else if (T* component = ref.get()) {
    component->gameObject().SetActive(shown);
  }
}

}  // namespace engine
