#pragma once
// The shipped world for the army's tests (the one world fixture): the town,
// the hero, the pool, the holder of units. Units are raised into it as the
// game does: a group under the holder, its child 0 switched on.
#include <string>
#include <string_view>
#include <vector>

#include "army/units/RaisedUnit.h"
#include "core/record/PlayerData.h"
#include "hero/DamageSetArgs.h"
#include "world/world_test.h"

namespace game {
class PlayerTargeting;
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

class ArmyWorld : public WorldTest {
 protected:
  ArmyWorld() { options_.seed = 7; }
  void SetUp() override;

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
};

}  // namespace game::testing
