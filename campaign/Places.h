#pragma once
// The authored floors and walls of the places of the game world
// (data/places.tsv): each place's floor becomes drawn floor objects and part
// of the navigation mesh, each wall a drawn solid "Wall" collider.
#include <filesystem>
#include <string>
#include <vector>

#include "core/record/DataTable.h"
#include "platform/runtime/engine.h"
#include "platform/runtime/math.h"

namespace game {

struct PlaceRect {
  std::string place;
  std::string kind;  // "floor", "wall" or "start"
  std::string name;
  float minX = 0, minZ = 0, maxX = 0, maxZ = 0;
  engine::Color color;
};

class Places {
 public:
  // Reads the table; throws DataTableError naming the file and line.
  static std::vector<PlaceRect> Load(const std::filesystem::path& file);
  static std::filesystem::path DefaultFile();

  // Places the floors and walls of `place` in the scene being built and adds
  // its floor to the navigation mesh. Returns the place's start point.
  static engine::Vec3 Build(engine::Engine& engine, const std::vector<PlaceRect>& rects, const std::string& place);

  // The authored table, read once.
  static const std::vector<PlaceRect>& Shipped();
  // The boot's load-and-check: the table of the data folder, read afresh.
  static DataProblems CheckShipped();
  // The start point of a place of the shipped table (the origin if it has none).
  static engine::Vec3 StartOf(const std::string& place);
};

// The town hub: its floor and walls from the table.
void BuildTownPart(engine::Engine& engine);

}  // namespace game
