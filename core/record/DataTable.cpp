/*
 * Turns tab-separated text into rows and reads their cells as typed values. Load takes the bytes
 * of a file and passes them to Parse, which uses the first line that is neither blank nor a '#'
 * line as the header and makes a Row of each later one. The rows share one Info holding the column
 * positions, so a typed reader finds its cell through Text, checks it and hands bad content to
 * Refuse. Errors leave as DataTableError, so a half-read table is never returned.
 */
#include "core/record/DataTable.h"

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstring>
#include <fstream>
#include <sstream>

#include "core/GameSettings.h"
#include "platform/device/services.h"
#include "platform/device/settings.h"

namespace game {

namespace {

// Keeps empty cells, so n tabs give n + 1 cells: "a", tab, tab, "b" becomes "a", "" and "b", and a
// trailing tab adds an empty last cell. Parse relies on this when it compares a row's count with
// the header's.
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
  InstallSettings();
  return std::filesystem::path(engine::Services::Get().settings->GetString(kDataDir));
}

std::optional<int> ParseWholeNumber(std::string_view text) {
  int value = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  // from_chars stops at the first character it can't use, so "12x" parses as 12 and only the end
  // check refuses it. A value too large for int comes back as an error in ec.
  if (text.empty() || ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

std::optional<float> ParseNumber(std::string_view text) {
  // -?digits(.digits)?: what from_chars would also take (exponents, inf,
  // nan, a lone '.') is refused first.
  size_t i = text.starts_with('-') ? 1 : 0;
  const size_t digitsFrom = i;
  while (i < text.size() && text[i] >= '0' && text[i] <= '9') ++i;
  // Refuses "-" and ".5", which have no digit before the point.
  if (i == digitsFrom) return std::nullopt;
  if (i < text.size() && text[i] == '.') {
    const size_t decimalsFrom = ++i;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9') ++i;
    // Refuses "5.", a point with no decimals after it.
    if (i == decimalsFrom) return std::nullopt;
  }
  if (i != text.size()) return std::nullopt;
  float value = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The shape is already right here; this catches digits that are too many for a float to hold.
  if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) return std::nullopt;
  return value;
}

std::optional<engine::Color> ParseColour(std::string_view text) {
  if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9)) return std::nullopt;
  auto digit = [](char c) {
    return c >= '0' && c <= '9' ? c - '0' : c >= 'a' && c <= 'f' ? c - 'a' + 10 : c >= 'A' && c <= 'F' ? c - 'A' + 10 : -1;
  };
  // Alpha starts at 1 and keeps that value for the seven-character form, whose loop fills three
  // channels only. "#ff8000" gives 1, 128/255 (about 0.5), 0 and alpha 1.
  float channel[4] = {1, 1, 1, 1};
  for (size_t k = 0; 1 + 2 * k < text.size(); ++k) {
    const int hi = digit(text[1 + 2 * k]), lo = digit(text[2 + 2 * k]);
    if (hi < 0 || lo < 0) return std::nullopt;
    channel[k] = static_cast<float>(hi * 16 + lo) / 255.0f;
  }
  return engine::Color{channel[0], channel[1], channel[2], channel[3]};
}

void DataTable::Info::Fail(int line, const std::string& message) const {
  throw DataTableError(name + ":" + std::to_string(line) + ": " + message);
}

DataTable DataTable::Load(const std::filesystem::path& file) {
  // A folder opens as a stream that reads nothing, which would pass for an
  // empty table ("no header row"): say what it is.
  std::error_code error;
  // The error_code overload doesn't throw, so a missing file gives false here and is reported by
  // the open check below.
  if (std::filesystem::is_directory(file, error)) throw DataTableError(file.string() + ": is a folder, not a table");
  // Binary mode leaves line endings as they are in the file; Parse strips the '\r' itself.
  std::ifstream in(file, std::ios::binary);
  if (!in) throw DataTableError(file.string() + ": cannot open the table: " + std::strerror(errno));
  std::stringstream buffer;
  buffer << in.rdbuf();
  if (in.bad()) throw DataTableError(file.string() + ": cannot read the table: " + std::strerror(errno));
  return Parse(buffer.str(), file.filename().string());
}

DataTable DataTable::Parse(std::string_view text, std::string name) {
  DataTable table;
  auto info = std::make_shared<Info>();
  info->name = std::move(name);
  // Set before the loop because table.Fail goes through info_. The columns filled in later are
  // seen through the same object, and each row's share keeps it alive after the table is gone.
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
    // Counts blank and '#' lines too, so that the numbers in messages match those in an editor.
    ++lineNumber;
    // Must come before the blank-line test, or an empty line ending in "\r\n" would be taken for a
    // row with one cell.
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    // Drops a UTF-8 byte order mark, which would otherwise become part of the first column's name
    // or hide a leading '#'.
    if (lineNumber == 1 && line.substr(0, 3) == "\xEF\xBB\xBF") line.remove_prefix(3);
    // A row whose first cell starts with '#', such as a colour, is skipped as well, so a column of
    // that kind can't come first.
    if (line.empty() || line.front() == '#') {
      if (end == text.size()) break;
      continue;
    }
    auto cells = SplitTabs(line);
    if (!haveHeader) {
      for (size_t i = 0; i < cells.size(); ++i) {
        if (cells[i].empty()) table.Fail(lineNumber, "empty column name in the header");
        // emplace leaves an existing key alone and returns false, which is how a repeated name is
        // noticed.
        if (!info->columns.emplace(cells[i], i).second)
          table.Fail(lineNumber, "column '" + cells[i] + "' appears twice");
      }
      headerSize = cells.size();
      haveHeader = true;
    } else {
      // Text indexes cells_ by header position without a bounds check, so each row must have
      // exactly as many cells as the header.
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

void DataTable::Row::Fail(const std::string& message) const { info_->Fail(line_, message); }

void DataTable::Row::Refuse(std::string_view column, const std::string& what) const {
  info_->Fail(line_, "column '" + std::string(column) + "': '" + Text(column) + "' " + what);
}

// The reference points into this row and lasts only as long as the row does.
const std::string& DataTable::Row::Text(std::string_view column) const {
  auto it = info_->columns.find(std::string(column));
  if (it == info_->columns.end()) info_->Fail(line_, "no column '" + std::string(column) + "'");
  return cells_[it->second];
}

const std::string& DataTable::Row::NonEmpty(std::string_view column) const {
  const std::string& cell = Text(column);
  if (cell.empty()) info_->Fail(line_, "column '" + std::string(column) + "' is empty");
  return cell;
}

// Ask this before a numeric reader: "-" alone is not a number, so Int and Number refuse it.
bool DataTable::Row::Unset(std::string_view column) const { return Text(column) == "-"; }

namespace {

// A stream prints 0.5 as "0.5", where std::to_string would give "0.500000".
std::string Shown(float value) {
  std::ostringstream out;
  out << value;
  return out.str();
}

}  // namespace

int DataTable::Row::Int(std::string_view column, IntRange range) const {
  const std::optional<int> value = ParseWholeNumber(Text(column));
  // Refuse never returns, so the dereferences below are reached only with a value.
  if (!value) Refuse(column, "is not a whole number");
  if (*value < range.min) Refuse(column, "is below " + std::to_string(range.min));
  if (*value > range.max) Refuse(column, "is above " + std::to_string(range.max));
  return *value;
}

float DataTable::Row::Number(std::string_view column, NumberRange range) const {
  const std::optional<float> value = ParseNumber(Text(column));
  if (!value) Refuse(column, "is not a number");
  if (*value < range.min) Refuse(column, "is below " + Shown(range.min));
  if (*value > range.max) Refuse(column, "is above " + Shown(range.max));
  return *value;
}

float DataTable::Row::Positive(std::string_view column, float max) const {
  const std::optional<float> value = ParseNumber(Text(column));
  if (!value || !(*value > 0)) Refuse(column, "is not a positive number");
  if (*value > max) Refuse(column, "is above " + Shown(max));
  return *value;
}

namespace {

// The parts are views into `text`, which must outlive them. An empty text gives one empty part,
// not none, so an empty cell is refused by the number and list readers even where `least` is 0.
std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> parts;
  size_t start = 0;
  while (true) {
    const size_t at = text.find(separator, start);
    parts.push_back(text.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start));
    if (at == std::string_view::npos) return parts;
    start = at + 1;
  }
}

std::string Count(size_t least, size_t most, const char* what) {
  return least == most ? std::to_string(least) + " " + what
                       : std::to_string(least) + " to " + std::to_string(most) + " " + what;
}

}  // namespace

std::vector<float> DataTable::Row::Numbers(std::string_view column, char separator, size_t least, size_t most,
                                           NumberRange range) const {
  std::vector<float> values;
  // Serves both for a part that doesn't parse and for a wrong count: with 2 and 2, "1,x" and
  // "1,2,3" each read "is not 2 numbers joined by ','".
  const std::string expected = "is not " + Count(least, most, "numbers") + " joined by '" + separator + "'";
  for (std::string_view part : Split(Text(column), separator)) {
    const std::optional<float> value = ParseNumber(part);
    if (!value) Refuse(column, expected);
    if (*value < range.min) Refuse(column, "holds a number below " + Shown(range.min));
    if (*value > range.max) Refuse(column, "holds a number above " + Shown(range.max));
    values.push_back(*value);
  }
  // Checked last, so a part that is malformed or out of range is reported before a wrong count.
  if (values.size() < least || values.size() > most) Refuse(column, expected);
  return values;
}

std::vector<int> DataTable::Row::Ints(std::string_view column, char separator, size_t least, size_t most,
                                      IntRange range) const {
  std::vector<int> values;
  const std::string expected = "is not " + Count(least, most, "whole numbers") + " joined by '" + separator + "'";
  for (std::string_view part : Split(Text(column), separator)) {
    const std::optional<int> value = ParseWholeNumber(part);
    if (!value) Refuse(column, expected);
    if (*value < range.min) Refuse(column, "holds a number below " + std::to_string(range.min));
    if (*value > range.max) Refuse(column, "holds a number above " + std::to_string(range.max));
    values.push_back(*value);
  }
  if (values.size() < least || values.size() > most) Refuse(column, expected);
  return values;
}

engine::Vec2 DataTable::Row::Vec2(std::string_view column, NumberRange range) const {
  // Asking for exactly two is what makes both indexes below valid.
  const std::vector<float> xy = Numbers(column, ',', 2, 2, range);
  return {xy[0], xy[1]};
}

engine::Color DataTable::Row::Colour(std::string_view column) const {
  const std::optional<engine::Color> colour = ParseColour(Text(column));
  if (!colour) Refuse(column, "is not a colour #rrggbb or #rrggbbaa");
  return *colour;
}

std::vector<std::string> DataTable::Row::List(std::string_view column, char separator) const {
  std::vector<std::string> items;
  for (std::string_view part : Split(Text(column), separator)) {
    if (part.empty()) Refuse(column, std::string("has an empty item (items are joined by '") + separator + "')");
    items.emplace_back(part);
  }
  return items;
}

namespace {

// Judges the text alone, so the path need not exist. Only a whole part equal to ".." is refused:
// "a/../b" fails while "a..b" passes.
bool InsideItsFolder(std::string_view text) {
  const std::filesystem::path path(text);
  bool inside = !text.empty() && !path.is_absolute();
  for (const auto& part : path) inside = inside && part != "..";
  return inside;
}

}  // namespace

const std::string& DataTable::Row::Path(std::string_view column) const {
  const std::string& cell = Text(column);
  if (!InsideItsFolder(cell)) Refuse(column, "is not a path inside its folder (relative, without '..')");
  return cell;
}

std::vector<std::string> DataTable::Row::Paths(std::string_view column, char separator) const {
  std::vector<std::string> paths = List(column, separator);
  for (const std::string& path : paths) {
    if (!InsideItsFolder(path)) Refuse(column, "holds '" + path + "', not a path inside its folder (relative, without '..')");
  }
  return paths;
}

// The match is exact, case included. The result refers to the row's own cell, not to `names`, so a
// temporary list of names is fine.
const std::string& DataTable::Row::OneOf(std::string_view column, std::span<const std::string_view> names) const {
  const std::string& cell = Text(column);
  for (std::string_view name : names) {
    if (name == cell) return cell;
  }
  std::string list;
  for (std::string_view name : names) list += (list.empty() ? "" : ", ") + std::string(name);
  Refuse(column, "is not one of " + list);
}

}  // namespace game
