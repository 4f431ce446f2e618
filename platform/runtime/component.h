#pragma once
// Components: the behaviour attached to scene objects. Game classes derive from
// engine::Component and override the hooks they need. Every hook is optional.
//
// Lifecycle, per component:
//   OnCreate   once, the first time its object is active in the hierarchy
//   OnEnable   each time it becomes enabled while active (right after OnCreate
//              the first time)
//   Start      once, before its first frame update
//   Update / PhysicsStep / LateUpdate   while enabled and active
//   OnDisable  when it stops being enabled and active
//   OnDestroy  when its object (or it) is destroyed, if OnCreate ran
// Components are added with GameObject::AddComponent<T>(), which binds the
// type's method table (see methods.h) and its copy operation.
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/runtime/methods.h"
#include "platform/runtime/name.h"
#include "platform/runtime/ref.h"
#include "platform/runtime/routine.h"

namespace engine {

class Engine;
class GameObject;
class Transform;
class Collider;
struct Collision;
class CopyMap;

class Component {
 public:
  Component() = default;
  Component(const Component& other) : life_(other.life_), enabled_(other.enabled_) {}
  Component& operator=(const Component&) = delete;
  virtual ~Component();

  GameObject& gameObject() const { return *object_; }
  // False only before AddComponent has bound it to an object.
  bool hasObject() const { return object_ != nullptr; }
  Transform& transform() const;
  const std::string& name() const;
  const std::string& tag() const;
  bool CompareTag(std::string_view tag) const;

  bool enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  // Enabled, and its object active in the hierarchy, with OnEnable run.
  bool isActiveAndEnabled() const { return activeAndEnabled_; }
  // Destroyed components are still readable until the end of the frame.
  bool destroyPending() const { return destroyPending_; }

  template <class T>
  T* GetComponent() const;

  // ---- routines ----
  RoutineHandle StartRoutine(Routine routine);
  // Starts the routine registered under `name` (see methods.h).
  RoutineHandle StartRoutine(Name name);
  RoutineHandle StartRoutine(Name name, int value);
  RoutineHandle StartRoutine(Name name, float value);
  void StopRoutine(RoutineHandle handle);
  // Stops every running routine of this component started under `name`.
  void StopRoutine(Name name);
  void StopAllRoutines();
  bool IsRoutineRunning(RoutineHandle handle) const;
  int RunningRoutineCount() const { return static_cast<int>(routines_.size()); }

  // ---- calls by name (scaled game time) ----
  void Invoke(Name name, float delay);
  void InvokeRepeating(Name name, float delay, float rate);
  void CancelInvoke();
  void CancelInvoke(Name name);
  bool IsInvoking() const;
  bool IsInvoking(Name name) const;

  // Calls the operation registered under `name` right now; false if none, if
  // the value does not fit, or if it threw (logged as an error).
  bool CallByName(Name name, MethodArg arg = {});

  const MethodTable& methods() const { return *methods_; }
  // Whether the component's type overrides the hook (a HookBit).
  bool Overrides(uint16_t hook) const { return (hookMask_ & hook) != 0; }
  uint16_t hookMask() const { return hookMask_; }
  LifeToken* life_token() const { return life_.token(); }
  Engine& engine() const;

 protected:
  virtual void OnCreate() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void Update() {}
  virtual void PhysicsStep() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnAppPause(bool /*paused*/) {}
  virtual void OnAppQuit() {}

 public:
  // Contact hooks, called by the physics world after each step.
  virtual void OnCollisionEnter(const Collision& /*collision*/) {}
  virtual void OnCollisionStay(const Collision& /*collision*/) {}
  virtual void OnCollisionExit(const Collision& /*collision*/) {}
  virtual void OnTriggerEnter(Collider& /*other*/) {}
  virtual void OnTriggerStay(Collider& /*other*/) {}
  virtual void OnTriggerExit(Collider& /*other*/) {}

  // After this component was copied from a template: `map` turns references
  // to objects and components of the original tree into their copies.
  virtual void OnCopied(const CopyMap& /*map*/) {}

 private:
  friend class Engine;
  friend class GameObject;
  friend class RoutineScheduler;

  LifeOwner life_;
  GameObject* object_ = nullptr;
  const MethodTable* methods_ = nullptr;
  Component* (*copy_)(const Component&) = nullptr;
  bool enabled_ = true;
  bool created_ = false;
  bool started_ = false;
  bool activeAndEnabled_ = false;
  bool pendingActivation_ = false;
  bool destroyPending_ = false;
  bool startQueued_ = false;
  bool destroyed_ = false;
  uint16_t hookMask_ = 0;  // which hooks of HookBit the type overrides
  int listIndex_[3] = {-1, -1, -1};
  std::vector<RoutineSlot*> routines_;
  int pendingInvokes_ = 0;
  // The calls made since it last had none lie between these two in the
  // engine's list (kept in the order they were made), which is searched.
  uint64_t firstCallOrder_ = 0, lastCallOrder_ = 0;
};

enum HookBit : uint16_t {
  kHookUpdate = 1,
  kHookPhysics = 2,
  kHookLate = 4,
  // The contact hooks: the physics world builds stays only for objects with
  // a component that listens, and hands each hook only to those that do.
  kHookCollisionStay = 8,
  kHookTriggerStay = 16,
  kHookCollisionEnter = 32,
  kHookCollisionExit = 64,
  kHookTriggerEnter = 128,
  kHookTriggerExit = 256,
};

// Maps objects and components of a copied tree to their copies.
class CopyMap {
 public:
  GameObject* Map(GameObject* original) const;
  Component* Map(Component* original) const;
  template <class T>
  T* MapAs(T* original) const {
    if constexpr (std::is_base_of_v<GameObject, T>) {
      return static_cast<T*>(Map(static_cast<GameObject*>(original)));
    } else {
      return static_cast<T*>(Map(static_cast<Component*>(original)));
    }
  }
  // Rebinds a reference that points into the original tree; others stay.
  template <class T>
  void Remap(Ref<T>& ref) const {
    if (T* target = ref.get()) {
      if (T* copy = MapAs(target)) ref = copy;
    }
  }

  std::vector<std::pair<GameObject*, GameObject*>> objects;
  std::vector<std::pair<Component*, Component*>> components;
};

}  // namespace engine
