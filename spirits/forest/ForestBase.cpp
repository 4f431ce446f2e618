/*
 * Finds the forest enemies' target and the distance to it; the state machine measures first and
 * relies on the tree only when MeasureTree returned true.
 */
#include "spirits/forest/ForestBase.h"

#include <limits>

#include "hero/PlayerTargeting.h"

namespace game {

engine::GameObject* ForestBase::Tree() const {
  PlayerTargeting* targeting = playerTargeting.get();
  if (targeting == nullptr || targeting->PlayerListInRoom.empty()) return nullptr;
  return targeting->PlayerListInRoom.front().get();
}

bool ForestBase::MeasureTree() {
  engine::GameObject* tree = Tree();
  if (tree == nullptr) {
    // Without a tree the distance is infinite, so no finite range test can pass.
    distance = std::numeric_limits<float>::infinity();
    return false;
  }
  distance = engine::Vec3::Distance(transform().position(), tree->transform.position());
  return true;
}

engine::Routine ForestBase::Idle() {
  currentState = FSMState::Move;
  co_return;
}

}  // namespace game
