#pragma once
// What the hero wears on his model (data/hero_model.tsv): the pieces drawn
// over him, in drawing order, each under its holder. A gear slot's part image
// (`staff`, `body`, `boots`, `glove`, `head`, `pants`, `ring`, `neck`) is one
// holder with its piece as first child, switched on while an item is worn in
// the slot and tinted by the item's grade; the decorations `ShieldChar` and
// `HelmetChar` hold one piece per skill option, numbered from 1, shown while
// the hero's skill 2 or skill 3 holds that option. A part image without a
// piece shows nothing on the hero (a ring, a necklace).
#include <array>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "core/record/DataTable.h"
#include "items/cells/GearSlot.h"
#include "platform/runtime/engine.h"
#include "platform/runtime/game_object.h"
#include "platform/runtime/ref.h"

namespace game {

struct HeroPiece {
  std::string name;    // the piece's object name, which its look in art.tsv is named by
  std::string holder;  // a part image or a decoration
  int option = 0;      // a decoration's skill option (1 ...); 0 for a part image
  unsigned behind = 0;  // the facings (bit n: facing n) in which it is drawn under the hero
  int line = 0;
};

class HeroModel {
 public:
  // The holders: the eight part images by gear slot, then the two decorations.
  static constexpr std::string_view kParts[kGearSlotCount] = {"staff", "body", "boots", "glove",
                                                              "head",  "pants", "ring", "neck"};
  static constexpr std::string_view kShield = "ShieldChar", kHelmet = "HelmetChar";

  static std::filesystem::path DefaultFile();
  // Reads the table; throws DataTableError naming the file and line (an
  // unknown holder, a piece named twice or ending in a digit, a part image
  // with two pieces or an option, a decoration's options not 1, 2, 3 ... in
  // order, a holder's rows apart, a facing outside 0 to 7).
  static std::vector<HeroPiece> Load(const std::filesystem::path& file);
  // The boot's check: the table afresh, and a decoration for every skill 2
  // and skill 3 option of the item table (named by the item table's line).
  static DataProblems CheckShipped();

  // The scene name of a holder's object ("HeroStaff" ... ; the decorations by
  // their own names).
  static std::string HolderObject(std::string_view holder);
};

// The hero model as the builder made it: the part image of each gear slot
// (unset where the slot has none) and the two decorations.
struct HeroModelParts {
  std::array<engine::Ref<engine::GameObject>, kWornSlots> parts;
  engine::Ref<engine::GameObject> shield, helmet;
};

// Builds the pieces of `pieces` under `hero`: holders of part images and
// the pieces all switched off, the decorations' holders on.
HeroModelParts BuildHeroModel(engine::Engine& e, engine::GameObject& hero, const std::vector<HeroPiece>& pieces);

}  // namespace game
