#pragma once
// A list of numbers stored as a count and one row per entry: the count an int
// row (`countKey`), entry i the text row `prefix` + i. The bag's cells, the
// spirit storage's, the worn gear and the smithy's cells are kept so.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

struct StoredList {
  std::string countKey;
  std::string prefix;

  // The stored numbers. A count below 0 or above `limit` (a damaged file)
  // reads as the nearer bound, with a warning naming `owner`. An entry below
  // the count that is absent or does not read is nullopt: every entry below a
  // count is written with it, so such an entry means the count is damaged and
  // the entry is skipped rather than read as a default.
  std::vector<std::optional<int>> Read(std::string_view owner, size_t limit) const;
  // Writes the numbers and their count (the caller flushes).
  void Write(const std::vector<int>& numbers) const;
};

}  // namespace game
