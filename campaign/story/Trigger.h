#pragma once
// A story trigger: a volume in a labyrinth area (or at the grave) that starts
// the area's story on the director when the hero walks in. In area 0 it shows
// the fight markers and the fight hint on every entry instead; the grave's
// trigger starts the grave stories while slot 3 says so.
#include "platform/runtime/component.h"
#include "platform/runtime/game_object.h"
#include "platform/runtime/ref.h"

namespace game {

class Trigger : public engine::Component {
 public:
  // Markers shown in area 0.
  engine::Ref<engine::GameObject> alarm1, alarm2, alarm3;
  // Set once this trigger started an area story (for this load of the world).
  bool done = false;
  // The grave's trigger: only it starts the grave stories.
  bool grave = false;

  // The name of an area's trigger object (a child of the area).
  static constexpr const char* kObjectName = "StoryTrigger";
  // The areas whose entry has a story trigger.
  static bool HasStory(int area);

  void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace game
