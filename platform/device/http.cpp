/*
 * Runs HTTP GETs on threads of their own with libcurl and hands the responses to the main queue.
 * Get records a job and starts its thread, Fetch does the blocking transfer, and the thread posts
 * the callback and then marks the job done. The mutex guards the job list, while workers touch
 * only their own job and the shared cancel flag. Finished threads are joined on the next Get or in
 * the destructor.
 */
#include "platform/device/http.h"

#include <curl/curl.h>

#include <algorithm>
#include <cmath>
#include <mutex>

#include "platform/runtime/main_queue.h"

namespace engine {
namespace {

struct Transfer {
  std::string body;
  std::size_t maxBytes = 0;
  bool tooLarge = false;
  const std::atomic<bool>* cancel = nullptr;
};

size_t WriteBody(char* data, size_t size, size_t count, void* user) {
  auto* transfer = static_cast<Transfer*>(user);
  size_t bytes = size * count;
  // Counts bytes as they arrive, which also covers a response that announces no length. With a
  // limit of 1000, 900 held and 200 arriving, the transfer stops.
  if (transfer->body.size() + bytes > transfer->maxBytes) {
    transfer->tooLarge = true;
    return 0;  // makes curl stop with CURLE_WRITE_ERROR
  }
  transfer->body.append(data, bytes);
  return bytes;
}

// A non-zero result makes curl abort; curl calls this only because CURLOPT_NOPROGRESS is set to 0
// below.
int Progress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
  auto* transfer = static_cast<Transfer*>(user);
  return transfer->cancel->load() ? 1 : 0;
}

HttpResponse Fetch(const std::string& url, double timeoutSeconds, std::size_t maxBytes,
                   const std::atomic<bool>& cancel) {
  HttpResponse response;
  CURL* curl = curl_easy_init();
  if (curl == nullptr) {
    response.error = "cannot start an HTTP request";
    return response;
  }
  Transfer transfer;
  transfer.maxBytes = maxBytes;
  transfer.cancel = &cancel;
  // curl reads a timeout of 0 as "none": keep at least 1 ms.
  if (!std::isfinite(timeoutSeconds) || timeoutSeconds <= 0) timeoutSeconds = HttpClient::kDefaultTimeoutSeconds;
  // The cap of one hour is applied before the cast, so a huge value cannot overflow long; 0.0004 s
  // truncates to 0 and becomes 1 ms.
  long timeoutMs = std::max(1L, static_cast<long>(std::min(timeoutSeconds, 3600.0) * 1000.0));
  char errorText[CURL_ERROR_SIZE] = {};
  curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
  curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(curl, CURLOPT_MAXREDIRS, 5L);
  curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, timeoutMs);
  // Keeps curl from using signals for timeouts, which is needed because transfers run on several
  // threads.
  curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(curl, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(maxBytes));
  curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, WriteBody);
  curl_easy_setopt(curl, CURLOPT_WRITEDATA, &transfer);
  curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, Progress);
  curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &transfer);
  curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
  curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errorText);
  curl_easy_setopt(curl, CURLOPT_ACCEPT_ENCODING, "");

  CURLcode code = curl_easy_perform(curl);
  curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &response.status);
  curl_easy_cleanup(curl);

  // curl reports a 404 as CURLE_OK here, so the status is checked separately; such a response
  // keeps its status but not its body.
  if (code == CURLE_OK && response.status >= 400) {
    response.error = "HTTP " + std::to_string(response.status);
  } else if (code == CURLE_OK) {
    response.ok = true;
    response.body = std::move(transfer.body);
  } else if (transfer.tooLarge || code == CURLE_FILESIZE_EXCEEDED) {
    response.error = "page larger than " + std::to_string(maxBytes) + " bytes";
  } else if (code == CURLE_ABORTED_BY_CALLBACK) {
    response.error = "cancelled";
  } else if (code == CURLE_OPERATION_TIMEDOUT) {
    response.error = "timed out after " + std::to_string(timeoutMs) + " ms";
  } else {
    response.error = errorText[0] != '\0' ? errorText : curl_easy_strerror(code);
  }
  return response;
}

}  // namespace

HttpClient::HttpClient() {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

HttpClient::~HttpClient() {
  // The flag goes up before the joins so that running transfers abort rather than last until their
  // timeout. Joining under the mutex cannot deadlock on a worker, because workers do not take it.
  cancel_ = true;
  std::lock_guard<std::mutex> lock(mutex_);
  for (auto& job : jobs_) {
    if (job->thread.joinable()) job->thread.join();
  }
  jobs_.clear();
}

void HttpClient::Reap() {
  for (auto it = jobs_.begin(); it != jobs_.end();) {
    if ((*it)->done) {
      if ((*it)->thread.joinable()) (*it)->thread.join();
      it = jobs_.erase(it);
    } else {
      ++it;
    }
  }
}

void HttpClient::Get(const std::string& url, double timeoutSeconds, std::size_t maxBytes, Callback callback) {
  std::lock_guard<std::mutex> lock(mutex_);
  Reap();
  if (url.empty()) {
    // Posted rather than called, so the callback does not run inside Get.
    MainQueue::Get().Post([callback = std::move(callback)] {
      HttpResponse response;
      response.error = "no address to fetch";
      if (callback) callback(response);
    });
    return;
  }
  auto job = std::make_unique<Job>();
  Job* raw = job.get();
  jobs_.push_back(std::move(job));
  raw->thread = std::thread([this, raw, url, timeoutSeconds, maxBytes, callback = std::move(callback)]() mutable {
    HttpResponse response = Fetch(url, timeoutSeconds, maxBytes, cancel_);
    MainQueue::Get().Post([callback = std::move(callback), response = std::move(response)] {
      if (callback) callback(response);
    });
    // Set last: once InFlight stops counting this job, its callback has already been posted,
    // though it may not have run.
    raw->done = true;
  });
}

int HttpClient::InFlight() const {
  std::lock_guard<std::mutex> lock(mutex_);
  int count = 0;
  for (const auto& job : jobs_) count += job->done ? 0 : 1;
  return count;
}

}  // namespace engine
