#pragma once
// Work handed to the frame thread. Services that finish work on another thread
// (the HTTP client, the ad provider) post a closure here; the engine drains the
// queue once per frame, right after input, so every callback runs on the frame
// thread in the order it was posted.
#include <functional>
#include <mutex>
#include <vector>

namespace engine {

class MainQueue {
 public:
  // The process-wide queue the engine drains.
  static MainQueue& Get();

  // Thread-safe: may be called from any thread.
  void Post(std::function<void()> work);

  // Runs everything posted so far, on the calling (frame) thread. Work posted
  // while draining runs on the next drain. Returns how many ran.
  int Drain();

  // Drops every pending closure without running it (engine shutdown, tests).
  void Clear();

 private:
  std::mutex mutex_;
  std::vector<std::function<void()>> pending_;
  std::vector<std::function<void()>> running_;
};

}  // namespace engine
