// Timed routines: waits on both clocks, ownership and stopping rules.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/runtime/engine.h"

namespace {

using engine::Engine;
using engine::Routine;

constexpr float kFrame = 1.0f / 60.0f;

class Ticker : public engine::Component {
 public:
  int scaled = 0, real = 0, frames = 0, steps = 0;
  std::vector<std::string> log;
  bool flag = false;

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
  Routine HeldGate(std::shared_ptr<bool> open) {
    bool* flag = open.get();
    co_await engine::WaitUntil([flag] { return *flag; });
    log.push_back("held gate open " + std::to_string(open.use_count()));
  }
  Routine Gate() {
    co_await engine::WaitUntil([this] { return flag; });
    log.push_back("gate open");
  }
  Routine Named(int value) {
    log.push_back("named " + std::to_string(value));
    co_await engine::WaitSeconds(10);
  }
  Routine StopsItself() {
    log.push_back("before");
    StopAllRoutines();
    co_await engine::NextFrame();
    log.push_back("after stop: must not run");
  }
  static void Methods(engine::MethodTable& t) { t.Routine("Named", &Ticker::Named); }
};

class RoutineTest : public ::testing::Test {
 protected:
  Engine engine;
  Ticker& ticker = engine.CreateObject("T").AddComponent<Ticker>();
};

TEST_F(RoutineTest, ScaledWaitsStandStillAtTimeScaleZeroRealWaitsDoNot) {
  ticker.StartRoutine(ticker.Scaled());
  ticker.StartRoutine(ticker.Real());
  engine.Run(1.01f, kFrame);
  EXPECT_EQ(ticker.scaled, 2);
  EXPECT_EQ(ticker.real, 2);
  engine.time().timeScale = 0;
  engine.Run(1.01f, kFrame);
  EXPECT_EQ(ticker.scaled, 2);
  EXPECT_EQ(ticker.real, 4);
}

TEST_F(RoutineTest, StartRunsUpToFirstWaitAndNextFrameResumesOncePerFrame) {
  ticker.StartRoutine(ticker.Frames());
  EXPECT_EQ(ticker.frames, 0);
  engine.StepFrames(5, kFrame);
  EXPECT_EQ(ticker.frames, 5);
}

TEST_F(RoutineTest, PhysicsStepWaitsFollowTheFixedStep) {
  ticker.StartRoutine(ticker.Steps());
  engine.Run(1.0f, kFrame);
  EXPECT_NEAR(ticker.steps, 50, 1);  // 0.02 s steps
}

TEST_F(RoutineTest, AwaitingAChildResumesTheParentWhenTheChildEnds) {
  ticker.StartRoutine(ticker.Parent());
  EXPECT_EQ(ticker.log, (std::vector<std::string>{"parent start", "child start"}));
  engine.Run(0.25f, kFrame);
  EXPECT_EQ(ticker.log,
            (std::vector<std::string>{"parent start", "child start", "child end", "parent after child"}));
  auto handle = ticker.StartRoutine(ticker.Immediate());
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
  EXPECT_EQ(ticker.log[0], "held gate open 2") << "the routine's own copy is alive while it runs";
  EXPECT_EQ(open.use_count(), 1) << "and released when it ends";
}

TEST_F(RoutineTest, SwitchingTheObjectOffStopsRoutinesButDisablingTheComponentDoesNot) {
  ticker.StartRoutine(ticker.Frames());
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
  EXPECT_FALSE(ticker.StartRoutine(ticker.Frames()).valid());
  EXPECT_EQ(capture.Count(engine::LogLevel::Warning), 1);
  ticker.gameObject().SetActive(true);
  auto handle = ticker.StartRoutine(ticker.Frames());
  engine.Destroy(&ticker.gameObject());
  engine.Step(kFrame);
  EXPECT_FALSE(engine::detail::RoutineRunning(handle)) << "a destroyed owner takes its routines along";
}

}  // namespace
