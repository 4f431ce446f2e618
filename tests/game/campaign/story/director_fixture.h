#pragma once
// The shipped world with the story director, its scripts stood in for by
// recorders: a test sees which story routines the director started, and taps
// through the watcher's lines.
#include <map>
#include <memory>
#include <string>

#include "campaign/TutorialMgr.h"
#include "game/campaign/campaign_fixture.h"

namespace game::testing {

class DirectorWorld : public CampaignTest {
 protected:
  // Stores `key` = `value` before the world starts.
  static void Store(const std::string& key, const std::string& value);
  // The saved language is English.
  static void English();
  // Builds the world, puts the recorders in place of the story scripts, and
  // runs past the start-up (4.5 s).
  void StartStoryWorld(float seconds = 4.5f);
  // One tap of the primary pointer, then `seconds` more.
  void Tap(float seconds = 1.0f);
  // Taps once a second until the watcher has nothing more to show.
  void TapThrough(int taps = 12);
  TutorialMgr& Director() { return TutorialMgr::Instance(); }
  int Started(const std::string& routine) const;
  bool Shown(const TutorialMgr::Object& object) const;
  bool Toasted(const std::string& text) const;

  // Shared with the recorders, which stay in the shipped table after the test.
  std::shared_ptr<std::map<std::string, int>> started_ = std::make_shared<std::map<std::string, int>>();
};

}  // namespace game::testing
