#pragma once
// First-in-first-out queue of idle pooled copies. A ring over a vector: once
// its storage is as large as the number of copies of its tag, taking and
// appending never allocate.
#include <cstddef>
#include <vector>

namespace engine {
class GameObject;
}

namespace game {

class PoolQueue {
 public:
  size_t size() const { return count_; }
  bool empty() const { return count_ == 0; }
  size_t capacity() const { return ring_.size(); }

  // Makes room for `n` copies without moving the queued ones out of order.
  void Reserve(size_t n) {
    if (n <= ring_.size()) return;
    std::vector<engine::GameObject*> grown(n < 2 * ring_.size() ? 2 * ring_.size() : n, nullptr);
    for (size_t i = 0; i < count_; ++i) grown[i] = ring_[(head_ + i) % ring_.size()];
    ring_.swap(grown);
    head_ = 0;
  }

  // Appends at the back (the copy idle for the shortest time).
  void Enqueue(engine::GameObject* copy) {
    if (count_ == ring_.size()) Reserve(count_ + 1);
    ring_[(head_ + count_) % ring_.size()] = copy;
    ++count_;
  }

  // Takes the copy that has been idle longest; the queue must not be empty.
  engine::GameObject* Dequeue() {
    engine::GameObject* copy = ring_[head_];
    ring_[head_] = nullptr;
    head_ = (head_ + 1) % ring_.size();
    --count_;
    return copy;
  }

  // The queued copy at `i` from the front.
  engine::GameObject* at(size_t i) const { return ring_[(head_ + i) % ring_.size()]; }

 private:
  std::vector<engine::GameObject*> ring_;
  size_t head_ = 0;
  size_t count_ = 0;
};

}  // namespace game
