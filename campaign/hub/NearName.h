#pragma once
// A keeper's name over his head while the hero stands near him: far off the
// town reads clean, up close every keeper says who he is.
#include <string>

#include "platform/runtime/component.h"
#include "platform/runtime/ref.h"

namespace engine {
class GameObject;
class Look;
}  // namespace engine

namespace game {

class NearName : public engine::Component {
 public:
  static constexpr float kReach = 6;    // world units from the keeper
  static constexpr float kHeight = 2.6f;  // over his head

  std::string name;  // in the language shown
  float reach = kReach;

  // Whether the name shows now.
  bool shown() const;

  // ---- engine hooks ----
  void Start() override;
  void Update() override;

 private:
  engine::Ref<engine::Look> look_;
  engine::Ref<engine::GameObject> hero_;
};

}  // namespace game
