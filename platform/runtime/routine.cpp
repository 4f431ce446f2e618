#include "platform/runtime/routine.h"

#include <algorithm>
#include <exception>
#include <string>

#include "platform/runtime/component.h"
#include "platform/runtime/engine.h"
#include "platform/runtime/guard.h"
#include "platform/runtime/log.h"
#include "platform/runtime/routine_scheduler.h"

namespace engine {

// The routine ends; its owner and every other routine go on.
void Routine::promise_type::unhandled_exception() {
  const Component* owner = slot ? slot->owner : nullptr;
  detail::ReportFailure(slot && slot->name.id() != 0 ? "routine '" + slot->name.str() + "'" : std::string("routine"),
                        owner);
}

namespace {
RoutineSlot& SlotOf(Routine::Handle h) { return *h.promise().slot; }
}  // namespace

#if defined(__SANITIZE_ADDRESS__)
// Under the address sanitizer every frame is its own heap block, so that a
// frame used after its routine ended is caught.
void* Routine::promise_type::operator new(std::size_t size) { return ::operator new(size); }
void Routine::promise_type::operator delete(void* frame, std::size_t) noexcept { ::operator delete(frame); }
#else
namespace {
// Free lists of coroutine frames by size class (64-byte steps up to 4 KB);
// larger frames go to the heap. Blocks are kept for reuse and never given
// back: the pool grows to the most routines alive at once, then stays.
constexpr std::size_t kFrameStep = 64;
constexpr std::size_t kFrameClasses = 64;
struct FreeFrame {
  FreeFrame* next;
};
FreeFrame* g_freeFrames[kFrameClasses] = {};

std::size_t FrameClass(std::size_t size) { return (size + kFrameStep - 1) / kFrameStep; }
}  // namespace

void* Routine::promise_type::operator new(std::size_t size) {
  const std::size_t k = FrameClass(size);
  if (k >= kFrameClasses) return ::operator new(size);
  if (FreeFrame* f = g_freeFrames[k]) {
    g_freeFrames[k] = f->next;
    return f;
  }
  return ::operator new(k * kFrameStep);
}

void Routine::promise_type::operator delete(void* frame, std::size_t size) noexcept {
  const std::size_t k = FrameClass(size);
  if (k >= kFrameClasses) {
    ::operator delete(frame);
    return;
  }
  auto* f = static_cast<FreeFrame*>(frame);
  f->next = g_freeFrames[k];
  g_freeFrames[k] = f;
}
#endif

void WaitSeconds::await_suspend(Routine::Handle h) const {
  RoutineSlot& s = SlotOf(h);
  s.scheduler->SetWait(s, WaitKind::Scaled, s.scheduler->engine().time().time + seconds);
}

void WaitRealtime::await_suspend(Routine::Handle h) const {
  RoutineSlot& s = SlotOf(h);
  s.scheduler->SetWait(s, WaitKind::Real, s.scheduler->engine().time().unscaledTime + seconds);
}

void NextFrame::await_suspend(Routine::Handle h) const {
  RoutineSlot& s = SlotOf(h);
  s.scheduler->SetWait(s, WaitKind::Frame);
}

void NextPhysicsStep::await_suspend(Routine::Handle h) const {
  RoutineSlot& s = SlotOf(h);
  s.scheduler->SetWait(s, WaitKind::PhysicsStep);
}

namespace detail {

void SetPredicateWait(Routine::Handle h, std::function<bool()> test) {
  RoutineSlot& s = SlotOf(h);
  s.scheduler->SetWait(s, WaitKind::Predicate);
  s.test = std::move(test);
}

void SetRoutineWait(Routine::Handle h, RoutineHandle target) {
  RoutineSlot& s = SlotOf(h);
  s.scheduler->SetWait(s, WaitKind::Routine);
  s.awaitedId = target.id();
  s.awaitedSlot = target.slot();
  if (target.slot() && target.slot()->id == target.id() && target.slot()->waiter == nullptr) {
    target.slot()->waiter = &s;
    target.slot()->waiterId = s.id;
  }
}

bool RoutineRunning(RoutineHandle target) {
  return target.slot() != nullptr && target.valid() && target.slot()->id == target.id();
}

}  // namespace detail

bool Routine::ChildAwaiter::await_suspend(Handle parent) {
  RoutineSlot& s = SlotOf(parent);
  RoutineHandle started = s.scheduler->Start(*s.owner, std::move(child));
  if (!s.scheduler->IsRunning(started)) return false;  // ended at once: go on
  detail::SetRoutineWait(parent, started);
  return true;
}

// ---- scheduler ----

RoutineScheduler::~RoutineScheduler() {
  for (RoutineSlot* slot : active_) {
    if (slot->id != 0 && slot->handle) slot->handle.destroy();
    slot->id = 0;
  }
}

RoutineSlot* RoutineScheduler::Acquire() {
  if (free_.empty()) {
    constexpr int kChunk = 256;
    chunks_.push_back(std::make_unique<RoutineSlot[]>(kChunk));
    RoutineSlot* chunk = chunks_.back().get();
    for (int i = kChunk - 1; i >= 0; --i) free_.push_back(&chunk[i]);
  }
  RoutineSlot* slot = free_.back();
  free_.pop_back();
  *slot = RoutineSlot{};
  slot->scheduler = this;
  return slot;
}

RoutineHandle RoutineScheduler::Start(Component& owner, Routine routine, Name name) {
  if (!routine.valid()) return {};
  if (owner.destroyPending_ || owner.object_ == nullptr || !owner.gameObject().activeInHierarchy() ||
      engine_.tearingDown_) {
    log::Warning("routine not started: '" + (owner.object_ ? owner.name() : std::string("?")) +
                 "' is inactive or destroyed");
    return {};
  }
  RoutineSlot* slot = Acquire();
  slot->handle = routine.Release();
  slot->handle.promise().slot = slot;
  slot->owner = &owner;
  slot->id = nextId_++;
  slot->name = name;
  owner.routines_.push_back(slot);
  active_.push_back(slot);
  RoutineHandle handle(slot, slot->id);
  Resume(*slot);
  return handle;
}

void RoutineScheduler::Resume(RoutineSlot& slot) {
  RoutineSlot* previous = current_;
  current_ = &slot;
  slot.running = true;
  if (slot.wait == WaitKind::PhysicsStep) --physicsWaiters_;
  slot.wait = WaitKind::None;
  slot.test = nullptr;  // let go of what the last wait captured
  slot.handle.resume();
  slot.running = false;
  current_ = previous;
  if (slot.handle.done() || slot.stopRequested) Finish(slot);
}

void RoutineScheduler::Finish(RoutineSlot& slot) {
  if (slot.id == 0) return;
  uint64_t id = slot.id;
  Routine::Handle handle = slot.handle;
  RoutineSlot* waiter = slot.waiter;
  uint64_t waiterId = slot.waiterId;
  if (Component* owner = slot.owner) {
    auto& list = owner->routines_;
    list.erase(std::remove(list.begin(), list.end(), &slot), list.end());
  }
  slot.id = 0;
  slot.handle = {};
  slot.owner = nullptr;
  slot.test = nullptr;
  if (slot.wait == WaitKind::PhysicsStep) --physicsWaiters_;
  slot.wait = WaitKind::None;
  ++holes_;
  if (handle) handle.destroy();
  if (waiter && waiter->id == waiterId && waiter->wait == WaitKind::Routine && waiter->awaitedId == id &&
      !waiter->running) {
    Resume(*waiter);
  }
}

void RoutineScheduler::Stop(RoutineHandle handle) {
  RoutineSlot* slot = handle.slot();
  if (!slot || !handle.valid() || slot->id != handle.id()) return;
  if (slot->running) {
    slot->stopRequested = true;
  } else {
    Finish(*slot);
  }
}

void RoutineScheduler::StopAll(Component& owner) { StopWhere(owner, nullptr); }

void RoutineScheduler::StopNamed(Component& owner, Name name) { StopWhere(owner, &name); }

// In list order, in place, without a copy. The routines to stop are marked
// first: stopping one takes it out of the list and may resume a waiter, which
// may stop or start others. Routines started meanwhile carry no mark and keep
// running; a routine that is running now only gets a stop request.
void RoutineScheduler::StopWhere(Component& owner, const Name* name) {
  std::vector<RoutineSlot*>& list = owner.routines_;
  if (list.empty()) return;
  const uint64_t mark = ++nextStopMark_;
  for (RoutineSlot* slot : list) {
    if (name == nullptr || slot->name == *name) slot->stopMark = mark;
  }
  for (size_t i = 0; i < list.size();) {
    RoutineSlot* slot = list[i];
    if (slot->stopMark != mark || slot->stopRequested) {
      ++i;
      continue;
    }
    slot->stopMark = 0;
    const size_t before = list.size();
    Stop(RoutineHandle(slot, slot->id));
    if (list.size() + 1 != before) {
      i = 0;  // more than this one changed: look again from the start (the marks tell what is left)
    } else if (i < list.size() && list[i] == slot) {
      ++i;
    }
  }
}

bool RoutineScheduler::IsRunning(RoutineHandle handle) const { return detail::RoutineRunning(handle); }

void RoutineScheduler::SetWait(RoutineSlot& slot, WaitKind kind, double until) {
  const TimeState& t = engine_.time();
  if (slot.wait == WaitKind::PhysicsStep) --physicsWaiters_;
  if (kind == WaitKind::PhysicsStep) ++physicsWaiters_;
  slot.wait = kind;
  slot.until = until;
  slot.suspendFrame = t.frameCount;
  slot.suspendStep = t.physicsStepCount;
  slot.test = nullptr;
}

bool RoutineScheduler::TestHolds(RoutineSlot& slot) {
  if (!slot.test) return false;
  bool holds = false;
  // A test that throws ends its routine, as a throw inside the routine would.
  if (!Guarded("routine wait test", slot.owner, [&] { holds = slot.test(); })) {
    Finish(slot);
    return false;
  }
  return holds;
}

// Small, so that the frame's walk over every routine tests in place.
inline bool RoutineScheduler::Due(RoutineSlot& slot) {
  const TimeState& t = engine_.time();
  if (t.frameCount <= slot.suspendFrame) return false;
  constexpr double kEpsilon = 1e-6;
  switch (slot.wait) {
    case WaitKind::Frame: return true;
    case WaitKind::Scaled: return t.time + kEpsilon >= slot.until;
    case WaitKind::Real: return t.unscaledTime + kEpsilon >= slot.until;
    case WaitKind::Predicate: return TestHolds(slot);
    case WaitKind::Routine:
      return slot.awaitedSlot == nullptr || slot.awaitedSlot->id != slot.awaitedId;
    case WaitKind::None:
    case WaitKind::PhysicsStep: return false;
  }
  return false;
}

void RoutineScheduler::RunFrame() {
  size_t count = active_.size();
  for (size_t i = 0; i < count; ++i) {
    RoutineSlot* slot = active_[i];
    if (slot->id != 0 && !slot->running && Due(*slot)) Resume(*slot);
  }
  if (current_ == nullptr) Compact();
}

void RoutineScheduler::RunPhysicsStep() {
  const int64_t step = engine_.time().physicsStepCount;
  // Nobody waits for a physics step: nothing to walk.
  size_t count = physicsWaiters_ > 0 ? active_.size() : 0;
  for (size_t i = 0; i < count; ++i) {
    RoutineSlot* slot = active_[i];
    if (slot->id != 0 && !slot->running && slot->wait == WaitKind::PhysicsStep && step > slot->suspendStep) {
      Resume(*slot);
    }
  }
  if (current_ == nullptr) Compact();
}

void RoutineScheduler::Compact() {
  if (holes_ == 0) return;
  size_t out = 0;
  for (size_t i = 0; i < active_.size(); ++i) {
    RoutineSlot* slot = active_[i];
    if (slot->id != 0) {
      active_[out++] = slot;
    } else {
      free_.push_back(slot);
    }
  }
  active_.resize(out);
  holes_ = 0;
}

}  // namespace engine
