#include "campaign/story/Trigger.h"

#include "campaign/TutorialMgr.h"
#include "campaign/map/MapScore.h"
#include "core/camera/CameraMovement.h"
#include "core/hud/EffectSet.h"
#include "core/language/Texts.h"
#include "hero/PlayerTargeting.h"
#include "platform/world/collider.h"
#include "state/GameState.h"

namespace game {

namespace {

struct AreaStory {
  int area;   // the area, and the slot whose value opens its story
  int value;
  const char* routine;
};

constexpr AreaStory kStories[] = {
    {1, 1, "Tutorial2"},   {2, 2, "Tutorial3"},   {10, 1, "Tutorial11"}, {15, 1, "Tutorial16"},
    {17, 1, "Tutorial18"}, {20, 1, "Tutorial21"}, {22, 1, "Tutorial23"}, {30, 1, "Tutorial31"},
    {35, 1, "Tutorial36"}, {40, 1, "Tutorial41"},
};

// The area's story waits. Area 2's waits from the clear of area 1 on: the
// claw wand's word in town moves it to 2, but a player who went on from
// area 1 without the town has not heard it, and must not lose the story.
bool Pending(const AreaStory& s) {
  const StoryProgress& story = State().story;
  const int slot = story.Slot(s.area);
  if (slot == s.value) return true;
  return s.area == StoryProgress::kClawWand && slot == StoryProgress::kOpen &&
         story.Slot(StoryProgress::kFirstArea) == StoryProgress::kCleared;
}

}  // namespace

bool Trigger::HasStory(int area) {
  if (area == 0) return true;
  for (const AreaStory& s : kStories)
    if (s.area == area) return true;
  return false;
}

void Trigger::OnTriggerEnter(engine::Collider& other) {
  if (!other.CompareTag("Player")) return;
  TutorialMgr& director = TutorialMgr::Instance();
  if (!grave) {
    const int area = MapScore::Instance().GoingStage;
    if (area == 0 && PlayerTargeting::Instance().isTown) {
      TutorialMgr::Show(alarm1);
      TutorialMgr::Show(alarm2);
      TutorialMgr::Show(alarm3);
      EffectSet::Instance().TextSet(TutorialMgr::Tr("story.first_fight"_text));
      return;
    }
    if (done) return;
    for (const AreaStory& s : kStories) {
      if (s.area != area || !Pending(s)) continue;
      director.Play(s.routine);
      done = true;
      return;
    }
    return;
  }
  if (State().story.graveStoryPending()) {
    CameraMovement::Instance().OnlyLook(&gameObject());
    director.GraveTut();
  } else if (State().story.graveSecondStoryPending()) {
    CameraMovement::Instance().OnlyLook(&gameObject());
    director.GraveTut2();
  }
}

}  // namespace game
