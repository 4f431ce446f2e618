// Lifecycle order, activation, copies and destruction of scene objects.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/runtime/engine.h"

namespace {

using engine::Engine;
using engine::GameObject;

// Drives scene objects through creation, activation, copying, lookup and destruction, and compares
// the exact order of hooks with the expected one. Recorder appends each hook to the list that this
// pointer names; the fixture points it at its own list before a test and clears it afterwards.
// Most order checks therefore compare the whole list, or clear it first to look at one step alone.
// The later tests cover transforms: a plain walk through the parents serves as the reference for
// the world values the engine keeps.
std::vector<std::string>* g_events = nullptr;

// Records every hook it sees as "<label>:<hook>".
class Recorder : public engine::Component {
 public:
  explicit Recorder(std::string label = "r") : label(std::move(label)) {}
  // Instantiate copies it along with the component, so a copy logs under the same label as its
  // template.
  std::string label;
  int updates = 0;
  void Log(const char* hook) {
    // The engine is destroyed after TearDown has cleared the pointer; a hook that runs that late
    // must find null here and record nothing.
    if (g_events) g_events->push_back(label + ":" + hook);
  }
  void OnCreate() override { Log("create"); }
  void OnEnable() override { Log("enable"); }
  void Start() override { Log("start"); }
  void Update() override {
    ++updates;
    Log("update");
  }
  void OnDisable() override { Log("disable"); }
  void OnDestroy() override { Log("destroy"); }
};

class LifecycleTest : public ::testing::Test {
 protected:
  void SetUp() override { g_events = &events; }
  void TearDown() override { g_events = nullptr; }
  // Declared before the engine, so the list outlives it.
  std::vector<std::string> events;
  Engine engine;
};

TEST_F(LifecycleTest, AddComponentRunsCreateThenEnableAtOnceAndStartBeforeFirstUpdate) {
  GameObject& o = engine.CreateObject("A");
  o.AddComponent<Recorder>("a");
  // Both hooks ran inside AddComponent, before any frame was stepped.
  EXPECT_EQ(events, (std::vector<std::string>{"a:create", "a:enable"}));
  engine.Step(1 / 60.f);
  EXPECT_EQ(events, (std::vector<std::string>{"a:create", "a:enable", "a:start", "a:update"}));
}

TEST_F(LifecycleTest, BatchDefersHooksToTheEndInHierarchyOrder) {
  {
    // The waiting hooks run when this object goes out of scope, which is why the order is checked
    // after the closing brace.
    Engine::Batch batch(engine);
    GameObject& root = engine.CreateObject("Root");
    GameObject& child = engine.CreateObject("Child", &root);
    // The child gets its component before the root does, so the order of adding and the order of
    // the hierarchy differ.
    child.AddComponent<Recorder>("child");
    root.AddComponent<Recorder>("root");
    EXPECT_TRUE(events.empty());
  }
  // Hierarchy order, not the order the components were added in.
  EXPECT_EQ(events, (std::vector<std::string>{"root:create", "root:enable", "child:create", "child:enable"}));
}

// The order of a batch follows the hierarchy as it is when the batch ends:
// siblings moved, removed or re-parented before that count.
TEST_F(LifecycleTest, BatchOrderFollowsSiblingsMovedRemovedAndReparented) {
  GameObject& root = engine.CreateObject("Root");
  GameObject& a = engine.CreateObject("A", &root);
  GameObject& b = engine.CreateObject("B", &root);
  GameObject& c = engine.CreateObject("C", &root);
  GameObject& gone = engine.CreateObject("Gone", &root);
  GameObject& d = engine.CreateObject("D", &root);
  // The destroyed sibling leaves a gap in the middle of the row that must be closed before the
  // indices are used again.
  engine.Destroy(&gone);
  engine.Step(1 / 60.f);  // Root: A B C D
  c.transform.SetSiblingIndex(0);  // C A B D
  GameObject& deep = engine.CreateObject("Deep", &b);
  {
    Engine::Batch batch(engine);
    // Added in an order that fits neither the old sibling order nor the final one, so a batch that
    // kept this order would fail the check below.
    d.AddComponent<Recorder>("d");
    deep.AddComponent<Recorder>("deep");
    b.AddComponent<Recorder>("b");
    a.AddComponent<Recorder>("a");
    c.AddComponent<Recorder>("c");
    a.transform.SetParent(&d.transform);  // C B D, A under D
    // Only the hooks wait for the end of the batch; the hierarchy itself changes at once, so the
    // new indices can be read here.
    EXPECT_EQ(b.transform.GetSiblingIndex(), 1);
    EXPECT_EQ(d.transform.GetSiblingIndex(), 2);
    EXPECT_EQ(a.transform.GetSiblingIndex(), 0);
  }
  // Depth first, parents before children: C, then B with Deep below it, then D with A below it.
  EXPECT_EQ(events, (std::vector<std::string>{"c:create", "c:enable", "b:create", "b:enable", "deep:create",
                                              "deep:enable", "d:create", "d:enable", "a:create", "a:enable"}));

  // A large batch (a scene's) the same way: 24 rows of two, each row's
  // components added child first and the rows last to first, one row moved.
  events.clear();
  std::vector<std::string> want;
  {
    Engine::Batch batch(engine);
    GameObject& rows = engine.CreateObject("Rows");
    std::vector<GameObject*> row;
    for (int i = 0; i < 24; ++i) row.push_back(&engine.CreateObject("Row", &rows));
    // Going from 23 down to 0 and adding to the cell before its row reverses both levels of the
    // expected order.
    for (int i = 23; i >= 0; --i) {
      GameObject& cell = engine.CreateObject("Cell", row[static_cast<size_t>(i)]);
      cell.AddComponent<Recorder>("cell" + std::to_string(i));
      row[static_cast<size_t>(i)]->AddComponent<Recorder>("row" + std::to_string(i));
      // Two components on one object keep the order they were added in, so "row0" comes before
      // "row0b", and both before "cell0" on the child.
      row[static_cast<size_t>(i)]->AddComponent<Recorder>("row" + std::to_string(i) + "b");
    }
    // Moved after all components were added, so its place must be taken from the hierarchy at the
    // end of the batch.
    row[5]->transform.SetAsLastSibling();
    // The expected list runs row by row, leaving row 5 for the end: 24 rows with three components
    // and two hooks each make 144 entries.
    for (int i = 0; i < 24; ++i) {
      if (i == 5) continue;
      for (const std::string& label : {"row" + std::to_string(i), "row" + std::to_string(i) + "b", "cell" + std::to_string(i)}) {
        want.push_back(label + ":create");
        want.push_back(label + ":enable");
      }
    }
    for (const std::string& label : {std::string("row5"), std::string("row5b"), std::string("cell5")}) {
      want.push_back(label + ":create");
      want.push_back(label + ":enable");
    }
  }
  EXPECT_EQ(events, want);
}

TEST_F(LifecycleTest, InstantiateCreatesAndEnablesEveryActiveComponentBeforeReturning) {
  GameObject& tmpl = engine.CreateTemplate("Bullet");
  tmpl.AddComponent<Recorder>("t");
  GameObject& inner = engine.CreateObject("Spark", &tmpl);
  inner.AddComponent<Recorder>("inner");
  GameObject& off = engine.CreateObject("Off", &tmpl);
  // Switched off inside the template, so the copy of this child starts switched off too and runs
  // no hooks in Instantiate.
  off.SetActive(false);
  off.AddComponent<Recorder>("off");
  EXPECT_TRUE(events.empty()) << "templates never run hooks";

  GameObject& copy = engine.Instantiate(tmpl);
  EXPECT_EQ(copy.name(), "Bullet(Clone)");
  EXPECT_EQ(copy.transform.GetChild(0)->gameObject().name(), "Spark");
  // The template's own component comes before the one on its child, and "off" is missing.
  EXPECT_EQ(events, (std::vector<std::string>{"t:create", "t:enable", "inner:create", "inner:enable"}));
  EXPECT_EQ(engine.FindObject("Bullet(Clone)"), &copy);
  EXPECT_EQ(engine.FindObject("Bullet"), nullptr) << "templates are never found";

  events.clear();
  // The first time the copied child is switched on, it gets the create hook it has not had yet,
  // and then enable.
  copy.transform.Find("Off")->gameObject().SetActive(true);
  EXPECT_EQ(events, (std::vector<std::string>{"off:create", "off:enable"}));
}

TEST_F(LifecycleTest, SwitchingAnAncestorOffDisablesOnlyWhatWasActive) {
  GameObject& root = engine.CreateObject("Root");
  GameObject& a = engine.CreateObject("A", &root);
  GameObject& b = engine.CreateObject("B", &root);
  a.AddComponent<Recorder>("a");
  auto& rb = b.AddComponent<Recorder>("b");
  // Logs a disable of its own, which the clear below drops. From here on B's component must stay
  // silent when the root is switched.
  rb.SetEnabled(false);
  events.clear();

  root.SetActive(false);
  EXPECT_EQ(events, (std::vector<std::string>{"a:disable"}));
  // The object's own switch is still on; it is inactive only because an ancestor is off.
  EXPECT_FALSE(a.activeInHierarchy());
  EXPECT_TRUE(a.activeSelf());

  events.clear();
  root.SetActive(true);
  // Only the component that was enabled comes back. Switching the root on does not enable B's
  // component, nor does it create A's a second time.
  EXPECT_EQ(events, (std::vector<std::string>{"a:enable"}));
}

TEST_F(LifecycleTest, ComponentOnInactiveObjectIsCreatedOnlyWhenSwitchedOn) {
  GameObject& o = engine.CreateObject("Sleeper");
  o.SetActive(false);
  auto& r = o.AddComponent<Recorder>("s");
  // A whole frame passes to show that neither creation nor Start happens while the object is off.
  engine.Step(1 / 60.f);
  EXPECT_TRUE(events.empty());
  EXPECT_EQ(r.updates, 0);
  o.SetActive(true);
  engine.Step(1 / 60.f);
  EXPECT_EQ(events, (std::vector<std::string>{"s:create", "s:enable", "s:start", "s:update"}));
}

TEST_F(LifecycleTest, DestroyHappensAtEndOfFrameAndReferencesReadAsDestroyed) {
  GameObject& o = engine.CreateObject("Doomed");
  auto& r = o.AddComponent<Recorder>("d");
  // One reference to the object and one to its component, since the component goes with its object
  // and both must notice.
  engine::Ref<GameObject> ref(&o);
  engine::Ref<Recorder> cref(&r);
  // Only marks the object; hooks and removal wait for the end of the next step.
  engine.Destroy(&o);
  EXPECT_TRUE(ref) << "still there until the frame ends";
  engine.Step(1 / 60.f);
  EXPECT_FALSE(ref);
  EXPECT_TRUE(ref.destroyed());
  EXPECT_EQ(cref.get(), nullptr);
  EXPECT_EQ(events.back(), "d:destroy");
  EXPECT_EQ(engine.FindObject("Doomed"), nullptr);
}

// Optional scene links: a set one is switched (through its component too),
// an unset or destroyed one is passed over, never followed.
TEST_F(LifecycleTest, ShowIfAliveSwitchesLiveLinksAndPassesOverTheRest) {
  GameObject& panel = engine.CreateObject("Panel");
  GameObject& label = engine.CreateObject("Label");
  engine::Ref<GameObject> toPanel(&panel);
  engine::Ref<Recorder> toLabel(&label.AddComponent<Recorder>("l"));
  engine::ShowIfAlive(toPanel, false);
  // Given a component reference, the call switches the object that the component sits on.
  engine::ShowIfAlive(toLabel, false);
  EXPECT_FALSE(panel.activeSelf());
  EXPECT_FALSE(label.activeSelf());
  EXPECT_EQ(events.back(), "l:disable");
  // A plain pointer is accepted as well as a reference.
  engine::ShowIfAlive(&panel, true);
  EXPECT_TRUE(panel.activeSelf());

  engine::Ref<GameObject> unset;
  engine::Ref<Recorder> unsetComponent;
  EXPECT_NO_THROW(engine::ShowIfAlive(unset, true));
  EXPECT_NO_THROW(engine::ShowIfAlive(unsetComponent, true));
  // The cast gives the null pointer a type, so the pointer form is the one called.
  EXPECT_NO_THROW(engine::ShowIfAlive(static_cast<GameObject*>(nullptr), true));
  engine.Destroy(&panel);
  engine.Destroy(&label);
  engine.Step(1 / 60.f);
  // Destroying the label may itself have logged hooks, so the count is taken after that step and
  // before the calls under test.
  const size_t seen = events.size();
  EXPECT_NO_THROW(engine::ShowIfAlive(toPanel, true));
  EXPECT_NO_THROW(engine::ShowIfAlive(toLabel, true));
  EXPECT_EQ(events.size(), seen) << "a destroyed link wakes nothing";
}

TEST_F(LifecycleTest, DelayedDestroyUsesGameTime) {
  GameObject& o = engine.CreateObject("Later");
  engine::Ref<GameObject> ref(&o);
  // Due after 0.5 seconds of game time.
  engine.Destroy(&o, 0.5f);
  engine.time().timeScale = 0;
  // Two seconds pass on the real clock, four times the delay, while the game clock stands still.
  engine.Run(2.0f);
  EXPECT_TRUE(ref) << "time scale 0 holds a delayed destroy";
  engine.time().timeScale = 1;
  // 0.45 seconds of game time is still short of 0.5; the next 0.1 brings it to 0.55 and past the
  // limit.
  engine.Run(0.45f);
  EXPECT_TRUE(ref);
  engine.Run(0.1f);
  EXPECT_FALSE(ref);
}

TEST_F(LifecycleTest, CopiedComponentsKeepFieldValuesAndRemapInnerReferences) {
  struct Holder : engine::Component {
    int value = 0;
    engine::Ref<GameObject> target;
    // The copied field still points into the template. The map swaps it for the matching object in
    // the copy; without this, every copy would share the template's child.
    void OnCopied(const engine::CopyMap& map) override { map.Remap(target); }
  };
  GameObject& tmpl = engine.CreateTemplate("Unit");
  GameObject& eye = engine.CreateObject("Eye", &tmpl);
  auto& h = tmpl.AddComponent<Holder>();
  h.value = 42;
  // The target lies inside the template's own tree, so it has a counterpart in the copy.
  h.target = &eye;
  GameObject& copy = engine.Instantiate(tmpl);
  Holder* ch = copy.GetComponent<Holder>();
  ASSERT_NE(ch, nullptr);
  EXPECT_EQ(ch->value, 42);
  EXPECT_EQ(ch->target.get(), &copy.transform.GetChild(0)->gameObject());
}

TEST_F(LifecycleTest, LookupsByNameTagAndType) {
  GameObject& a = engine.CreateObject("Hero");
  a.SetTag("Player");
  GameObject& b = engine.CreateObject("Goblin");
  b.SetTag("Monster");
  // A child of Goblin, so switching Goblin off further down hides this object too.
  GameObject& c = engine.CreateObject("Orc", &b);
  c.SetTag("Monster");
  c.AddComponent<Recorder>("orc");
  EXPECT_EQ(engine.FindObject("Hero"), &a);
  // The nested object counts as well as the one at the top.
  EXPECT_EQ(engine.FindObjectsWithTag("Monster").size(), 2u);
  EXPECT_EQ(engine.FindObjectOfType<Recorder>()->label, "orc");
  EXPECT_EQ(b.GetComponentInChildren<Recorder>()->label, "orc");
  // The search upwards begins at the object itself; here the component is on that very object.
  EXPECT_EQ(c.GetComponentInParent<Recorder>()->label, "orc");
  b.SetActive(false);
  EXPECT_EQ(engine.FindObject("Orc"), nullptr);
  EXPECT_EQ(engine.FindObjectOfType<Recorder>(), nullptr);
  // The argument true lets the search include objects that are switched off.
  EXPECT_NE(engine.FindObjectOfType<Recorder>(true), nullptr);
}

// The active-only walk keeps the scene order of the full walk, passes over a
// switched-off subtree without visiting it, and stops at the first match.
TEST_F(LifecycleTest, ActiveWalkKeepsOrderSkipsSwitchedOffSubtreesAndStops) {
  GameObject& area = engine.CreateObject("Area");
  engine.CreateObject("Door", &area);
  GameObject& town = engine.CreateObject("Town");
  GameObject& first = engine.CreateObject("Keeper", &town);
  // Has the same name as the first one and must not be visited, as the walk ends at the first
  // match.
  engine.CreateObject("Keeper", &town);
  area.SetActive(false);
  std::vector<std::string> seen;
  // Returning true ends the walk and makes this object the result.
  GameObject* stopped = engine.FindActive([&](GameObject& o) {
    seen.push_back(o.name());
    return o.name() == "Keeper";
  });
  EXPECT_EQ(stopped, &first);
  // Neither Area nor Door appears: the door's own switch is on, but its parent is off.
  EXPECT_EQ(seen, (std::vector<std::string>{"Town", "Keeper"}));
  // A callback that accepts nothing walks to the end and gets a null result.
  EXPECT_EQ(engine.FindActive([](GameObject&) { return false; }), nullptr);
}

struct Service : engine::Component {
  int calls = 0;
};

TEST_F(LifecycleTest, FindOrCreateReusesTheSceneInstanceOrMakesOneNamedAfterTheClass) {
  Service& made = engine::FindOrCreate<Service>();
  EXPECT_EQ(made.gameObject().name(), "Service");
  // Addresses are compared, so a second instance would fail even with equal contents.
  EXPECT_EQ(&engine::FindOrCreate<Service>(), &made);
  engine.Destroy(&made.gameObject());
  // The destroy takes effect in this frame. Without it the old instance could still be found
  // instead of the placed one.
  engine.Step(1 / 60.f);
  GameObject& o = engine.CreateObject("Placed");
  Service& placed = o.AddComponent<Service>();
  EXPECT_EQ(&engine::FindOrCreate<Service>(), &placed);
}

TEST_F(LifecycleTest, TransformWorldValuesFollowTheParent) {
  GameObject& parent = engine.CreateObject("P");
  GameObject& child = engine.CreateObject("C", &parent);
  parent.transform.SetPosition({10, 0, 0});
  parent.transform.SetRotation(engine::Quat::Euler(0, 90, 0));
  // The parent's quarter turn about Y carries local +Z onto world +X, so the child stands at 10 +
  // 1 = 11 on X and at 0 on Z. The tolerance is for rounding in the rotation.
  child.transform.SetLocalPosition({0, 0, 1});
  engine::Vec3 p = child.transform.position();
  EXPECT_NEAR(p.x, 11, 1e-4);
  EXPECT_NEAR(p.z, 0, 1e-4);
  // The second argument keeps the world position, so X stays 11 without the parent; the child is
  // then appended to the end of the roots.
  child.transform.SetParent(nullptr, true);
  EXPECT_NEAR(child.transform.position().x, 11, 1e-4);
  EXPECT_EQ(engine.roots().back(), &child);
}

// The world pose by a walk through every parent, from the local values alone.
struct Pose {
  engine::Vec3 position;
  engine::Quat rotation;
  engine::Vec3 scale{1, 1, 1};
};
// Works out the parent's pose first and puts the local values on top, up to a root, whose local
// values are its world values. It reads nothing the engine keeps, so it can serve as the
// reference.
Pose WalkedPose(const GameObject& o) {
  const engine::Transform& t = o.transform;
  if (!o.parent()) return {t.localPosition(), t.localRotation(), t.localScale()};
  const Pose up = WalkedPose(*o.parent());
  // Scale, then turn, then shift. With a parent at the origin, unturned and scaled {2, 1, 3}, a
  // local position {0, 0, 2} lands at {0, 0, 6}.
  return {up.position + up.rotation * engine::Vec3::Scale(up.scale, t.localPosition()),
          up.rotation * t.localRotation(), engine::Vec3::Scale(up.scale, t.localScale())};
}

TEST_F(LifecycleTest, KeptWorldValuesFollowEveryChangeAboveThem) {
  GameObject& a = engine.CreateObject("A");
  GameObject& b = engine.CreateObject("B", &a);
  GameObject& c = engine.CreateObject("C", &b);
  GameObject& d = engine.CreateObject("D");
  GameObject& cChild = engine.CreateObject("CChild", &c);
  d.transform.SetPosition({-3, 1, 2});
  b.transform.SetLocalPosition({0, 0, 2});
  c.transform.SetLocalPosition({1, 0, 0});
  cChild.transform.SetLocalPosition({0, 0, 1});
  // The changes run in this order and build on one another. For example, D stands at {-3, 1, 2}
  // and is moved by 5 on Z, so setting it to {-3, 1, 7} later changes nothing. The words "no
  // effect" in a label are read by the loop below and decide which check applies. Going from 0 to
  // -0 counts as a change although the two compare equal.
  const std::vector<std::pair<const char*, std::function<void()>>> changes = {
      {"the root moves", [&] { a.transform.SetPosition({5, 0, -1}); }},
      {"the root turns", [&] { a.transform.SetRotation(engine::Quat::Euler(0, 30, 0)); }},
      {"the root grows", [&] { a.transform.SetLocalScale({2, 1, 3}); }},
      {"the middle moves in its parent", [&] { b.transform.SetLocalPosition({1, 0, 4}); }},
      {"the middle turns", [&] { b.transform.Rotate({0, 1, 0}, 45); }},
      {"the object itself moves", [&] { c.transform.SetPosition({7, 0, 7}); }},
      {"it moves under another parent", [&] { c.transform.SetParent(&d.transform, false); }},
      {"the new parent moves", [&] { d.transform.Translate({0, 0, 5}); }},
      {"the old root moves (no effect)", [&] { a.transform.SetPosition({-9, 0, 0}); }},
      {"the object is set where it stands (no effect)", [&] { c.transform.SetLocalPosition(c.transform.localPosition()); }},
      {"the object is given the scale it has (no effect)", [&] { c.transform.SetLocalScale(c.transform.localScale()); }},
      {"the parent is set where it stands (no effect)", [&] { d.transform.SetPosition({-3, 1, 7}); }},
      {"the object moves to its parent's place", [&] { c.transform.SetLocalPosition({0, 0, 0}); }},
      {"the object moves from 0 to -0", [&] { c.transform.SetLocalPosition({-0.0f, 0, 0}); }},
  };
  for (const auto& [what, change] : changes) {
    // Read first, so the values are kept; then change and read again.
    (void)cChild.transform.position();
    // Taken from the lowest object, so a change to any ancestor has to reach it through the levels
    // between.
    const uint64_t before = cChild.transform.lastChange();
    change();
    for (const GameObject* o : {&c, &cChild}) {
      const Pose want = WalkedPose(*o);
      // Exact equality, without tolerance: the kept values must come from the same arithmetic as
      // the walk, not merely be close to it.
      EXPECT_EQ(o->transform.position(), want.position) << what << ", " << o->name();
      EXPECT_EQ(o->transform.rotation(), want.rotation) << what << ", " << o->name();
      EXPECT_EQ(o->transform.lossyScale(), want.scale) << what << ", " << o->name();
    }
    if (std::string(what).find("no effect") == std::string::npos) {
      EXPECT_GT(cChild.transform.lastChange(), before) << what;
    } else {
      // Setting a value that is already there must not look like a change to whoever watches this
      // number.
      EXPECT_EQ(cChild.transform.lastChange(), before) << what;
    }
  }
  // A point through the kept values is the walked one.
  const Pose p = WalkedPose(cChild);
  // The last list entry leaves C at {-0, 0, 0} under D, so this uses the pose after all the
  // changes.
  EXPECT_EQ(cChild.transform.TransformPoint({1, 2, 3}), p.position + p.rotation * engine::Vec3::Scale(p.scale, {1, 2, 3}));
}

TEST_F(LifecycleTest, PauseAndQuitReachActiveComponents) {
  struct App : engine::Component {
    int pauses = 0, quits = 0;
    bool last = false;
    void OnAppPause(bool p) override {
      ++pauses;
      last = p;
    }
    void OnAppQuit() override { ++quits; }
  };
  auto& app = engine.CreateObject("App").AddComponent<App>();
  // Both calls reach the component directly; no frame is stepped before the counts are read.
  engine.SetApplicationPaused(true);
  engine.Quit();
  EXPECT_EQ(app.pauses, 1);
  EXPECT_TRUE(app.last);
  EXPECT_EQ(app.quits, 1);
  // Quit records the request and returns, so the test can go on to read the component.
  EXPECT_TRUE(engine.quitRequested());
}

}  // namespace
