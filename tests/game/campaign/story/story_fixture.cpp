/*
 * Forwards the scene tests' tap to WorldTest at (540, 960).
 */
#include "story_fixture.h"

namespace game::testing {

void StoryTest::Tap() { WorldTest::Tap(540, 960); }

}  // namespace game::testing
