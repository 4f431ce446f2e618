#pragma once
// HTTP GET of a page with libcurl. Each request runs on its own worker thread;
// its result is posted to the MainQueue, so the callback runs on the frame
// thread at the next drain. A request always completes exactly once: with the
// page, or with an error text (bad address, no connection, timeout, HTTP
// status 400 or above, a page larger than the cap, client shut down).
//
// Only http and https are fetched (redirects too, at most 5). The page is
// handed over as bytes in a string, whatever it contains.
#include <atomic>
#include <cstddef>
#include <functional>
#include <list>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

namespace engine {

struct HttpResponse {
  bool ok = false;
  long status = 0;    // HTTP status, 0 when no answer came
  std::string body;   // the page when ok
  std::string error;  // why not, when !ok
};

class HttpClient {
 public:
  static constexpr double kDefaultTimeoutSeconds = 15;
  static constexpr std::size_t kDefaultMaxBytes = 4u << 20;

  using Callback = std::function<void(const HttpResponse&)>;

  HttpClient();
  // Cancels the transfers under way (their callbacks get "cancelled") and
  // waits for the workers.
  ~HttpClient();
  HttpClient(const HttpClient&) = delete;
  HttpClient& operator=(const HttpClient&) = delete;

  // `timeoutSeconds` bounds the whole transfer (0, negative or NaN: the
  // default; at most an hour); `maxBytes` the page size.
  void Get(const std::string& url, double timeoutSeconds, std::size_t maxBytes, Callback callback);
  void Get(const std::string& url, Callback callback) {
    Get(url, kDefaultTimeoutSeconds, kDefaultMaxBytes, std::move(callback));
  }

  // Requests whose worker has not finished yet.
  int InFlight() const;

 private:
  struct Job {
    std::thread thread;
    std::atomic<bool> done{false};
  };
  void Reap();

  std::atomic<bool> cancel_{false};
  mutable std::mutex mutex_;
  std::list<std::unique_ptr<Job>> jobs_;
};

}  // namespace engine
