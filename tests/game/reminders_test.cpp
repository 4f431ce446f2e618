// Reminders scheduled on pause and quit, and the version check against the
// store page (parsed from snippets, and fetched from a local server).
#include <gtest/gtest.h>
#include <httplib.h>

#include <atomic>
#include <chrono>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "core/GameSettings.h"
#include "core/reminders/NotifyingManager.h"
#include "core/record/PlayerData.h"
#include "state/SaveStore.h"
#include "state/StoredValue.h"
#include "core/reminders/VersionMgr.h"
#include "platform/device/services.h"
#include "platform/runtime/engine.h"
#include "platform/runtime/log.h"
#include "platform/runtime/main_queue.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "record_fixture.h"

namespace game {
namespace {

using engine::DateTime;
using engine::ScheduledNotification;

// The notification service's own clock, fixed so that a delay reads back
// exactly from the due time.
constexpr std::int64_t kUnixBase = 1'800'000'000'000;

// Counts how often its object is switched on.
class EnableCounter : public engine::Component {
 public:
  int enables = 0;
  void OnEnable() override { ++enables; }
};

// The scene starts with just the player record and the reminder manager. The tests step no frames:
// they set the record's fields by hand, then pause or quit the engine and read what the
// notification service holds.
class RemindersTest : public testing::RecordTest {
 protected:
  RemindersTest() { options_.clock = DateTime::FromParts(2026, 12, 30, 12, 0, 0); }
  void SetUp() override {
    RecordTest::SetUp();
    // Fixes the service's clock, which is separate from the game clock that At moves: a reminder
    // due in 30 minutes reads kUnixBase + 1800000 at whatever game time.
    notifications_.SetClock([] { return kUnixBase; });
    engine::Services::Get().notifications = &notifications_;
    engine_ = std::make_unique<engine::Engine>();
    player_ = &engine_->CreateObject("PlayerData").AddComponent<PlayerData>();
    manager_ = &engine_->CreateObject("NotifyingManager").AddComponent<NotifyingManager>();
  }

  static void At(int hour, int minute, int second = 0) {
    engine::Clock::SetFixed(DateTime::FromParts(2026, 12, 30, hour, minute, second));
  }
  // Altar 1 uses the first pair of keys, any other number the second. The hatching time counts
  // from the game clock at the call, so At has to come first; a negative hatchIn gives an egg that
  // is already due.
  static void PutEgg(int altar, const std::string& egg, engine::TimeSpan hatchIn) {
    SaveStore::SetString(altar == 1 ? "elementFusionSlot1" : "elementFusionSlot2", egg);
    SaveStore::SetString(altar == 1 ? "elementFusionTime" : "elementFusionTime2",
                         FormatStoredDate(engine::Clock::Now() + hatchIn));
  }
  const std::vector<ScheduledNotification>& Pending() const { return notifications_.Pending(); }
  static double DelayOf(const ScheduledNotification& n) { return static_cast<double>(n.dueMs - kUnixBase) / 1000.0; }
  // A leftover from an earlier pause, which every handler must take away.
  void ScheduleStale() { notifications_.Schedule(60, "old", "old", {}, "old"); }

  engine::Notifications notifications_;
  PlayerData* player_ = nullptr;
  NotifyingManager* manager_ = nullptr;
};

TEST_F(RemindersTest, TicketReminderWaitsFifteenMinutesPerMissingTicket) {
  At(19, 0);  // no gift reminder after 18:00
  // Five tickets count as full for the reminder, though the refill goes on to 8. Below that the
  // delay is the missing count times 15 minutes: 3 tickets lack 2, so 30 minutes; -1 lacks 6, so
  // 90.
  struct Case {
    float energy;
    std::optional<double> delaySeconds;
  } cases[] = {
      {3, 30 * 60}, {4, 15 * 60}, {0, 75 * 60}, {-1, 90 * 60}, {5, std::nullopt}, {6, std::nullopt},
      {20.1f, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.energy);
    player_->energy = c.energy;
    // Put in before each pause, so that a size of 0 or 1 below also proves that the pause
    // cancelled what was pending.
    ScheduleStale();
    engine_->SetApplicationPaused(true);
    if (!c.delaySeconds) {
      EXPECT_TRUE(Pending().empty());
      continue;
    }
    ASSERT_EQ(Pending().size(), 1u);
    const ScheduledNotification& n = Pending()[0];
    EXPECT_DOUBLE_EQ(DelayOf(n), *c.delaySeconds);
    EXPECT_EQ(n.title, "VestiquorelRPG");
    EXPECT_EQ(n.text, "입장권이 모두 모였습니다.");
    EXPECT_EQ(n.smallIcon, NotifyingManager::kBellIcon);
    EXPECT_EQ(n.largeIcon, NotifyingManager::kAppIcon);
    EXPECT_EQ(n.color.r, 1);
    EXPECT_EQ(n.color.g, 0);
    EXPECT_EQ(n.color.b, 0);
    EXPECT_EQ(n.color.a, 1);
  }
}

TEST_F(RemindersTest, GiftReminderOnlyBeforeSixInTheEvening) {
  // Six tickets and empty altars leave the gift as the one reminder that can come.
  player_->energy = 6;
  // The delay runs to 18:00: midnight gives 64800 seconds, 17:59:30 gives 30. At 18:00:00 exactly
  // there is none.
  struct Case {
    int hour, minute, second;
    std::optional<double> delaySeconds;
  } cases[] = {
      {17, 0, 0, 3600}, {0, 0, 0, 18 * 3600}, {17, 59, 30, 30}, {18, 0, 0, std::nullopt}, {19, 0, 0, std::nullopt},
      {23, 59, 59, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.hour << ":" << c.minute << ":" << c.second);
    At(c.hour, c.minute, c.second);
    // There is no resume between the cases: pausing an already paused engine still runs the
    // handler, which first cancels the reminder of the case before.
    engine_->SetApplicationPaused(true);
    if (!c.delaySeconds) {
      EXPECT_TRUE(Pending().empty());
      continue;
    }
    ASSERT_EQ(Pending().size(), 1u);
    EXPECT_DOUBLE_EQ(DelayOf(Pending()[0]), *c.delaySeconds);
    EXPECT_EQ(Pending()[0].title, "VestiquorelRPG");
    EXPECT_EQ(Pending()[0].text, "마법의 열쇠/기억의 파편/정령의 알/아이템 상자가 도착했습니다!");
    EXPECT_EQ(Pending()[0].smallIcon, NotifyingManager::kHeartIcon);
  }
}

TEST_F(RemindersTest, EggRemindersOnlyForEggsStillHatching) {
  // After 18:00 and with 8 tickets neither the gift nor the tickets give a reminder, so what is
  // pending comes from the eggs.
  At(19, 0);
  player_->energy = 8;
  PutEgg(1, "55", engine::TimeSpan::FromHours(2));
  PutEgg(2, "57", engine::TimeSpan::FromMinutes(-10));  // already hatched
  engine_->SetApplicationPaused(true);
  ASSERT_EQ(Pending().size(), 1u);
  EXPECT_DOUBLE_EQ(DelayOf(Pending()[0]), 2 * 3600);
  EXPECT_EQ(Pending()[0].text, "정령 해방이 완료되었습니다.");
  EXPECT_EQ(Pending()[0].smallIcon, NotifyingManager::kBellIcon);

  // An empty altar keeps its old hatching time; it gives no reminder.
  PutEgg(1, "0", engine::TimeSpan::FromHours(1));
  PutEgg(2, "60", engine::TimeSpan::FromMinutes(30));
  engine_->SetApplicationPaused(true);
  ASSERT_EQ(Pending().size(), 1u);
  EXPECT_DOUBLE_EQ(DelayOf(Pending()[0]), 30 * 60);

  // A damaged hatching time is skipped; the other reminders still come.
  SaveStore::SetString("elementFusionTime2", "soon");
  PutEgg(1, "56", engine::TimeSpan::FromMinutes(5));
  engine_->SetApplicationPaused(true);
  ASSERT_EQ(Pending().size(), 1u);
  EXPECT_DOUBLE_EQ(DelayOf(Pending()[0]), 5 * 60);
}

TEST_F(RemindersTest, PauseAtFiveWithEverythingDue) {
  At(17, 0);
  player_->energy = 3;
  PutEgg(1, "55", engine::TimeSpan::FromMinutes(20));
  PutEgg(2, "58", engine::TimeSpan::FromMinutes(40));
  engine_->SetApplicationPaused(true);
  // Keyed by delay, so the order of scheduling does not matter. The four delays differ, because
  // equal ones would overwrite each other here: eggs at 1200 and 2400 seconds, two missing tickets
  // at 1800, the gift at 3600.
  std::map<double, std::string> byDelay;
  for (const ScheduledNotification& n : Pending()) byDelay[DelayOf(n)] = n.text;
  EXPECT_EQ(byDelay, (std::map<double, std::string>{{20 * 60, "정령 해방이 완료되었습니다."},
                                                     {30 * 60, "입장권이 모두 모였습니다."},
                                                     {40 * 60, "정령 해방이 완료되었습니다."},
                                                     {3600, "마법의 열쇠/기억의 파편/정령의 알/아이템 상자가 도착했습니다!"}}));
}

TEST_F(RemindersTest, ResumeCancelsEveryReminderAndSchedulesNone) {
  At(17, 0);
  player_->energy = 3;
  PutEgg(1, "55", engine::TimeSpan::FromHours(1));
  engine_->SetApplicationPaused(true);
  ASSERT_EQ(Pending().size(), 3u);
  ScheduleStale();
  engine_->SetApplicationPaused(false);
  EXPECT_TRUE(Pending().empty());
}

TEST_F(RemindersTest, QuitCancelsAndSchedulesLikeAPause) {
  At(17, 0);
  player_->energy = 6;
  ScheduleStale();
  engine_->Quit();
  ASSERT_EQ(Pending().size(), 1u);
  EXPECT_DOUBLE_EQ(DelayOf(Pending()[0]), 3600);
}

TEST_F(RemindersTest, PushSwitchStoresLabelsAndGatesTheReminders) {
  engine::GameObject& effect = engine_->CreateObject("eff");
  EnableCounter& counter = effect.AddComponent<EnableCounter>();
  engine::Text& label = engine_->CreateObject("check").AddComponent<engine::Text>();
  manager_->eff = &effect;
  manager_->check = &label;
  At(17, 0);
  // At 17:00 with 3 tickets a pause would schedule two reminders, the tickets and the gift, so an
  // empty list below is the switch's doing.
  player_->energy = 3;

  manager_->PushOff();
  // The first enable came when the counter was added to the active object; PushOff adds the
  // second.
  EXPECT_EQ(counter.enables, 2);  // restarted: off, then on again
  EXPECT_TRUE(effect.activeSelf());
  EXPECT_EQ(label.text, "push <color=red>OFF</color>");
  Reopen();  // what was flushed is what reopens
  // The default is the opposite of the expected value, so a switch that was not stored fails the
  // check. The same holds for the default after PushOn.
  EXPECT_EQ(SaveStore::GetString("push", "1"), "0");

  // Switched off, a pause and a quit still have to cancel what an earlier pause scheduled; they
  // just add nothing new.
  ScheduleStale();
  engine_->SetApplicationPaused(true);
  EXPECT_TRUE(Pending().empty());
  ScheduleStale();
  engine_->Quit();
  EXPECT_TRUE(Pending().empty());

  manager_->PushOn();
  EXPECT_EQ(counter.enables, 3);
  EXPECT_EQ(label.text, "push <color=green>ON</color>");
  Reopen();
  EXPECT_EQ(SaveStore::GetString("push", "0"), "1");
  engine_->SetApplicationPaused(true);
  EXPECT_EQ(Pending().size(), 2u);
}

// ---- the version on the store page ----

TEST(StoreVersionFromPage, ReadsTheTextAfterTheMarkerUpToTheNextTag) {
  // The longest version accepted: with one more character the page counts as having none. A
  // version is the text between the first marker's '>' and the next '<', with white space at both
  // ends cut off, and an empty one is refused. In the last case the '>' is the 38th character
  // counted from the start of the marker, past the window of 30.
  const std::string longVersion(kMaxStoreVersionChars, '7');
  struct Case {
    std::string page;
    std::optional<std::string> version;
  } cases[] = {
      {"<div itemprop=\"softwareVersion\"> 1.0.5 </div>", "1.0.5"},
      {"<div itemprop=\"softwareVersion\">1.0.5</div>", "1.0.5"},  // no space after '>'
      {"<div itemprop=\"softwareVersion\">1.0.50</div>", "1.0.50"},
      {"<span itemprop=\"softwareVersion\">\n\t  2.1 \r\n</span>", "2.1"},
      {"x softwareVersion\">1.0.1</div> softwareVersion\">1.0.2</div>", "1.0.1"},
      {"softwareVersion\">" + longVersion + "<", longVersion},
      {"softwareVersion\">" + longVersion + "7<", std::nullopt},  // longer than any version
      {"<html>no version here</html>", std::nullopt},
      {"", std::nullopt},
      {"softwareVersion", std::nullopt},
      {"softwareVersion\"", std::nullopt},
      {"softwareVersion\">", std::nullopt},
      {"softwareVersion\"> 1.0.5", std::nullopt},  // cut off before the closing tag
      {"softwareVersion\"></div>", std::nullopt},
      {"softwareVersion\">   </div>", std::nullopt},
      // The '>' lies beyond the 30 characters that start at the marker.
      {"softwareVersion\" class=\"version-text\"> 1.0.5 </div>", std::nullopt},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(StoreVersionFromPage(c.page), c.version) << c.page;
  }
}

// ---- the check against a local server ----

class StoreServer {
 public:
  // Registers the pages, then binds, so that Url has a port before the listening thread starts.
  // The wait at the end keeps a test from sending a request before the server runs.
  StoreServer() {
    Page("/same", "<div itemprop=\"softwareVersion\"> 1.0.5 </div>");
    Page("/tight", "<div itemprop=\"softwareVersion\">1.0.5</div>");
    // The page also carries a link, so a check that opened it would show up in links_.
    Page("/newer", "<a href=\"http://127.0.0.1:1/run\">x</a><div itemprop=\"softwareVersion\"> 1.0.6 </div>");
    Page("/plain", "<html><body>maintenance</body></html>");
    server_.Get("/missing", [this](const httplib::Request&, httplib::Response& res) {
      ++requests;
      res.status = 500;
    });
    server_.Get("/slow", [this](const httplib::Request&, httplib::Response& res) {
      ++requests;
      // Answers after 300 waits of 10 ms, about 3 seconds, but ends early once stopping_ is set,
      // so that teardown does not have to sit out the full delay.
      for (int i = 0; i < 300 && !stopping_; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
      res.set_content("<div itemprop=\"softwareVersion\"> 9.9.9 </div>", "text/html");
    });
    port_ = server_.bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    while (!server_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  // The order matters: the flag lets a slow handler finish, stop() makes listen_after_bind return,
  // and the join then ends the thread, since destroying a thread that is still joinable terminates
  // the program.
  ~StoreServer() {
    stopping_ = true;
    server_.stop();
    thread_.join();
  }
  std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }

  std::atomic<int> requests{0};

 private:
  void Page(const std::string& path, std::string body) {
    server_.Get(path, [this, body](const httplib::Request&, httplib::Response& res) {
      ++requests;
      res.set_content(body, "text/html");
    });
  }

  httplib::Server server_;
  std::atomic<bool> stopping_{false};
  int port_ = 0;
  std::thread thread_;
};

class VersionCheckTest : public ::testing::Test {
 protected:
  static constexpr const char* kStorePage = "https://store.example/vestiquorel";

  void SetUp() override {
    // The main queue is shared by the whole process, so work posted by an earlier test must not
    // run in this one.
    engine::MainQueue::Get().Clear();
    engine::Services& s = engine::Services::Get();
    s.settings = &settings_;
    s.device = &device_;
    s.http = &http_;
    s.links = &links_;
    device_.SetAppVersion("1.0.5");
    ASSERT_TRUE(settings_.Set(game::kStoreUrl, kStorePage));
    popupTemplate_ = &UpdatePopup::BuildTemplate(engine_);
    popupParent_ = &engine_.CreateObject("Popups");
  }
  void TearDown() override { engine::MainQueue::Get().Clear(); }

  // Start begins the check in the first frame, not AddComponent. The fields therefore have to be
  // set here, before the engine is stepped.
  VersionMgr& MakeManager(const std::string& path, bool testMode = false) {
    engine::GameObject& object = engine_.CreateObject("VersionMgr");
    VersionMgr& manager = object.AddComponent<VersionMgr>();
    manager.url = server_.Url(path);
    manager.isTestMode = testMode;
    manager.fetchTimeoutSeconds = 5;
    manager.popupTemplate = popupTemplate_;
    manager._transformPopup = popupParent_;
    manager._textVersion = &object.AddComponent<engine::Text>();
    return manager;
  }
  // Runs frames until the manager's check has ended (or 10 s passed).
  void RunCheck(VersionMgr& manager) {
    // Without this frame no routine would be running yet and the loop would end at once.
    engine_.Step(1.0f / 60);  // Start
    // Real time, not a number of frames, limits the wait, because the fetch talks to a real
    // server; the short sleep gives it time between frames.
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (manager.RunningRoutineCount() > 0 && std::chrono::steady_clock::now() < deadline) {
      engine_.Step(1.0f / 60);
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    EXPECT_EQ(manager.RunningRoutineCount(), 0);
  }

  // Members are destroyed in reverse order: engine, HTTP client, server, then links, device and
  // settings. So the objects that Services points at outlive the engine and its managers.
  engine::Services::Scoped services_;
  engine::Settings settings_;
  engine::Device device_;
  engine::Links links_;
  StoreServer server_;
  engine::HttpClient http_;
  engine::Engine engine_;
  engine::GameObject* popupTemplate_ = nullptr;
  engine::GameObject* popupParent_ = nullptr;
};

TEST_F(VersionCheckTest, ComparesTheFetchedVersionWithTheApp) {
  // A false same does not mean an update: a page without a version and a failed fetch give false
  // as well, and popup alone tells the newer version apart.
  struct Case {
    std::string path;
    bool same;
    bool popup;
    std::string warning;
  } cases[] = {
      {"/same", true, false, "same version 1.0.5"},
      {"/tight", true, false, "same version 1.0.5"},
      {"/newer", false, true, "store version 1.0.6 differs from app 1.0.5"},
      {"/plain", false, false, "shows no version"},
      {"/missing", false, false, "could not be fetched"},
      {"/slow", false, false, "could not be fetched"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    engine::log::Capture log;
    VersionMgr& manager = MakeManager(c.path);
    if (c.path == "/slow") manager.fetchTimeoutSeconds = 0.3;  // the page takes 3 s
    RunCheck(manager);
    EXPECT_EQ(manager.isSamePlayStoreVersion, c.same);
    EXPECT_EQ(popupParent_->transform.childCount(), c.popup ? 1u : 0u);
    EXPECT_EQ(manager.popup.get() != nullptr, c.popup);
    EXPECT_TRUE(log.Contains(c.warning));
    EXPECT_EQ(manager._textVersion.get()->text, "1.0.5");
    EXPECT_TRUE(links_.Opened().empty());  // nothing from the page is opened
    // Both are removed and a frame is run before the next case, whose count of the parent's
    // children must start at 0.
    if (engine::GameObject* popup = manager.popup.get()) engine_.Destroy(popup);
    engine_.Destroy(&manager.gameObject());
    engine_.Step(1.0f / 60);
  }
}

TEST_F(VersionCheckTest, PopupOpensTheStorePageFromTheSettingsAndCloses) {
  VersionMgr& manager = MakeManager("/newer");
  RunCheck(manager);
  engine::GameObject* popup = manager.popup.get();
  ASSERT_NE(popup, nullptr);
  UpdatePopup* component = popup->GetComponent<UpdatePopup>();
  ASSERT_NE(component, nullptr);
  EXPECT_EQ(component->message.get()->text, "새로운 버전이 출시되었습니다. 업데이트 후 이용해 주세요.");
  EXPECT_EQ(component->updateLabel.get()->text, "업데이트");

  ASSERT_TRUE(component->updateButton.get()->Press());
  // The address comes from the settings, not from the link in the page.
  EXPECT_EQ(links_.Opened(), std::vector<std::string>{kStorePage});

  ASSERT_TRUE(component->closeButton.get()->Press());
  engine_.Step(1.0f / 60);
  EXPECT_EQ(manager.popup.get(), nullptr);
  EXPECT_EQ(popupParent_->transform.childCount(), 0u);

  // The control runs the check again.
  manager.Call_PlayStoreVersionCheck();
  RunCheck(manager);
  EXPECT_NE(manager.popup.get(), nullptr);
}

TEST_F(VersionCheckTest, TestModeFetchesNothingAndStillShowsTheVersion) {
  VersionMgr& manager = MakeManager("/newer", true);
  // Five frames give Start its turn: the version text is set, yet the server has counted no
  // request.
  engine_.StepFrames(5);
  EXPECT_EQ(manager.RunningRoutineCount(), 0);
  EXPECT_EQ(server_.requests.load(), 0);
  EXPECT_EQ(manager._textVersion.get()->text, "1.0.5");
  EXPECT_EQ(popupParent_->transform.childCount(), 0u);
}

}  // namespace
}  // namespace game
