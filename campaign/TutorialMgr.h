#pragma once
// The story director of the game world. For now only its progress array,
// which the camera and other services read as a gate; the director's
// routines, hooks, difficulty panel and the loading of the array from the
// save store come with the story feature.
#include <array>

#include "platform/runtime/component.h"

namespace game {

class TutorialMgr : public engine::Component {
 public:
  // Slots 0..44 belong to the labyrinth areas, 45 marks the campaign's end.
  static constexpr int kSlots = 46;

  // Find-or-create: the cached one, else the first in the scene, else a new
  // object "TutorialMgr".
  static TutorialMgr& Instance();

  // Story and quest progress: 0 not reached, 1 open with its story pending,
  // 3 cleared; a few slots carry quest values.
  std::array<int, kSlots> tut{};
};

}  // namespace game
