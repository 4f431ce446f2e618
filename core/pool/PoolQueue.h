#pragma once
// First-in-first-out queue of idle pooled copies. A ring over a vector: once
// its storage is as large as the number of copies of its tag, taking and
// appending never allocate. Entries are weak references: a copy destroyed
// while it waits (with a parent its last user gave it) reads as empty.
#include <cstddef>
#include <utility>
#include <vector>

#include "platform/runtime/game_object.h"
#include "platform/runtime/ref.h"

namespace game {

class PoolQueue {
 public:
  size_t size() const { return count_; }
  bool empty() const { return count_ == 0; }
  size_t capacity() const { return ring_.size(); }

  // Makes room for `n` copies without moving the queued ones out of order.
  void Reserve(size_t n) {
    if (n <= ring_.size()) return;
    std::vector<engine::Ref<engine::GameObject>> grown(n < 2 * ring_.size() ? 2 * ring_.size() : n);
    for (size_t i = 0; i < count_; ++i) grown[i] = std::move(ring_[(head_ + i) % ring_.size()]);
    ring_.swap(grown);
    head_ = 0;
  }

  // One more copy belongs to this queue: the ring keeps room for every copy,
  // so it grows when the pool does and never when a copy comes back.
  void Adopt() {
    ++copies_;
    Reserve(copies_);
  }

  // Appends at the back (the copy idle for the shortest time).
  void Enqueue(engine::GameObject* copy) {
    if (count_ == ring_.size()) Reserve(count_ + 1);
    ring_[(head_ + count_) % ring_.size()] = copy;
    ++count_;
  }

  // Takes the copy that has been idle longest; the queue must not be empty.
  // nullptr when that copy has been destroyed since it was queued.
  engine::GameObject* Dequeue() {
    engine::GameObject* copy = ring_[head_].get();
    ring_[head_].Reset();
    head_ = (head_ + 1) % ring_.size();
    --count_;
    return copy;
  }

  // The queued copy at `i` from the front (nullptr when destroyed).
  engine::GameObject* at(size_t i) const { return ring_[(head_ + i) % ring_.size()].get(); }

 private:
  std::vector<engine::Ref<engine::GameObject>> ring_;
  size_t head_ = 0;
  size_t count_ = 0;
  size_t copies_ = 0;
};

}  // namespace game
