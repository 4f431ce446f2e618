#pragma once
// A widget that gives way to another: while `over` shows, the pictures and
// texts of its object and of those below it are off, and they come back as
// they were once `over` is gone (the quest caption while a story line plays,
// whose box lies where the caption is). Whether the widget itself shows stays
// its owner's.
#include "platform/runtime/component.h"
#include "platform/runtime/ref.h"

namespace engine {
class GameObject;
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
};

}  // namespace game
