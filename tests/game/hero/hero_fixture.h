#pragma once
// The shipped world for the hero's tests (the one world fixture), in the
// town after the opening, booted past the record's load and the camera's
// opening fade (6 s). Enemies are small stand-ins laid out like the real
// template (root, child 0 the allied twin, child 1 the body tagged
// "Monster") that count what reaches them.
#include <string>
#include <vector>

#include "core/record/PlayerData.h"
#include "hero/DamageSetArgs.h"
#include "hero/PlayerMovement.h"
#include "hero/PlayerTargeting.h"
#include "world/world_test.h"

namespace game::testing {

// Answers what hero shots send to an enemy body.
class TestEnemy : public engine::Component {
 public:
  static void Methods(engine::MethodTable& t);
  void DamageSet(DamageSetArgs args) {
    hits.push_back(args);
    order.push_back("DamageSet");
  }
  void Freeze(float level) {
    freezes.push_back(level);
    order.push_back("Freeze");
  }
  void Stun() { ++stuns; }
  float Total() const;

  std::vector<DamageSetArgs> hits;
  std::vector<float> freezes;
  std::vector<std::string> order;
  int stuns = 0;
};

class HeroWorld : public WorldTest {
 protected:
  HeroWorld() {
    options_.openingSeen = true;
    options_.seed = 7;
    options_.boot = 6;
  }
  void SetUp() override;

  // An enemy root at `at` (its body is child 1), listed in MonsterList
  // unless `listed` is false.
  engine::GameObject& AddEnemy(engine::Vec3 at, bool listed = true);
  TestEnemy& EnemyOf(engine::GameObject& root) const;
  // Puts the hero in a fight area of the shipped world, at `at`.
  void EnterFight(engine::Vec3 at = {0, 0, 0});
  // The same, with the targeting loop stopped and auto battle off, so that
  // only the passes and shots a test makes happen.
  void QuietFight(engine::Vec3 at = {0, 0, 0});
  // Copies of a pool tag that are out of the pool now.
  static int InUse(const char* tag);
  // The screen point of a world point through the world camera.
  engine::Vec2 ScreenOf(engine::Vec3 world) const;
  using WorldTest::Tap;
  void Tap(engine::Vec2 screen) { Tap(screen.x, screen.y); }
  std::string Speech() const;
  // The hero is walking somewhere: agent on with a path.
  bool Walking() const;

  engine::GameObject* hero = nullptr;
  PlayerMovement* movement = nullptr;
  PlayerTargeting* targeting = nullptr;
  PlayerData* data = nullptr;
};

}  // namespace game::testing
