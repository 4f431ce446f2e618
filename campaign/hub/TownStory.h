#pragma once
// The authored story side of the town (data/town_story.tsv): which town
// object each figure and quest mark index of the arrival volume (TutArrive)
// is, and the figures that stand beside a station (the miners). Checked
// against the town's stations.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "campaign/hub/TownLayout.h"

namespace game {

struct TownStoryRow {
  std::string list;    // "figure", "npc", "mark", "fusion" or "arti"
  int index = 0;       // figure or mark index
  std::string object;  // a station, a station's keeper (name + "Keeper") or a figure
  std::string beside;  // figure: the station it stands beside
  TextPair label;      // figure: its name over its head as the hero comes near
  std::string where;   // "file:line"
};

class TownStory {
 public:
  static std::filesystem::path DefaultFile();
  // Reads the table; throws DataTableError naming the file and line.
  static std::vector<TownStoryRow> Load(const std::filesystem::path& file);
  static std::vector<TownStoryRow> Parse(std::string_view text, std::string name);
  static const std::vector<TownStoryRow>& Shipped();

  // Every fault against the town ("file:line: message"): an object that is
  // neither a station, a keeper nor a figure listed before, a figure beside
  // no station, an index given twice in its list.
  static std::vector<std::string> Check(const std::vector<TownStoryRow>& rows, const std::vector<TownSpot>& town);
  // The boot's load-and-check: the table of the data folder, read afresh,
  // against its town.
  static DataProblems CheckShipped();
};

}  // namespace game
