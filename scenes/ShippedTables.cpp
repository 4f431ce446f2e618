#include "scenes/ShippedTables.h"

#include <algorithm>

#include "army/units/AllyTable.h"
#include "artifacts/ArtifactTable.h"
#include "campaign/Places.h"
#include "campaign/hub/TownLayout.h"
#include "campaign/hub/TownStory.h"
#include "campaign/labyrinth/LabyrinthCheck.h"
#include "campaign/story/StoryMarks.h"
#include "campaign/story/scripts/StoryLines.h"
#include "campaign/story/scripts/StoryScriptsPart.h"
#include "core/hud/UiController.h"
#include "core/language/Texts.h"
#include "core/pool/PoolList.h"
#include "core/sound/SoundClips.h"
#include "enemies/units/UnitTable.h"
#include "items/cells/HeroModel.h"
#include "items/model/ItemDatabase.h"
#include "items/draws/ItemDecks.h"
#include "items/model/ItemIcons.h"
#include "rewards/AchievementTable.h"
#include "rewards/coupons/CouponTable.h"
#include "scenes/Scenes.h"
#include "spirits/ElementDatabase.h"
#include "spirits/forest/ForestTable.h"

namespace game {

namespace {

// The pool's templates are built by the kinds the subsystems register.
DataProblems CheckPools() {
  RegisterSubsystems();
  return PoolList::CheckShipped();
}

// Lowest layer first; a check across tables comes after the tables it reads.
constexpr ShippedTable kShippedTables[] = {
    {"texts.tsv", Texts::CheckShipped},
    {"artifacts.tsv", ArtifactTable::CheckShipped},
    {"sounds.tsv", SoundClips::CheckShipped},
    {"hud.tsv", UiController::CheckShippedHud},
    {"pools.tsv", CheckPools},
    {"units.tsv", UnitTable::CheckShipped},
    {"allies.tsv", AllyTable::CheckShipped},
    {"items.tsv", ItemDatabase::CheckShipped},
    {"item_icons.tsv", ItemIcons::CheckShipped},
    {"item_decks.tsv", ItemDecks::CheckShipped},
    {"hero_model.tsv", HeroModel::CheckShipped},
    {"spirits.tsv", ElementDatabase::CheckShipped},
    {"achievements.tsv", AchievementTable::CheckShipped},
    {"coupons.tsv", CouponTable::CheckShipped},
    {"places.tsv", Places::CheckShipped},
    {"forest.tsv", ForestTable::CheckShipped},
    {"town.tsv", TownLayout::CheckShipped},
    {"town_story.tsv", TownStory::CheckShipped},
    {"labyrinth/", LabyrinthCheck::CheckShipped},
    {"story.tsv", StoryLines::CheckShipped},
    {"story_marks.tsv", StoryMarks::CheckShipped},
    {"opening.tsv", OpeningLayout::CheckShipped},
};

}  // namespace

std::span<const ShippedTable> ShippedTables() { return kShippedTables; }

DataProblems CheckShippedTables(std::span<const ShippedTable> more) {
  DataProblems problems;
  for (std::span<const ShippedTable> list : {ShippedTables(), more}) {
    for (const ShippedTable& table : list) {
      // A check that reads another table on its way (a template that takes
      // its clip) may meet that table's problem again: each is told once.
      for (std::string& problem : table.check()) {
        if (std::find(problems.begin(), problems.end(), problem) == problems.end()) problems.push_back(std::move(problem));
      }
    }
  }
  return problems;
}

}  // namespace game
