#pragma once
// A widget that gives way to another: while `over` shows, the pictures and
// texts of its object and of those below it are off, and the ones it turned
// off come back once `over` is gone (the quest caption and the HUD's button
// groups while a story line plays, whose boxes lie over them). Whether the
// widget itself shows stays its owner's.
#include <vector>

#include "platform/runtime/component.h"
#include "platform/runtime/ref.h"

namespace engine {
class GameObject;
class Graphic;
}  // namespace engine

namespace game {

class GivesWay : public engine::Component {
 public:
  engine::Ref<engine::GameObject> over;

  // Whether it is giving way now.
  bool away() const { return away_; }

  // ---- engine hooks ----
  void LateUpdate() override;

 private:
  bool away_ = false;
  std::vector<engine::Ref<engine::Graphic>> off_;  // what it turned off
};

}  // namespace game
