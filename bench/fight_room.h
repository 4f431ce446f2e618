#pragma once
// A fight in an authored room, for the benchmarks that time one: the hero
// enters area 0 from the stage map (past its first thought, which would stop
// the game until tapped), or stands in a room set in the town's square, and
// the room gets enemies of area 0's kinds (all of them fighting to the death,
// or only some at a time: see Setup::mortal),
// raised units of the army's own groups and the hero's basic bullets, fired
// again as they end. The hero never falls and never levels up (a level-up's
// panel would pause the game), the raised units are kept alive and an enemy
// that dies is replaced by a new one, so the room keeps its numbers; the dead
// cannot be raised (no command points), so the game clears them away itself.
//
// Frame() is one whole frame of the world (machines, agents, bodies,
// contacts, bars, numbers, pool); it is the only part a benchmark times and,
// kept out of line, the one a profile collects: valgrind --tool=callgrind
// --collect-atstart=no --toggle-collect='bench::FightRoom::Frame()' with the
// benchmark program.
// Check() tells whether the world ran in the frames timed: the time scale at
// 1, the physics steps advancing, enemies hurt and dying, every raised unit
// alive with its state loop and its agent on the mesh.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "app/game_host.h"
#include "army/AlliedTwin.h"
#include "hero/UnitHolder.h"
#include "army/units/RaisedUnit.h"
#include "bench/alloc_counter.h"
#include "bench/world_run.h"
#include "campaign/labyrinth/AreaBuilder.h"
#include "campaign/map/MapScore.h"
#include "core/pool/ObjectPooler.h"
#include "core/record/PlayerData.h"
#include "enemies/EnemySpawn.h"
#include "enemies/bars/HpBar.h"
#include "hero/PlayerTargeting.h"
#include "platform/runtime/log.h"
#include "platform/world/collider.h"
#include "platform/world/nav_agent.h"
#include "platform/world/physics_world.h"
#include "state/GameState.h"

namespace bench {

class FightRoom {
 public:
  static constexpr float kFrame = 1.0f / 60.0f;
  // A frame is steady when no enemy died, came or was cleared away in it or
  // in the frames just before it (a new enemy starts up over its first
  // frames). Deaths are events, not the steady fight: they may allocate.
  static constexpr int kSettleFrames = 10;

  struct Setup {
    int enemies = 30;
    int allies = 20;
    int shots = 100;
    // Else a room of the town's walled square (30 x 46), before the hero.
    bool area0 = true;
    // The raised units are of kinds 0 to allyKinds - 1 in turn (0 and 1 are
    // area 0's zombie and mage; up to 20 takes every class).
    int allyKinds = 2;
    // How many of the enemies fight to the death at a time (each one that
    // dies is replaced by a new one that does); the others get their hit
    // points back after every frame, as the hero and the raised units do.
    // Below 0: every enemy.
    int mortal = -1;
    // The enemies' unit kinds, taken in turn (area 0's zombie and mage by
    // default).
    std::vector<int> enemyKinds = {0, 1};
    // Where the raised units come from, when not from the army's own groups:
    // it makes the units (their groups under the holder, switched on) and
    // answers them; the room places them like the others.
    std::function<std::vector<engine::GameObject*>(app::GameHost&)> summon;
  };

  // Enters area 0 and fills its first room; false (with `why`) when it cannot.
  bool Enter(app::GameHost& host, Setup setup, std::string& why) {
    host_ = &host;
    setup_ = setup;
    engine::Engine& e = host.engine();
    hero_ = e.FindObjectWithTag("Player");
    if (setup.area0) {
      // The area's first thought already seen: it would stop the game.
      game::State().story.SceneLine(game::StoryProgress::kFirstArea) = game::StoryProgress::kTold;
      game::MapScore& map = game::MapScore::Instance();
      map.page = 0;
      map.go = 0;
      map.Go(0);
      for (int i = 0; i < 240; ++i) host.Step(kFrame);  // the fade, the room's wake
      engine::GameObject* area = e.FindObject("Area0");
      room_ = Child(Child(area, game::AreaBuilder::kRoomsChild), 0);
      // Within the room's floor (its volume's box), kept 1 unit from its
      // walls (the mesh keeps 0.6 from them).
      const engine::Collider* volume = room_ ? room_->GetComponent<engine::Collider>() : nullptr;
      if (!volume) {
        why = "the room has no volume";
        return false;
      }
      halfWidth_ = std::max(1.0f, 0.5f * volume->size().x - 1);
      halfDepth_ = std::max(1.0f, 0.5f * volume->size().z - 1);
    } else if (hero_) {
      // The hero at the town's origin, alone in the room registry, and a
      // room before him: enemies beyond 4 units, his allies round him.
      hero_->transform.SetPosition({0, 0, 0});
      game::PlayerTargeting::Instance().PlayerListInRoom.clear();
      game::PlayerTargeting::Instance().PlayerListInRoom.emplace_back(hero_);
      room_ = &e.CreateObject("Room");
      for (const char* part : {"Door", "Opend", "NextGate", "Monsters"}) e.CreateObject(part, room_);
      room_->transform.SetPosition({0, 0, 6});
      halfWidth_ = 10;
      halfDepth_ = 8;
    }
    if (!hero_ || !room_) {
      why = "no room or no hero";
      return false;
    }
    if (e.time().timeScale != 1) {
      why = "the game stands still";
      return false;
    }
    at_ = hero_->transform.position();
    center_ = room_->transform.position();
    Sustain();
    game::PlayerTargeting& targeting = game::PlayerTargeting::Instance();
    std::vector<engine::GameObject*> summoned;
    if (setup.summon) summoned = setup.summon(host);
    if (setup.summon && static_cast<int>(summoned.size()) != setup.allies) {
      why = "summoned " + std::to_string(summoned.size()) + " units, not " + std::to_string(setup.allies);
      return false;
    }
    for (int i = 0; i < setup.allies; ++i) {
      engine::GameObject* unit = nullptr;
      if (setup.summon) {
        unit = summoned[static_cast<size_t>(i)];
      } else {
        engine::GameObject* group = game::MakeUnitGroup(e, game::UnitHolder(), i % std::max(1, setup.allyKinds));
        unit = Child(group, 0);
      }
      if (!unit || !unit->parent()) {
        why = "no raised unit";
        return false;
      }
      unit->parent()->transform.SetPosition(Spot(i, setup.allies, true));
      unit->transform.SetPosition(unit->parent()->transform.position());
      unit->SetActive(true);
      targeting.PlayerListInRoom.emplace_back(unit);
      allies_.emplace_back(unit);
    }
    for (int i = 0; i < setup.enemies; ++i) {
      if (!SpawnOne(Spot(i, setup.enemies, false))) {
        why = "no enemy of kind " + std::to_string(setup.enemyKinds[static_cast<size_t>(i) % setup.enemyKinds.size()]);
        return false;
      }
    }
    shots_.assign(static_cast<size_t>(setup.shots), nullptr);
    return true;
  }

  // One whole frame of the world, the shots fired again before it. The
  // benchmarks time this alone (FrameUntimed() otherwise).
  __attribute__((noinline)) void Frame() { Run(); }
  void FrameUntimed() { Run(); }

  // Between timed frames: the hero and the raised units stay alive, the
  // room keeps its enemies; the frame's allocations and the world's pulse
  // are noted, the frame counted as steady when no death or new enemy came
  // in the frames before it.
  void Between(long long allocationsInFrame) {
    engine::Engine& e = host_->engine();
    ++frames_;
    if (e.time().timeScale != 1) ++pausedFrames_;
    const int killed = game::PlayerData::Instance().monsterKill - kills_;
    kills_ += killed;
    totalKills_ += killed;
    // The dead leave the registry, then the scene.
    int removed = 0;
    for (size_t i = 0; i < enemies_.size();) {
      if (!Registered(enemies_[i].root.get())) {
        corpses_.push_back(enemies_[i].root);
        enemies_[i] = enemies_.back();
        enemies_.pop_back();
      } else {
        ++i;
      }
    }
    for (size_t i = 0; i < corpses_.size();) {
      if (!corpses_[i]) {
        ++removed;
        corpses_[i] = corpses_.back();
        corpses_.pop_back();
      } else {
        ++i;
      }
    }
    const int replaced = ReplaceDead();
    const bool quiet = killed == 0 && replaced == 0 && removed == 0;
    const bool steady = quiet && framesSinceChange_ >= kSettleFrames;
    framesSinceChange_ = quiet ? framesSinceChange_ + 1 : 0;
    allocations_ += allocationsInFrame;
    if (const engine::PhysicsWorld* physics = engine::PhysicsWorld::Current()) pairs_ += physics->pairCount();
    if (steady) {
      ++steadyFrames_;
      steadyAllocations_ += allocationsInFrame;
    }
    Sustain();
  }

  // Starts the record of a timed run.
  void BeginTimed() {
    engine::Engine& e = host_->engine();
    steps0_ = e.time().physicsStepCount;
    kills_ = game::PlayerData::Instance().monsterKill;
    totalKills_ = 0;
    frames_ = pausedFrames_ = steadyFrames_ = 0;
    allocations_ = steadyAllocations_ = 0;
    pairs_ = 0;
    framesSinceChange_ = 0;
    hurt0_ = HurtEnemies();
  }

  // Empty when the world ran through the timed frames, else what stood still.
  std::string Check() const {
    engine::Engine& e = host_->engine();
    if (frames_ == 0) return "no frame was timed";
    if (pausedFrames_ > 0) return std::to_string(pausedFrames_) + " frames ran at a time scale other than 1";
    const long long steps = e.time().physicsStepCount - steps0_;
    const long long due = static_cast<long long>(std::floor(frames_ * kFrame / e.time().fixedDelta));
    if (steps + 2 < due) return "physics stepped " + std::to_string(steps) + " times in " + std::to_string(frames_) + " frames";
    const bool attacked = setup_.shots > 0 || setup_.allies > 0;
    if (attacked && HurtEnemies() == 0 && hurt0_ == 0 && totalKills_ == 0) return "no enemy took damage";
    if (attacked && frames_ >= 600 && totalKills_ == 0) return "no enemy died";
    int living = 0;
    for (const engine::Ref<engine::GameObject>& ref : allies_) {
      engine::GameObject* unit = ref.get();
      if (!unit || !unit->activeInHierarchy()) return "a raised unit is gone";
      game::RaisedUnit* u = game::UnitOf(*unit);
      engine::NavAgent* agent = unit->GetComponent<engine::NavAgent>();
      if (!u || u->dead || !u->isActiveAndEnabled()) return "a raised unit is dead or switched off";
      if (u->RunningRoutineCount() == 0) return "a raised unit's state loop stopped";
      if (!agent || !agent->isActiveAndEnabled() || !agent->isOnNavMesh()) return "a raised unit's agent is off the mesh";
      ++living;
    }
    if (living != setup_.allies) return "raised units missing";
    if (Enemies() < setup_.enemies) return "enemies missing";
    return {};
  }

  // The counters every room benchmark reports.
  void Report(benchmark::State& state, std::vector<double>& frameMicros) const {
    std::sort(frameMicros.begin(), frameMicros.end());
    if (!frameMicros.empty()) {
      state.counters["median_us"] = frameMicros[frameMicros.size() / 2];
      state.counters["p99_us"] = frameMicros[std::min(frameMicros.size() - 1, frameMicros.size() * 99 / 100)];
    }
    const double frames = static_cast<double>(frames_ ? frames_ : 1);
    state.counters["allocs/frame"] = static_cast<double>(allocations_) / frames;
    state.counters["steady_frames"] = static_cast<double>(steadyFrames_);
    state.counters["allocs/steady_frame"] =
        steadyFrames_ ? static_cast<double>(steadyAllocations_) / static_cast<double>(steadyFrames_) : -1.0;
    state.counters["steps/frame"] =
        static_cast<double>(host_->engine().time().physicsStepCount - steps0_) / frames;
    // Touching pairs (solid and trigger) after each frame's last step: in a
    // room of fixed size they grow faster than the bodies as it fills.
    state.counters["touching_pairs"] = static_cast<double>(pairs_) / frames;
    state.counters["room_units"] = (2 * halfWidth_ + 2) * (2 * halfDepth_ + 2);  // floor area, for area 0
    state.counters["kills"] = totalKills_;
    state.counters["enemies"] = Enemies();
    state.counters["allies"] = static_cast<double>(allies_.size());
  }

  int frames() const { return frames_; }

 private:
  static engine::GameObject* Child(engine::GameObject* o, int i) {
    if (!o || i >= o->transform.childCount()) return nullptr;
    return &o->transform.GetChild(i)->gameObject();
  }

  // Slot `i` of `count` on a lattice over the room; the raised units on the
  // cells between the enemies' ones.
  engine::Vec3 Spot(int i, int count, bool ally) const {
    const int n = std::max(count, 1);
    const float w = halfWidth_, d = halfDepth_;
    const int cols = std::max(2, static_cast<int>(std::ceil(std::sqrt(n * w / d))));
    const int rows = std::max(2, (n + cols - 1) / cols);
    const float dx = 2 * w / static_cast<float>(cols - 1), dz = 2 * d / static_cast<float>(rows - 1);
    const float x = -w + static_cast<float>(i % cols) * dx + (ally ? 0.5f * dx : 0.0f);
    const float z = -d + static_cast<float>(i / cols) * dz + (ally ? 0.5f * dz : 0.0f);
    return center_ + engine::Vec3{std::min(x, w), 0, std::min(z, d)};
  }

  bool SpawnOne(engine::Vec3 p) {
    const std::vector<int>& kinds = setup_.enemyKinds;
    engine::GameObject* root = game::SpawnEnemy(kinds[static_cast<size_t>(spawned_) % kinds.size()], *room_, p);
    if (!root) return false;
    ++spawned_;
    root->SetActive(true);
    game::PlayerTargeting::Instance().MonsterList.emplace_back(root);
    enemies_.push_back({root, root->GetComponentInChildren<game::HpBar>(), Mortals() < setup_.mortal || setup_.mortal < 0});
    return true;
  }

  int Mortals() const {
    int n = 0;
    for (const Enemy& e : enemies_) n += e.mortal;
    return n;
  }

  static bool Registered(const engine::GameObject* root) {
    if (!root) return false;
    for (const engine::Ref<engine::GameObject>& ref : game::PlayerTargeting::Instance().MonsterList) {
      if (ref.get() == root) return true;
    }
    return false;
  }

  int Enemies() const { return static_cast<int>(game::PlayerTargeting::Instance().MonsterList.size()); }

  // Living enemies below their full hit points.
  int HurtEnemies() const {
    int hurt = 0;
    for (const engine::Ref<engine::GameObject>& ref : game::PlayerTargeting::Instance().MonsterList) {
      engine::GameObject* root = ref.get();
      if (!root) continue;
      for (game::HpBar* bar : root->GetComponentsInChildren<game::HpBar>()) {
        if (bar->ready() && bar->currentHp < bar->maxHp) ++hurt;
      }
    }
    return hurt;
  }

  // New enemies for the dead, at spots of the lattice taken in turn.
  int ReplaceDead() {
    int made = 0;
    while (Enemies() < setup_.enemies && SpawnOne(Spot(spawned_ % setup_.enemies, setup_.enemies, false))) ++made;
    return made;
  }

  void Sustain() {
    for (const Enemy& e : enemies_) {
      if (game::HpBar* bar = e.bar.get(); bar && !e.mortal && bar->ready()) bar->currentHp = bar->maxHp;
    }
    game::PlayerData& player = game::PlayerData::Instance();
    player.currentHp = 1e9f;
    player.PlayerCurrentExp = -1e30f;  // each kill's experience sets the step anew
    player.currentControl = 0;  // no raise offers: the dead are cleared away
    for (const engine::Ref<engine::GameObject>& ref : allies_) {
      if (engine::GameObject* unit = ref.get()) {
        if (game::RaisedUnit* u = game::UnitOf(*unit)) u->currentHp = std::max(u->currentHp, 1e6f);
      }
    }
  }

  void Run() {
    Refill();
    host_->BeginFrame();
    host_->Step(kFrame);
  }

  // Fires again the bullets that have ended, from a row across the near
  // end of the room towards the far one (the hero's facing).
  void Refill() {
    for (int i = 0; i < setup_.shots; ++i) {
      engine::GameObject*& shot = shots_[static_cast<size_t>(i)];
      if (shot != nullptr && shot->activeSelf()) continue;
      const float across = (static_cast<float>(i % 20) / 19.0f - 0.5f) * 2 * (halfWidth_ - 1);
      const engine::Vec3 from = center_ + engine::Vec3{across, 1, -halfDepth_};
      shot = game::ObjectPooler::SpawnFromPool("Potato", from, engine::Quat::Identity());
    }
  }

  app::GameHost* host_ = nullptr;
  Setup setup_;
  engine::GameObject* hero_ = nullptr;
  engine::GameObject* room_ = nullptr;
  engine::Vec3 at_, center_;
  // The bodies stand within this much of the room's centre (area 0's first
  // room less 1 unit by each wall; the mesh keeps 0.6 from them).
  float halfWidth_ = 6, halfDepth_ = 7;
  std::vector<engine::GameObject*> shots_;
  std::vector<engine::Ref<engine::GameObject>> allies_;
  struct Enemy {
    engine::Ref<engine::GameObject> root;
    engine::Ref<game::HpBar> bar;
    bool mortal = true;
  };
  std::vector<Enemy> enemies_;                       // the living placed here
  std::vector<engine::Ref<engine::GameObject>> corpses_;  // the dead not yet gone
  int spawned_ = 0;
  long long steps0_ = 0;
  int kills_ = 0, totalKills_ = 0, hurt0_ = 0;
  int frames_ = 0, pausedFrames_ = 0, steadyFrames_ = 0, framesSinceChange_ = 0;
  long long allocations_ = 0, steadyAllocations_ = 0;
  long long pairs_ = 0;
};

// Timed frames: `frames`, or BENCH_FRAMES from the environment (fewer for a
// profile under valgrind).
inline int Frames(int frames) {
  const char* set = std::getenv("BENCH_FRAMES");
  return set && std::atoi(set) > 0 ? std::atoi(set) : frames;
}

// Runs the room of `setup` in a new world for the benchmark's iterations,
// one timed frame each after two seconds of fighting, and reports what
// Report() does and game seconds per wall second; returns the median frame
// in us (0 when the run failed, which the benchmark reports as an error).
inline double TimeRoom(benchmark::State& state, bench::FightRoom::Setup setup) {
  engine::log::Capture quiet;
  bench::WorldRun run;
  app::GameHost& host = run.host();
  bench::FightRoom room;
  std::string why;
  if (!run.inWorld()) why = "the world did not load";
  if (why.empty() && !room.Enter(host, setup, why) && why.empty()) why = "no room";
  if (!why.empty()) {
    state.SkipWithError(why.c_str());
    return 0;
  }
  for (int i = 0; i < 120; ++i) {  // the fight under way, the pools warm
    room.FrameUntimed();
    room.Between(0);
  }
  room.BeginTimed();
  const size_t logged = quiet.lines.size();
  std::vector<double> micros;
  micros.reserve(4096);
  for (auto _ : state) {
    const long long allocations = bench::AllocationCount();
    const auto start = std::chrono::steady_clock::now();
    room.Frame();
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    const long long made = bench::AllocationCount() - allocations;
    state.SetIterationTime(seconds);
    micros.push_back(seconds * 1e6);
    room.Between(made);
  }
  why = room.Check();
  if (!why.empty()) {
    state.SkipWithError(why.c_str());
    return 0;
  }
  room.Report(state, micros);
  // A warning in a steady fight is a fault of its own, and its text allocates.
  state.counters["log_lines"] = static_cast<double>(quiet.lines.size() - logged);
  state.counters["game_s_per_wall_s"] = benchmark::Counter(
      static_cast<double>(room.frames()) * bench::FightRoom::kFrame, benchmark::Counter::kIsRate);
  return micros.empty() ? 0 : micros[micros.size() / 2];
}

}  // namespace bench
