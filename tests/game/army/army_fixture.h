#pragma once
// The shipped game world for the army's tests: the real scene builders (the
// town, the hero, the pool, the holder of units) on the real save store in a
// temporary folder, with the world services beside the engine. Units are
// raised into it as the game does: a group under the holder, its child 0
// switched on.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "../record_fixture.h"
#include "army/units/RaisedUnit.h"
#include "hero/DamageSetArgs.h"
#include "platform/runtime/engine.h"
#include "platform/world/world_services.h"

namespace game {
class PlayerTargeting;
class PlayerData;
}  // namespace game

namespace game::testing {

// Counts what a stand-in receives: "DamageSet", "Damage", "TimeSet", "MeleeOff".
class Probe : public engine::Component {
 public:
  static void Methods(engine::MethodTable& t);
  std::vector<float> damageSet;  // amounts
  std::vector<float> styles;     // their text styles
  std::vector<float> damage;     // "Damage" values
  std::vector<int> timeSet;
  int meleeOff = 0;
  std::vector<std::string> order;  // message names as they came

  void DamageSet(DamageSetArgs args);
  void Damage(float value);
  void TimeSet(int seconds);
  void MeleeOff();
};

class ArmyWorld : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  void Run(float seconds) { engine_.Run(seconds, kFrame); }
  void Frames(int n) { engine_.StepFrames(n, kFrame); }

  // A unit of kind `mon` raised next to the hero (at hero + offset).
  RaisedUnit& Raise(int mon, std::string_view unitClass, engine::Vec3 offset = {2, 0, 0});
  template <class T>
  T& RaiseAs(int mon, std::string_view unitClass, engine::Vec3 offset = {2, 0, 0}) {
    return static_cast<T&>(Raise(mon, unitClass, offset));
  }
  // An enemy stand-in at hero + offset: a root whose child 1 is a body
  // tagged "Monster" with a Probe, listed in MonsterList and made the target.
  engine::GameObject& Enemy(engine::Vec3 offset, bool target = true);
  // A Probe on every copy of a pool tag.
  void ProbePool(const std::string& tag);
  std::vector<Probe*> Probes(const std::string& tag);

  engine::GameObject& Hero();
  PlayerTargeting& Targeting();
  PlayerData& Player();
  engine::GameObject& Holder();

  static constexpr float kFrame = 1.0f / 60.0f;
  std::unique_ptr<TempSaveFolder> folder_;
  engine::Engine engine_;
  engine::WorldServices world_{engine_};
};

}  // namespace game::testing
