#pragma once
// The mission panel's texts: the goal list and the hero's level line, set
// each time the panel is switched on.
#include <string>

#include "platform/runtime/component.h"
#include "platform/runtime/ref.h"

namespace engine {
class Text;
}

namespace game {

class Mission : public engine::Component {
 public:
  engine::Ref<engine::Text> MainMission;  // the goal list
  engine::Ref<engine::Text> LvMission;    // the hero's level towards the next multiple of 3

  // "Player Lv. 7/9": the level and the next multiple of 3 above it.
  static std::string LevelLine(float level, int language);

 protected:
  void OnEnable() override;
};

}  // namespace game
