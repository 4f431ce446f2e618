#pragma once
// Reader of the authored tables in data/ (grammar in data/README.md). Every
// error names the file and the line, and throws: a broken table must stop the
// game at start rather than load half a database.
//
// The typed cell readers of Row are the one grammar of a number, a whole
// number, a colour, a list, a name out of a list and a path, shared by every
// loader. Each error reads "file:line: column 'c': 'cell' is not ...". A
// loader states the bounds of a count, a size or a time where it reads it:
//
//   row.Int("count", {.min = 1, .max = 50});
//   row.Positive("attackTime", 60);
//   row.Enum<Trap>("trap", {{"laser", Trap::Laser}, {"skull", Trap::Skull}});
#include <filesystem>
#include <initializer_list>
#include <limits>
#include <memory>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/runtime/math.h"

namespace game {

class DataTableError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Bounds of a whole number, both included.
struct IntRange {
  int min = std::numeric_limits<int>::min();
  int max = std::numeric_limits<int>::max();
};

// Bounds of a number, both included.
struct NumberRange {
  float min = std::numeric_limits<float>::lowest();
  float max = std::numeric_limits<float>::max();
};

// A name a cell may hold and what it stands for.
template <class E>
struct Named {
  std::string_view name;
  E value;
};

class DataTable {
 public:
  // What the rows share: the table's name and its column positions.
  struct Info {
    std::string name;
    std::unordered_map<std::string, size_t> columns;
    [[noreturn]] void Fail(int line, const std::string& message) const;
  };

  class Row {
   public:
    // The cell under `column`, as text. Throws when the column is unknown.
    const std::string& Text(std::string_view column) const;
    // The cell, which must not be empty.
    const std::string& NonEmpty(std::string_view column) const;
    // Whether the cell is "-", which stands for none where a column allows it.
    bool Unset(std::string_view column) const;

    // A whole number: decimal digits, a leading '-' for a negative one.
    int Int(std::string_view column, IntRange range = {}) const;
    // A number: a whole number, or one with a '.' and decimals ("-3", "2.5").
    // No '+', exponent, spaces, inf or nan.
    float Number(std::string_view column, NumberRange range = {}) const;
    // A number above 0, at most `max`.
    float Positive(std::string_view column, float max = std::numeric_limits<float>::max()) const;
    // Numbers joined by `separator` ("0.5,1"), between `least` and `most` of them.
    std::vector<float> Numbers(std::string_view column, char separator, size_t least, size_t most,
                               NumberRange range = {}) const;
    // Whole numbers joined by `separator` ("0,32,16,16").
    std::vector<int> Ints(std::string_view column, char separator, size_t least, size_t most,
                          IntRange range = {}) const;
    // Two numbers "x,y".
    engine::Vec2 Vec2(std::string_view column, NumberRange range = {}) const;
    // A colour "#rrggbb" or "#rrggbbaa" (hexadecimal, either case).
    engine::Color Colour(std::string_view column) const;
    // Items joined by `separator`, none of them empty, at least one.
    std::vector<std::string> List(std::string_view column, char separator) const;
    // A path inside the folder it is read from: relative, without "..".
    const std::string& Path(std::string_view column) const;
    // Such paths joined by `separator`.
    std::vector<std::string> Paths(std::string_view column, char separator) const;
    // One of `names`, as written.
    const std::string& OneOf(std::string_view column, std::span<const std::string_view> names) const;
    const std::string& OneOf(std::string_view column, std::initializer_list<std::string_view> names) const {
      return OneOf(column, std::span<const std::string_view>(names.begin(), names.size()));
    }
    // What the cell's name stands for.
    template <class E>
    E Enum(std::string_view column, std::initializer_list<Named<E>> names) const {
      const std::string& cell = Text(column);
      for (const Named<E>& n : names) {
        if (n.name == cell) return n.value;
      }
      std::string list;
      for (const Named<E>& n : names) list += (list.empty() ? "" : ", ") + std::string(n.name);
      Refuse(column, "is not one of " + list);
    }

    // Throws DataTableError "file:line: message".
    [[noreturn]] void Fail(const std::string& message) const;
    // Throws DataTableError "file:line: column 'c': 'cell' what".
    [[noreturn]] void Refuse(std::string_view column, const std::string& what) const;

    // `line` for messages: "items.tsv:12".
    std::string Where() const;
    int line() const { return line_; }

   private:
    friend class DataTable;
    std::shared_ptr<const Info> info_;
    std::vector<std::string> cells_;
    int line_ = 0;
  };

  // Reads a whole table; throws DataTableError naming the file and line.
  static DataTable Load(const std::filesystem::path& file);
  // The same from text already in memory (`name` stands for the file in messages).
  static DataTable Parse(std::string_view text, std::string name);

  const std::vector<Row>& rows() const { return rows_; }
  const std::string& name() const { return info_->name; }
  // The line of the last row (1 when there is none), for what a whole table lacks.
  int lastLine() const { return rows_.empty() ? 1 : rows_.back().line(); }

  // Throws DataTableError "name:line: message".
  [[noreturn]] void Fail(int line, const std::string& message) const { info_->Fail(line, message); }

 private:
  std::shared_ptr<Info> info_;
  std::vector<Row> rows_;
};

// The cell grammar without a row, for the parts of a cell a loader splits
// itself; nullopt when the text is not one.
std::optional<int> ParseWholeNumber(std::string_view text);
std::optional<float> ParseNumber(std::string_view text);
std::optional<engine::Color> ParseColour(std::string_view text);

// The folder of the authored tables: the "data.dir" setting (core/GameSettings.h),
// by default the build's data folder. Every loader reads its table from here.
std::filesystem::path DataDir();

// What a load-and-check found: each problem "file:line: what is wrong"; empty
// when the tables are sound.
using DataProblems = std::vector<std::string>;

// Runs `load`; a DataTableError it throws becomes a problem. True when it loaded.
template <class Load>
bool TryLoad(DataProblems& problems, Load&& load) {
  try {
    load();
    return true;
  } catch (const DataTableError& e) {
    problems.emplace_back(e.what());
    return false;
  }
}

}  // namespace game
