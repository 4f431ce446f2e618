#pragma once
// The spirit tree's health bar. It takes the tree's health once, when it
// starts, and from then on holds the tree's live health; every 0.1 s it shows
// it, and at 0 it ends the run: the best record kept, the emblems paid and
// saved with two toasts, and the world reloaded into the town 2 s later.
#include "platform/runtime/component.h"
#include "platform/runtime/game_object.h"
#include "platform/runtime/ref.h"
#include "platform/runtime/routine.h"

namespace engine {
class Slider;
}  // namespace engine

namespace game {

class RevForestHpBar : public engine::Component {
 public:
  static void Methods(engine::MethodTable& t);

  static constexpr float kReturnSeconds = 2;

  // ---- authored ----
  engine::Ref<engine::Slider> hpSlider;
  engine::Ref<engine::GameObject> enemy;
  // ---- state ----
  float maxHp = 0, currentHp = 0;
  engine::WaitSeconds Delay{0.1f};

  // One hit, which the hero's critical roll may raise.
  void Dmg(float amount);
  void sceneLoad();
  engine::Routine Watch();

  void Start() override;
  void OnCopied(const engine::CopyMap& map) override;
};

}  // namespace game
