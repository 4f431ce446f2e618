#pragma once
// The story's lines (data/story.tsv, grammar in data/README.md): every line
// the story shows, one row each, by the array or script it belongs to and
// its place in it, with its speaker and its Korean and English text. Rows
// named "label" give the speakers' labels ("<소년>" / "<boy>" for the hero).
//
// The loader checks the whole table and throws DataTableError naming the
// file and line: arrays numbered 0, 1, 2 ... in row order, both texts
// present, every speaker labelled, and every array the scripts read holding
// at least the lines they read.
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "core/record/DataTable.h"

namespace game {

class TutorialMgr;

struct StoryLine {
  std::string speaker;  // a label's name, or "-" for the narrator
  std::string korean;
  std::string english;
  // The text of a language (0 Korean, any other English).
  const std::string& In(int language) const { return language == 0 ? korean : english; }
};

class StoryLines {
 public:
  // The speaker name of the hero, whose label the monologue box goes back to.
  static constexpr std::string_view kHero = "boy";
  static constexpr std::string_view kNarrator = "-";

  // The arrays every script reads, with the number of lines each reads.
  struct Minimum {
    std::string_view name;
    size_t lines;
  };
  static const std::vector<Minimum>& Minimums();

  // The table the game ships, read once.
  static const StoryLines& Shipped();
  static StoryLines Load(const std::filesystem::path& file);
  static StoryLines Parse(const DataTable& table);
  static std::filesystem::path DefaultFile();
  // The boot's load-and-check: the table of the data folder, read afresh.
  static DataProblems CheckShipped();

  // The lines of an array or script; empty when there is none.
  const std::vector<StoryLine>& Lines(std::string_view name) const;
  // Line `index` of an array; a line with empty texts past its end (the
  // loader makes sure the scripts never read there).
  const StoryLine& Line(std::string_view name, int index) const;
  // The label of a speaker; nullptr for the narrator or an unknown name.
  const StoryLine* Label(std::string_view speaker) const;

  // Fills the director's line arrays (ment/mentEng, ment1 ... artiMent).
  void FillDirector(TutorialMgr& director) const;

 private:
  std::map<std::string, std::vector<StoryLine>, std::less<>> arrays_;
  std::map<std::string, StoryLine, std::less<>> labels_;
};

}  // namespace game
