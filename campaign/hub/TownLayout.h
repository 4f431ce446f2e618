#pragma once
// The authored town (data/town.tsv): where each station stands, its trigger
// volume and its keeper, and the check that a new player can reach every one
// of them on foot from where the hero starts.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "campaign/Places.h"
#include "core/language/Texts.h"

namespace game {

struct TownSpot {
  std::string name;
  std::string kind;  // the station's component: BasicShop, ..., HpRecover
  float x = 0, z = 0, width = 0, depth = 0;  // the trigger volume's centre and size
  int num = 0;                               // SmithShop: 0 the smith, else the essence keeper
  TextPair label;                            // what a player reads over it (empty for the unseen arrival)
  TextPair keeper;                           // its keeper's name, empty where none stands
  std::string place;                         // where it stands: "Town", or "Grave" for the army's altars
  std::string where;                         // "file:line" of its row
};

struct RectXZ {
  float minX = 0, minZ = 0, maxX = 0, maxZ = 0;
  bool Overlaps(const RectXZ& o) const { return minX < o.maxX && o.minX < maxX && minZ < o.maxZ && o.minZ < maxZ; }
};

class TownLayout {
 public:
  static std::filesystem::path DefaultFile();
  // Reads the table; throws DataTableError naming the file and line.
  static std::vector<TownSpot> Load(const std::filesystem::path& file);
  static std::vector<TownSpot> Parse(std::string_view text, std::string name);
  // The shipped table, read once.
  static const std::vector<TownSpot>& Shipped();

  static bool IsKind(std::string_view kind);
  static RectXZ Volume(const TownSpot& spot);

  // Every fault of the layout against the floors and walls of the place each
  // station stands in ("file:line: message"): a volume the hero cannot walk
  // into from the place's start, volumes that overlap each other or the other
  // triggers of the town (`reserved`) or of the grave (`graveReserved`), a
  // start inside a volume. Empty when sound.
  static std::vector<std::string> Check(const std::vector<TownSpot>& spots, const std::vector<PlaceRect>& places,
                                        const std::vector<RectXZ>& reserved,
                                        const std::vector<RectXZ>& graveReserved = {});
  // The boot's load-and-check: the layout of the data folder, read afresh,
  // against its places and the map trigger.
  static DataProblems CheckShipped();
};

}  // namespace game
