#pragma once
// What the town's stations share: who may set them off, the camera's look at
// the station's keeper followed by the panel 1.3 s later, and the story
// hooks started instead of a panel.
#include <string_view>

#include "platform/runtime/component.h"

namespace engine {
class Collider;
class GameObject;
}  // namespace engine

namespace game::station {

// Seconds between the look at the keeper and the panel.
inline constexpr float kFirstDelay = 1.3f;

// The keeper of a station: its first child, else the station itself.
engine::GameObject* Keeper(engine::Component& station);
// Whether the body that came in is the hero.
bool IsHero(const engine::Collider& other);
// Looks at the keeper and calls `first` by name on the station 1.3 s later.
void LookThenOpen(engine::Component& station, const char* first = "First");
// Looks only at the keeper and starts the story hook `hook` of the story
// director.
void StartStory(engine::Component& station, const char* hook);
// Opens the hub panel `name`.
void OpenPanel(std::string_view name);

}  // namespace game::station
