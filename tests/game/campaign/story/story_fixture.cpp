#include "story_fixture.h"

#include "platform/device/services.h"

namespace game::testing {

void StoryTest::Tap() {
  engine::Input& input = *engine::Services::Get().input;
  input.BeginFrame();
  input.Tap(540, 960);
  engine_->StepFrames(1);
  input.BeginFrame();
}

}  // namespace game::testing
