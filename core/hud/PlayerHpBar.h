#pragma once
// The hero's overhead bars: hit points, mana and command points (and the
// HUD's hit points and mana with their numbers), refreshed
// from the player record every 0.5 s of game time (so they hold still while
// the game is paused), the canvas following the hero each physics step.
#include "platform/runtime/component.h"
#include "platform/runtime/game_object.h"
#include "platform/runtime/ref.h"
#include "platform/runtime/routine.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"

namespace game {

class PlayerData;

class PlayerHpBar : public engine::Component {
 public:
  // Find-or-create: the cached one, else the first in the scene, else a new
  // object "PlayerHpBar".
  static PlayerHpBar& Instance();
  static void Methods(engine::MethodTable& t);

  // ---- authored ----
  engine::Ref<engine::Slider> hpBar;
  engine::Ref<engine::Slider> bulletBar;
  engine::Ref<engine::Slider> controlBar;
  // The HUD's own bars of hit points and mana with their numbers, where the
  // layout has them (the overhead bars carry no numbers).
  engine::Ref<engine::Slider> hudHp;
  engine::Ref<engine::Slider> hudMp;
  engine::Ref<engine::Text> hudHpTxt;
  engine::Ref<engine::Text> hudMpTxt;
  // The hero, whose position the canvas follows.
  engine::Ref<engine::GameObject> player;

  engine::Ref<PlayerData> playerData;

  // Hits on the hero are shown elsewhere; kept for callers that send it.
  void Dmg() {}
  engine::Routine UpdateExc();

  void Start() override;
  void PhysicsStep() override;
  void OnCopied(const engine::CopyMap& map) override;

 private:
  engine::WaitSeconds Delay50{0.5f};
};

}  // namespace game
