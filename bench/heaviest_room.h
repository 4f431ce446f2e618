#pragma once
// The heaviest fight of the game, for the benchmarks that run it: 30 enemies,
// 20 raised allies and 100 of the hero's bullets in one authored room (the
// first room of area 0, entered from the stage map).
#include <vector>

#include "app/game_host.h"
#include "army/AlliedTwin.h"
#include "campaign/labyrinth/AreaBuilder.h"
#include "campaign/map/MapScore.h"
#include "core/pool/ObjectPooler.h"
#include "core/record/PlayerData.h"
#include "enemies/EnemySpawn.h"
#include "hero/PlayerTargeting.h"
#include "hero/UnitHolder.h"

namespace bench {

class HeaviestRoom {
 public:
  static constexpr int kEnemies = 30;
  static constexpr int kAllies = 20;
  static constexpr int kShots = 100;

  // Enters area 0 and fills its first room; false when there is no such room.
  bool Enter(app::GameHost& host, float frame) {
    engine::Engine& e = host.engine();
    game::MapScore& map = game::MapScore::Instance();
    map.page = 0;
    map.go = 0;
    map.Go(0);
    for (int i = 0; i < 240; ++i) host.Step(frame);  // the fade, the room's wake
    engine::GameObject* hero = e.FindObjectWithTag("Player");
    engine::GameObject* area = e.FindObject("Area0");
    engine::GameObject* room = Child(Child(area, game::AreaBuilder::kRoomsChild), 0);
    if (!hero || !room) return false;
    game::PlayerTargeting& targeting = game::PlayerTargeting::Instance();
    at_ = hero->transform.position();
    for (int i = 0; i < kEnemies; ++i) {
      const engine::Vec3 p =
          at_ + engine::Vec3{-7.0f + static_cast<float>(i % 6) * 2.8f, 0, 3.0f + static_cast<float>(i / 6) * 1.6f};
      if (engine::GameObject* root = game::SpawnEnemy(i % 2, *room, p)) {
        root->SetActive(true);
        targeting.MonsterList.emplace_back(root);
      }
    }
    for (int i = 0; i < kAllies; ++i) {
      if (engine::GameObject* group = game::MakeUnitGroup(e, game::UnitHolder(), i % 2)) {
        group->transform.SetPosition(
            at_ + engine::Vec3{-5.0f + static_cast<float>(i % 5) * 2.5f, 0, -3.0f - static_cast<float>(i / 5)});
        if (engine::GameObject* unit = Child(group, 0)) {
          unit->transform.SetPosition(group->transform.position());
          unit->SetActive(true);
          targeting.PlayerListInRoom.emplace_back(unit);
        }
      }
    }
    shots_.assign(kShots, nullptr);
    return true;
  }

  // The fight goes on: the hero does not fall, and the kills' experience
  // never reaches a level-up, whose panel would pause the game.
  static void Sustain() {
    game::PlayerData& player = game::PlayerData::Instance();
    player.currentHp = 1e9f;
    player.PlayerCurrentExp = 0;
    player.PlayerLvUpExp = 1e30f;
  }

  // Fires again the bullets that have ended.
  void Refill() {
    for (int i = 0; i < kShots; ++i) {
      if (shots_[i] != nullptr && shots_[i]->activeSelf()) continue;
      const engine::Vec3 from = at_ + engine::Vec3{static_cast<float>(i % 20) * 0.7f - 7, 1, -1};
      shots_[i] = game::ObjectPooler::SpawnFromPool("Potato", from, engine::Quat::Identity());
    }
  }

  // One frame of the fight.
  void Step(app::GameHost& host, float frame) {
    Sustain();
    Refill();
    host.BeginFrame();
    host.Step(frame);
  }

 private:
  static engine::GameObject* Child(engine::GameObject* o, int i) {
    if (!o || i >= o->transform.childCount()) return nullptr;
    return &o->transform.GetChild(i)->gameObject();
  }
  engine::Vec3 at_;
  std::vector<engine::GameObject*> shots_;
};

}  // namespace bench
