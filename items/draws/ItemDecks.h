#pragma once
// The decks the boxes of weighted picks draw from (data/item_decks.tsv):
// per deck, the item database entries it may deal, each with its weight.
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "core/record/DataTable.h"

namespace game {

struct DeckCard {
  int index = 0;   // the database entry dealt
  int weight = 0;  // its share of the deck
  int line = 0;
};

class ItemDecks {
 public:
  // The decks the game knows, by the draw that holds each.
  static constexpr const char* kDecks[] = {"RandomSelect1", "RandomSelect2", "SupRandomSelect1"};

  static std::filesystem::path DefaultFile();
  // Reads the table; throws DataTableError naming the file and line (a deck
  // the game has not, a weight below 1, an entry outside the item table).
  static std::map<std::string, std::vector<DeckCard>> Load(const std::filesystem::path& file, int items);
  // The boot's check: the table afresh against the item table's rows, every
  // deck with a card.
  static DataProblems CheckShipped();
  // The shipped decks, read once.
  static const std::map<std::string, std::vector<DeckCard>>& Shipped();
};

}  // namespace game
