#pragma once
// The training dummy of the tester arena. It has no hit points: each time it
// is switched on it runs one test of 35 s (counted in physics steps), adding
// up every hit it takes and showing the total and the time left; at the end
// it toasts the total, keeps it as "bestScore" when it beats the stored best,
// and reloads the game world.
#include <optional>
#include <string_view>

#include "core/language/Texts.h"
#include "hero/DamageSetArgs.h"
#include "platform/runtime/component.h"
#include "platform/runtime/game_object.h"
#include "platform/runtime/ref.h"
#include "platform/runtime/routine.h"
#include "platform/ui/text.h"

namespace game {

class EnemyTester : public engine::Component {
 public:
  static void Methods(engine::MethodTable& t);

  static constexpr float kTestSeconds = 35;
  static constexpr const char* kKey = "bestScore";

  // ---- authored ----
  engine::Ref<engine::GameObject> bar;
  engine::Ref<engine::Text> score;
  engine::Ref<engine::Text> showTime;
  engine::Ref<engine::Text> bestScore;
  // ---- state ----
  float potatodmg = 0;
  float dmgTotal = 0;
  float timer = 0;
  float best = 0;
  engine::WaitSeconds Delay50{0.5f};

  // The stored best: a text that is not a number of 0 or more reads as 0.
  static float StoredBest();
  // Whether a test's total `total` is a new record over `best`.
  static bool IsRecord(float total, float best) { return total > best; }

  void DamageSet(DamageSetArgs args);
  engine::Routine CheckTime();

  void OnEnable() override;
  void PhysicsStep() override;
  void OnTriggerEnter(engine::Collider& other) override;
  void OnCollisionEnter(const engine::Collision& collision) override;
  void OnCopied(const engine::CopyMap& map) override;

 private:
  void ShowTotal();
  void Toast(const TextPair& head, float total);
  bool korean_ = false;
};

}  // namespace game
