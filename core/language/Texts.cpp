/*
 * Turns the rows of texts.tsv into Korean and English pairs and answers lookups by id. Parse runs
 * both cells of a row through ReadTextCell, where ColourTagFault vets escapes and colour tags
 * before UnescapeText yields the shown text. Get reads from the one table Shipped holds, loaded at
 * its first call, while CheckShipped loads a fresh copy and compares it with the ids Ask has
 * gathered during static initialisation.
 */
#include "core/language/Texts.h"

#include <cctype>
#include <map>
#include <set>

#include "platform/runtime/log.h"
#include "platform/ui/rich_text.h"

namespace game {

namespace {

// A text cell read: the shown text, and which of its '<' were written `\<`.
struct Unescaped {
  std::string text;
  std::vector<bool> loose;  // per byte of text
};

std::optional<Unescaped> Read(std::string_view cell) {
  Unescaped out;
  for (size_t i = 0; i < cell.size(); ++i) {
    char c = cell[i];
    bool loose = false;
    if (c == '\\') {
      if (i + 1 == cell.size()) return std::nullopt;
      const char next = cell[++i];
      if (next == 'n') {
        c = '\n';
      } else if (next == '\\') {
        c = '\\';
      } else if (next == '<') {
        c = '<';
        loose = true;
      } else {
        return std::nullopt;
      }
    }
    // Both grow together, so loose[i] speaks of text[i]: the cell a\<b gives the text a<b with
    // only loose[1] set.
    out.text.push_back(c);
    out.loose.push_back(loose);
  }
  return out;
}

std::string_view Trim(std::string_view s) {
  // As the rich-text reader trims a tag's parts.
  auto skip = [](char c) { return std::isspace(static_cast<unsigned char>(c)) || c == '"' || c == '\''; };
  while (!s.empty() && skip(s.front())) s.remove_prefix(1);
  while (!s.empty() && skip(s.back())) s.remove_suffix(1);
  return s;
}

// The unsigned cast matters for Korean text: its UTF-8 bytes can be negative as char, which
// tolower must not be given.
std::string Lower(std::string_view s) {
  std::string out(s);
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

}  // namespace

std::optional<std::string> UnescapeText(std::string_view cell) {
  std::optional<Unescaped> read = Read(cell);
  if (!read) return std::nullopt;
  return std::move(read->text);
}

std::optional<std::string> ColourTagFault(std::string_view cell) {
  std::optional<Unescaped> read = Read(cell);
  if (!read) return "a backslash that starts no escape (\\n, \\< or \\\\)";
  const std::string& text = read->text;
  int open = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '<') continue;
    const size_t end = text.find('>', i);
    // substr makes a temporary that Trim only views; Lower copies it before the temporary is gone.
    const std::string body = end == std::string::npos ? std::string() : Lower(Trim(text.substr(i + 1, end - i - 1)));
    const bool closing = body.rfind("/color", 0) == 0;
    const bool opening = body.rfind("color", 0) == 0;
    if (end == std::string::npos) {
      // Plain text unless it starts a colour tag that never ends.
      const std::string rest = Lower(Trim(text.substr(i + 1)));
      if (rest.rfind("color", 0) == 0 || rest.rfind("/color", 0) == 0) return "a colour tag without its '>'";
      continue;
    }
    // Only this '<' is passed over, not the text up to '>': in "a < b <color=red>" the real tag is
    // still met.
    if (!closing && !opening) continue;  // "<boy>", "<NPC>": plain text
    const std::string tag = text.substr(i, end - i + 1);
    if (closing) {
      if (body != "/color") return "'" + tag + "' is not a closing colour tag";
      // A loose tag must still be well formed but leaves the count alone; a plain closing tag at
      // count 0 takes it to -1 and is refused.
      if (!read->loose[i] && --open < 0)
        return "'" + tag + "' closes a colour that is not open (write \\< if it is kept)";
    } else {
      const size_t eq = body.find('=');
      // The name is compared whole, so <colorful=red> is refused although it starts with color,
      // while spaces before the '=' do no harm.
      if (eq == std::string::npos || Trim(std::string_view(body).substr(0, eq)) != "color" ||
          !engine::ParseTagColor(std::string_view(body).substr(eq + 1)))
        return "'" + tag + "' names no colour";
      if (!read->loose[i]) ++open;
    }
    i = end;
  }
  if (open > 0) return "a colour tag left open (write \\< if it is closed beyond this text)";
  return std::nullopt;
}

std::string ReadTextCell(const DataTable::Row& row, std::string_view column, const DataTable& table) {
  const std::string& cell = row.Text(column);
  // Escape faults are reported here too, so a cell that gets past this line surely gives
  // UnescapeText a value to dereference.
  if (std::optional<std::string> fault = ColourTagFault(cell))
    table.Fail(row.line(), std::string(column) + ": " + *fault);
  return *UnescapeText(cell);
}

// ---- the table ----

const Texts& Texts::Shipped() {
  static const Texts texts = Load(DefaultFile());
  return texts;
}

Texts Texts::Load(const std::filesystem::path& file) { return Parse(DataTable::Load(file)); }

Texts Texts::Parse(const DataTable& table) {
  Texts texts;
  texts.name_ = table.name();
  std::map<std::string, int, std::less<>> firstLine;
  for (const DataTable::Row& row : table.rows()) {
    const std::string& id = row.NonEmpty("id");
    if (auto [it, fresh] = firstLine.emplace(id, row.line()); !fresh)
      row.Fail("id '" + id + "' given twice (first at line " + std::to_string(it->second) + ")");
    TextPair pair{ReadTextCell(row, "ko", table), ReadTextCell(row, "en", table)};
    // Must come before the - cells are cleared: a blank cell is refused, whereas a - in one
    // language is kept as an empty part.
    if (pair.ko.empty() || pair.en.empty()) row.Fail("'" + id + "' needs both texts");
    // A part of a composed text that one language does without.
    if (pair.ko == kNoPart && pair.en == kNoPart) row.Fail("'" + id + "' is - in both languages");
    if (pair.ko == kNoPart) pair.ko.clear();
    if (pair.en == kNoPart) pair.en.clear();
    texts.rows_.emplace(id, std::move(pair));
  }
  return texts;
}

std::filesystem::path Texts::DefaultFile() { return DataDir() / "texts.tsv"; }

DataProblems Texts::CheckShipped() {
  DataProblems problems;
  TryLoad(problems, [&problems] {
    for (std::string& missing : Load(DefaultFile()).Missing(Asked())) problems.push_back(std::move(missing));
  });
  return problems;
}

const TextPair* Texts::Find(std::string_view id) const {
  auto it = rows_.find(id);
  return it == rows_.end() ? nullptr : &it->second;
}

std::vector<std::string> Texts::Missing(const std::vector<std::string_view>& ids) const {
  // Sorted, so that the messages come in the same order every time.
  const std::set<std::string_view> sorted(ids.begin(), ids.end());
  std::vector<std::string> missing;
  for (std::string_view id : sorted)
    if (Find(id) == nullptr) missing.push_back(name_ + ": no row for '" + std::string(id) + "', which the game shows");
  return missing;
}

const TextPair& Texts::Get(std::string_view id) {
  if (const TextPair* pair = Shipped().Find(id)) return *pair;
  // An unknown id is logged at its first request only; its stand-by pair stays in the map, whose
  // references survive later inserts.
  static std::map<std::string, TextPair, std::less<>> missing;
  auto it = missing.find(id);
  if (it == missing.end()) {
    engine::log::Error("texts.tsv has no row for '" + std::string(id) + "'");
    it = missing.emplace(std::string(id), TextPair{std::string(id), std::string(id)}).first;
  }
  return it->second;
}

namespace {

// A local static is built at the first call, so Ask can run from the static initialisers of other
// sources, whose order is not fixed.
std::vector<std::string_view>& AskedList() {
  static std::vector<std::string_view> ids;
  return ids;
}

}  // namespace

const std::vector<std::string_view>& Texts::Asked() { return AskedList(); }

// Keeps the view, not a copy: the characters must live as long as the list, as those of a template
// argument do.
std::string_view Texts::Ask(std::string_view id) {
  AskedList().push_back(id);
  return id;
}

}  // namespace game
