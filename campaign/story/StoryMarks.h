#pragma once
// The story director's guide arrows and markers (data/story_marks.tsv): which
// field of the director each one fills, where it stands, and the check that
// every row names a real field, arrays without gaps, each single field once.
#include <filesystem>
#include <string>
#include <vector>

#include "core/record/DataTable.h"

namespace game {

class TutorialMgr;

struct StoryMark {
  std::string field;  // a field of TutorialMgr: an arrow, a marker array or a single marker
  int index = -1;     // the entry of a marker array; -1 for a single field
  std::string place;  // "Town" or "Grave"
  float x = 0, z = 0;
  std::string where;  // "story_marks.tsv:12"
};

class StoryMarks {
 public:
  static std::filesystem::path DefaultTable();
  // Reads and checks the table; throws DataTableError naming the file and line.
  static std::vector<StoryMark> Load(const std::filesystem::path& file = DefaultTable());
  static std::vector<StoryMark> Parse(const std::string& text, const std::string& name);
  // The boot's load-and-check: the table of the data folder, read afresh.
  static DataProblems CheckShipped();

  // True for an arrow or single marker of the director, for a marker array.
  static bool IsSingle(const std::string& field);
  static bool IsArray(const std::string& field);
};

}  // namespace game
