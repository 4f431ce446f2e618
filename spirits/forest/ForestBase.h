#pragma once
// The base of the spirit forest's enemies: the fields of an enemy on the
// navigation mesh (FsmBase) with the forest's one target, the first member of
// the room registry (the spirit tree during a run).
#include "enemies/fsm/FsmBase.h"

namespace game {

class ForestBase : public FsmBase {
 public:
  // The first member of PlayerListInRoom, or nullptr.
  engine::GameObject* Tree() const;
  // Measures `distance` to the tree; false without one.
  bool MeasureTree();
  // The forest's enemies never stand idle.
  engine::Routine Idle() override;
};

}  // namespace game
