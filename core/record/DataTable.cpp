#include "core/record/DataTable.h"

#include <charconv>
#include <fstream>
#include <sstream>

namespace game {

namespace {

std::vector<std::string> SplitTabs(std::string_view line) {
  std::vector<std::string> cells;
  size_t start = 0;
  while (true) {
    size_t tab = line.find('\t', start);
    if (tab == std::string_view::npos) {
      cells.emplace_back(line.substr(start));
      return cells;
    }
    cells.emplace_back(line.substr(start, tab - start));
    start = tab + 1;
  }
}

}  // namespace

std::filesystem::path DataDir() {
#ifdef GAME_DATA_DIR
  return std::filesystem::path(GAME_DATA_DIR);
#else
  return std::filesystem::path("data");
#endif
}

void DataTable::Info::Fail(int line, const std::string& message) const {
  throw DataTableError(name + ":" + std::to_string(line) + ": " + message);
}

DataTable DataTable::Load(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw DataTableError(file.string() + ": cannot open the table");
  std::stringstream buffer;
  buffer << in.rdbuf();
  return Parse(buffer.str(), file.filename().string());
}

DataTable DataTable::Parse(std::string_view text, std::string name) {
  DataTable table;
  auto info = std::make_shared<Info>();
  info->name = std::move(name);
  table.info_ = info;
  size_t headerSize = 0;
  int lineNumber = 0;
  size_t pos = 0;
  bool haveHeader = false;
  while (pos <= text.size()) {
    size_t end = text.find('\n', pos);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(pos, end - pos);
    pos = end + 1;
    ++lineNumber;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (lineNumber == 1 && line.substr(0, 3) == "\xEF\xBB\xBF") line.remove_prefix(3);
    if (line.empty() || line.front() == '#') {
      if (end == text.size()) break;
      continue;
    }
    auto cells = SplitTabs(line);
    if (!haveHeader) {
      for (size_t i = 0; i < cells.size(); ++i) {
        if (cells[i].empty()) table.Fail(lineNumber, "empty column name in the header");
        if (!info->columns.emplace(cells[i], i).second)
          table.Fail(lineNumber, "column '" + cells[i] + "' appears twice");
      }
      headerSize = cells.size();
      haveHeader = true;
    } else {
      if (cells.size() != headerSize)
        table.Fail(lineNumber, "expected " + std::to_string(headerSize) +
                                   " cells, found " + std::to_string(cells.size()));
      Row row;
      row.cells_ = std::move(cells);
      row.line_ = lineNumber;
      row.info_ = info;
      table.rows_.push_back(std::move(row));
    }
    if (end == text.size()) break;
  }
  if (!haveHeader) table.Fail(lineNumber, "no header row");
  return table;
}

std::string DataTable::Row::Where() const { return info_->name + ":" + std::to_string(line_); }

const std::string& DataTable::Row::Text(std::string_view column) const {
  auto it = info_->columns.find(std::string(column));
  if (it == info_->columns.end()) info_->Fail(line_, "no column '" + std::string(column) + "'");
  return cells_[it->second];
}

int DataTable::Row::Int(std::string_view column) const {
  const std::string& cell = Text(column);
  int value = 0;
  auto [end, ec] = std::from_chars(cell.data(), cell.data() + cell.size(), value);
  if (ec != std::errc() || end != cell.data() + cell.size() || cell.empty())
    info_->Fail(line_, "column '" + std::string(column) + "': '" + cell + "' is not a whole number");
  return value;
}

}  // namespace game
