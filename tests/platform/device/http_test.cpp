/*
 * Runs HttpClient against a real server on the loopback address, so time limits, size caps and
 * redirects are met over actual sockets. Get only starts a request; the answer reaches its
 * callback when the test's thread drains MainQueue. Fetch wraps that loop and turns a request into
 * a return value. A test that calls Get directly must drain the queue itself and keep the captured
 * variables alive until the callback has run.
 */
#include "platform/device/http.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <atomic>
#include <chrono>
#include <optional>
#include <thread>

#include "platform/runtime/main_queue.h"

namespace engine {
namespace {

// A local server on 127.0.0.1 with one route per kind of page.
class LocalServer {
 public:
  LocalServer() {
    server_.Get("/page", [](const httplib::Request&, httplib::Response& res) {
      res.set_content("<div itemprop=\"softwareVersion\"> 1.0.5 </div>", "text/html");
    });
    server_.Get("/missing", [](const httplib::Request&, httplib::Response& res) {
      res.status = 404;
      res.set_content("not here", "text/plain");
    });
    server_.Get("/huge", [](const httplib::Request&, httplib::Response& res) {
      res.set_content(std::string(256 * 1024, 'x'), "text/plain");
    });
    server_.Get("/garbage", [](const httplib::Request&, httplib::Response& res) {
      std::string bytes;
      // 37 is odd, so each run of 256 steps gives every byte value once, zero bytes included.
      for (int i = 0; i < 512; ++i) bytes.push_back(static_cast<char>((i * 37) & 0xff));
      res.set_content(bytes, "application/octet-stream");
    });
    server_.Get("/slow", [this](const httplib::Request&, httplib::Response& res) {
      // Waits up to about 3 s in 10 ms steps, longer than the short limits used below. Checking
      // stopping_ between steps lets the destructor finish without the full wait.
      for (int i = 0; i < 300 && !stopping_; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
      res.set_content("late", "text/plain");
    });
    server_.Get("/to-file", [](const httplib::Request&, httplib::Response& res) {
      res.set_redirect("file:///etc/hostname");
    });
    // Binding comes before the thread starts, so port_ is already known when Url is called.
    port_ = server_.bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    while (!server_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  ~LocalServer() {
    // Set before stop() so that a /slow handler still waiting gives up. The join must come last,
    // since destroying a joinable std::thread ends the program.
    stopping_ = true;
    server_.stop();
    thread_.join();
  }
  std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }

 private:
  httplib::Server server_;
  std::atomic<bool> stopping_{false};
  int port_ = 0;
  std::thread thread_;
};

class HttpTest : public ::testing::Test {
 protected:
  // The queue outlives a single test, and a callback left in it could write to locals of a test
  // that has ended.
  void SetUp() override { MainQueue::Get().Clear(); }
  void TearDown() override { MainQueue::Get().Clear(); }

  // Drains the frame queue until the callback ran (or 10 s passed).
  HttpResponse Fetch(HttpClient& client, const std::string& url, double timeout = 5,
                     std::size_t maxBytes = HttpClient::kDefaultMaxBytes) {
    std::optional<HttpResponse> result;
    std::thread::id callbackThread;
    client.Get(url, timeout, maxBytes, [&](const HttpResponse& r) {
      result = r;
      callbackThread = std::this_thread::get_id();
    });
    EXPECT_FALSE(result.has_value());  // never inside Get
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!result && std::chrono::steady_clock::now() < deadline) {
      MainQueue::Get().Drain();
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    EXPECT_TRUE(result.has_value()) << url;
    EXPECT_EQ(callbackThread, std::this_thread::get_id());  // delivered on the frame thread
    return result.value_or(HttpResponse{});
  }

  // Members are destroyed in reverse order, so the client goes before the server it talks to.
  LocalServer server_;
  HttpClient client_;
};

TEST_F(HttpTest, FetchesThePage) {
  HttpResponse r = Fetch(client_, server_.Url("/page"));
  EXPECT_TRUE(r.ok) << r.error;
  EXPECT_EQ(r.status, 200);
  EXPECT_EQ(r.body, "<div itemprop=\"softwareVersion\"> 1.0.5 </div>");
}

TEST_F(HttpTest, BadAnswersAreErrorsNotPages) {
  struct Case {
    std::string url;
    double timeout;
    std::size_t maxBytes;
    std::string errorHas;
  } cases[] = {
      {server_.Url("/missing"), 5, HttpClient::kDefaultMaxBytes, "HTTP 404"},
      {server_.Url("/huge"), 5, 64 * 1024, "larger than 65536"},
      {server_.Url("/slow"), 0.3, HttpClient::kDefaultMaxBytes, "timed out"},
      {server_.Url("/slow"), 1e-6, HttpClient::kDefaultMaxBytes, "timed out"},  // not "no timeout"
      {server_.Url("/to-file"), 5, HttpClient::kDefaultMaxBytes, ""},
      {"file:///etc/hostname", 5, HttpClient::kDefaultMaxBytes, ""},
      {"http://127.0.0.1:1/", 5, HttpClient::kDefaultMaxBytes, ""},
      {"not a url", 5, HttpClient::kDefaultMaxBytes, ""},
      {"", 5, HttpClient::kDefaultMaxBytes, "no address"},
  };
  for (const Case& c : cases) {
    HttpResponse r = Fetch(client_, c.url, c.timeout, c.maxBytes);
    EXPECT_FALSE(r.ok) << c.url;
    // The 404 and the oversized page do send content, yet none of it may reach the caller as a
    // body.
    EXPECT_TRUE(r.body.empty()) << c.url;
    EXPECT_FALSE(r.error.empty()) << c.url;
    EXPECT_NE(r.error.find(c.errorHas), std::string::npos) << c.url << ": " << r.error;
  }
}

TEST_F(HttpTest, PageOfArbitraryBytesArrivesIntactAndTheCapIsInclusive) {
  // The cap equals the page's 512 bytes, so a limit that refused the exact size would fail.
  HttpResponse r = Fetch(client_, server_.Url("/garbage"), 5, 512);
  ASSERT_TRUE(r.ok) << r.error;
  ASSERT_EQ(r.body.size(), 512u);
  EXPECT_EQ(r.body[0], '\0');
  // 511 x 37 = 18907, whose low byte is 219. The cast is needed because a signed char would give a
  // negative number.
  EXPECT_EQ(static_cast<unsigned char>(r.body[511]), (511 * 37) & 0xff);
}

TEST_F(HttpTest, RequestsRunSideBySide) {
  std::vector<HttpResponse> results;
  client_.Get(server_.Url("/slow"), 0.5, 1024, [&](const HttpResponse& r) { results.push_back(r); });
  HttpResponse fast = Fetch(client_, server_.Url("/page"));
  EXPECT_TRUE(fast.ok);
  // Fetch drains the same queue, so a finished slow request would have been delivered by now.
  EXPECT_TRUE(results.empty());  // the slow one is still waiting
  auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (results.empty() && std::chrono::steady_clock::now() < deadline) {
    MainQueue::Get().Drain();
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  ASSERT_EQ(results.size(), 1u);
  EXPECT_NE(results[0].error.find("timed out"), std::string::npos);
}

TEST_F(HttpTest, ShutdownCancelsAndStillAnswers) {
  std::vector<HttpResponse> results;
  {
    HttpClient client;
    client.Get(server_.Url("/slow"), 30, 1024, [&](const HttpResponse& r) { results.push_back(r); });
    // Gives the request time to get under way, far less than the 3 s /slow may take.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_EQ(client.InFlight(), 1);
  }
  // A single Drain without waiting: the cancelled answer must already be queued when the client's
  // destructor returns.
  MainQueue::Get().Drain();
  ASSERT_EQ(results.size(), 1u);
  EXPECT_FALSE(results[0].ok);
  EXPECT_EQ(results[0].error, "cancelled");
}

}  // namespace
}  // namespace engine
