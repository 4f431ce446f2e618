#pragma once
// The authored pool list (data/pools.tsv): for each tag the template that is
// copied, its size and its return component. Template bodies are made by
// builders registered under a kind name. The pool knows its own kinds (toasts,
// numbers, effects, marks); each subsystem above registers the kinds of its
// shots and drops (the scene assembly has them do it before the first scene),
// and until then the bare kinds "Shot" and "Drop" make an object with the
// return component of the table.
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "core/record/DataTable.h"
#include "core/pool/Pool.h"

namespace engine {
class Engine;
class GameObject;
}  // namespace engine

namespace game {

class PoolList {
 public:
  // Makes the body of a template (children and components) on `root`.
  using Builder = std::function<void(engine::GameObject& root, const DataTable::Row& row)>;

  // How a copy of a kind goes back to the pool.
  enum class Return {
    ByTable,  // the row's lifetime component
    Itself,   // the kind's own component (a shot): the row's lifetime must be '-'
  };

  // Registers or replaces the builder of a template kind.
  static void RegisterTemplate(const std::string& kind, Builder builder, Return returns = Return::ByTable);
  static bool HasTemplate(const std::string& kind);

  // Reads the table and makes one template per row, in table order. Throws
  // DataTableError naming the file and line on any bad row.
  static std::vector<Pool> Load(engine::Engine& engine, const std::filesystem::path& file);
  static std::vector<Pool> Build(engine::Engine& engine, const DataTable& table);
  // data/pools.tsv.
  static std::filesystem::path DefaultFile();
  // The boot's load-and-check: the table of the data folder, read afresh, its
  // templates built in an engine of their own. Every template kind the world
  // uses must be registered by then.
  static DataProblems CheckShipped();
};

}  // namespace game
