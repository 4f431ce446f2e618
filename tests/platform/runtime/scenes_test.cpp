// Scene loads, persistent objects, the frame order and shared helpers.
#include <gtest/gtest.h>

#include <stdexcept>
#include <utility>
#include <string>
#include <vector>

#include "platform/runtime/clock.h"
#include "platform/runtime/engine.h"
#include "platform/runtime/format.h"
#include "platform/runtime/main_queue.h"
#include "platform/runtime/random.h"

namespace {

using engine::Engine;
// One frame at 60 frames per second, so each Step(kFrame) in the scene tests stands for exactly
// one frame.
constexpr float kFrame = 1.0f / 60.0f;

// Counts OnDestroy calls in a static, because a component is gone by the time a test asks whether
// it was destroyed.
struct Marker : engine::Component {
  static inline int destroyed = 0;
  void OnDestroy() override { ++destroyed; }
};

class SceneTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The static count outlives each fixture, and an engine that goes also destroys its objects.
    // Without this reset the exact count in the load test would include markers of earlier tests.
    Marker::destroyed = 0;
    // Registering only stores the builder; it runs when index 0 is loaded.
    engine.RegisterScene(0, "Title", [](Engine& e) { e.CreateObject("TitleCamera").AddComponent<Marker>(); });
    engine.RegisterScene(1, "World", [](Engine& e) { e.CreateObject("Town").AddComponent<Marker>(); });
  }
  // The member hides the namespace of the same name in plain expressions, yet engine::GameObject
  // still resolves, since lookup before :: ignores variables.
  Engine engine;
};

TEST_F(SceneTest, LoadTakesEffectAtEndOfFrameAndKeepsPersistentObjects) {
  engine.LoadSceneNow(0);
  engine::GameObject& keep = engine.CreateObject("SummonSave");
  engine.DontDestroyOnLoad(&keep);
  // Only a request: the title's camera must still be found on the next line, and the swap happens
  // inside Step.
  engine.LoadScene(1);
  EXPECT_NE(engine.FindObject("TitleCamera"), nullptr);
  engine.Step(kFrame);
  EXPECT_EQ(engine.FindObject("TitleCamera"), nullptr);
  EXPECT_NE(engine.FindObject("Town"), nullptr);
  EXPECT_EQ(engine.FindObject("SummonSave"), &keep);
  EXPECT_EQ(engine.activeScene(), 1);
  // Just the camera's marker counts. SummonSave carries no Marker, and Town's is still alive.
  EXPECT_EQ(Marker::destroyed, 1);
}

TEST_F(SceneTest, AsyncLoadReportsProgressThenCompletes) {
  engine.LoadSceneNow(0);
  // The load spans two frames: the first Step stops at 0.9 with isDone still false, the second
  // swaps the scene and finishes.
  auto load = engine.LoadSceneAsync(1);
  EXPECT_FALSE(load->isDone);
  engine.Step(kFrame);
  EXPECT_FLOAT_EQ(load->progress, 0.9f);
  EXPECT_FALSE(load->isDone);
  engine.Step(kFrame);
  EXPECT_TRUE(load->isDone);
  EXPECT_EQ(engine.activeSceneName(), "World");
}

TEST_F(SceneTest, UnknownSceneIsAWarning) {
  // The capture has to exist before the load, so that the warning is caught whether the request or
  // the frame logs it.
  engine::log::Capture capture;
  engine.LoadScene(7);
  engine.Step(kFrame);
  EXPECT_TRUE(capture.Contains("build index 7"));
}

// A builder that throws leaves its scene as far as it got and says so,
// before any hook of what it built runs; the next good build clears it.
struct Waking : engine::Component {
  // Must point at a live vector before any Waking object is enabled, as OnEnable dereferences it
  // unchecked.
  static inline std::vector<std::string>* order = nullptr;
  void OnEnable() override { order->push_back("enabled"); }
};

TEST_F(SceneTest, AFailedBuildIsToldBeforeItsObjectsWake) {
  std::vector<std::string> order;
  Waking::order = &order;
  engine.RegisterScene(2, "Broken", [](Engine& e) {
    e.CreateObject("Half").AddComponent<Waking>();
    throw std::runtime_error("a table is broken");
  });
  engine.onSceneBuildFailed = [&](int index) { order.push_back("failed " + std::to_string(index)); };
  // The suffix records whether the old scene still stands when this hook runs. The expected plain
  // "building 2" shows that the title is already gone by then.
  engine.onSceneBuilding = [&](int index) {
    order.push_back("building " + std::to_string(index) + (engine.FindObject("TitleCamera") ? " over the title" : ""));
  };
  engine.LoadSceneNow(0);
  // Drops the "building 0" entry that loading the title has just added.
  order.clear();
  engine.LoadSceneNow(2);
  EXPECT_TRUE(engine.sceneIncomplete());
  EXPECT_NE(engine.FindObject("Half"), nullptr);
  // "enabled" comes last although AddComponent ran before the throw: hooks wait until the builder
  // has ended, even when it ended by an exception.
  EXPECT_EQ(order, (std::vector<std::string>{"building 2", "failed 2", "enabled"}));
  // Detached so that the next load adds no "building 1". The failure hook stays attached, so the
  // unchanged size of 3 also proves that no failure was told.
  engine.onSceneBuilding = nullptr;
  engine.LoadSceneNow(1);
  EXPECT_FALSE(engine.sceneIncomplete());
  EXPECT_EQ(order.size(), 3u);  // nothing more told
}

// A table read as its object wakes is part of the build too: a hook that
// fails in the build's batch leaves the scene incomplete, told once after
// the batch's hooks; one that fails later does not.
struct FailsOnCreate : engine::Component {
  void OnCreate() override { throw std::runtime_error("items.tsv:3: a column is missing"); }
};

TEST_F(SceneTest, AHookThatFailsAsTheBuildWakesLeavesItIncomplete) {
  int told = 0;
  engine.onSceneBuildFailed = [&](int) { ++told; };
  engine.RegisterScene(2, "Broken", [](Engine& e) {
    e.CreateObject("ItemDatabase").AddComponent<FailsOnCreate>();
    // Created after the failing object, to show that one failing hook does not take the rest of
    // the scene with it.
    e.CreateObject("Bag").AddComponent<Marker>();
  });
  engine.LoadSceneNow(2);
  EXPECT_TRUE(engine.sceneIncomplete());
  EXPECT_EQ(told, 1);
  EXPECT_NE(engine.FindObject("Bag"), nullptr);
  engine.LoadSceneNow(1);
  EXPECT_FALSE(engine.sceneIncomplete());
  // The same exception outside a build: it must neither escape to the test nor mark the loaded
  // World scene incomplete.
  engine.CreateObject("Late").AddComponent<FailsOnCreate>();
  engine.Step(kFrame);
  EXPECT_FALSE(engine.sceneIncomplete());
  EXPECT_EQ(told, 1);
}

TEST(FrameOrder, PhasesRunInTheirFixedOrder) {
  std::vector<std::string> order;
  struct Probe : engine::Component {
    std::vector<std::string>* order = nullptr;
    void Start() override { order->push_back("start"); }
    void PhysicsStep() override { order->push_back("physics"); }
    void Update() override { order->push_back("update"); }
    void LateUpdate() override { order->push_back("late"); }
    void Call() { order->push_back("call"); }
    // Waits before its first push, so starting the routine logs nothing; it resumes after Update
    // within the single Step below.
    engine::Routine Loop() {
      for (;;) {
        co_await engine::NextFrame();
        order->push_back("routine");
      }
    }
    // Gives Invoke the name "Call" to look up.
    static void Methods(engine::MethodTable& t) { t.Method("Call", &Probe::Call); }
  };
  struct System : engine::EngineSystem {
    std::vector<std::string>* order = nullptr;
    void OnPhysicsStep(float) override { order->push_back("world"); }
    void OnInput() override { order->push_back("input"); }
    void OnRender() override { order->push_back("render"); }
  };
  Engine engine;
  System system;
  system.order = &order;
  engine.AddSystem(&system);
  auto& probe = engine.CreateObject("P").AddComponent<Probe>();
  // Set after AddComponent, which works because Start does not run until the first Step.
  probe.order = &order;
  probe.StartRoutine(probe.Loop());
  // A delay of zero still does not call at once: "call" appears after the routine in the next
  // frame.
  probe.Invoke("Call", 0);
  // Equal to the stepped time, so the frame holds exactly one physics step and "physics" and
  // "world" appear once each.
  engine.time().fixedDelta = 1.0f / 60.0f;
  engine::MainQueue::Get().Post([&] { order.push_back("posted"); });
  engine.Step(1.0f / 60.0f);
  EXPECT_EQ(order, (std::vector<std::string>{"start", "physics", "world", "input", "posted", "update", "routine",
                                             "call", "late", "render"}));
}

TEST(Formats, GroupedTwoDigitAndRoundTripFloats) {
  EXPECT_EQ(engine::Format::N0(1234), "1,234");
  EXPECT_EQ(engine::Format::N1(1234.5), "1,234.5");
  EXPECT_EQ(engine::Format::N2(-1234567.891), "-1,234,567.89");
  EXPECT_EQ(engine::Format::D2(7), "07");
  for (float v : {0.1f, 20.1f, 1.0f / 3.0f, 1e20f, -0.0001f}) {
    float back = 0;
    ASSERT_TRUE(engine::Format::TryParseFloat(engine::Format::FloatInvariant(v), back, engine::Culture::Invariant()));
    // Exact equality on purpose: the text must carry enough digits to restore the very same float.
    EXPECT_EQ(back, v);
  }
  const engine::Culture& comma = engine::Culture::DecimalComma();
  EXPECT_EQ(engine::Format::Float(20.1f, comma), "20,1");
  // What a player reads: no float noise, no exponent.
  const std::pair<float, const char*> shown[] = {{120.00001f, "120"}, {15.749999f, "15.75"}, {3.1499999f, "3.15"},
                                                 {188.99998f, "189"}, {0.5f, "0.5"},        {-2.25f, "-2.25"},
                                                 {-0.0f, "0"},        {999999.9f, "999999.9"}, {12345678, "12345678"}};
  // Noise goes (188.99998 reads 189) and negative zero loses its sign, but 12345678 keeps all
  // eight digits, which plain rounding to seven significant digits would not.
  for (const auto& [value, text] : shown) EXPECT_EQ(engine::Format::Shown(value, engine::Culture::Invariant()), text);
  EXPECT_EQ(engine::Format::Shown(3.1499999f, comma), "3,15");
  EXPECT_EQ(engine::Format::Grouped(1234.5, 1, comma), "1.234,5");
  float v = 0;
  // Refused outright, not read as 201 with the point taken for a group separator.
  EXPECT_FALSE(engine::Format::TryParseFloat("20.1", v, comma)) << "a decimal point is not this culture's";
  int i = 0;
  EXPECT_FALSE(engine::Format::TryParseInt("12abc", i));
  // Beyond the int maximum of 2147483647, so it must fail and not wrap; surrounding spaces, as in
  // the next case, are accepted.
  EXPECT_FALSE(engine::Format::TryParseInt("99999999999", i));
  EXPECT_TRUE(engine::Format::TryParseInt(" 42 ", i));
  EXPECT_EQ(i, 42);
}

// What the program keeps beside the scene: one per engine, across scene loads,
// still there for the last hooks of the objects when the engine goes.
struct Kept {
  int value = 0;
};
struct ReadsKeptAtTheEnd : engine::Component {
  // Static so it can be read after the component is gone; -1 would mean that OnDestroy never ran.
  static inline int seen = -1;
  void OnDestroy() override { seen = engine().Local<Kept>().value; }
};

TEST_F(SceneTest, LocalStateIsOnePerEngineAndOutlivesItsObjects) {
  engine.Local<Kept>().value = 7;
  engine.LoadSceneNow(1);
  EXPECT_EQ(engine.Local<Kept>().value, 7);
  EXPECT_EQ(&engine.Local<Kept>(), &engine.Local<Kept>());
  {
    Engine other;
    EXPECT_EQ(other.Local<Kept>().value, 0);
    other.CreateObject("Last").AddComponent<ReadsKeptAtTheEnd>();
    // Written after the object was created, so seeing 3 proves the value was read during the
    // engine's destruction at the end of this block.
    other.Local<Kept>().value = 3;
  }
  EXPECT_EQ(ReadsKeptAtTheEnd::seen, 3);
  EXPECT_EQ(engine.Local<Kept>().value, 7);
}

TEST(Formats, DatesRoundTripInEachCulture) {
  // Day 30 cannot pass as a month, and hour 18 needs the PM mark in the 12-hour format, so a
  // swapped or lost field breaks the round trip.
  engine::DateTime d = engine::DateTime::FromParts(2026, 12, 30, 18, 5, 9);
  for (const engine::Culture* c :
       {&engine::Culture::Invariant(), &engine::Culture::UnitedStates(), &engine::Culture::DecimalComma()}) {
    engine::DateTime back;
    ASSERT_TRUE(c->TryParseDate(c->FormatDate(d), back)) << c->FormatDate(d);
    EXPECT_EQ(back, d);
  }
  EXPECT_EQ(engine::Culture::UnitedStates().FormatDate(d), "12/30/2026 6:05:09 PM");
  engine::DateTime bad;
  // A day the month lacks is refused, not rolled over into March.
  EXPECT_FALSE(engine::Culture::Invariant().TryParseDate("2026-02-30 00:00:00", bad));
  EXPECT_EQ(d.DayOfWeek(), 3);  // a Wednesday
}

TEST(Clock, FixedClockMovesOnlyWhenAdvanced) {
  // Takes local time and the offset from UTC in minutes: 540 is nine hours, so 23:59 local is
  // 14:59 UTC.
  engine::Clock::SetFixed(engine::DateTime::FromParts(2026, 1, 1, 23, 59, 0), 540);
  EXPECT_EQ(engine::Clock::UtcNow().Hour(), 14);
  engine::Clock::AdvanceSeconds(120);
  EXPECT_EQ(engine::Clock::Now().Day(), 2);
  // 23:59 plus 120 seconds is 00:01 on the 2nd, which is 24 hours and one minute after the start
  // of the 1st.
  EXPECT_EQ((engine::Clock::Now() - engine::DateTime::FromParts(2026, 1, 1)).TotalHours(), 24.0 + 1.0 / 60.0);
  // The clock is shared by the whole process, so the system time is put back for later tests.
  engine::Clock::UseSystem();
}

TEST(RandomSource, SeededAndScripted) {
  engine::Random::Seed(7);
  int a = engine::Random::Range(0, 100);
  engine::Random::Seed(7);
  EXPECT_EQ(engine::Random::Range(0, 100), a);
  engine::Random::ScriptInts({5, 500});
  engine::Random::ScriptFloats({0.25f});
  EXPECT_EQ(engine::Random::Range(0, 10), 5);
  // The upper bound is exclusive, so the scripted 500 becomes 9, not 10.
  EXPECT_EQ(engine::Random::Range(0, 10), 9) << "scripted draws are clamped into range";
  EXPECT_FLOAT_EQ(engine::Random::Value(), 0.25f);
  // An empty range yields its lower bound.
  EXPECT_EQ(engine::Random::Range(3, 3), 3);
  for (int i = 0; i < 100; ++i) EXPECT_LE(engine::Random::InsideUnitSphere().Length(), 1.0f);
}

}  // namespace
