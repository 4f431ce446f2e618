/*
 * Loads the shipped world with counting routines in place of the story scripts, then lets a test
 * tap and look at the outcome. Saved values must be stored before StartStoryWorld, which loads the
 * scene, registers the counters and only then runs time, so routines begun during that run are
 * counted. Started reads the same map the counters write.
 */
#include "director_fixture.h"

#include "campaign/story/StoryScripts.h"
#include "state/SaveStore.h"
#include "platform/runtime/journal.h"

namespace game::testing {

namespace {

// Every routine a hook of the director can start.
const char* const kRoutines[] = {
    "Tutorial0",   "Tutorial1",      "Tutorial2",     "Tutorial3",     "Tutorial5",      "Tutorial11",
    "Tutorial15",  "Tutorial16",     "Tutorial18",    "Tutorial20",    "Tutorial21",     "Tutorial23",
    "Tutorial25",  "Tutorial31",     "Tutorial36",    "Tutorial41",    "Tutorial45",     "TutorialBoss",
    "TutorialBoss2", "TutorialBoss3", "GraveTutorial", "GraveTutorial2", "Level3",       "Level5",
    "MineTut",     "MineTutorial",   "SmithFirst",    "SmithQuest",    "SoulFirst",      "ArtiFirst",
    "ArtiQuest",   "AxeTutorial",    "ForestFirst",   "ForestFinish",  "JeffQuest",      "JeffQuestFinish",
};

engine::Routine Recorded() { co_return; }

}  // namespace

void DirectorWorld::Store(const std::string& key, const std::string& value) { SaveStore::SetString(key, value); }

void DirectorWorld::English() { SaveStore::SetInt("language", 1); }

void DirectorWorld::StartStoryWorld(float seconds) {
  engine_->LoadSceneNow(1);
  for (const char* name : kRoutines) {
    // The count goes up at the call, as Recorded has an empty body: it says a routine was started,
    // not that it played.
    StoryScripts::Shipped().Register(name, [counts = started_, name = std::string(name)](TutorialMgr&) {
      ++(*counts)[name];
      return Recorded();
    });
  }
  Run(seconds);
}

void DirectorWorld::Tap(float seconds) {
  Click(540, 1100);
  Run(seconds);
}

void DirectorWorld::TapThrough(int taps) {
  for (int i = 0; i < taps; ++i) Tap();
}

int DirectorWorld::Started(const std::string& routine) const {
  // A name missing from kRoutines reads 0 too, so expecting 0 means something only for a listed
  // one.
  auto it = started_->find(routine);
  return it == started_->end() ? 0 : it->second;
}

bool DirectorWorld::Shown(const TutorialMgr::Object& object) const {
  const engine::GameObject* o = object.get();
  return o != nullptr && o->activeSelf();
}

bool DirectorWorld::Toasted(const std::string& text) const { return engine::Journal::Contains("toast", text); }

}  // namespace game::testing
