#pragma once
// The real game world (scene 1, as the program builds it) on the real save
// store in a temporary folder, with a bare room in the town square for the
// enemies of a test: its monster group is child 3, as in the labyrinth.
#include <gtest/gtest.h>

#include <memory>

#include "../record_fixture.h"
#include "core/record/PlayerData.h"
#include "enemies/EnemySpawn.h"
#include "hero/PlayerTargeting.h"
#include "platform/runtime/engine.h"
#include "platform/ui/ui_system.h"
#include "platform/world/world_services.h"

namespace game::testing {

class EnemyWorldTest : public ::testing::Test {
 protected:
  static constexpr float kFrame = 1.0f / 60.0f;

  void SetUp() override;
  void TearDown() override;

  // An awake enemy of `c` (kind `kind`) at `position`, listed in the room
  // registry as the room triggers would; returns its body's kind component.
  template <class Kind>
  Kind& Place(EnemyClass c, int kind, engine::Vec3 position) {
    engine::GameObject* root = SpawnEnemyOfClass(c, kind, *room, position);
    EXPECT_NE(root, nullptr);
    root->SetActive(true);
    targeting->MonsterList.emplace_back(root);
    return *root->children()[1]->GetComponent<Kind>();
  }
  // Puts the hero at `position` and lists him as the room's first member.
  void HeroAt(engine::Vec3 position);
  void Run(float seconds) { engine.Run(seconds, kFrame); }

  std::unique_ptr<TempSaveFolder> folder;
  engine::Engine engine;
  engine::WorldServices world{engine};
  engine::UiSystem ui{engine};
  PlayerData* player = nullptr;
  PlayerTargeting* targeting = nullptr;
  engine::GameObject* hero = nullptr;
  engine::GameObject* room = nullptr;
};

}  // namespace game::testing
