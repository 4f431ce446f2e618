// Timed routines: waits on both clocks, ownership and stopping rules.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/runtime/engine.h"

namespace {

using engine::Engine;
using engine::Routine;

// Starts coroutines on a component, advances the engine by fixed frames or spans of time, and
// checks how far each one got. Ticker holds the routines most tests share: endless loops that
// count finished waits, and short ones that write to a log. RoutineTest makes one Ticker for each
// test. A routine runs inside StartRoutine up to its first wait, so some results are checked
// before any frame is stepped; the rest depend on the engine's clocks and on the owner staying
// active.
constexpr float kFrame = 1.0f / 60.0f;

class Ticker : public engine::Component {
 public:
  int scaled = 0, real = 0, frames = 0, steps = 0;
  std::vector<std::string> log;
  bool flag = false;

  // Counts after the wait, so the number is that of waits finished, not begun; the other endless
  // loops do the same.
  Routine Scaled() {
    for (;;) {
      co_await engine::WaitSeconds(0.5f);
      ++scaled;
    }
  }
  Routine Real() {
    for (;;) {
      co_await engine::WaitRealtime(0.5f);
      ++real;
    }
  }
  Routine Frames() {
    for (;;) {
      co_await engine::NextFrame();
      ++frames;
    }
  }
  Routine Steps() {
    for (;;) {
      co_await engine::NextPhysicsStep();
      ++steps;
    }
  }
  Routine Child() {
    log.push_back("child start");
    co_await engine::WaitSeconds(0.2f);
    log.push_back("child end");
  }
  Routine Parent() {
    log.push_back("parent start");
    co_await Child();
    log.push_back("parent after child");
  }
  Routine Immediate() {
    log.push_back("immediate");
    co_return;
  }
  // The parameter is taken by value and lives in the coroutine's frame, which keeps the bool alive
  // for as long as the routine exists.
  Routine HeldGate(std::shared_ptr<bool> open) {
    bool* flag = open.get();
    // The test captures the plain pointer, so it adds no owner to the use count logged below.
    co_await engine::WaitUntil([flag] { return *flag; });
    log.push_back("held gate open " + std::to_string(open.use_count()));
  }
  Routine Gate() {
    co_await engine::WaitUntil([this] { return flag; });
    log.push_back("gate open");
  }
  // The wait is far longer than any test runs, so the routine is still there to be stopped.
  Routine Named(int value) {
    log.push_back("named " + std::to_string(value));
    co_await engine::WaitSeconds(10);
  }
  Routine StopsItself() {
    log.push_back("before");
    // Stopping from inside does not cut the function off here; it runs on to the next co_await and
    // is not resumed from there.
    StopAllRoutines();
    co_await engine::NextFrame();
    log.push_back("after stop: must not run");
  }
  static void Methods(engine::MethodTable& t) { t.Routine("Named", &Ticker::Named); }
};

class RoutineTest : public ::testing::Test {
 protected:
  Engine engine;
  // Initialised from the engine, so it has to be declared after it.
  Ticker& ticker = engine.CreateObject("T").AddComponent<Ticker>();
};

TEST_F(RoutineTest, ScaledWaitsStandStillAtTimeScaleZeroRealWaitsDoNot) {
  ticker.StartRoutine(ticker.Scaled());
  ticker.StartRoutine(ticker.Real());
  // Two waits of 0.5 seconds fit into 1.01, with a little room for rounding to whole frames.
  engine.Run(1.01f, kFrame);
  EXPECT_EQ(ticker.scaled, 2);
  EXPECT_EQ(ticker.real, 2);
  engine.time().timeScale = 0;
  engine.Run(1.01f, kFrame);
  EXPECT_EQ(ticker.scaled, 2);
  // Another 1.01 real seconds bring two more waits on the real clock, 2 + 2 = 4, while the scaled
  // count stays at 2.
  EXPECT_EQ(ticker.real, 4);
}

TEST_F(RoutineTest, StartRunsUpToFirstWaitAndNextFrameResumesOncePerFrame) {
  ticker.StartRoutine(ticker.Frames());
  // Still 0 after the start, because the loop waits before it counts.
  EXPECT_EQ(ticker.frames, 0);
  engine.StepFrames(5, kFrame);
  EXPECT_EQ(ticker.frames, 5);
}

TEST_F(RoutineTest, PhysicsStepWaitsFollowTheFixedStep) {
  ticker.StartRoutine(ticker.Steps());
  engine.Run(1.0f, kFrame);
  // One second holds 1 / 0.02 = 50 steps; the tolerance of one is for rounding in the summed frame
  // times.
  EXPECT_NEAR(ticker.steps, 50, 1);  // 0.02 s steps
}

TEST_F(RoutineTest, AwaitingAChildResumesTheParentWhenTheChildEnds) {
  ticker.StartRoutine(ticker.Parent());
  // The child also runs up to its first wait within the parent's start.
  EXPECT_EQ(ticker.log, (std::vector<std::string>{"parent start", "child start"}));
  engine.Run(0.25f, kFrame);
  EXPECT_EQ(ticker.log,
            (std::vector<std::string>{"parent start", "child start", "child end", "parent after child"}));
  auto handle = ticker.StartRoutine(ticker.Immediate());
  // The routine ended inside StartRoutine, so its handle is already that of a finished one.
  EXPECT_FALSE(ticker.IsRoutineRunning(handle));
  EXPECT_EQ(ticker.RunningRoutineCount(), 0);
}

TEST_F(RoutineTest, WaitUntilChecksOncePerFrame) {
  ticker.StartRoutine(ticker.Gate());
  engine.StepFrames(3, kFrame);
  EXPECT_TRUE(ticker.log.empty());
  ticker.flag = true;
  engine.Step(kFrame);
  EXPECT_EQ(ticker.log, (std::vector<std::string>{"gate open"}));
}

TEST_F(RoutineTest, WaitUntilOnAValueKeptByTheRoutine) {
  auto open = std::make_shared<bool>(false);
  ticker.StartRoutine(ticker.HeldGate(open));
  engine.StepFrames(2, kFrame);
  *open = true;
  engine.Step(kFrame);
  ASSERT_EQ(ticker.log.size(), 1u);
  EXPECT_EQ(ticker.log[0].rfind("held gate open", 0), 0u);
  // Two owners: the test's pointer and the routine's parameter.
  EXPECT_EQ(ticker.log[0], "held gate open 2") << "the routine's own copy is alive while it runs";
  // The routine's frame has been destroyed, and its copy of the pointer with it.
  EXPECT_EQ(open.use_count(), 1) << "and released when it ends";
}

TEST_F(RoutineTest, SwitchingTheObjectOffStopsRoutinesButDisablingTheComponentDoesNot) {
  ticker.StartRoutine(ticker.Frames());
  // Only the component is switched off here, not its object, so the loop goes on counting.
  ticker.SetEnabled(false);
  engine.StepFrames(3, kFrame);
  EXPECT_EQ(ticker.frames, 3);
  ticker.gameObject().SetActive(false);
  EXPECT_EQ(ticker.RunningRoutineCount(), 0);
  ticker.gameObject().SetActive(true);
  engine.StepFrames(3, kFrame);
  EXPECT_EQ(ticker.frames, 3) << "a stopped routine does not come back";
}

TEST_F(RoutineTest, StartedByNameWithArgumentAndStoppedByName) {
  auto handle = ticker.StartRoutine("Named", 7);
  EXPECT_TRUE(ticker.IsRoutineRunning(handle));
  EXPECT_EQ(ticker.log.back(), "named 7");
  ticker.StopRoutine("Named");
  EXPECT_FALSE(ticker.IsRoutineRunning(handle));
  engine::log::Capture capture;
  // An unknown name gives an invalid handle and a log entry that names it, not an exception.
  EXPECT_FALSE(ticker.StartRoutine("Missing").valid());
  EXPECT_TRUE(capture.Contains("Missing"));
}

TEST_F(RoutineTest, ARoutineStoppingItsOwnComponentEndsAtItsNextWait) {
  ticker.StartRoutine(ticker.StopsItself());
  engine.StepFrames(3, kFrame);
  EXPECT_EQ(ticker.log, (std::vector<std::string>{"before"}));
  EXPECT_EQ(ticker.RunningRoutineCount(), 0);
}

TEST_F(RoutineTest, RoutinesOnInactiveOrDestroyedObjectsAreRefused) {
  ticker.gameObject().SetActive(false);
  engine::log::Capture capture;
  // A refused start gives back an invalid handle and logs one warning.
  EXPECT_FALSE(ticker.StartRoutine(ticker.Frames()).valid());
  EXPECT_EQ(capture.Count(engine::LogLevel::Warning), 1);
  ticker.gameObject().SetActive(true);
  auto handle = ticker.StartRoutine(ticker.Frames());
  engine.Destroy(&ticker.gameObject());
  engine.Step(kFrame);
  // Asks the engine with the handle alone, because the ticker has been destroyed with its object
  // and must not be used any more.
  EXPECT_FALSE(engine::detail::RoutineRunning(handle)) << "a destroyed owner takes its routines along";
}

TEST_F(RoutineTest, EveryRoutineWaitingForAnotherGoesOnWhenItEnds) {
  struct Waiters : engine::Component {
    int done = 0;
    Routine Slow() { co_await engine::WaitSeconds(0.1f); }
    Routine Wait(engine::RoutineHandle h) {
      co_await engine::WaitRoutine(h);
      ++done;
    }
  };
  Waiters& w = engine.CreateObject("W").AddComponent<Waiters>();
  engine::RoutineHandle slow = w.StartRoutine(w.Slow());
  for (int i = 0; i < 3; ++i) w.StartRoutine(w.Wait(slow));
  // They wait for frames, not for the slow routine, so the three waiters must be picked out of a
  // crowd.
  for (int i = 0; i < 500; ++i) ticker.StartRoutine(ticker.Frames());  // many others running
  // 0.05 seconds is half of the slow wait; the next 0.1 brings the total to 0.15, past its end at
  // 0.1.
  engine.Run(0.05f, kFrame);
  EXPECT_EQ(w.done, 0);
  engine.Run(0.1f, kFrame);
  EXPECT_EQ(w.done, 3);
  // A handle of a routine that already ended does not hold anyone up.
  w.StartRoutine(w.Wait(slow));
  // No frame is stepped: the wait on an ended routine lets the start run straight through to the
  // count.
  EXPECT_EQ(w.done, 4);
}

TEST_F(RoutineTest, SwitchingOffStopsAParentAndItsChildWithoutResumingEither) {
  ticker.StartRoutine(ticker.Parent());
  ticker.StartRoutine(ticker.Named(1));
  engine.Step(kFrame);
  ticker.gameObject().SetActive(false);
  EXPECT_EQ(ticker.RunningRoutineCount(), 0);
  ticker.gameObject().SetActive(true);
  // Longer than the child's wait of 0.2 seconds, so a routine that had survived would have added
  // to the log by now.
  engine.Run(0.5f, kFrame);
  EXPECT_EQ(ticker.log, (std::vector<std::string>{"parent start", "child start", "named 1"}));
}

TEST_F(RoutineTest, StopByNameStopsOnlyThatNameEvenWhenAStoppedOneWakesAnother) {
  struct Chain : engine::Component {
    std::vector<std::string> log;
    engine::RoutineHandle first;
    Routine Hold() { co_await engine::WaitSeconds(10); }
    Routine Watch() {
      co_await engine::WaitRoutine(first);
      log.push_back("watch woke");
      // Runs while StopRoutine is still at work, because stopping the first Hold wakes this
      // routine.
      StartRoutine(Hold());  // started during the stop: keeps running
    }
    static void Methods(engine::MethodTable& t) {
      t.Routine("Hold", &Chain::Hold);
      t.Routine("Watch", &Chain::Watch);
    }
  };
  Chain& c = engine.CreateObject("C").AddComponent<Chain>();
  // Stored before Watch starts, as Watch reads the handle as soon as it runs.
  c.first = c.StartRoutine("Hold");
  c.StartRoutine("Hold");
  c.StartRoutine("Watch");
  EXPECT_EQ(c.RunningRoutineCount(), 3);
  c.StopRoutine(engine::Name("Hold"));
  EXPECT_EQ(c.log, (std::vector<std::string>{"watch woke"}));
  // Of three routines the two Holds are stopped and Watch ends by itself, which leaves the new
  // Hold.
  EXPECT_EQ(c.RunningRoutineCount(), 1);  // the one Watch started after the stop began
}

// With the default 0.02 s step at 60 frames a second, some frames have no
// physics step and others one; long frames have several. Physics hooks and
// routines waiting for a step run once per step, never on a frame without one.
TEST(PhysicsStepTiming, HooksAndStepWaitsFollowTheStepsNotTheFrames) {
  struct Stepper : engine::Component {
    int hooks = 0, resumes = 0, updates = 0;
    std::vector<int> resumesPerFrame;
    void PhysicsStep() override { ++hooks; }
    void Update() override { ++updates; }
    Routine Steps() {
      for (;;) {
        co_await engine::NextPhysicsStep();
        ++resumes;
      }
    }
  };
  struct Case {
    float frame;
    int frames;
    int steps;
  };
  // Each case covers one second in total, as in 20 * 0.05, so each expects about 50 steps whatever
  // the frame length.
  for (const Case& c : {Case{1.0f / 60.0f, 60, 50}, Case{0.05f, 20, 50}, Case{0.01f, 100, 50}}) {
    SCOPED_TRACE(c.frame);
    Engine e;
    Stepper& s = e.CreateObject("S").AddComponent<Stepper>();
    s.StartRoutine(s.Steps());
    int framesWithout = 0, framesWithSeveral = 0;
    for (int i = 0; i < c.frames; ++i) {
      const int64_t stepsBefore = e.time().physicsStepCount;
      const int resumesBefore = s.resumes;
      e.Step(c.frame);
      const int64_t steps = e.time().physicsStepCount - stepsBefore;
      // Compared frame by frame, so a resume that came a frame late would show even if the totals
      // agreed.
      EXPECT_EQ(s.resumes - resumesBefore, steps) << "frame " << i;
      // The comparison adds 1 or 0.
      framesWithout += steps == 0;
      framesWithSeveral += steps > 1;
    }
    EXPECT_NEAR(static_cast<double>(e.time().physicsStepCount), c.steps, 1);
    EXPECT_EQ(s.hooks, e.time().physicsStepCount);
    EXPECT_EQ(s.updates, c.frames);
    // Frames shorter than 0.02 must sometimes pass without a step. A frame of 0.05 holds two and a
    // half steps on average, so it has several in some frames and is never without one.
    EXPECT_EQ(framesWithout > 0, c.frame < 0.02f);
    EXPECT_EQ(framesWithSeveral > 0, c.frame > 0.02f);
  }
}

}  // namespace
