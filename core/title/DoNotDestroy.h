#pragma once
// The options panel's component: places the on-screen joystick low or high
// (stored as "joyPos"), closes the options panel and frees the hero, and
// quits the app.
#include "platform/runtime/component.h"
#include "platform/runtime/ref.h"

namespace engine {
class GameObject;
class UiRect;
}  // namespace engine

namespace game {

class DoNotDestroy : public engine::Component {
 public:
  static void Methods(engine::MethodTable& t);

  // Joystick placements in reference pixels.
  static constexpr float kJoyX = 200;
  static constexpr float kJoyLowY = 300;
  static constexpr float kJoyHighY = 600;

  // The options panel, found when it closes: the first child of the object
  // tagged "Sound".
  engine::Ref<engine::GameObject> option;
  // The joystick's placement, found by the tag "Joy".
  engine::Ref<engine::UiRect> joyPosition;

  // 0 low, any other value high.
  void joyPos(int position);
  // The stored placement.
  void OnGo();
  // Opens the options panel (the HUD's options button), the hero frozen.
  void ActiveOption();
  void DeActiveOption();
  // Whether the options panel is up.
  bool OptionShown();
  void off();

 private:
  engine::GameObject* FindOption();
};

}  // namespace game
