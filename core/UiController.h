#pragma once
// The HUD holder: the experience bar, refreshed from the player record every
// 0.5 s of game time, and the references of the joystick and the death
// screen.
#include <string>

#include "core/DataTable.h"
#include "platform/runtime/component.h"
#include "platform/runtime/game_object.h"
#include "platform/runtime/ref.h"
#include "platform/runtime/routine.h"
#include "platform/ui/slider.h"

namespace engine {
class Engine;
}

namespace game {

class PlayerData;

class UiController : public engine::Component {
 public:
  // Find-or-create: the cached one, else the first in the scene, else a new
  // object "UiController".
  static UiController& Instance();
  static void Methods(engine::MethodTable& t);

  // ---- authored ----
  engine::Ref<engine::GameObject> JoyStickGO;
  engine::Ref<engine::GameObject> JoyStickPanelGO;
  // The death panel and the death sound's clip name.
  engine::Ref<engine::GameObject> EndGameGO;
  std::string GameoverClip;
  engine::Ref<engine::Slider> PlayerExpBar;

  engine::Ref<PlayerData> playerData;

  engine::Routine Sometimes();

  void Start() override;

 private:
  engine::WaitSeconds Delay50{0.5f};
};

}  // namespace game
