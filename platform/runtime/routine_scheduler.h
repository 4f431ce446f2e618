#pragma once
// Runs the routines of every component. Slots are pooled, so a running
// routine costs no allocation per frame.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/runtime/name.h"
#include "platform/runtime/routine.h"

namespace engine {

class Engine;
class Component;

enum class WaitKind : uint8_t { None, Frame, Scaled, Real, PhysicsStep, Predicate, Routine };

// What the frame's walk over every routine reads (whether the slot is in use
// and running, and its wait) comes first, in the slot's first cache line.
struct alignas(64) RoutineSlot {
  uint64_t id = 0;  // 0: free
  WaitKind wait = WaitKind::None;
  bool running = false;
  bool stopRequested = false;
  int64_t suspendFrame = 0;
  int64_t suspendStep = 0;
  double until = 0;
  Routine::Handle handle;
  RoutineScheduler* scheduler = nullptr;
  Component* owner = nullptr;
  Name name;
  std::function<bool()> test;
  uint64_t awaitedId = 0;  // routine this one waits for
  RoutineSlot* awaitedSlot = nullptr;  // its slot (slots are never freed, only reused)
  RoutineSlot* waiter = nullptr;
  uint64_t waiterId = 0;
  uint64_t stopMark = 0;  // set while a StopAll / StopNamed is about to stop it
};

class RoutineScheduler {
 public:
  explicit RoutineScheduler(Engine& engine) : engine_(engine) {}
  ~RoutineScheduler();

  RoutineHandle Start(Component& owner, Routine routine, Name name = {});
  void Stop(RoutineHandle handle);
  void StopAll(Component& owner);
  void StopNamed(Component& owner, Name name);
  bool IsRunning(RoutineHandle handle) const;

  // Resumes routines whose frame, time or condition wait is over.
  void RunFrame();
  // Resumes routines waiting for the physics step that just ran.
  void RunPhysicsStep();
  // The routine whose code is running now (nullptr outside routines).
  RoutineSlot* current() const { return current_; }
  size_t activeCount() const { return active_.size() - holes_; }
  Engine& engine() { return engine_; }

  // Waits, set from inside a suspending routine.
  void SetWait(RoutineSlot& slot, WaitKind kind, double until = 0);

 private:
  RoutineSlot* Acquire();
  void Resume(RoutineSlot& slot);
  void Finish(RoutineSlot& slot);
  bool Due(RoutineSlot& slot);
  bool TestHolds(RoutineSlot& slot);
  void Compact();
  void StopWhere(Component& owner, const Name* name);

  Engine& engine_;
  std::vector<std::unique_ptr<RoutineSlot[]>> chunks_;
  std::vector<RoutineSlot*> free_;
  std::vector<RoutineSlot*> active_;
  size_t holes_ = 0;
  size_t physicsWaiters_ = 0;  // slots whose wait is PhysicsStep
  uint64_t nextId_ = 1;
  uint64_t nextStopMark_ = 0;
  RoutineSlot* current_ = nullptr;
};

}  // namespace engine
