// The heaviest room of a fight, built from the engine alone: 30 enemies
// (bodies, agents, animators, state loops, hitboxes, bars), 20 allies, the
// hero, 100 kinematic trigger shots with a lifetime call, homing and
// "DamageSet" on hit, a room volume and walls. One iteration is one 1/60 s
// frame (physics at its 0.02 s step, so some frames have no step and some
// two); each frame is timed alone and the median, the 99th percentile and the
// allocations per frame are reported.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <random>
#include <vector>

#include "alloc_counter.h"
#include "platform/runtime/engine.h"
#include "platform/world/animator.h"
#include "platform/world/collider.h"
#include "platform/world/nav_agent.h"
#include "platform/world/rigid_body.h"
#include "platform/world/world_services.h"

namespace {

using namespace engine;

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kEnemyLayer = 8, kAllyLayer = 11, kShotLayer = 12, kHitboxLayer = 9;

std::shared_ptr<const AnimatorController> UnitController() {
  auto c = std::make_shared<AnimatorController>();
  c->parameters = {{"Walk", AnimatorParameterType::Bool, 0}, {"Attack", AnimatorParameterType::Trigger, 0}};
  c->states = {{"Idle", 1}, {"Walk", 1}, {"Attack", 1}};
  c->transitions = {{"Idle", "Walk", {{"Walk", AnimatorCondition::Mode::If, 0}}, -1, true},
                    {"Walk", "Idle", {{"Walk", AnimatorCondition::Mode::IfNot, 0}}, -1, true},
                    {"", "Attack", {{"Attack", AnimatorCondition::Mode::If, 0}}, -1, false},
                    {"Attack", "Idle", {}, 0.9f, true}};
  return c;
}

// A unit's state loop: every 0.2 s it chases its target and swings when near.
struct Unit : Component {
  Ref<GameObject> target;
  NavAgent* agent = nullptr;
  Animator* animator = nullptr;
  float hp = 100;
  static void Methods(MethodTable& t) { t.Method("DamageSet", &Unit::DamageSet); }
  void DamageSet(float amount) {
    hp -= amount;
    if (hp <= 0) hp = 100;
  }
  void Start() override { StartRoutine(Loop()); }
  Routine Loop() {
    for (;;) {
      co_await WaitSeconds(0.2f);
      if (GameObject* t = target.get()) {
        const Vec3 to = t->transform.position();
        agent->SetDestination(to);
        const bool near = agent->remainingDistance() < 1.5f;
        animator->SetBool("Walk", !near);
        if (near) animator->SetTrigger("Attack");
      }
    }
  }
};

// The hitbox under a unit: counts who it touches.
struct Hitbox : Component {
  int touching = 0;
  void OnTriggerEnter(Collider&) override { ++touching; }
  void OnTriggerExit(Collider&) override { --touching; }
};

// The health bar over a unit: turns to face the camera every frame.
struct Bar : Component {
  void LateUpdate() override { transform().SetRotation(Quat::Euler({60, 0, 0})); }
};

// A shot: homes on its target, hits the first enemy it enters, lives 1.5 s.
struct Shot : Component {
  Ref<GameObject> target;
  RigidBody* body = nullptr;
  static void Methods(MethodTable& t) { t.Method("Off", &Shot::Off); }
  void OnEnable() override { Invoke("Off", 1.5f); }
  void Off() { gameObject().SetActive(false); }
  void Update() override {
    if (GameObject* t = target.get()) {
      const Vec3 d = t->transform.position() - transform().position();
      const float len = std::sqrt(d.x * d.x + d.z * d.z);
      if (len > 1e-3f) body->SetVelocity({d.x / len * 12, 0, d.z / len * 12});
    }
  }
  void OnTriggerEnter(Collider& other) override {
    if (!other.CompareTag("Monster")) return;
    other.gameObject().SendMessage("DamageSet", 5.0f);
    gameObject().SetActive(false);
  }
};

// The room volume: counts who is in the room.
struct RoomVolume : Component {
  int inside = 0;
  void OnTriggerEnter(Collider&) override { ++inside; }
  void OnTriggerExit(Collider&) override { --inside; }
};

struct Room {
  Engine engine;
  WorldServices world{engine};
  std::vector<GameObject*> shots;
  std::vector<GameObject*> enemies;
  std::vector<GameObject*> allies;
  std::mt19937 rng{5};

  GameObject& MakeUnit(const char* name, const char* tag, int layer, Vec3 at,
                       const std::shared_ptr<const AnimatorController>& controller) {
    GameObject& o = engine.CreateObject(name);
    o.SetTag(tag);
    o.SetLayer(layer);
    o.transform.SetPosition(at);
    auto& rb = o.AddComponent<RigidBody>();
    rb.SetFreezeRotation(true);
    o.AddComponent<Collider>().SetSphere(0.5f);
    auto& agent = o.AddComponent<NavAgent>();
    agent.speed = 3;
    agent.stoppingDistance = 1.2f;
    auto& unit = o.AddComponent<Unit>();
    unit.agent = &agent;
    unit.animator = &o.AddComponent<Animator>(controller);
    GameObject& hitbox = engine.CreateObject("Hitbox", &o);
    hitbox.SetLayer(kHitboxLayer);
    hitbox.transform.SetLocalPosition({0, 1, 0.8f});
    auto& box = hitbox.AddComponent<Collider>();
    box.SetBox({1, 1, 1});
    box.SetTrigger(true);
    hitbox.AddComponent<Hitbox>();
    GameObject& bar = engine.CreateObject("Bar", &o);
    bar.transform.SetLocalPosition({0, 2.2f, 0});
    bar.AddComponent<Bar>();
    return o;
  }

  void Wall(Vec3 at, Vec3 size) {
    GameObject& w = engine.CreateObject("Wall");
    w.SetTag("Wall");
    w.transform.SetPosition(at);
    w.AddComponent<Collider>().SetBox(size);
  }

  Room() {
    // A 30 x 40 room.
    world.navigation.AddFloorRect(-15, -20, 15, 20);
    world.navigation.Build();
    world.physics.layers().Set(kShotLayer, kShotLayer, false);
    world.physics.layers().Set(kShotLayer, kHitboxLayer, false);
    world.physics.layers().Set(kShotLayer, kAllyLayer, false);
    Wall({0, 0, 20.5f}, {32, 3, 1});
    Wall({0, 0, -20.5f}, {32, 3, 1});
    Wall({15.5f, 0, 0}, {1, 3, 42});
    Wall({-15.5f, 0, 0}, {1, 3, 42});
    GameObject& room = engine.CreateObject("Room");
    auto& volume = room.AddComponent<Collider>();
    volume.SetBox({30, 4, 40});
    volume.SetTrigger(true);
    room.AddComponent<RoomVolume>();

    const auto controller = UnitController();
    std::uniform_real_distribution<float> x(-13, 13), zEnemy(5, 18), zAlly(-18, -8);
    GameObject& hero = MakeUnit("Hero", "Player", 3, {0, 0, -15}, controller);
    for (int i = 0; i < 30; ++i) enemies.push_back(&MakeUnit("Enemy", "Monster", kEnemyLayer, {x(rng), 0, zEnemy(rng)}, controller));
    for (int i = 0; i < 20; ++i) allies.push_back(&MakeUnit("Ally", "Revived", kAllyLayer, {x(rng), 0, zAlly(rng)}, controller));
    hero.GetComponent<Unit>()->target = Ref<GameObject>(enemies[0]);
    for (size_t i = 0; i < enemies.size(); ++i) {
      enemies[i]->GetComponent<Unit>()->target =
          Ref<GameObject>(i % 3 == 0 ? &hero : allies[i % allies.size()]);
    }
    for (size_t i = 0; i < allies.size(); ++i) allies[i]->GetComponent<Unit>()->target = Ref<GameObject>(enemies[i]);

    for (int i = 0; i < 100; ++i) {
      GameObject& s = engine.CreateObject("Shot");
      s.SetTag("Shot");
      s.SetLayer(kShotLayer);
      auto& rb = s.AddComponent<RigidBody>();
      rb.SetKinematic(true);
      auto& c = s.AddComponent<Collider>();
      c.SetSphere(0.2f);
      c.SetTrigger(true);
      auto& shot = s.AddComponent<Shot>();
      shot.body = &rb;
      shot.target = Ref<GameObject>(enemies[static_cast<size_t>(i) % enemies.size()]);
      s.SetActive(false);
      shots.push_back(&s);
    }
  }

  // The shooters: every inactive shot is fired again from an ally or the hero.
  void Refire() {
    for (size_t i = 0; i < shots.size(); ++i) {
      GameObject* s = shots[i];
      if (s->activeSelf()) continue;
      GameObject* from = allies[(i + static_cast<size_t>(engine.time().frameCount)) % allies.size()];
      s->transform.SetPosition(from->transform.position());
      s->SetActive(true);
    }
  }
};

void BM_EngineHeaviestRoom(benchmark::State& state) {
  Room room;
  for (int i = 0; i < 240; ++i) {  // the fight under way
    room.Refire();
    room.engine.Step(kFrame);
  }
  std::vector<double> frames;
  frames.reserve(1 << 16);
  long long allocations = 0;
  for (auto _ : state) {
    room.Refire();
    const long long before = bench::AllocationCount();
    const auto t0 = std::chrono::steady_clock::now();
    room.engine.Step(kFrame);
    const auto t1 = std::chrono::steady_clock::now();
    allocations += bench::AllocationCount() - before;
    frames.push_back(std::chrono::duration<double, std::micro>(t1 - t0).count());
  }
  std::sort(frames.begin(), frames.end());
  const auto at = [&](double q) { return frames[static_cast<size_t>(q * static_cast<double>(frames.size() - 1))]; };
  state.counters["median_us"] = at(0.5);
  state.counters["p99_us"] = at(0.99);
  state.counters["allocs_per_frame"] = static_cast<double>(allocations) / static_cast<double>(frames.size());
  state.counters["pairs"] = room.world.physics.pairCount();
}
BENCHMARK(BM_EngineHeaviestRoom)->Iterations(3000)->Unit(benchmark::kMicrosecond);

}  // namespace
