/*
 * Reads the story table into line arrays and speaker labels and hands them out by name. Parse
 * checks the rows as it reads them, then the labels and array lengths once the whole table is in,
 * since those can't be judged row by row. Minimums supplies the lengths, partly from a fixed list
 * and partly from the beats' own texts. Shipped holds one parsed table for the whole run, and
 * FillDirector copies some of its arrays into the director's lists.
 */
#include "campaign/story/scripts/StoryLines.h"

#include <algorithm>
#include <set>

#include "campaign/TutorialMgr.h"
#include "campaign/story/watcher/Beats.h"
#include "core/language/Texts.h"

namespace game {

namespace {

constexpr std::string_view kLabelRows = "label";

}  // namespace

const std::vector<StoryLines::Minimum>& StoryLines::Minimums() {
  static const std::vector<Minimum> minimums = [] {
    // Counts, not last indexes: the opening's last line is ment 12, so ment needs 13.
    std::vector<Minimum> m = {
        // The director's arrays.
        {"ment", 13}, {"ment1", 3}, {"ment2", 5}, {"ment3", 3}, {"ment4", 3}, {"ment5", 3}, {"ment15", 3},
        {"mineMent", 3}, {"mentGrave", 6}, {"smithMent", 3}, {"soulMent", 2}, {"artiMent", 4},
        // The lines of the area and boss scenes.
        {"Tutorial11", 1}, {"Tutorial16", 2}, {"Tutorial18", 1}, {"Tutorial20", 1}, {"Tutorial21", 1},
        {"Tutorial23", 1}, {"Tutorial25", 4}, {"Tutorial31", 1}, {"Tutorial36", 1}, {"Tutorial41", 1},
        {"Tutorial45", 3}, {"TutorialBoss", 1}, {"TutorialBoss2", 1}, {"TutorialBoss3", 1},
        // The town quests' own lines and the captions they leave.
        {"Level3", 1}, {"Level5", 1}, {"MineTut", 1}, {"MineTut.caption", 1}, {"GraveTutorial2", 1},
        {"GraveTutorial2.caption", 1}, {"SmithQuest", 1}, {"SmithQuest.caption", 1}, {"ArtiQuest", 2},
        {"ArtiQuest.caption", 1}, {"AxeTutorial", 1}, {"ForestFirst", 4}, {"ForestFirst.caption", 1},
        {"ForestFinish", 1}, {"ForestFinish.caption", 1}, {"JeffQuest", 2}, {"JeffQuest.caption", 1},
        {"JeffQuestFinish", 1},
    };
    // Every line the town watcher's beats and the difficulty modes show.
    auto need = [&m](const beats::Text& text) {
      if (!text) return;
      // A beat that reads index 3 needs 4 lines. An array already listed keeps the larger need, so
      // several beats can share one array.
      const size_t lines = static_cast<size_t>(text.index) + 1;
      for (Minimum& have : m) {
        if (have.name != text.array) continue;
        have.lines = std::max(have.lines, lines);
        return;
      }
      // The name is a view, not a copy, so the beat's text must live as long as this static list.
      m.push_back({text.array, lines});
    };
    for (const beats::Beat& beat : beats::Table()) {
      for (const beats::Line& line : beat.lines) need(line.text);
      need(beat.finalLine);
      need(beat.caption);
    }
    need(beats::kFatherSoul);
    need(beats::kModeIntro);
    for (int hard : {10, 40, 160}) need(beats::ModeTo(hard).announcement);
    return m;
  }();
  return minimums;
}

const StoryLines& StoryLines::Shipped() {
  // Built on the first call; if Load throws, nothing is kept and the next call tries again.
  static const StoryLines lines = Load(DefaultFile());
  return lines;
}

StoryLines StoryLines::Load(const std::filesystem::path& file) { return Parse(DataTable::Load(file)); }

std::filesystem::path StoryLines::DefaultFile() { return DataDir() / "story.tsv"; }

DataProblems StoryLines::CheckShipped() {
  DataProblems problems;
  // The parsed table is dropped: this run only looks for problems and leaves the one Shipped holds
  // alone.
  TryLoad(problems, [] { Load(DefaultFile()); });
  return problems;
}

StoryLines StoryLines::Parse(const DataTable& table) {
  StoryLines lines;
  std::map<std::string, int, std::less<>> lastLine;  // array -> line of its last row
  // Checked after the loop, because a label row may stand below the lines that use it.
  std::vector<std::pair<std::string, int>> speakers;  // speaker named by a line, and where
  for (const DataTable::Row& row : table.rows()) {
    const std::string& name = row.NonEmpty("script");
    const int index = row.Int("index");
    if (row.Text("speaker").empty()) row.Fail("empty speaker (write - for the narrator)");
    StoryLine line{row.Text("speaker"), ReadTextCell(row, "ko", table), ReadTextCell(row, "en", table)};
    if (line.korean.empty() || line.english.empty()) row.Fail("'" + name + "' needs both texts");
    if (name == kLabelRows) {
      if (line.speaker == kNarrator) row.Fail("the narrator has no label");
      if (!lines.labels_.emplace(line.speaker, line).second) row.Fail("speaker '" + line.speaker + "' labelled twice");
      // Label rows stop here, so their index is not held to any order and they never form an
      // array.
      continue;
    }
    std::vector<StoryLine>& array = lines.arrays_[name];
    // The index must equal the number of lines already held: after rows 0 and 1 the size is 2, so
    // a second 1 or a 3 fails. Each array counts for itself, so rows of different arrays may be
    // mixed.
    if (index != static_cast<int>(array.size()))
      row.Fail("'" + name + "' line " + std::to_string(index) + " where line " + std::to_string(array.size()) +
               " comes next");
    // Must come before the move below, which takes the speaker's name out of line.
    if (line.speaker != kNarrator) speakers.emplace_back(line.speaker, row.line());
    array.push_back(std::move(line));
    lastLine[name] = row.line();
  }
  for (const auto& [speaker, at] : speakers)
    if (!lines.labels_.contains(speaker)) table.Fail(at, "speaker '" + speaker + "' has no label row");
  if (!lines.labels_.contains(kHero)) table.Fail(table.lastLine(), "no label row for the hero 'boy'");
  for (const Minimum& m : Minimums()) {
    auto it = lines.arrays_.find(m.name);
    const size_t have = it == lines.arrays_.end() ? 0 : it->second.size();
    if (have >= m.lines) continue;
    // Points at the array's last row, where the lines to add belong, or at the table's end when
    // the array has no row.
    const int at = it == lines.arrays_.end() ? table.lastLine() : lastLine[std::string(m.name)];
    table.Fail(at, "'" + std::string(m.name) + "' has " + std::to_string(have) + " lines, the story reads " +
                       std::to_string(m.lines));
  }
  return lines;
}

const std::vector<StoryLine>& StoryLines::Lines(std::string_view name) const {
  static const std::vector<StoryLine> none;
  auto it = arrays_.find(name);
  return it == arrays_.end() ? none : it->second;
}

const StoryLine& StoryLines::Line(std::string_view name, int index) const {
  // With the narrator as its speaker, Mono and Dia leave the label alone when they are given this
  // line.
  static const StoryLine blank{std::string(kNarrator), "", ""};
  const std::vector<StoryLine>& array = Lines(name);
  return index >= 0 && index < static_cast<int>(array.size()) ? array[static_cast<size_t>(index)] : blank;
}

const StoryLine* StoryLines::Label(std::string_view speaker) const {
  auto it = labels_.find(speaker);
  return it == labels_.end() ? nullptr : &it->second;
}

void StoryLines::FillDirector(TutorialMgr& director) const {
  auto fill = [this](std::string_view name, std::vector<std::string>& korean, std::vector<std::string>& english) {
    // Cleared first, so a second fill replaces the lines instead of adding to them; both lists get
    // one entry per line and share their indexes.
    korean.clear();
    english.clear();
    for (const StoryLine& line : Lines(name)) {
      korean.push_back(line.korean);
      english.push_back(line.english);
    }
  };
  fill("ment", director.ment, director.mentEng);
  fill("ment1", director.ment1, director.ment1Eng);
  fill("ment2", director.ment2, director.ment2Eng);
  fill("ment3", director.ment3, director.ment3Eng);
  fill("ment4", director.ment4, director.ment4Eng);
  fill("ment5", director.ment5, director.ment5Eng);
  fill("ment15", director.ment15, director.ment15Eng);
  fill("mineMent", director.mineMent, director.mineMentEng);
  fill("mentGrave", director.mentGrave, director.mentGraveEng);
  fill("smithMent", director.smithMent, director.smithMentEng);
  fill("soulMent", director.soulMent, director.soulMentEng);
  fill("artiMent", director.artiMent, director.artiMentEng);
}

}  // namespace game
