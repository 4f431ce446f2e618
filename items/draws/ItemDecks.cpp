/*
 * Reads the weighted decks from their table and checks each row against the size of the item
 * table, so that a loaded index always lies within that table. CheckShipped gathers the problems
 * for a report, while Shipped loads once and hands out the same map from then on.
 */
#include "items/draws/ItemDecks.h"

#include <limits>

#include "items/model/ItemDatabase.h"

namespace game {

std::filesystem::path ItemDecks::DefaultFile() { return DataDir() / "item_decks.tsv"; }

std::map<std::string, std::vector<DeckCard>> ItemDecks::Load(const std::filesystem::path& file, int items) {
  DataTable table = DataTable::Load(file);
  std::map<std::string, std::vector<DeckCard>> decks;
  for (const DataTable::Row& row : table.rows()) {
    const std::string& deck =
        row.OneOf("deck", {std::string_view(kDecks[0]), std::string_view(kDecks[1]), std::string_view(kDecks[2])});
    DeckCard card;
    card.index = row.Int("index", {.min = 0, .max = items - 1});
    card.weight = row.Int("weight", {.min = 1, .max = 1000000});
    card.line = row.line();
    decks[deck].push_back(card);
  }
  for (const char* deck : kDecks) {
    // The lookup creates a missing deck as an empty one, so a deck without any row is caught here
    // as well.
    if (decks[deck].empty()) table.Fail(table.lastLine(), std::string("the deck ") + deck + " has no card");
  }
  return decks;
}

DataProblems ItemDecks::CheckShipped() {
  DataProblems problems;
  // Without a sound item table the decks are still read, their entries
  // unbounded.
  int items = std::numeric_limits<int>::max();
  TryLoad(problems, [&] { items = static_cast<int>(ItemDatabase::LoadTable(ItemDatabase::DefaultTable()).size()); });
  TryLoad(problems, [&] { Load(DefaultFile(), items); });
  return problems;
}

const std::map<std::string, std::vector<DeckCard>>& ItemDecks::Shipped() {
  // Built on the first call. If loading throws, nothing is stored and the next call tries again.
  static const std::map<std::string, std::vector<DeckCard>> decks = [] {
    return Load(DefaultFile(), static_cast<int>(ItemDatabase::LoadTable(ItemDatabase::DefaultTable()).size()));
  }();
  return decks;
}

}  // namespace game
