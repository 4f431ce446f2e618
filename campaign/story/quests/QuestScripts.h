#pragma once
// The town-paced tutorials and quests: the skills of hero levels 3 and 5,
// the rescued miners, the old man at the grave, the blacksmith, the death
// eater, the artifact collector, the mithril axe, the spirit forest and the
// merchant Jeff. Each is a story script (StoryScripts) run on the director;
// the director's hooks start them by these names.
#include <array>
#include <string_view>

namespace game {

class StoryScripts;

namespace quests {

inline constexpr std::array<std::string_view, 16> kScriptNames = {
    "Level3",      "Level5",     "MineTut",      "MineTutorial", "GraveTutorial", "GraveTutorial2",
    "SmithFirst",  "SmithQuest", "SoulFirst",    "ArtiFirst",    "ArtiQuest",     "AxeTutorial",
    "ForestFirst", "ForestFinish", "JeffQuest", "JeffQuestFinish"};

// Registers every script above (again: replaces them).
void RegisterScripts(StoryScripts& table);

}  // namespace quests
}  // namespace game
