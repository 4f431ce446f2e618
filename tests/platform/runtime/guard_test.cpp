// A hook that throws fails alone: it is logged, and the rest of the frame
// (other components, routines, calls, late updates, destroys, scene switch)
// still runs. Checked references throw a catchable error.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/runtime/engine.h"
#include "platform/runtime/log.h"
#include "platform/runtime/main_queue.h"

namespace {

using engine::Engine;
using engine::GameObject;
using engine::Routine;

// Builds small scenes, makes chosen hooks, routines, calls and posted work throw, steps the engine
// by hand, and then checks both what was logged and what still ran. Faulty is the usual source of
// faults: its counters move only after the check that may throw, so a count tells how many calls
// got through. GuardTest supplies the engine and a log capture. Tests that need another kind of
// fault define their own small component or system.
constexpr float kFrame = 1.0f / 60.0f;

// Throws from the hook named in `failIn`; counts what it got through.
class Faulty : public engine::Component {
 public:
  // Compared with the hook's name on each call, so it can be set at any time before the hook runs.
  // A name that matches no hook leaves the component healthy.
  std::string failIn;
  int updates = 0, lates = 0, calls = 0, messages = 0, resumed = 0;

  // These strings are the names that StartRoutine, Invoke and SendMessage use in the tests below.
  static void Methods(engine::MethodTable& t) {
    t.Method("Ping", &Faulty::Ping);
    t.Method("Hit", &Faulty::Hit);
    t.Routine("Loop", &Faulty::Loop);
  }
  void Fail(const char* hook) {
    if (failIn == hook) throw std::runtime_error(std::string("boom in ") + hook);
  }
  void OnCreate() override { Fail("OnCreate"); }
  void OnEnable() override { Fail("OnEnable"); }
  void Start() override { Fail("Start"); }
  void Update() override {
    Fail("Update");
    ++updates;
  }
  void PhysicsStep() override { Fail("PhysicsStep"); }
  void LateUpdate() override {
    Fail("LateUpdate");
    ++lates;
  }
  void OnDisable() override { Fail("OnDisable"); }
  void OnDestroy() override { Fail("OnDestroy"); }
  void OnAppQuit() override { Fail("OnAppQuit"); }
  void Ping() {
    Fail("Ping");
    ++calls;
  }
  void Hit(int) {
    Fail("Hit");
    ++messages;
  }
  // The wait comes before the check, so starting the routine succeeds and the fault comes when a
  // frame resumes it. After the throw the loop is over and resumed stays where it was.
  Routine Loop() {
    for (;;) {
      co_await engine::NextFrame();
      Fail("Loop");
      ++resumed;
    }
  }
};

class GuardTest : public ::testing::Test {
 protected:
  // Outside a batch, OnCreate and OnEnable have already run when failIn is set here, so this
  // helper can arm only later hooks.
  Faulty& Make(const std::string& name, const std::string& failIn = {}) {
    GameObject& o = engine.CreateObject(name);
    Faulty& f = o.AddComponent<Faulty>();
    f.failIn = failIn;
    return f;
  }
  // Declared before the engine, so it is constructed first and destroyed last.
  engine::log::Capture log;
  Engine engine;
};

TEST_F(GuardTest, AFailingUpdateLeavesTheRestOfTheFrameRunning) {
  engine.RegisterScene(1, "Next", [](Engine& e) { e.CreateObject("Fresh"); });
  Faulty& bad = Make("Bad", "Update");
  // Kept over the scene switch below, so that its counts can still be read.
  engine.DontDestroyOnLoad(&bad.gameObject());
  Faulty& good = Make("Good");
  good.StartRoutine("Loop");
  // The interval is shorter than a frame, so calls are due in both frames that follow.
  good.InvokeRepeating("Ping", 0, 0.01f);
  GameObject& doomed = engine.CreateObject("Doomed");
  engine.Step(kFrame);
  // The destroy and the scene switch are both requested before the second frame, so they have to
  // be carried out in a frame whose Update also fails.
  engine.Destroy(&doomed);
  engine.LoadScene(1);
  engine.Step(kFrame);

  EXPECT_EQ(bad.updates, 0);
  EXPECT_EQ(bad.lates, 2);  // its own late update is a step of its own
  // One error for each failing Update, over two frames. The late updates that follow add none.
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 2);
  EXPECT_TRUE(log.Contains("Update on 'Bad' failed: boom in Update"));
  // Everything after the failure still ran, to the end of the frame.
  EXPECT_EQ(engine.activeScene(), 1);
  // Only the loader of scene 1 creates this object, so finding it proves that the loader ran.
  EXPECT_NE(engine.FindObject("Fresh"), nullptr);
  EXPECT_EQ(engine.FindObject("Doomed"), nullptr);
}

TEST_F(GuardTest, EveryKindOfStepFailsAloneAndIsNamedInTheLog) {
  // hook arms the fault through failIn; logged is the text by which the engine must name the
  // failing step.
  struct Case {
    const char* hook;
    const char* logged;
  };
  for (const Case& c : {Case{"OnCreate", "OnCreate on 'Bad'"}, Case{"OnEnable", "OnEnable on 'Bad'"},
                        Case{"Start", "Start on 'Bad'"}, Case{"PhysicsStep", "PhysicsStep on 'Bad'"},
                        Case{"LateUpdate", "LateUpdate on 'Bad'"}, Case{"OnDisable", "OnDisable on 'Bad'"},
                        Case{"OnDestroy", "OnDestroy on 'Bad'"}, Case{"Ping", "call 'Ping' on 'Bad'"},
                        Case{"Hit", "message 'Hit' on 'Bad'"}, Case{"Loop", "routine 'Loop' on 'Bad'"},
                        Case{"OnAppQuit", "OnAppQuit on 'Bad'"}}) {
    SCOPED_TRACE(c.hook);
    // Each case gets its own engine, so objects and counts do not carry over from the case before.
    Engine e;
    engine::log::Capture capture;
    GameObject* made = nullptr;
    {
      // Inside a batch the hooks wait, so the fault is armed before OnCreate.
      Engine::Batch batch(e);
      made = &e.CreateObject("Bad");
      made->AddComponent<Faulty>().failIn = c.hook;
    }
    // The batch has ended here, so OnCreate and OnEnable have run, and in their two cases thrown.
    // The object and its component must still be usable.
    GameObject& o = *made;
    Faulty& bad = *o.GetComponent<Faulty>();
    Faulty& peer = e.CreateObject("Peer").AddComponent<Faulty>();
    peer.StartRoutine("Loop");
    bad.StartRoutine("Loop");
    // Delay 0 still goes through the queue of timed calls, so a fault in Ping is met by the engine
    // in the next step and not by this line.
    bad.Invoke("Ping", 0);
    e.Step(kFrame);
    o.SendMessage("Hit", 3);
    // Off and on again runs OnDisable. It comes after the first step because switching off also
    // stops the routines, and Loop must have had its chance to fail by then.
    o.SetActive(false);
    o.SetActive(true);
    e.Step(kFrame);
    // Quit comes before Destroy, so the component is still there to get OnAppQuit; OnDestroy
    // follows at the end of the last step.
    e.Quit();
    e.Destroy(&o);
    e.Step(kFrame);

    EXPECT_TRUE(capture.Contains(c.logged));
    EXPECT_TRUE(capture.Contains(std::string("failed: boom in ") + c.hook));
    EXPECT_EQ(peer.resumed, 3);  // the neighbour's routine went on every frame
    EXPECT_EQ(peer.updates, 3);
  }
}

TEST_F(GuardTest, AMessageHandlerThatThrowsDoesNotAnswerAndTheOthersStillDo) {
  GameObject& o = engine.CreateObject("Target");
  Faulty& first = o.AddComponent<Faulty>();
  first.failIn = "Hit";
  Faulty& second = o.AddComponent<Faulty>();
  // True because the second component handled the message, although the first one threw.
  EXPECT_TRUE(o.SendMessage("Hit", 5));
  EXPECT_EQ(second.messages, 1);

  GameObject& alone = engine.CreateObject("Alone");
  alone.AddComponent<Faulty>().failIn = "Hit";
  EXPECT_FALSE(alone.SendMessage("Hit", 5));
  int value = 5;
  // A direct call by name takes the argument as a type and a pointer to the value. It reports the
  // throw as false too, and does not let it out to the caller.
  EXPECT_FALSE(alone.GetComponent<Faulty>()->CallByName("Hit", {engine::ArgTypeOf<int>(), &value}));
  // One error from each of the three sends or calls above.
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 3);
}

TEST_F(GuardTest, AFailingRoutineEndsAloneAndItsWaiterGoesOn) {
  struct Parent : engine::Component {
    bool after = false;
    // The wait puts the throw into a later frame, when the parent is already waiting for this
    // child.
    Routine Child() {
      co_await engine::NextFrame();
      throw std::runtime_error("child broke");
    }
    Routine Run() {
      // A child that ends by throwing wakes its parent just as one that ends normally; the
      // exception is not passed on to this line.
      co_await Child();
      after = true;
    }
  };
  GameObject& o = engine.CreateObject("P");
  Parent& p = o.AddComponent<Parent>();
  p.StartRoutine(p.Run());
  engine.StepFrames(3);
  EXPECT_TRUE(p.after);
  EXPECT_EQ(p.RunningRoutineCount(), 0);
  // The routine was started from a Routine object and not by name, so the log text names only its
  // owner.
  EXPECT_TRUE(log.Contains("routine on 'P' failed: child broke"));
}

TEST_F(GuardTest, AWaitTestThatThrowsEndsItsRoutine) {
  struct Waiter : engine::Component {
    bool reached = false;
    Routine Run() {
      co_await engine::WaitUntil([this] {
        // While frameCount is 1 or less the test answers false and the routine keeps waiting;
        // after that it throws.
        if (engine().time().frameCount > 1) throw std::runtime_error("test broke");
        return false;
      });
      reached = true;
    }
  };
  Waiter& w = engine.CreateObject("W").AddComponent<Waiter>();
  w.StartRoutine(w.Run());
  engine.StepFrames(3);
  EXPECT_FALSE(w.reached);
  EXPECT_EQ(w.RunningRoutineCount(), 0);
  EXPECT_TRUE(log.Contains("routine wait test on 'W' failed: test broke"));
  // A single error shows that the test is not called again once it has thrown.
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
}

TEST_F(GuardTest, PostedWorkAndSystemsFailAlone) {
  struct Loud : engine::EngineSystem {
    int updates = 0;
    // Throws in the input step, so the count in OnUpdate shows whether the same system still gets
    // the later step of the same frame.
    void OnInput() override { throw std::runtime_error("input broke"); }
    void OnUpdate(float) override { ++updates; }
  } loud;
  engine.AddSystem(&loud);
  int ran = 0;
  // The failing work is posted first, so the second item runs only if the queue goes on after a
  // throw.
  engine::MainQueue::Get().Post([] { throw std::runtime_error("work broke"); });
  engine::MainQueue::Get().Post([&ran] { ++ran; });
  engine.Step(kFrame);
  // The engine belongs to the fixture and outlives this local system, so the system is taken out
  // before it goes out of scope.
  engine.RemoveSystem(&loud);
  EXPECT_EQ(ran, 1);
  EXPECT_EQ(loud.updates, 1);
  EXPECT_TRUE(log.Contains("input failed: input broke"));
  EXPECT_TRUE(log.Contains("posted work failed: work broke"));
}

TEST_F(GuardTest, CheckedAccessThroughADeadRefThrowsWhatGuardedStepsCatch) {
  struct Follower : engine::Component {
    engine::Ref<GameObject> target;
    int followed = 0;
    void Update() override {
      // The arrow checks the reference and throws DeadRef once the target is gone, so followed
      // counts only the frames with a live target.
      target->transform.SetPosition({1, 0, 0});
      ++followed;
    }
  };
  engine::Ref<GameObject> empty;
  // A reference that was never set throws the same error type as one whose object was destroyed.
  EXPECT_THROW(empty->name(), engine::DeadRef);
  GameObject& t = engine.CreateObject("Target");
  Follower& f = engine.CreateObject("F").AddComponent<Follower>();
  f.target = &t;
  engine.Step(kFrame);
  EXPECT_EQ(f.followed, 1);
  engine.Destroy(&t);
  engine.Step(kFrame);  // destroyed at the end of this frame
  engine.Step(kFrame);
  // Three frames but two counts: the target still lived during the second Update, and the third
  // one threw.
  EXPECT_EQ(f.followed, 2);
  EXPECT_EQ(f.target.get(), nullptr);  // the unchecked way answers nullptr
  // Caught by hand, as the message has to be read as well as the type.
  try {
    (void)*f.target;
    ADD_FAILURE() << "no throw";
  } catch (const engine::DeadRef& e) {
    EXPECT_STREQ(e.what(), "reference to a destroyed object");
  }
  EXPECT_TRUE(log.Contains("Update on 'F' failed: reference to a destroyed object"));
}

}  // namespace
