/*
 * Starts the shipped world for each enemy test, then stores the hero and builds a bare room;
 * HeroAt relies on the pointers SetUp stored.
 */
#include "enemy_fixture.h"

#include <cstdlib>

#include "platform/runtime/log.h"

namespace game::testing {

void EnemyWorldTest::SetUp() {
  WorldTest::SetUp();
  engine::log::SetEcho(std::getenv("ENEMY_LOG") != nullptr);
  StartWorld();
  player = &PlayerData::Instance();
  // No evasion rolls: a blow that reaches the hero lands.
  player->avoid = 0;
  targeting = &PlayerTargeting::Instance();
  hero = engine_->FindObjectWithTag("Player");
  ASSERT_NE(hero, nullptr);
  room = &engine_->CreateObject("Room");
  for (const char* part : {"Door", "Opend", "NextGate", "Monsters"}) engine_->CreateObject(part, room);
}

void EnemyWorldTest::HeroAt(engine::Vec3 position) {
  hero->transform.SetPosition(position);
  // Clearing first makes the hero member 0, so allies added afterwards come behind him.
  targeting->PlayerListInRoom.clear();
  targeting->PlayerListInRoom.emplace_back(hero);
}

}  // namespace game::testing
