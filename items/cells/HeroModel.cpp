/*
 * Reads the table of pieces drawn over the hero, checks it, and builds the matching objects under
 * him. `Load` refuses rows that would break the layout the builder and the equip rules count on: a
 * holder's pieces stand together, and a decoration's options run 1, 2, 3 without gaps.
 * `BuildHeroModel` walks the pieces in that order and opens a new holder each time the holder
 * changes. `CheckShipped` compares the decorations with the options that the item table hands out.
 */
#include "items/cells/HeroModel.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <set>

#include "items/model/ItemDatabase.h"
#include "platform/render/look.h"

namespace game {

namespace {

bool IsDecoration(std::string_view holder) { return holder == HeroModel::kShield || holder == HeroModel::kHelmet; }

// The options the item table gives to a decoration, by the table's lines.
constexpr IntRange kOptions{.min = 1, .max = 99};
// The eight facings of a sprite sheet.
constexpr IntRange kFacings{.min = 0, .max = 7};

}  // namespace

std::filesystem::path HeroModel::DefaultFile() { return DataDir() / "hero_model.tsv"; }

// A part image gets the prefix and a capital: "staff" becomes "Herostaff", then index 4, the first
// letter after "Hero", is raised to give "HeroStaff".
std::string HeroModel::HolderObject(std::string_view holder) {
  if (IsDecoration(holder)) return std::string(holder);
  std::string name = "Hero" + std::string(holder);
  name[4] = static_cast<char>(std::toupper(static_cast<unsigned char>(name[4])));
  return name;
}

// Fills the list in file order, which becomes the order of creation in `BuildHeroModel`.
std::vector<HeroPiece> HeroModel::Load(const std::filesystem::path& file) {
  DataTable table = DataTable::Load(file);
  std::vector<std::string_view> holders(std::begin(kParts), std::end(kParts));
  holders.push_back(kShield);
  holders.push_back(kHelmet);
  std::vector<HeroPiece> pieces;
  std::set<std::string, std::less<>> names;
  std::map<std::string, int, std::less<>> lastOption;  // by holder
  for (const DataTable::Row& row : table.rows()) {
    HeroPiece piece;
    piece.name = row.NonEmpty("piece");
    if (std::isdigit(static_cast<unsigned char>(piece.name.back())))
      row.Refuse("piece", "ends in a digit, which a look's name drops");
    // One set serves the whole table, so a name may not repeat even under another holder.
    if (!names.insert(piece.name).second) row.Fail("piece " + piece.name + " appears twice");
    piece.holder = row.OneOf("holder", holders);
    const auto seen = lastOption.find(piece.holder);
    // Rows in the order staff, body, staff fail here. `BuildHeroModel` compares only with the
    // current holder and would otherwise create a second object for staff.
    if (seen != lastOption.end() && (pieces.empty() || pieces.back().holder != piece.holder))
      row.Fail("holder " + piece.holder + " has rows apart; its pieces come one after another");
    if (IsDecoration(piece.holder)) {
      piece.option = row.Int("option", kOptions);
      // Gapless numbering makes option n child n - 1 of its holder, which is how the equip rules
      // look it up.
      const int expected = seen == lastOption.end() ? 1 : seen->second + 1;
      if (piece.option != expected)
        row.Refuse("option", "is not the next option of " + piece.holder + " (" + std::to_string(expected) + ")");
    } else {
      if (!row.Unset("option")) row.Refuse("option", "is not - (a part image has one piece and no option)");
      if (seen != lastOption.end()) row.Fail("part image " + piece.holder + " has a second piece");
    }
    if (!row.Unset("behind")) {
      // Each facing sets its own bit: facings 0 and 3 give 1 + 8 = 9.
      for (int facing : row.Ints("behind", ',', 1, 8, kFacings)) piece.behind |= 1u << facing;
    }
    // Also stored for a part image, with option 0, so that a second row of that holder is noticed.
    lastOption[piece.holder] = piece.option;
    piece.line = row.line();
    pieces.push_back(std::move(piece));
  }
  return pieces;
}

// As options have no gaps, the highest one equals the number of pieces, and a single comparison
// per item row is enough.
DataProblems HeroModel::CheckShipped() {
  DataProblems problems;
  int shields = 0, helmets = 0;
  TryLoad(problems, [&] {
    for (const HeroPiece& piece : Load(DefaultFile())) {
      if (piece.holder == kShield) shields = std::max(shields, piece.option);
      if (piece.holder == kHelmet) helmets = std::max(helmets, piece.option);
    }
  });
  // After a failed load both maxima are still 0, and the item check would blame item rows for it.
  if (!problems.empty()) return problems;
  // Every option worn gear gives has its decoration on the hero.
  TryLoad(problems, [&] {
    DataTable items = DataTable::Load(ItemDatabase::DefaultTable());
    for (const DataTable::Row& row : items.rows()) {
      if (row.Int("skill2") > shields) row.Refuse("skill2", "has no ShieldChar piece in hero_model.tsv");
      if (row.Int("skill3") > helmets) row.Refuse("skill3", "has no HelmetChar piece in hero_model.tsv");
    }
  });
  return problems;
}

// Expects pieces in the order `Load` returns them.
HeroModelParts BuildHeroModel(engine::Engine& e, engine::GameObject& hero, const std::vector<HeroPiece>& pieces) {
  HeroModelParts model;
  const engine::Look* body = hero.GetComponent<engine::Look>();
  engine::GameObject* holder = nullptr;
  for (const HeroPiece& piece : pieces) {
    if (!holder || holder->name() != HeroModel::HolderObject(piece.holder)) {
      holder = &e.CreateObject(HeroModel::HolderObject(piece.holder), &hero);
      if (piece.holder == HeroModel::kShield) {
        model.shield = holder;
      } else if (piece.holder == HeroModel::kHelmet) {
        model.helmet = holder;
      } else {
        // `Load` admits only known holders, so the search finds an entry. Its index is the gear
        // slot: "boots" is 2, the same as `GearSlot::Shoes`.
        const auto* part = std::find(std::begin(HeroModel::kParts), std::end(HeroModel::kParts), piece.holder);
        model.parts[static_cast<size_t>(part - std::begin(HeroModel::kParts))] = holder;
        holder->SetActive(false);
      }
    }
    engine::GameObject& object = e.CreateObject(piece.name, holder);
    engine::Look& look = object.AddComponent<engine::Look>();
    look.worn = true;
    look.behind = piece.behind;
    // Pieces share the draw order of the hero's own look; without one they keep the default.
    look.order = body ? body->order : look.order;
    object.SetActive(false);
  }
  // A part image the table gives no piece still switches with its slot.
  for (size_t p = 0; p < std::size(HeroModel::kParts); ++p) {
    if (model.parts[p]) continue;
    engine::GameObject& empty = e.CreateObject(HeroModel::HolderObject(HeroModel::kParts[p]), &hero);
    empty.SetActive(false);
    model.parts[p] = &empty;
  }
  return model;
}

}  // namespace game
