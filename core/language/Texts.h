#pragma once
// The player-facing texts of the game (data/texts.tsv, grammar in
// data/README.md): one row per text, by id, Korean and English. The code asks
// for a text by its id, `"toast.not_enough_gold"_text`, and picks the
// language when it shows it, as it always has. Every id asked that way is
// listed before main, so the check at start refuses a table that lacks one.
//
// The text cells of this table and of the story's (story.tsv) share a small
// escape grammar, `\n` a line break, `\<` a '<' whose colour tag the balance
// check leaves alone, `\\` a backslash, and one check of their colour tags.
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/record/DataTable.h"

namespace game {

// A text in both languages.
struct TextPair {
  std::string ko;
  std::string en;
  // The text of a language (0 Korean, any other English).
  const std::string& In(int language) const { return language == 0 ? ko : en; }
};

// A text cell as the game shows it: the escapes undone. Nothing when the
// cell holds a backslash that starts no escape.
std::optional<std::string> UnescapeText(std::string_view cell);
// What is wrong with the colour tags of a text cell, or nothing: a colour tag
// that does not read (an unknown colour is shown as plain text), a closing tag
// with no tag open, a tag left open at the end. Tags written `\<` are not
// counted.
std::optional<std::string> ColourTagFault(std::string_view cell);
// Both checks on a text cell; the shown text, or DataTableError at the row.
std::string ReadTextCell(const DataTable::Row& row, std::string_view column, const DataTable& table);

class Texts {
 public:
  // A cell that reads as no text: the part of a composed text that one
  // language does without (the Korean line starts with the number, the
  // English one has a word before it).
  static constexpr std::string_view kNoPart = "-";

  // The table the game ships, read once.
  static const Texts& Shipped();
  static Texts Load(const std::filesystem::path& file);
  static Texts Parse(const DataTable& table);
  static std::filesystem::path DefaultFile();
  // The boot's load-and-check: the table of the data folder, read afresh, and
  // every id the code asks for in it.
  static DataProblems CheckShipped();

  // The row of `id`, or nullptr.
  const TextPair* Find(std::string_view id) const;
  // One message for each of `ids` without a row, in id order.
  std::vector<std::string> Missing(const std::vector<std::string_view>& ids) const;
  size_t size() const { return rows_.size(); }

  // The shipped text of `id`. An id without a row (which the check at start
  // rules out) logs an error and reads as the id itself in both languages.
  static const TextPair& Get(std::string_view id);

  // Every id the linked code asks for with `_text`, in no set order.
  static const std::vector<std::string_view>& Asked();
  // Adds an id to Asked(); answers it.
  static std::string_view Ask(std::string_view id);

 private:
  struct Hash {
    using is_transparent = void;
    size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
  };
  std::string name_;
  std::unordered_map<std::string, TextPair, Hash, std::equal_to<>> rows_;
};

namespace text_id {

// A text id as a template argument.
template <size_t N>
struct Literal {
  char chars[N]{};
  constexpr Literal(const char (&s)[N]) {
    for (size_t i = 0; i < N; ++i) chars[i] = s[i];
  }
  constexpr std::string_view view() const { return {chars, N - 1}; }
};

// One per id the code asks for; its initialisation lists the id before main.
template <Literal Id>
struct Asked {
  static inline const std::string_view id = Texts::Ask(Id.view());
};

}  // namespace text_id

// "toast.not_enough_gold"_text: the shipped text of that id.
template <text_id::Literal Id>
const TextPair& operator""_text() {
  return Texts::Get(text_id::Asked<Id>::id);
}

}  // namespace game
