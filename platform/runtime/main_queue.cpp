/*
 * Carries closures from the threads that post them to the one that drains, through a mutex-guarded
 * list.
 */
#include "platform/runtime/main_queue.h"

#include "platform/runtime/guard.h"

namespace engine {

MainQueue& MainQueue::Get() {
  static MainQueue queue;
  return queue;
}

void MainQueue::Post(std::function<void()> work) {
  std::lock_guard<std::mutex> lock(mutex_);
  pending_.push_back(std::move(work));
}

int MainQueue::Drain() {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    if (pending_.empty()) return 0;
    // Swapping under the lock and running outside it lets a closure call Post without deadlocking
    // on the mutex.
    running_.swap(pending_);
  }
  int count = 0;
  for (auto& work : running_) {
    if (work) Guarded("posted work", nullptr, work);
    ++count;
  }
  running_.clear();
  return count;
}

void MainQueue::Clear() {
  std::lock_guard<std::mutex> lock(mutex_);
  pending_.clear();
}

}  // namespace engine
