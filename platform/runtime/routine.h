#pragma once
// Timed routines: C++20 coroutines owned by a component.
//
//   engine::Routine Blink() {
//     while (true) {
//       co_await engine::WaitSeconds(0.5f);     // scaled game time
//       co_await engine::WaitRealtime(1.0f);    // real time, runs while paused
//       co_await engine::NextFrame();
//       co_await engine::NextPhysicsStep();
//       co_await engine::WaitUntil([this] { return ready; });
//       co_await OtherRoutine();                // start another and wait for it
//     }
//   }
//   StartRoutine(Blink());
//
// A started routine runs at once up to its first wait. A routine that waits
// resumes at the earliest on the next frame. A routine waiting for another
// costs the same whatever the number of routines. Routines stop when stopped, when
// their object is switched off and when it is destroyed; switching off only the
// component does not stop them.
#include <coroutine>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <type_traits>
#include <utility>

#include "platform/runtime/name.h"

namespace engine {

class Component;
struct RoutineSlot;
class RoutineScheduler;

class Routine {
 public:
  struct promise_type {
    RoutineSlot* slot = nullptr;
    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();
    // Coroutine frames come from a pool of blocks by size, kept for reuse, so
    // starting a routine in a steady fight allocates nothing. Routines are
    // made and ended on the frame thread only.
    static void* operator new(std::size_t size);
    static void operator delete(void* frame, std::size_t size) noexcept;
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  explicit Routine(Handle handle) : handle_(handle) {}
  Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Routine& operator=(Routine&& other) noexcept {
    if (this != &other) {
      Reset();
      handle_ = std::exchange(other.handle_, {});
    }
    return *this;
  }
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine() { Reset(); }

  bool valid() const { return static_cast<bool>(handle_); }
  // Hands the coroutine over to the scheduler.
  Handle Release() { return std::exchange(handle_, {}); }

  // `co_await SomeRoutine()` starts it under the same owner and waits for it.
  struct ChildAwaiter;
  ChildAwaiter operator co_await() &&;

 private:
  void Reset() {
    if (handle_) handle_.destroy();
    handle_ = {};
  }
  Handle handle_;
};

struct Routine::ChildAwaiter {
  Routine child;
  bool await_ready() const noexcept { return !child.valid(); }
  bool await_suspend(Handle parent);
  void await_resume() const noexcept {}
};
inline Routine::ChildAwaiter Routine::operator co_await() && { return ChildAwaiter{std::move(*this)}; }

// Identifies a started routine; stays safe to use after the routine ended.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  RoutineHandle(RoutineSlot* slot, uint64_t id) : slot_(slot), id_(id) {}
  bool valid() const { return id_ != 0; }
  uint64_t id() const { return id_; }
  RoutineSlot* slot() const { return slot_; }

 private:
  RoutineSlot* slot_ = nullptr;
  uint64_t id_ = 0;
};

// ---- waits ----

struct WaitSeconds {
  explicit WaitSeconds(float s) : seconds(s) {}
  float seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const;
  void await_resume() const noexcept {}
};

struct WaitRealtime {
  explicit WaitRealtime(float s) : seconds(s) {}
  float seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const;
  void await_resume() const noexcept {}
};

struct NextFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const;
  void await_resume() const noexcept {}
};

struct NextPhysicsStep {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const;
  void await_resume() const noexcept {}
};

namespace detail {
void SetPredicateWait(Routine::Handle h, std::function<bool()> test);
void SetRoutineWait(Routine::Handle h, RoutineHandle target);
bool RoutineRunning(RoutineHandle target);
}  // namespace detail

// Resumes on the first frame on which `test()` holds (checked once a frame).
// The test is moved into the routine's slot when the routine suspends, so it
// never depends on the awaiter object staying where it was.
//
// The test may capture only what needs no destructor (`this`, pointers,
// references, numbers, Refs' raw targets): g++ 12 can destroy a lambda that
// is a temporary of a co_await expression twice, so a captured shared_ptr or
// string would be freed under the routine's feet. Keep such values in the
// routine's locals and capture a pointer to them.
template <class F>
struct WaitUntil {
  static_assert(std::is_trivially_destructible_v<F>,
                "WaitUntil: capture only pointers, references and plain values (see above)");
  explicit WaitUntil(F f) : test(std::move(f)) {}
  F test;
  bool await_ready() { return test(); }
  void await_suspend(Routine::Handle h) { detail::SetPredicateWait(h, std::function<bool()>(std::move(test))); }
  void await_resume() const noexcept {}
};

// Resumes when an already running routine has ended.
struct WaitRoutine {
  explicit WaitRoutine(RoutineHandle h) : target(h) {}
  RoutineHandle target;
  bool await_ready() const { return !detail::RoutineRunning(target); }
  void await_suspend(Routine::Handle h) const { detail::SetRoutineWait(h, target); }
  void await_resume() const noexcept {}
};

}  // namespace engine
