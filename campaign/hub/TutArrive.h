#pragma once
// The town's arrival volume around the hero's start: on every arrival (spot
// 1) it hides the town's story figures and shows again those the story has
// unlocked, with the quest marks of the stories waiting. Which figure and
// mark each index is, is authored in data/town_story.tsv (TownStory).
#include <vector>

#include "platform/runtime/component.h"
#include "platform/runtime/game_object.h"
#include "platform/runtime/ref.h"

namespace game {

class TutArrive : public engine::Component {
 public:
  static constexpr int kFigures = 11, kMarks = 9;

  int spot = 0;  // only 1 acts
  std::vector<engine::Ref<engine::GameObject>> mineNPC = std::vector<engine::Ref<engine::GameObject>>(kFigures);
  std::vector<engine::Ref<engine::GameObject>> alarm = std::vector<engine::Ref<engine::GameObject>>(kMarks);
  engine::Ref<engine::GameObject> questFusion, questArti;

  void OnTriggerEnter(engine::Collider& other) override;
  // What the story shows now (the arrival's work).
  void ShowByStory();
};

}  // namespace game
