#pragma once
// A save as an older build wrote it (tests/game/data/saved_record.tsv): the
// raw rows of the store, and the world that loads them. The rows were written
// once and are never regenerated: they are what existing saves hold.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "record_fixture.h"

namespace game {
class TutorialMgr;
}

namespace game::testing {

// One row of the store's table.
struct StoredRow {
  std::string key;
  std::string kind;  // "text", "int" or "bool"
  std::string value;
  // Who writes it: "saved" the player record's Save, "loaded" another writer
  // (the loads read it), "kept" a writer whose rows nothing here reads.
  std::string writer;

  bool operator==(const StoredRow& other) const {
    return key == other.key && kind == other.kind && value == other.value;
  }
};
using StoredRows = std::vector<StoredRow>;  // in key order

// The rows of the save in `options.folder`, read from its file (the game's
// store must be closed). The writer column is left empty.
StoredRows ReadStoreRows(const engine::StoreOptions& options);
// Puts the rows into the open store and flushes.
void PutRows(const StoredRows& rows);

std::filesystem::path SavedRecordFile();
StoredRows ReadSavedRecord(const std::filesystem::path& file);
void WriteSavedRecord(const std::filesystem::path& file, const StoredRows& rows);

// The record world with the story director's progress beside it (the
// director's object is off: only its progress is loaded).
class SavedRecordWorld : public RecordWorld {
 public:
  void Boot();
  TutorialMgr* story = nullptr;
};

// The value the world loaded for `key`, written as the save writes it, or
// nullopt for a key none of the world's loads reads.
std::optional<std::string> LoadedValue(SavedRecordWorld& world, const std::string& key);

}  // namespace game::testing
