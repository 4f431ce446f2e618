#pragma once
// The authored side of the artifacts (data/artifacts.tsv, grammar in
// data/README.md): each artifact's name and effect text in both languages,
// its icon, and the effect it holds, which must be the one the game applies
// and reads there (state/ArtifactEffects.h).
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "core/language/Texts.h"
#include "core/record/DataTable.h"
#include "state/ArtifactEffects.h"

namespace game {

struct ArtifactRow {
  int grade = 0;
  int index = 0;
  ArtifactEffect effect = ArtifactEffect::kNone;
  std::string icon;  // a picture's sprite name (data/ui_art.tsv)
  TextPair name;
  TextPair text;  // what it does
  std::string where;  // "file:line"
};

class ArtifactTable {
 public:
  // The pictures of an artifact not opened yet and of a token.
  static constexpr std::string_view kLockedIcon = "arti.locked";
  static constexpr std::string_view kTokenIcon = "arti.token";
  // The panel's own pictures: its backdrop, a slot's row, a page button
  // (tinted lit or dim), the close button.
  static constexpr std::string_view kPanelPicture = "arti.panel";
  static constexpr std::string_view kRowPicture = "arti.row";
  static constexpr std::string_view kTabPicture = "arti.tab";
  static constexpr std::string_view kClosePicture = "arti.close";

  static std::filesystem::path DefaultFile();
  // Reads and checks the table; throws DataTableError naming the file and
  // line: a grade out of 1 to 5 or out of order, an index not the next of its
  // grade, an effect that is not the game's at that grade and index, an empty
  // name, text or icon, a text cell that does not read, a grade that does not
  // hold the game's number of artifacts.
  static ArtifactTable Load(const std::filesystem::path& file);
  static ArtifactTable Parse(std::string_view text, std::string name);
  static const ArtifactTable& Shipped();
  // The boot's load-and-check: the table of the data folder, read afresh.
  static DataProblems CheckShipped();

  // Artifact `index` of `grade`; nullptr outside the collection.
  const ArtifactRow* At(int grade, int index) const;
  const std::vector<ArtifactRow>& rows() const { return rows_; }

 private:
  static ArtifactTable From(const DataTable& table);
  std::vector<ArtifactRow> rows_;
  int first_[kArtifactGrades + 1] = {};  // the row of each grade's index 0
};

}  // namespace game
