/*
 * Reads and writes a list as a count plus numbered rows. The count alone decides how many rows are
 * read.
 */
#include "state/StoredList.h"

#include "platform/runtime/log.h"
#include "state/SaveStore.h"
#include "state/StoredValue.h"

namespace game {

std::vector<std::optional<int>> StoredList::Read(std::string_view owner, size_t limit) const {
  int n = SaveStore::GetInt(countKey, 0);
  if (n < 0) {
    engine::log::Warning(std::string(owner) + ": \"" + countKey + "\" holds " + std::to_string(n) + ", read as 0");
    // The cast is sound only because negatives were handled above; -1 as size_t would exceed any
    // ordinary limit.
    n = 0;
  } else if (static_cast<size_t>(n) > limit) {
    engine::log::Warning(std::string(owner) + ": \"" + countKey + "\" holds " + std::to_string(n) + ", only " +
                         std::to_string(limit) + " entries are read");
    n = static_cast<int>(limit);
  }
  std::vector<std::optional<int>> numbers;
  numbers.reserve(static_cast<size_t>(n));
  // Unreadable entries keep their place: rows "7", "x", "9" give 7, nullopt, 9.
  for (int i = 0; i < n; ++i)
    numbers.push_back(ParseStoredInt(SaveStore::GetString(prefix + std::to_string(i), "")));
  return numbers;
}

// Shrinking from 5 entries to 3 leaves rows 3 and 4 stored, hidden by the count.
void StoredList::Write(const std::vector<int>& numbers) const {
  for (size_t i = 0; i < numbers.size(); ++i)
    SaveStore::SetString(prefix + std::to_string(i), FormatStoredInt(numbers[i]));
  SaveStore::SetInt(countKey, static_cast<int>(numbers.size()));
}

}  // namespace game
