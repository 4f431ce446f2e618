#pragma once
// A pooled hero shot, from the moment it is taken from its pool to the moment
// it goes back. Switched on, it looks up the hero's record and registry (kinds
// that read them), flies off along its facing at its speed (times the gear's
// launch factor, for kinds that take it) with the hero's damage (kinds that
// keep the hero's), and switches itself off after its lifetime, or after the
// seconds "TimeSet" gives; switched off, it goes back to its pool with its
// pending calls dropped. "Damage" sets what it deals (its share of the sent
// amount). Each kind says what a touch does and which of "Damage" and
// "TimeSet" it answers.
#include "platform/runtime/component.h"
#include "platform/runtime/ref.h"

namespace game {

class PlayerData;
class PlayerTargeting;

class HeroShot : public engine::Component {
 public:
  // "DeactiveDelay"; a kind adds the messages it answers.
  static void Methods(engine::MethodTable& t);

  float dmg = 0;
  engine::Ref<PlayerData> playerData;
  engine::Ref<PlayerTargeting> playerTargeting;

  void Damage(float amount) { dmg = shape_.share * amount; }
  void TimeSet(int seconds) { Expire(static_cast<float>(seconds)); }
  void DeactiveDelay();

  void OnEnable() override;
  void OnDisable() override;

 protected:
  struct Shape {
    bool readsHero = true;     // looks up the hero's record and registry
    float speed = 0;           // 0: it does not fly off
    bool geared = true;        // its speed times the gear's launch factor
    bool herosDamage = false;  // starts with the hero's damage
    float lifetime = 0;        // 0: the kind or "TimeSet" gives it
    float share = 1;           // of the amount "Damage" sends
  };
  explicit HeroShot(Shape shape) : shape_(shape) {}

  // What a kind does on being switched on, after the shared start and
  // before its lifetime is set.
  virtual void Launched() {}
  // Switches the shot off in `seconds`.
  void Expire(float seconds);

 private:
  Shape shape_;
};

}  // namespace game
