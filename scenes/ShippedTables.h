#pragma once
// The one list of every shipped table's load and check, run when the game
// boots (window or headless) before the title, and alone by --check-data. A
// broken table stops the game there with its "file:line: ..." message, rather
// than leaving a half-built world.
//
// Each subsystem offers the load-and-check of its own tables: a function that
// reads them afresh from the data folder (the "data.dir" setting), runs the
// checks across tables it owns, and returns every problem without throwing.
// A subsystem joins by adding one line to the list in ShippedTables.cpp.
#include <span>
#include <string>
#include <vector>

#include "core/record/DataTable.h"

namespace game {

struct ShippedTable {
  const char* name;          // what it checks, for reports ("units.tsv", "labyrinth/")
  DataProblems (*check)();   // the subsystem's load-and-check
};

// Every shipped table's load-and-check, in the order they run.
std::span<const ShippedTable> ShippedTables();

// Runs every entry of ShippedTables(), then `more` (the program's own tables,
// such as the window's art). Every problem found, in that order.
DataProblems CheckShippedTables(std::span<const ShippedTable> more = {});

}  // namespace game
