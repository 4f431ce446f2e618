#pragma once
// The shipped world for the story scenes' tests: the real scene builders with
// the story overlay on the HUD, a finger for the taps that advance a scene.
#include <string>

#include "campaign/TutorialMgr.h"
#include "campaign/story/StoryScripts.h"
#include "game/campaign/campaign_fixture.h"
#include "platform/runtime/game_object.h"
#include "platform/ui/text.h"

namespace game::testing {

class StoryTest : public CampaignTest {
 protected:
  TutorialMgr& Director() { return TutorialMgr::Instance(); }
  void Play(const char* scene) { StoryScripts::Shipped().Start(Director(), scene); }
  // One tap in the middle of the screen, seen during one frame.
  void Tap();
  static bool Shown(const TutorialMgr::Object& o) { return o.get() && o->activeInHierarchy(); }
  std::string MonoText() { return Director().slotMono->text; }
  std::string DiaText() { return Director().slotDia->text; }
  std::string MonoLabel() { return Director().monoName->GetComponent<engine::Text>()->text; }
};

}  // namespace game::testing
