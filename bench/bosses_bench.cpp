// A boss room: the betrayer firing its eight-nova volleys, a summoner whose
// first wave of five has come, a turning laser and a skull strike, in a room
// of the town square; one frame of the whole game world at a time. Fails
// when the time stood still, the physics did not step or the waves did not
// come.
#include <benchmark/benchmark.h>

#include "app/game_host.h"
#include "bench/world_run.h"
#include "campaign/map/MapScore.h"
#include "campaign/run/RoomCondition.h"
#include "core/record/PlayerData.h"
#include "enemies/EnemySpawn.h"
#include "enemies/hazards/TrapBuilders.h"
#include "enemies/summoner/EnemySummon.h"
#include "hero/PlayerTargeting.h"
#include "platform/world/collider.h"

namespace {

void BM_BossRoomVolleysWavesAndTraps(benchmark::State& state) {
  bench::WorldRun run;
  if (!run.inWorld()) state.SkipWithError("the world did not load");
  engine::Engine& e = run.host().engine();
  game::PlayerTargeting& targeting = game::PlayerTargeting::Instance();
  game::MapScore::Instance().GoingStage = 7;  // waves of five
  if (!run.HeroAloneAtOrigin()) state.SkipWithError("no hero");
  engine::GameObject& room = e.CreateObject("Room");
  // The room's volume covers the whole walled square, so nothing leaves it.
  engine::Collider& volume = room.AddComponent<engine::Collider>();
  volume.SetBox({30, 4, 46});
  volume.SetTrigger(true);
  room.AddComponent<game::RoomCondition>();
  for (const char* part : {"Door", "Opend", "NextGate", "Monsters"}) e.CreateObject(part, &room);
  engine::GameObject* boss = game::SpawnEnemy(9, room, {0, 0, 8});
  boss->SetActive(true);
  game::SpawnSummoner(room, {6, 0, 14}, 5)->SetActive(true);
  game::BuildLaserTrap(e, &room, {-8, 0, 4}, 2);
  game::BuildSkullTrap(e, &room, {4, 0, 2}, 2);
  run.TimeFrames(state, 180);
  // The summoner's waves came and the boss stands.
  if (targeting.MonsterList.size() < 6) state.SkipWithError("the summoner's waves did not come");
  if (!boss->activeInHierarchy()) state.SkipWithError("the boss is gone");
  state.counters["monsters"] = static_cast<double>(targeting.MonsterList.size());
}
BENCHMARK(BM_BossRoomVolleysWavesAndTraps)->Unit(benchmark::kMicrosecond);

}  // namespace
