#pragma once
// The engine: owns the scene objects, the clocks, the routines, the calls by
// name and the scenes, and drives frames.
//
// One frame (Engine::Step), always in this order:
//   pending Start hooks
//   physics steps due (PhysicsStep hooks, then systems' physics world step
//     and contact hooks, then routines waiting for a physics step)
//   input (systems), then work posted to the frame thread (MainQueue)
//   pending Start hooks, frame updates, systems' updates (agents, tweens)
//   resumed routines, due calls by name
//   late updates, render (systems)
//   end of frame: due delayed destroys, destroys, scene switch
//
// An Engine makes itself the current one while it lives; game code reaches
// it through Engine::Current() and the helpers at the bottom of this file.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/runtime/component.h"
#include "platform/runtime/game_object.h"
#include "platform/runtime/log.h"
#include "platform/runtime/routine_scheduler.h"
#include "platform/runtime/time.h"

namespace engine {

// A service that takes part in the frame (physics world, navigation, input,
// renderer). Registered with Engine::AddSystem; not owned by the engine.
class EngineSystem {
 public:
  virtual ~EngineSystem() = default;
  virtual void OnPhysicsStep(float /*fixedDelta*/) {}
  virtual void OnInput() {}
  virtual void OnUpdate(float /*delta*/) {}
  virtual void OnRender() {}
  // Before the objects of the current scene are destroyed by a load.
  virtual void OnSceneUnloading(int /*buildIndex*/) {}
  // After a scene was built.
  virtual void OnSceneLoaded(int /*buildIndex*/) {}
};

// Progress of an asynchronous scene load, shared with the caller.
struct AsyncLoad {
  int buildIndex = -1;
  float progress = 0;
  bool isDone = false;
};

class Engine {
 public:
  Engine();
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  // The engine that game code talks to (the newest one alive).
  static Engine& Current();
  static bool HasCurrent();

  // ---- frames ----
  // Advances one frame of `realDelta` seconds of real time.
  void Step(float realDelta);
  // Steps frames of `frameDelta` until `seconds` of real time have passed.
  void Run(float seconds, float frameDelta = 1.0f / 60.0f);
  void StepFrames(int frames, float frameDelta = 1.0f / 60.0f);
  TimeState& time() { return time_; }
  const TimeState& time() const { return time_; }

  // ---- objects ----
  GameObject& CreateObject(std::string name, GameObject* parent = nullptr);
  // A template (prefab) root, never active, only ever copied.
  GameObject& CreateTemplate(std::string name);
  // Copies `original` (a template or a live object) with its children and
  // components under `parent`; the copy is named original + "(Clone)". Every
  // component of the copy that is active gets OnCreate then OnEnable, in
  // hierarchy order, before this returns.
  GameObject& Instantiate(const GameObject& original, GameObject* parent = nullptr);
  GameObject& Instantiate(const GameObject& original, Vec3 position, Quat rotation,
                          GameObject* parent = nullptr);
  // Destroyed at the end of this frame, or after `delay` seconds of game time.
  void Destroy(GameObject* object, float delay = 0.0f);
  void Destroy(Component* component);
  // Keeps a root object alive across scene loads.
  void DontDestroyOnLoad(GameObject* object);

  // Creation batch: components added while a batch is open get their
  // OnCreate/OnEnable when the outermost batch closes, in hierarchy order.
  void BeginBatch();
  void EndBatch();
  class Batch {
   public:
    explicit Batch(Engine& e) : e_(e) { e_.BeginBatch(); }
    ~Batch() { e_.EndBatch(); }
    Batch(const Batch&) = delete;
    Batch& operator=(const Batch&) = delete;

   private:
    Engine& e_;
  };

  // ---- lookup (templates are never found) ----
  GameObject* FindObject(std::string_view name) const;  // active objects only
  std::vector<GameObject*> FindObjectsWithTag(std::string_view tag) const;
  GameObject* FindObjectWithTag(std::string_view tag) const;
  template <class T>
  T* FindObjectOfType(bool includeInactive = false) const {
    T* found = nullptr;
    if (!includeInactive) {
      FindActive([&](GameObject& o) { return (found = o.GetComponent<T>()) != nullptr; });
      return found;
    }
    ForEachObject([&](GameObject& o) {
      if (!found) found = o.GetComponent<T>();
    });
    return found;
  }
  template <class T>
  std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
    std::vector<T*> out;
    auto take = [&](GameObject& o) {
      for (T* t : o.GetComponents<T>()) out.push_back(t);
      return false;
    };
    if (includeInactive) {
      ForEachObject([&](GameObject& o) { take(o); });
    } else {
      FindActive(take);
    }
    return out;
  }
  // Pre-order over every live, non-template object, fn(GameObject&).
  template <class Fn>
  void ForEachObject(Fn&& fn) const {
    for (size_t i = 0; i < roots_.size(); ++i) WalkAll(*roots_[i], fn);
  }
  // Pre-order over the objects active in the hierarchy only (a switched-off
  // object's subtree is passed over whole), until stop(GameObject&) returns
  // true; returns the object it stopped at, or nullptr. The same order as
  // ForEachObject, so a search finds the same first object, without walking
  // the switched-off areas of a large world.
  template <class Stop>
  GameObject* FindActive(Stop&& stop) const {
    for (size_t i = 0; i < roots_.size(); ++i) {
      if (GameObject* found = WalkActive(*roots_[i], stop)) return found;
    }
    return nullptr;
  }
  const std::vector<GameObject*>& roots() const { return roots_; }
  size_t objectCount() const { return objects_.size(); }

  // ---- systems ----
  void AddSystem(EngineSystem* system);
  void RemoveSystem(EngineSystem* system);

  // ---- scenes ----
  using SceneBuilder = std::function<void(Engine&)>;
  void RegisterScene(int buildIndex, std::string name, SceneBuilder build);
  // Takes effect at the end of the frame.
  void LoadScene(int buildIndex);
  // Progress over the next frames; the switch happens at the end of a frame.
  std::shared_ptr<AsyncLoad> LoadSceneAsync(int buildIndex);
  int activeScene() const { return activeScene_; }
  const std::string& activeSceneName() const;
  // Builds a scene now (start-up, tests).
  void LoadSceneNow(int buildIndex);
  // Called after every scene switch (tools, logs).
  std::function<void(int)> onSceneLoaded;
  // Called at each switch once the scene before is gone (its last hooks have
  // run), just before the new scene's builder.
  std::function<void(int)> onSceneBuilding;
  // Whether the scene in place failed to build: its builder threw, or a hook
  // of what it built failed as the build's batch ended (OnCreate, OnEnable).
  // It stands only as far as it got. Cleared by the next switch that builds whole.
  bool sceneIncomplete() const { return sceneIncomplete_; }
  // Called once for a scene that failed to build: when its builder throws,
  // inside its creation batch, before any hook of what it built has run;
  // when only a hook fails, once the batch's hooks have run.
  std::function<void(int)> onSceneBuildFailed;

  // ---- application ----
  void SetApplicationPaused(bool paused);
  // Runs OnAppQuit everywhere and raises quitRequested().
  void Quit();
  bool quitRequested() const { return quitRequested_; }

  RoutineScheduler& routines() { return scheduler_; }

  // ---- what the program keeps beside the scene ----
  // The one T of this engine: a plain object (never a scene object), made on
  // first use and kept until the engine goes, after its objects, whose last
  // hooks may still read it. A program that wants it fresh assigns a new one.
  template <class T>
  T& Local() {
    const void* key = &kLocalKey<T>;
    for (LocalSlot& slot : locals_)
      if (slot.key == key) return *static_cast<T*>(slot.value.get());
    locals_.push_back({key, std::make_shared<T>()});
    return *static_cast<T*>(locals_.back().value.get());
  }

 private:
  template <class T>
  static constexpr char kLocalKey = 0;
  struct LocalSlot {
    const void* key;
    std::shared_ptr<void> value;
  };
  friend class GameObject;
  friend class Component;
  friend class Transform;
  friend class RoutineScheduler;

  struct PendingCall {
    Ref<Component> target;
    Name name;
    double due = 0;
    float rate = -1;  // < 0: once
    uint64_t order = 0;
    bool cancelled = false;
  };
  struct TimedDestroy {
    Ref<GameObject> object;
    double due = 0;
  };
  struct SceneEntry {
    int index;
    std::string name;
    SceneBuilder build;
  };

  void Attach(GameObject& object, GameObject* parent);
  void Detach(GameObject& object);
  void RefreshActive(GameObject& object);
  void ActivateNew(Component& c);
  void SortByHierarchy(std::vector<Ref<Component>>& pending);
  static constexpr size_t kSmallBatch = 16;
  void SortLargeBatch(std::vector<Ref<Component>>& pending);
  // The walks of ForEachObject and FindActive (children by index: a visit
  // may add children).
  template <class Fn>
  static void WalkAll(GameObject& o, Fn& fn) {
    if (o.isTemplate_ || !o.life_.alive()) return;
    fn(o);
    for (size_t i = 0; i < o.children_.size(); ++i) WalkAll(*o.children_[i], fn);
  }
  template <class Stop>
  static GameObject* WalkActive(GameObject& o, Stop& stop) {
    if (o.isTemplate_ || !o.life_.alive() || !o.activeInHierarchy_) return nullptr;
    if (stop(o)) return &o;
    for (size_t i = 0; i < o.children_.size(); ++i) {
      if (GameObject* found = WalkActive(*o.children_[i], stop)) return found;
    }
    return nullptr;
  }
  void ActivateComponent(Component& c);
  void DeactivateComponent(Component& c);
  void ListAdd(Component& c);
  void ListRemove(Component& c);
  void RunStarts();
  void RunList(int which);
  void RunCalls();
  void FinishFrame();
  void DestroyNow(GameObject& object);
  void DestroyTree(GameObject& object, std::vector<GameObject*>& order);
  void DestroyComponentNow(Component& c);
  void SwitchScene(int buildIndex);
  void Schedule(Component& c, Name name, float delay, float rate);
  void CancelCalls(Component& c, const Name* name);
  std::pair<size_t, size_t> CallsOf(const Component& c) const;
  void DropCall(PendingCall& call);
  bool HasCalls(const Component& c, const Name* name) const;
  void PhysicsPhase();
  void ForEachSystem(std::string_view what, const std::function<void(EngineSystem&)>& fn);
  void ForEachComponent(const std::function<void(Component&)>& fn);
  GameObject& NewObject(std::string name);
  GameObject& CopyTree(const GameObject& original, GameObject* parent, CopyMap& map);
  void FreeObject(GameObject& object);

  Engine* previous_ = nullptr;
  // First, so that it goes last, after the routines' frames.
  std::vector<LocalSlot> locals_;
  TimeState time_;
  RoutineScheduler scheduler_;
  std::vector<std::unique_ptr<GameObject>> objects_;
  std::vector<GameObject*> roots_;
  uint64_t nextObjectId_ = 1;

  int batchDepth_ = 0;
  std::vector<Ref<Component>> batchPending_;
  // SortByHierarchy's buffers: the paths of one batch, a key per component
  // (its path in `sortPaths_`, its place in the batch), the sorted refs.
  struct SortKey {
    uint32_t begin, length, order;
  };
  std::vector<int> sortPaths_;
  std::vector<SortKey> sortKeys_;
  std::vector<Ref<Component>> sortRefs_;
  // SortLargeBatch's: the batch's mark, the walk's stack, the places by number.
  uint32_t sortMark_ = 0;
  std::vector<GameObject*> sortStack_;
  std::vector<uint32_t> sortCounts_;

  std::vector<Component*> lists_[3];
  int listHoles_[3] = {0, 0, 0};
  std::vector<Ref<Component>> startQueue_;
  std::vector<Ref<Component>> startSpare_;  // RunStarts' second buffer, kept empty between frames

  std::vector<PendingCall> calls_;
  size_t cancelledCalls_ = 0;  // dead entries still in calls_
  uint64_t nextCallOrder_ = 1;
  std::vector<TimedDestroy> timedDestroys_;
  std::vector<Ref<GameObject>> dueDestroys_;  // scratch of FinishFrame
  std::vector<GameObject*> destroyOrder_;     // scratch of DestroyNow
  std::vector<Ref<GameObject>> destroyQueue_;
  std::vector<Ref<Component>> componentDestroyQueue_;

  std::vector<EngineSystem*> systems_;
  std::vector<SceneEntry> scenes_;
  int activeScene_ = -1;
  bool sceneIncomplete_ = false;
  int pendingScene_ = -1;
  std::shared_ptr<AsyncLoad> pendingAsync_;
  bool quitRequested_ = false;
  bool tearingDown_ = false;
};

// Finds the one instance of a scene service: the cached one, else the first
// active component of that type in the scene, else a new object named after
// the class carrying a new component.
std::string ShortTypeName(std::string_view prettyFunction);
template <class T>
std::string TypeName() {
  return ShortTypeName(__PRETTY_FUNCTION__);
}

namespace detail {
// The instance FindOrCreate and FindExisting last found: its object is alive,
// it is not being destroyed and it belongs to the current engine.
template <class T>
Ref<T>& SingletonCache() {
  static Ref<T> cached;
  return cached;
}
template <class T>
T* CachedSingleton() {
  T* t = SingletonCache<T>().get();
  if (t && !t->destroyPending() && &t->engine() == &Engine::Current()) return t;
  return nullptr;
}
}  // namespace detail

template <class T>
T& FindOrCreate() {
  if (T* t = detail::CachedSingleton<T>()) return *t;
  Engine& engine = Engine::Current();
  T* found = engine.FindObjectOfType<T>();
  if (!found) found = &engine.CreateObject(TypeName<T>()).template AddComponent<T>();
  detail::SingletonCache<T>() = found;
  return *found;
}

// The instance if one exists (cached or found), without creating one. Only a
// miss walks the scene.
template <class T>
T* FindExisting() {
  if (!Engine::HasCurrent()) return nullptr;
  if (T* t = detail::CachedSingleton<T>()) return t;
  T* found = Engine::Current().FindObjectOfType<T>();
  if (found) detail::SingletonCache<T>() = found;
  return found;
}

}  // namespace engine
