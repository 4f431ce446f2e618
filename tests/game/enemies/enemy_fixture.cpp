#include "enemy_fixture.h"

#include <cstdlib>

#include "scenes/Scenes.h"
#include "platform/runtime/log.h"
#include "state/SaveStore.h"
#include "platform/device/services.h"
#include "platform/runtime/journal.h"
#include "platform/runtime/random.h"
#include "platform/world/screen.h"

namespace game::testing {

void EnemyWorldTest::SetUp() {
  engine::Services::Reset();
  engine::Journal::Clear();
  engine::Random::ClearScript();
  SaveStore::Close();
  folder = std::make_unique<TempSaveFolder>();
  ASSERT_TRUE(SaveStore::Open(folder->options()));
  engine::log::SetEcho(std::getenv("ENEMY_LOG") != nullptr);
  engine::Screen::SetSize(1080, 1920);
  ui.UseWorldCamera();
  RegisterScenes(engine);
  engine.LoadSceneNow(1);
  Run(0.5f);
  player = &PlayerData::Instance();
  // No evasion rolls: a blow that reaches the hero lands.
  player->avoid = 0;
  targeting = &PlayerTargeting::Instance();
  hero = engine.FindObjectWithTag("Player");
  ASSERT_NE(hero, nullptr);
  room = &engine.CreateObject("Room");
  for (const char* part : {"Door", "Opend", "NextGate", "Monsters"}) engine.CreateObject(part, room);
}

void EnemyWorldTest::TearDown() {
  engine::Random::ClearScript();
  SaveStore::Close();
  folder.reset();
  engine::Services::Reset();
}

void EnemyWorldTest::HeroAt(engine::Vec3 position) {
  hero->transform.SetPosition(position);
  targeting->PlayerListInRoom.clear();
  targeting->PlayerListInRoom.emplace_back(hero);
}

}  // namespace game::testing
