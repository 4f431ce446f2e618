/*
 * Reads the spirit table into the list the spirit code shares, and finds entries in it by number.
 * LoadTable serves both the live component, which fills its list on creation and publishes itself
 * through `instance`, and the boot check, which drops the list and keeps only the problems. While
 * it is the current one, the component also hooks the spirits' saved part into the state.
 */
#include "spirits/ElementDatabase.h"

#include <set>
#include <string>

#include "core/record/DataTable.h"
#include "items/model/ItemIcons.h"
#include "spirits/SpiritsSave.h"
#include "state/GameState.h"

namespace game {

ElementDatabase* ElementDatabase::instance = nullptr;

namespace {
// A draw weight at most 1,000,000; `myth` 0 or 1 (data/README.md).
constexpr IntRange kWeight{.min = 0, .max = 1000000};
constexpr IntRange kMyth{.min = 0, .max = 1};
}  // namespace

std::filesystem::path ElementDatabase::DefaultTable() { return DataDir() / "spirits.tsv"; }

std::vector<Element> ElementDatabase::LoadTable(const std::filesystem::path& file) {
  DataTable table = DataTable::Load(file);
  std::vector<Element> list;
  list.reserve(table.rows().size());
  for (const auto& row : table.rows()) {
    // Spirits are addressed by position elsewhere, so this column must count up from 0 without
    // gaps: the third row has to say 2.
    if (row.Int("index") != static_cast<int>(list.size()))
      row.Fail("index " + row.Text("index") + " out of order, expected " + std::to_string(list.size()));
    Element e;
    e.elementNumber = row.Int("elementNumber");
    int g = GradeFromLabel(row.Text("elementGrade"));
    // A negative grade must not get past here, as the cast below would take it.
    if (g < 0) row.Refuse("elementGrade", "is not a grade (LEGEND, SPECIAL, RARE, ADVANCE, NORMAL, MYTH or the Korean label)");
    e.elementGrade = static_cast<ElementGrade>(g);
    e.elementName = row.Text("elementName");
    e.elementNameEng = row.Text("elementNameEng");
    e.elementImage = row.Text("elementImage");
    e.weight = row.Int("weight", kWeight);
    // The equipped spirits are packed one decimal digit per slot.
    e.skill7 = row.Int("skill7", {.min = 0, .max = 9});
    e.level7 = row.Int("level7", {.min = 0, .max = 9});
    e.myth = row.Int("myth", kMyth);
    e.func = row.Text("func");
    e.funcEng = row.Text("funcEng");
    list.push_back(std::move(e));
  }
  // The layout in the header fills positions 0 to 59: 45 ordinary spirits, 6 eggs and 9 myth
  // spirits (the last at 51 + 8).
  if (list.size() < 60)
    table.Fail(table.lastLine(), "the spirit list needs at least 60 entries, found " + std::to_string(list.size()));
  return list;
}

DataProblems ElementDatabase::CheckShipped() {
  DataProblems problems;
  TryLoad(problems, [] { LoadTable(DefaultTable()); });
  // The last step loads this table again and would meet the same failure.
  if (!problems.empty()) return problems;
  // Every spirit's picture is a cell of the icon sheet.
  std::set<std::string, std::less<>> icons;
  TryLoad(problems, [&] {
    for (ItemIcon& icon : ItemIcons::Load(ItemIcons::DefaultFile())) icons.insert(std::move(icon.image));
  });
  // With the icon list incomplete, spirits whose pictures do exist would be refused.
  if (!problems.empty()) return problems;
  TryLoad(problems, [&] {
    DataTable table = DataTable::Load(DefaultTable());
    for (const auto& row : table.rows())
      if (!icons.count(row.Text("elementImage"))) row.Refuse("elementImage", "has no icon in item_icons.tsv");
  });
  return problems;
}

void ElementDatabase::OnCreate() {
  // A list already filled is kept, owned counts included. Loading comes first, so a table that
  // throws leaves `instance` as it was.
  if (elementDB.empty()) elementDB = LoadTable(DefaultTable());
  instance = this;
  State().saved.spirits = &SpiritsSavedPart();
}

void ElementDatabase::OnDestroy() {
  // A newer database takes `instance` over on creation; the older one's end must then leave both
  // pointers alone.
  if (instance != this) return;
  instance = nullptr;
  if (State().saved.spirits == &SpiritsSavedPart()) State().saved.spirits = nullptr;
}

int ElementDatabase::IndexOf(int elementNumber) const {
  for (size_t i = 0; i < elementDB.size(); ++i) {
    if (elementDB[i].elementNumber == elementNumber) return static_cast<int>(i);
  }
  return -1;
}

// The pointer leads into elementDB itself: writing through it changes the shared entry, and
// growing the list could leave it dangling.
Element* ElementDatabase::FindByNumber(int elementNumber) {
  int index = IndexOf(elementNumber);
  return index < 0 ? nullptr : &elementDB[static_cast<size_t>(index)];
}

}  // namespace game
