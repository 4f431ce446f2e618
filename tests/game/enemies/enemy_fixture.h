#pragma once
// The shipped world for the enemies' tests (the one world fixture), with a
// bare room in the town square for the enemies of a test: its monster group
// is child 3, as in the labyrinth.
#include "core/record/PlayerData.h"
#include "enemies/EnemySpawn.h"
#include "hero/PlayerTargeting.h"
#include "world/world_test.h"

namespace game::testing {

class EnemyWorldTest : public WorldTest {
 protected:
  void SetUp() override;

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

  PlayerData* player = nullptr;
  PlayerTargeting* targeting = nullptr;
  engine::GameObject* hero = nullptr;
  engine::GameObject* room = nullptr;
};

}  // namespace game::testing
