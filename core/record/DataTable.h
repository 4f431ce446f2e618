#pragma once
// Reader of the authored tables in data/ (grammar in data/README.md). Every
// error names the file and the line, and throws: a broken table must stop the
// game at start rather than load half a database.
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace game {

class DataTableError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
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
    // The cell as a decimal int. Throws when it is not one.
    int Int(std::string_view column) const;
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

  // Throws DataTableError "name:line: message".
  [[noreturn]] void Fail(int line, const std::string& message) const { info_->Fail(line, message); }

 private:
  std::shared_ptr<Info> info_;
  std::vector<Row> rows_;
};

// The folder of the authored tables (GAME_DATA_DIR at build time).
std::filesystem::path DataDir();

}  // namespace game
