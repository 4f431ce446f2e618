/*
 * Runs the frame and owns the scene objects, the calls by name and the scene changes. Step
 * advances time and then runs starts, physics, input, updates, routines, due calls, late updates
 * and rendering in a fixed order. FinishFrame closes it by carrying out queued destroys and scene
 * loads, which is why Destroy and LoadScene only mark or queue. ActivateComponent and
 * DeactivateComponent keep the three hook lists in step with each component's state. Hooks may
 * create, disable or destroy things while a loop is running, so loops go by index, work on a
 * swapped-out list, or hold Refs that read null once the target is gone.
 */
#include "platform/runtime/engine.h"

#include <algorithm>
#include <cmath>

#include "platform/runtime/guard.h"
#include "platform/runtime/journal.h"
#include "platform/runtime/main_queue.h"

namespace engine {
namespace {
Engine* g_current = nullptr;
// Slack in seconds for rounding in summed times: something due at 0.1 still runs when the clock
// reads 0.0999999.
constexpr double kTimeEpsilon = 1e-6;
}  // namespace

Engine::Engine() : scheduler_(*this) {
  // Engines stack through previous_, so they have to be destroyed in the reverse order of their
  // creation for Current to go back to the right one.
  previous_ = g_current;
  g_current = this;
}

Engine::~Engine() {
  tearingDown_ = true;
  // DestroyNow takes each root out of roots_, so the loop walks a copy.
  std::vector<GameObject*> roots = roots_;
  for (GameObject* root : roots) DestroyNow(*root);
  objects_.clear();
  if (g_current == this) g_current = previous_;
}

Engine& Engine::Current() {
  if (g_current == nullptr) {
    log::Error("no engine is running");
    std::abort();
  }
  return *g_current;
}

bool Engine::HasCurrent() { return g_current != nullptr; }

// ---------------------------------------------------------------- frames

void Engine::Step(float realDelta) {
  if (!std::isfinite(realDelta) || realDelta < 0) {
    log::Warning("Step: frame length must be a finite, non-negative number");
    realDelta = 0;
  }
  TimeState& t = time_;
  ++t.frameCount;
  t.unscaledDelta = realDelta;
  t.unscaledTime += realDelta;
  // Game time is scaled, real time is not: with a timeScale of 0.5, a frame of 0.02 s adds 0.01 to
  // time and 0.02 to unscaledTime.
  t.delta = realDelta * t.timeScale;
  t.time += t.delta;

  // Starts run here so that whatever became active since the last frame is ready for physics. They
  // run again after input and the main queue, since those may activate more components that should
  // take part in this frame's Update.
  RunStarts();
  PhysicsPhase();
  ForEachSystem("input", [](EngineSystem& s) { s.OnInput(); });
  MainQueue::Get().Drain();
  RunStarts();
  RunList(0);
  ForEachSystem("update", [&t](EngineSystem& s) { s.OnUpdate(t.delta); });
  scheduler_.RunFrame();
  RunCalls();
  RunList(2);
  ForEachSystem("render", [](EngineSystem& s) { s.OnRender(); });
  // Destroys and scene switches come last, so that objects destroyed earlier in the frame stay
  // readable through all the phases above.
  FinishFrame();
}

void Engine::Run(float seconds, float frameDelta) {
  if (frameDelta <= 0) frameDelta = 1.0f / 60.0f;
  // Ending a hair early keeps rounding from adding a frame: sixty steps of 1/60 may sum to
  // slightly less than 1, which would otherwise ask for a sixty-first.
  double end = time_.unscaledTime + seconds - kTimeEpsilon;
  while (time_.unscaledTime < end) Step(frameDelta);
}

void Engine::StepFrames(int frames, float frameDelta) {
  for (int i = 0; i < frames; ++i) Step(frameDelta);
}

void Engine::PhysicsPhase() {
  TimeState& t = time_;
  // Game time is saved up and spent in steps of fixedDelta. With a fixedDelta of 0.02, a frame of
  // 0.05 runs two steps and carries 0.01 over to the next frame. The frame's share is capped at
  // maxDelta, so one long stall cannot demand a long run of steps.
  t.fixedAccumulator += std::min(t.delta, t.maxDelta);
  const float frameDelta = t.delta;
  while (t.fixedAccumulator + kTimeEpsilon >= t.fixedDelta) {
    t.fixedAccumulator -= t.fixedDelta;
    t.fixedTime += t.fixedDelta;
    ++t.physicsStepCount;
    t.inPhysicsStep = true;
    // Hooks that read delta inside a step get the fixed length. The frame's own delta is put back
    // after each step, because the update phases still need it.
    t.delta = t.fixedDelta;
    RunList(1);
    ForEachSystem("physics step", [&t](EngineSystem& s) { s.OnPhysicsStep(t.fixedDelta); });
    scheduler_.RunPhysicsStep();
    t.delta = frameDelta;
    t.inPhysicsStep = false;
  }
  // The slack lets a step run when the saved time is up to a microsecond short, which leaves a
  // tiny negative rest.
  if (t.fixedAccumulator < 0) t.fixedAccumulator = 0;
}

void Engine::RunStarts() {
  if (startQueue_.empty()) return;
  // Starts that queue more go round again; the queue and a spare buffer
  // trade places, both keeping their room for the next frame (no allocation
  // in steady state, even after a Start switched something on). A start
  // that runs the starts itself finds no spare and takes a buffer of its own.
  std::vector<Ref<Component>> queue = std::move(startSpare_);
  startSpare_.clear();
  while (!startQueue_.empty()) {
    queue.clear();
    queue.swap(startQueue_);
    for (Ref<Component>& ref : queue) {
      Component* c = ref.get();
      if (c == nullptr) continue;
      // Cleared before the checks below: a component switched off before its Start is dropped from
      // this round, and its next activation can queue it again.
      c->startQueued_ = false;
      if (c->started_ || !c->activeAndEnabled_) continue;
      // Set before the call, so a Start that throws is not tried again and the component still
      // gets its frame updates.
      c->started_ = true;
      Guarded("Start", c, [c] { c->Start(); });
    }
  }
  queue.clear();
  if (queue.capacity() > startQueue_.capacity()) startQueue_.swap(queue);
  if (queue.capacity() > startSpare_.capacity()) startSpare_ = std::move(queue);
}

void Engine::RunList(int which) {
  std::vector<Component*>& list = lists_[which];
  // The count is fixed up front, so components listed during the pass wait for the next one. Those
  // removed during it leave null holes, which keeps the indices of the others valid.
  const size_t count = list.size();
  for (size_t i = 0; i < count; ++i) {
    Component* c = list[i];
    if (c == nullptr) continue;
    if (!c->started_) continue;  // Start runs first, next frame
    switch (which) {
      case 0: Guarded("Update", c, [c] { c->Update(); }); break;
      case 1: Guarded("PhysicsStep", c, [c] { c->PhysicsStep(); }); break;
      default: Guarded("LateUpdate", c, [c] { c->LateUpdate(); }); break;
    }
  }
  // Closes the holes once the pass is over, keeping the order and writing the new places back: {A,
  // null, C} becomes {A, C}, and C's index goes from 2 to 1. ListRemove relies on these indices
  // being right.
  if (listHoles_[which] > 0) {
    size_t out = 0;
    for (size_t i = 0; i < list.size(); ++i) {
      if (Component* c = list[i]) {
        c->listIndex_[which] = static_cast<int>(out);
        list[out++] = c;
      }
    }
    list.resize(out);
    listHoles_[which] = 0;
  }
}

// Bit k of the hook mask belongs to list k, so a mask of 5 (update and late) enters lists 0 and 2.
// A component already in a list is not added twice. The first three HookBit values and the numbers
// passed to RunList must stay matched to this.
void Engine::ListAdd(Component& c) {
  for (int k = 0; k < 3; ++k) {
    if ((c.hookMask_ & (1u << k)) == 0 || c.listIndex_[k] >= 0) continue;
    c.listIndex_[k] = static_cast<int>(lists_[k].size());
    lists_[k].push_back(&c);
  }
}

void Engine::ListRemove(Component& c) {
  for (int k = 0; k < 3; ++k) {
    int index = c.listIndex_[k];
    if (index < 0) continue;
    // Nulled instead of erased, because RunList may be in the middle of this list when a hook
    // disables a component.
    lists_[k][static_cast<size_t>(index)] = nullptr;
    c.listIndex_[k] = -1;
    ++listHoles_[k];
  }
}

// ---------------------------------------------------------------- calls by name

void Engine::Schedule(Component& c, Name name, float delay, float rate) {
  const MethodEntry* entry = c.methods_->Find(name, MethodEntry::Kind::Method);
  // A method that takes an argument is refused as well, since RunCalls has none to pass.
  if (entry == nullptr || entry->argType != nullptr) {
    log::Warning("no operation named '" + name.str() + "' to call on '" + c.name() + "'");
    return;
  }
  if (!std::isfinite(delay) || delay < 0) delay = 0;
  // Component::Invoke passes -1, which gets by without the warning and means once. Zero, infinity
  // and NaN are turned into the same -1.
  if (rate == 0 || !std::isfinite(rate)) {
    log::Warning("repeating call '" + name.str() + "' needs a positive rate; calling it once");
    rate = -1;
  }
  // The first call after a spell with none opens the component's range, and each later one extends
  // it. Calls numbered 7 and 12 give the range 7 to 12; numbers 8 to 11 may belong to other
  // components, so users of the range still compare the target.
  if (c.pendingInvokes_ == 0) c.firstCallOrder_ = nextCallOrder_;
  c.lastCallOrder_ = nextCallOrder_;
  calls_.push_back(PendingCall{Ref<Component>(&c), name, time_.time + delay, rate, nextCallOrder_++, false});
  ++c.pendingInvokes_;
}

void Engine::DropCall(PendingCall& call) {
  // A call is counted out once: a second drop would lower pendingInvokes_ again and make
  // CancelCalls and HasCalls overlook calls that are still waiting. The entry itself stays until
  // the sweep in RunCalls, so indices held by a running loop stay good.
  if (call.cancelled) return;
  call.cancelled = true;
  ++cancelledCalls_;
  if (Component* c = call.target.get()) --c->pendingInvokes_;
}

// Where the component's pending calls lie in `calls_`: between the first
// and the last it made since it had none. The list stays in the order the
// calls were made (appended, swept in place), so two binary searches find
// them; a scan of the whole list per cancel grew with every call pending in
// the scene (each of a fight's shots cancels its lifetime when it ends).
std::pair<size_t, size_t> Engine::CallsOf(const Component& c) const {
  auto before = [](const PendingCall& call, uint64_t order) { return call.order < order; };
  const auto first = std::lower_bound(calls_.begin(), calls_.end(), c.firstCallOrder_, before);
  // Searching for the last order plus one makes the end exclusive: for 12 it finds the first call
  // numbered 13 or more. The calls at either end may have been swept already; lower_bound needs no
  // exact match.
  const auto last = std::lower_bound(first, calls_.end(), c.lastCallOrder_ + 1, before);
  return {static_cast<size_t>(first - calls_.begin()), static_cast<size_t>(last - calls_.begin())};
}

void Engine::CancelCalls(Component& c, const Name* name) {
  if (c.pendingInvokes_ == 0) return;
  const auto [first, last] = CallsOf(c);
  for (size_t i = first; i < last; ++i) {
    PendingCall& call = calls_[i];
    if (call.target.get() == &c && (name == nullptr || call.name == *name)) DropCall(call);
  }
}

bool Engine::HasCalls(const Component& c, const Name* name) const {
  if (c.pendingInvokes_ == 0) return false;
  const auto [first, last] = CallsOf(c);
  for (size_t i = first; i < last; ++i) {
    const PendingCall& call = calls_[i];
    if (!call.cancelled && call.target.get() == &c && (name == nullptr || call.name == *name)) return true;
  }
  return false;
}

void Engine::RunCalls() {
  const double now = time_.time + kTimeEpsilon;
  // Calls scheduled by the methods run below land past this count and wait for the next frame,
  // even with a delay of zero.
  const size_t count = calls_.size();
  for (size_t i = 0; i < count; ++i) {
    if (calls_[i].cancelled || calls_[i].due > now) continue;
    Component* c = calls_[i].target.get();
    if (c == nullptr) {
      calls_[i].cancelled = true;
      ++cancelledCalls_;
      continue;
    }
    // The name is copied out because the entry may move once the method runs.
    const Name name = calls_[i].name;
    if (calls_[i].rate > 0) {
      // The next time is counted from the planned one, not from now, so late frames cause no
      // drift. A call runs at most once per frame: due at 1.0 with a rate of 0.5 and run at 1.1,
      // it is next due at 1.5.
      calls_[i].due += calls_[i].rate;
    } else {
      // Dropped before it runs, so the method no longer finds this call pending and may schedule
      // itself anew.
      DropCall(calls_[i]);
    }
    // The call may schedule more calls, so `calls_` can move under us.
    const MethodEntry* entry = c->methods_->Find(name, MethodEntry::Kind::Method);
    if (entry == nullptr) {
      log::Warning("call '" + name.str() + "' found nothing on '" + c->name() + "'");
      continue;
    }
    try {
      entry->invoke(*c, *entry, {}, nullptr);
    } catch (...) {
      detail::ReportFailure("call '" + name.str() + "'", c);
    }
  }
  // Sweep once a good share of the list is dead, so cancelled calls never pile up.
  if (cancelledCalls_ > 0 && cancelledCalls_ * 4 >= calls_.size()) {
    // A quarter is enough: with 10 entries, 2 cancelled ones stay (8 is less than 10) and 3
    // trigger the sweep (12 is not). remove_if keeps the rest in order, which the binary searches
    // in CallsOf depend on.
    calls_.erase(std::remove_if(calls_.begin(), calls_.end(), [](const PendingCall& call) { return call.cancelled; }),
                 calls_.end());
    cancelledCalls_ = 0;
  }
}

// ---------------------------------------------------------------- objects

GameObject& Engine::NewObject(std::string name) {
  auto object = std::make_unique<GameObject>(*this, std::move(name));
  object->id_ = nextObjectId_++;
  // The object's place in objects_, so that FreeObject needs no search. The list holds pointers,
  // so the returned reference stays valid when the list grows.
  object->ownerIndex_ = objects_.size();
  GameObject& ref = *object;
  objects_.push_back(std::move(object));
  return ref;
}

GameObject& Engine::CreateObject(std::string name, GameObject* parent) {
  GameObject& object = NewObject(std::move(name));
  if (parent && parent->destroyPending_) log::Warning("CreateObject: parent '" + parent->name() + "' is being destroyed");
  // Whatever is created under a template becomes part of it, and RefreshActive then leaves it
  // inactive.
  object.isTemplate_ = parent ? parent->isTemplate_ : false;
  Attach(object, parent);
  RefreshActive(object);
  return object;
}

GameObject& Engine::CreateTemplate(std::string name) {
  GameObject& object = NewObject(std::move(name));
  object.isTemplate_ = true;
  Attach(object, nullptr);
  return object;
}

GameObject& Engine::CopyTree(const GameObject& original, GameObject* parent, CopyMap& map) {
  GameObject& copy = NewObject(original.name_);
  copy.tag_ = original.tag_;
  copy.layer_ = original.layer_;
  copy.activeSelf_ = original.activeSelf_;
  copy.isTemplate_ = parent ? parent->isTemplate_ : false;
  copy.transform.localPosition_ = original.transform.localPosition_;
  copy.transform.localRotation_ = original.transform.localRotation_;
  copy.transform.localScale_ = original.transform.localScale_;
  Attach(copy, parent);
  // The copy has no components or children yet, so this only settles its active flag and runs no
  // hook.
  RefreshActive(copy);
  map.objects.emplace_back(const_cast<GameObject*>(&original), &copy);
  for (const auto& component : original.components_) {
    // A component without a copy operation is left out silently; one whose operation returns null
    // is left out with a warning.
    if (component->copy_ == nullptr) continue;
    Component* made = component->copy_(*component);
    if (made == nullptr) {
      log::Warning("a component of '" + original.name_ + "' cannot be copied");
      continue;
    }
    copy.components_.emplace_back(made);
    ++copy.componentsVersion_;
    copy.BindComponent(*made, *component->methods_, component->copy_, component->hookMask_);
    map.components.emplace_back(component.get(), made);
  }
  for (GameObject* child : original.children_) {
    if (!child->destroyPending_) CopyTree(*child, &copy, map);
  }
  return copy;
}

GameObject& Engine::Instantiate(const GameObject& original, GameObject* parent) {
  // The batch holds back activation until the whole tree exists and OnCopied has turned its
  // references to the copies. Without it a hook could run while a Ref still pointed into the
  // original.
  Batch batch(*this);
  CopyMap map;
  GameObject& copy = CopyTree(original, parent, map);
  copy.name_ = original.name_ + "(Clone)";
  if (parent == nullptr && original.parent_ != nullptr && !original.isTemplate_) {
    // A copy of a nested live object keeps its world place.
    copy.transform.SetPosition(original.transform.position());
    copy.transform.SetRotation(original.transform.rotation());
  }
  for (auto& [from, to] : map.components) Guarded("OnCopied", to, [&map, to = to] { to->OnCopied(map); });
  return copy;
}

GameObject& Engine::Instantiate(const GameObject& original, Vec3 position, Quat rotation, GameObject* parent) {
  // The batch opened by the inner Instantiate nests in this one, so the copy wakes only after its
  // position and rotation are set.
  Batch batch(*this);
  GameObject& copy = Instantiate(original, parent);
  copy.transform.SetPosition(position);
  copy.transform.SetRotation(rotation);
  return copy;
}

void Engine::BeginBatch() { ++batchDepth_; }

void Engine::EndBatch() {
  if (batchDepth_ <= 0) {
    log::Warning("EndBatch without BeginBatch");
    return;
  }
  // Only the outermost end wakes anything.
  if (--batchDepth_ > 0) return;
  while (!batchPending_.empty()) {
    // Swapped out first: a hook run below may open and end a batch of its own, which then fills
    // and drains a separate list.
    std::vector<Ref<Component>> pending;
    pending.swap(batchPending_);
    SortByHierarchy(pending);
    for (Ref<Component>& ref : pending) {
      Component* c = ref.get();
      if (c == nullptr || !c->pendingActivation_) continue;
      // Cleared even if the object is inactive. RefreshActive passes over components that are
      // still pending, so a flag left set would keep this one asleep when its object is switched
      // on later.
      c->pendingActivation_ = false;
      if (c->object_->activeInHierarchy_) ActivateComponent(*c);
    }
    // Keep the buffer for the next batch: no allocation once it has grown.
    if (batchPending_.empty()) {
      pending.clear();
      batchPending_.swap(pending);
    }
  }
}

// Pre-order of the hierarchy; components of one object, and gone ones (which
// come first), keep their order. A small batch (a pooled spawn) compares the
// paths of sibling indices from the top down to each object, kept in one
// buffer; a large one (a scene, a big copy) numbers the objects by a walk of
// the subtrees that hold its components and places the components by those
// numbers. Either way a batch end allocates nothing once the buffers have
// grown, and a batch already in order is left as it is.
void Engine::SortByHierarchy(std::vector<Ref<Component>>& pending) {
  if (pending.size() < 2) return;
  if (pending.size() > kSmallBatch) {
    SortLargeBatch(pending);
    return;
  }
  std::vector<int>& paths = sortPaths_;
  std::vector<SortKey>& keys = sortKeys_;
  paths.clear();
  keys.clear();
  for (size_t i = 0; i < pending.size(); ++i) {
    const size_t begin = paths.size();
    if (Component* c = pending[i].get()) {
      // The climb collects indices from the object up, and the reverse puts the root first. Child
      // 1 of root 2 gets the path {2, 1}; its parent's {2} is a prefix and so sorts before it. A
      // gone component keeps an empty path, which sorts first of all.
      for (const GameObject* o = c->object_; o; o = o->parent_) paths.push_back(o->siblingIndex_);
      std::reverse(paths.begin() + static_cast<std::ptrdiff_t>(begin), paths.end());
    }
    keys.push_back({static_cast<uint32_t>(begin), static_cast<uint32_t>(paths.size() - begin), static_cast<uint32_t>(i)});
  }
  auto less = [&paths](const SortKey& a, const SortKey& b) {
    const int* pa = paths.data() + a.begin;
    const int* pb = paths.data() + b.begin;
    if (std::lexicographical_compare(pa, pa + a.length, pb, pb + b.length)) return true;
    if (std::lexicographical_compare(pb, pb + b.length, pa, pa + a.length)) return false;
    // std::sort does not keep equal elements in order, so the place in the batch decides between
    // components of one object.
    return a.order < b.order;
  };
  if (std::is_sorted(keys.begin(), keys.end(), less)) return;
  std::sort(keys.begin(), keys.end(), less);
  sortRefs_.clear();
  // The sorted order is gathered in a second buffer, since writing straight into pending would
  // overwrite entries not yet moved.
  for (const SortKey& k : keys) sortRefs_.push_back(std::move(pending[k.order]));
  for (size_t i = 0; i < pending.size(); ++i) pending[i] = std::move(sortRefs_[i]);
  sortRefs_.clear();
}

void Engine::SortLargeBatch(std::vector<Ref<Component>>& pending) {
  // A new mark value for each batch makes older marks stale without clearing them. The climb below
  // stops at the first object already marked, so shared ancestors are walked once.
  const uint32_t mark = ++sortMark_;
  // Mark every object with a component waiting, and its ancestors.
  for (const Ref<Component>& ref : pending) {
    if (const Component* c = ref.get()) {
      for (GameObject* o = c->object_; o && o->sortMark_ != mark; o = o->parent_) o->sortMark_ = mark;
    }
  }
  // Number the marked objects in pre-order (1 up; 0 is a gone component's).
  std::vector<GameObject*>& stack = sortStack_;
  stack.clear();
  // Pushed from last to first, so that the first sibling is popped first; the children below are
  // handled the same way.
  for (size_t i = roots_.size(); i-- > 0;) {
    if (roots_[i]->sortMark_ == mark) stack.push_back(roots_[i]);
  }
  uint32_t next = 1;
  while (!stack.empty()) {
    GameObject* o = stack.back();
    stack.pop_back();
    o->sortOrder_ = next++;
    for (size_t i = o->children_.size(); i-- > 0;) {
      if (o->children_[i]->sortMark_ == mark) stack.push_back(o->children_[i]);
    }
  }
  // Place the components by their objects' numbers, in batch order within one.
  std::vector<uint32_t>& start = sortCounts_;
  // A counting sort: slot k + 1 counts the components with number k, and the running sum turns
  // slot k into the first place for that number. Numbers 2, 1, 2 give counts {0, 0, 1, 2} and then
  // {0, 0, 1, 3}: number 1 goes to place 0, number 2 to places 1 and 2.
  start.assign(next + 1, 0);
  auto keyOf = [](const Ref<Component>& ref) {
    const Component* c = ref.get();
    return c ? c->object_->sortOrder_ : 0u;
  };
  bool sorted = true;
  uint32_t last = 0;
  for (const Ref<Component>& ref : pending) {
    const uint32_t k = keyOf(ref);
    ++start[k + 1];
    sorted = sorted && k >= last;
    last = k;
  }
  if (sorted) return;
  for (size_t k = 1; k < start.size(); ++k) start[k] += start[k - 1];
  sortRefs_.clear();
  sortRefs_.resize(pending.size());
  for (Ref<Component>& ref : pending) {
    const uint32_t k = keyOf(ref);
    sortRefs_[start[k]++] = std::move(ref);
  }
  pending.swap(sortRefs_);
  sortRefs_.clear();
}

void Engine::Attach(GameObject& object, GameObject* parent) {
  object.parent_ = parent;
  auto& list = parent ? parent->children_ : roots_;
  object.siblingIndex_ = static_cast<int>(list.size());
  list.push_back(&object);
}

void Engine::Detach(GameObject& object) {
  auto& list = object.parent_ ? object.parent_->children_ : roots_;
  size_t at = static_cast<size_t>(object.siblingIndex_);
  // The stored index is checked before use, with a search of the list as the fallback when it does
  // not match.
  if (at >= list.size() || list[at] != &object) at = static_cast<size_t>(std::find(list.begin(), list.end(), &object) - list.begin());
  if (at < list.size()) {
    list.erase(list.begin() + static_cast<std::ptrdiff_t>(at));
    // Later siblings move down by one. Their indices must follow, as SortByHierarchy builds its
    // paths from them.
    for (size_t i = at; i < list.size(); ++i) list[i]->siblingIndex_ = static_cast<int>(i);
  }
  object.parent_ = nullptr;
}

void Engine::RefreshActive(GameObject& object) {
  const bool parentActive = object.parent_ ? object.parent_->activeInHierarchy_ : true;
  const bool active = object.activeSelf_ && !object.isTemplate_ && parentActive;
  // An unchanged state ends the walk here: the children depend on this object only through this
  // flag, so theirs still hold.
  if (active == object.activeInHierarchy_) return;
  object.activeInHierarchy_ = active;
  auto& components = object.components_;
  if (active) {
    // The flag is read again on each turn, because a hook may switch the object back off halfway.
    // Components waiting for a batch are left to EndBatch, which wakes them in hierarchy order.
    for (size_t i = 0; i < components.size() && object.activeInHierarchy_; ++i) {
      if (!components[i]->pendingActivation_) ActivateComponent(*components[i]);
    }
  } else {
    for (size_t i = 0; i < components.size() && !object.activeInHierarchy_; ++i) {
      // DeactivateComponent stops no routines itself, so an object going inactive has to do it
      // here.
      scheduler_.StopAll(*components[i]);
      DeactivateComponent(*components[i]);
    }
  }
  // By index: a hook may re-parent children; each is refreshed from its parent's state anyway.
  for (size_t i = 0; i < object.children_.size(); ++i) RefreshActive(*object.children_[i]);
}

void Engine::ActivateNew(Component& c) {
  if (c.object_->isTemplate_) return;  // templates never run hooks
  // The flag and the queue entry go together: EndBatch wakes only components that have both.
  if (batchDepth_ > 0) {
    c.pendingActivation_ = true;
    batchPending_.emplace_back(&c);
    return;
  }
  if (c.object_->activeInHierarchy_) ActivateComponent(c);
}

void Engine::ActivateComponent(Component& c) {
  if (c.destroyPending_ || c.object_->isTemplate_) return;
  // OnCreate depends on the object being active, not on the component being enabled, so a disabled
  // component gets it too. The flag is set first, so a hook that leads back here cannot run it
  // twice.
  if (!c.created_) {
    c.created_ = true;
    Guarded("OnCreate", &c, [&c] { c.OnCreate(); });
  }
  // Everything is checked again, because OnCreate may have disabled or destroyed the component,
  // switched its object off, or already caused its activation.
  if (!c.enabled_ || c.activeAndEnabled_ || !c.object_->activeInHierarchy_ || c.destroyPending_) return;
  // State and lists are complete before OnEnable runs, so a hook that disables its own component
  // at once is undone properly by DeactivateComponent.
  c.activeAndEnabled_ = true;
  ListAdd(c);
  if (!c.started_ && !c.startQueued_) {
    c.startQueued_ = true;
    startQueue_.emplace_back(&c);
  }
  Guarded("OnEnable", &c, [&c] { c.OnEnable(); });
}

void Engine::DeactivateComponent(Component& c) {
  if (!c.activeAndEnabled_) return;
  // Cleared before the hook, so a deactivation asked for again from within OnDisable does nothing.
  c.activeAndEnabled_ = false;
  ListRemove(c);
  Guarded("OnDisable", &c, [&c] { c.OnDisable(); });
}

void Engine::Destroy(GameObject* object, float delay) {
  if (object == nullptr) return;
  // A timed destroy goes by scaled game time and leaves destroyPending_ clear until it is due;
  // FinishFrame then calls Destroy again without a delay. A negative, infinite or NaN delay counts
  // as none, and the object goes at the end of this frame.
  if (delay > 0 && std::isfinite(delay)) {
    timedDestroys_.push_back({Ref<GameObject>(object), time_.time + delay});
    return;
  }
  if (object->destroyPending_) return;
  object->destroyPending_ = true;
  destroyQueue_.emplace_back(object);
}

void Engine::Destroy(Component* component) {
  if (component == nullptr || component->destroyPending_) return;
  component->destroyPending_ = true;
  componentDestroyQueue_.emplace_back(component);
}

void Engine::DontDestroyOnLoad(GameObject* object) {
  if (object == nullptr) return;
  // SwitchScene tests the persistent flag on roots only, so a nested object would still go with
  // its parent.
  if (object->parent_ != nullptr) {
    log::Warning("DontDestroyOnLoad: '" + object->name() + "' is moved to the top of the hierarchy");
    object->transform.SetParent(nullptr, true);
  }
  object->persistent_ = true;
}

void Engine::DestroyTree(GameObject& object, std::vector<GameObject*>& order) {
  // Parents come before their children. Hooks therefore run from the top down, while DestroyNow
  // frees in reverse, children first.
  order.push_back(&object);
  for (GameObject* child : object.children_) DestroyTree(*child, order);
}

// Works in passes over the whole tree: first every component is deactivated, then the OnDestroy
// hooks run, and only then are the life tokens killed and the memory freed. A hook can thus still
// reach the other objects of the tree through their Refs.
void Engine::DestroyNow(GameObject& object) {
  if (!object.life_.alive()) return;
  // The list of the tree lives on between destroys (a hook below may destroy
  // another tree at once; it takes a list of its own then).
  std::vector<GameObject*> order;
  order.swap(destroyOrder_);
  order.clear();
  DestroyTree(object, order);
  for (GameObject* o : order) o->destroyPending_ = true;
  for (GameObject* o : order) {
    for (size_t i = 0; i < o->components_.size(); ++i) {
      scheduler_.StopAll(*o->components_[i]);
      DeactivateComponent(*o->components_[i]);
    }
    o->activeInHierarchy_ = false;
  }
  for (GameObject* o : order) {
    for (size_t i = 0; i < o->components_.size(); ++i) {
      Component& c = *o->components_[i];
      if (c.created_ && !c.destroyed_) {
        c.destroyed_ = true;
        Guarded("OnDestroy", &c, [&c] { c.OnDestroy(); });
      }
    }
  }
  Detach(object);
  for (GameObject* o : order) {
    for (auto& c : o->components_) {
      // Done once more, because the hooks above may have started routines or scheduled calls.
      // CancelCalls must come before Kill: it recognises a component's calls through their Ref,
      // which no longer resolves once the token is dead.
      scheduler_.StopAll(*c);
      CancelCalls(*c, nullptr);
      ListRemove(*c);
      c->destroyPending_ = true;
      c->life_.Kill();
    }
    o->life_.Kill();
  }
  for (auto it = order.rbegin(); it != order.rend(); ++it) FreeObject(**it);
  if (order.capacity() > destroyOrder_.capacity()) destroyOrder_.swap(order);
}

void Engine::FreeObject(GameObject& object) {
  size_t index = object.ownerIndex_;
  if (index >= objects_.size() || objects_[index].get() != &object) return;
  // The last object takes the freed place, so nothing else shifts: of five objects, freeing number
  // 1 moves number 4 there and updates its index. The order of objects_ is therefore not the order
  // of creation.
  if (index + 1 != objects_.size()) {
    std::swap(objects_[index], objects_.back());
    objects_[index]->ownerIndex_ = index;
  }
  objects_.pop_back();
}

void Engine::DestroyComponentNow(Component& c) {
  GameObject& o = *c.object_;
  scheduler_.StopAll(c);
  DeactivateComponent(c);
  if (c.created_ && !c.destroyed_) {
    c.destroyed_ = true;
    Guarded("OnDestroy", &c, [&c] { c.OnDestroy(); });
  }
  scheduler_.StopAll(c);
  CancelCalls(c, nullptr);
  ListRemove(c);
  c.life_.Kill();
  auto& list = o.components_;
  for (auto it = list.begin(); it != list.end(); ++it) {
    if (it->get() == &c) {
      // The list owns the component, so this deletes it, and `c` must not be used afterwards.
      list.erase(it);
      ++o.componentsVersion_;
      break;
    }
  }
}

void Engine::FinishFrame() {
  if (!timedDestroys_.empty()) {
    // The due ones (and the gone) leave the list in one pass, the rest keep
    // their order; both lists keep their buffers.
    const double now = time_.time + kTimeEpsilon;
    std::vector<Ref<GameObject>>& due = dueDestroys_;
    size_t kept = 0;
    for (size_t i = 0; i < timedDestroys_.size(); ++i) {
      TimedDestroy& t = timedDestroys_[i];
      if (!t.object || t.due <= now) {
        if (t.object) due.push_back(std::move(t.object));
        continue;
      }
      if (kept != i) timedDestroys_[kept] = std::move(t);
      ++kept;
    }
    timedDestroys_.erase(timedDestroys_.begin() + static_cast<std::ptrdiff_t>(kept), timedDestroys_.end());
    // Without a delay Destroy marks and queues, so the due objects go in the loop below, still in
    // this frame.
    for (Ref<GameObject>& object : due) Destroy(object.get());
    due.clear();
  }
  // Repeats until both queues stay empty, since OnDisable and OnDestroy may queue more. Something
  // already gone with its parent reads null through its Ref and is skipped.
  while (!destroyQueue_.empty() || !componentDestroyQueue_.empty()) {
    std::vector<Ref<Component>> components;
    components.swap(componentDestroyQueue_);
    for (Ref<Component>& ref : components) {
      if (Component* c = ref.get()) DestroyComponentNow(*c);
    }
    std::vector<Ref<GameObject>> objects;
    objects.swap(destroyQueue_);
    for (Ref<GameObject>& ref : objects) {
      if (GameObject* o = ref.get()) DestroyNow(*o);
    }
    // Keep the buffers for the next frame's destroys.
    if (componentDestroyQueue_.empty()) {
      components.clear();
      componentDestroyQueue_.swap(components);
    }
    if (destroyQueue_.empty()) {
      objects.clear();
      destroyQueue_.swap(objects);
    }
  }
  // An asynchronous load is spread over frames: one call raises its progress to 0.9, and a later
  // one switches the scene and marks it done.
  if (pendingAsync_) {
    if (pendingAsync_->progress < 0.9f) {
      pendingAsync_->progress = 0.9f;
    } else {
      // Taken out before the switch, so a new request made by a hook of the coming scene is not
      // lost.
      std::shared_ptr<AsyncLoad> load = std::move(pendingAsync_);
      SwitchScene(load->buildIndex);
      load->progress = 1.0f;
      load->isDone = true;
    }
  }
  if (pendingScene_ >= 0) {
    int index = pendingScene_;
    // Reset first, so that a LoadScene called during the switch stays noted for the next frame.
    pendingScene_ = -1;
    SwitchScene(index);
  }
}

// ---------------------------------------------------------------- lookup

void Engine::ForEachComponent(const std::function<void(Component&)>& fn) {
  // The Refs are gathered before the first call: components destroyed by `fn` are skipped, and
  // those it adds are not visited.
  std::vector<Ref<Component>> all;
  ForEachObject([&](GameObject& o) {
    for (auto& c : o.components_) all.emplace_back(c.get());
  });
  for (Ref<Component>& ref : all) {
    if (Component* c = ref.get()) fn(*c);
  }
}

GameObject* Engine::FindObject(std::string_view name) const {
  return FindActive([&](GameObject& o) { return o.name() == name; });
}

std::vector<GameObject*> Engine::FindObjectsWithTag(std::string_view tag) const {
  std::vector<GameObject*> out;
  FindActive([&](GameObject& o) {
    if (o.tag() == tag) out.push_back(&o);
    // False tells the search to go on, so it collects every match instead of stopping at the
    // first.
    return false;
  });
  return out;
}

GameObject* Engine::FindObjectWithTag(std::string_view tag) const {
  return FindActive([&](GameObject& o) { return o.tag() == tag; });
}

// ---------------------------------------------------------------- systems and scenes

void Engine::ForEachSystem(std::string_view what, const std::function<void(EngineSystem&)>& fn) {
  // By index: a system may add or remove systems while it runs.
  for (size_t i = 0; i < systems_.size(); ++i) {
    EngineSystem* s = systems_[i];
    Guarded(what, nullptr, [&fn, s] { fn(*s); });
  }
}

void Engine::AddSystem(EngineSystem* system) {
  if (system && std::find(systems_.begin(), systems_.end(), system) == systems_.end()) systems_.push_back(system);
}

void Engine::RemoveSystem(EngineSystem* system) {
  systems_.erase(std::remove(systems_.begin(), systems_.end(), system), systems_.end());
}

void Engine::RegisterScene(int buildIndex, std::string name, SceneBuilder build) {
  for (SceneEntry& entry : scenes_) {
    if (entry.index == buildIndex) {
      entry.name = std::move(name);
      entry.build = std::move(build);
      return;
    }
  }
  scenes_.push_back({buildIndex, std::move(name), std::move(build)});
}

// Only noted here; when called several times in a frame, the last index wins.
void Engine::LoadScene(int buildIndex) { pendingScene_ = buildIndex; }

std::shared_ptr<AsyncLoad> Engine::LoadSceneAsync(int buildIndex) {
  auto load = std::make_shared<AsyncLoad>();
  load->buildIndex = buildIndex;
  pendingAsync_ = load;
  return load;
}

const std::string& Engine::activeSceneName() const {
  static const std::string none;
  for (const SceneEntry& entry : scenes_) {
    if (entry.index == activeScene_) return entry.name;
  }
  return none;
}

void Engine::LoadSceneNow(int buildIndex) { SwitchScene(buildIndex); }

void Engine::SwitchScene(int buildIndex) {
  const SceneEntry* entry = nullptr;
  for (const SceneEntry& e : scenes_) {
    if (e.index == buildIndex) entry = &e;
  }
  if (entry == nullptr) {
    log::Warning("no scene with build index " + std::to_string(buildIndex));
    return;
  }
  const int unloading = activeScene_;
  ForEachSystem("scene unloading", [unloading](EngineSystem& s) { s.OnSceneUnloading(unloading); });
  std::vector<GameObject*> roots = roots_;
  for (GameObject* root : roots) {
    if (!root->persistent_) DestroyNow(*root);
  }
  activeScene_ = buildIndex;
  SceneBuilder build = entry->build;
  // The scene before is gone (its last hooks have run); the new one starts.
  if (onSceneBuilding) Guarded("scene building", nullptr, [&] { onSceneBuilding(buildIndex); });
  // A builder that fails, or a hook of what it built that fails as it wakes
  // (a table read in OnCreate), leaves the scene as far as it got; the frame
  // goes on, and whoever must not act on a half-built scene is told: at
  // once when the builder throws, before anything it made wakes.
  const std::uint64_t failuresBefore = detail::FailureCount();
  auto tell = [&] {
    if (onSceneBuildFailed) Guarded("scene build failed", nullptr, [&] { onSceneBuildFailed(buildIndex); });
  };
  bool builderFailed = false;
  {
    // The end of this block wakes what the builder made, so hooks that fail while waking are
    // counted before the comparison below.
    Batch batch(*this);
    builderFailed = build && !Guarded("building scene " + std::to_string(buildIndex), nullptr, [&] { build(*this); });
    if (builderFailed) tell();
  }
  // Guarded catches what hooks throw, so the growth of the failure count is what reveals a failed
  // one. The second tell is for that case alone; a failing builder has already been reported
  // inside the batch.
  sceneIncomplete_ = builderFailed || detail::FailureCount() != failuresBefore;
  if (sceneIncomplete_ && !builderFailed) tell();
  ForEachSystem("scene loaded", [buildIndex](EngineSystem& s) { s.OnSceneLoaded(buildIndex); });
  Journal::Write("scene", std::to_string(buildIndex) + " " + entry->name);
  if (onSceneLoaded) Guarded("scene loaded", nullptr, [&] { onSceneLoaded(buildIndex); });
}

// ---------------------------------------------------------------- application

void Engine::SetApplicationPaused(bool paused) {
  ForEachComponent([paused](Component& c) {
    // Tested at the moment of the call, so a component that an earlier hook switched off is passed
    // over.
    if (c.isActiveAndEnabled()) Guarded("OnAppPause", &c, [&c, paused] { c.OnAppPause(paused); });
  });
}

void Engine::Quit() {
  ForEachComponent([](Component& c) {
    if (c.isActiveAndEnabled()) Guarded("OnAppQuit", &c, [&c] { c.OnAppQuit(); });
  });
  quitRequested_ = true;
}

// Cuts the bare type name out of a function signature text: "[T = game::Box<a::B>]" gives
// "Box<a::B>". A "::" inside angle brackets is ignored through the depth count, so only the outer
// namespace is dropped. Text without "T = " gives "Object".
std::string ShortTypeName(std::string_view pretty) {
  size_t at = pretty.find("T = ");
  if (at == std::string_view::npos) return "Object";
  std::string_view name = pretty.substr(at + 4);
  size_t end = name.find_first_of(";]");
  name = name.substr(0, end);
  size_t depth = 0, cut = 0;
  for (size_t i = 0; i < name.size(); ++i) {
    if (name[i] == '<') ++depth;
    if (name[i] == '>' && depth > 0) --depth;
    if (depth == 0 && name[i] == ':' && i + 1 < name.size() && name[i + 1] == ':') cut = i + 2;
  }
  return std::string(name.substr(cut));
}

}  // namespace engine
