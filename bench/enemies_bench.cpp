// A fight room: 30 enemies chasing and striking the hero and 20 allied
// units, one frame of the whole game world at a time (their state machines,
// watch loops, agents, bodies and contacts, and everything else the world
// runs).
#include <benchmark/benchmark.h>

#include "app/game_host.h"
#include "bench/world_run.h"
#include "core/record/PlayerData.h"
#include "enemies/EnemySpawn.h"
#include "enemies/fsm/FsmBase.h"
#include "hero/PlayerTargeting.h"
#include "platform/runtime/log.h"
#include "platform/world/collider.h"
#include "platform/world/rigid_body.h"

namespace {

void BM_EnemyRoom30Enemies20Allies(benchmark::State& state) {
  bench::WorldRun run;
  if (!run.inWorld()) state.SkipWithError("the world did not load");
  engine::Engine& e = run.host().engine();
  game::PlayerTargeting& targeting = game::PlayerTargeting::Instance();
  if (!run.HeroAloneAtOrigin()) state.SkipWithError("no hero");
  // Twenty allies standing around the hero: bodies tagged "Summon".
  for (int i = 0; i < 20; ++i) {
    engine::GameObject& ally = e.CreateObject("Ally");
    ally.SetTag("Summon");
    ally.transform.SetPosition({-6.0f + static_cast<float>(i % 5) * 3, 0, -6.0f + static_cast<float>(i / 5) * 3});
    ally.AddComponent<engine::RigidBody>().SetFreezeRotation(true);
    ally.AddComponent<engine::Collider>().SetSphere(0.5f);
    targeting.PlayerListInRoom.emplace_back(&ally);
  }
  engine::GameObject& room = e.CreateObject("Room");
  for (const char* part : {"Door", "Opend", "NextGate", "Monsters"}) e.CreateObject(part, &room);
  for (int i = 0; i < 30; ++i) {
    const engine::Vec3 at{-12.0f + static_cast<float>(i % 6) * 4.8f, 0, 8.0f + static_cast<float>(i / 6) * 2.5f};
    engine::GameObject* root = game::SpawnEnemy(i % 2, room, at);
    root->SetActive(true);
    targeting.MonsterList.emplace_back(root);
  }
  run.TimeFrames(state, 120);
}
BENCHMARK(BM_EnemyRoom30Enemies20Allies)->Unit(benchmark::kMicrosecond);

}  // namespace
