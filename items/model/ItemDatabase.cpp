/*
 * Loads the item table into one vector whose positions serve as ids, and stops at a row that
 * breaks a rule other code relies on. OnCreate loads the list before it publishes instance, so
 * code that sees the pointer also sees the loaded entries. Lookups by number scan from the front,
 * and At is the bounds-checked way in by position. CheckShipped runs the same loader and drops its
 * result, so the boot check and the real load judge rows alike.
 */
#include "items/model/ItemDatabase.h"

#include <string>

#include "core/record/DataTable.h"
#include "items/model/ItemsSave.h"
#include "state/GameState.h"

namespace game {

ItemDatabase* ItemDatabase::instance = nullptr;

namespace {

// A draw weight at most 1,000,000; a gear bonus (the bullets and command
// points it adds, its stat points) within 100,000 either way; a skill code
// and level at most 99 (data/README.md).
constexpr IntRange kWeight{.min = 0, .max = 1000000};
constexpr IntRange kBonus{.min = -100000, .max = 100000};
constexpr IntRange kSkill{.min = 0, .max = 99};

// The strings are the spellings of the table's itemType column; a new ItemType needs its pair here
// before a row can name it.
ItemType ParseType(const DataTable::Row& row) {
  return row.Enum<ItemType>("itemType", {{"Equipment", ItemType::Equipment},
                                          {"Weapon", ItemType::Weapon},
                                          {"Shoes", ItemType::Shoes},
                                          {"Glove", ItemType::Glove},
                                          {"Armor", ItemType::Armor},
                                          {"Helmet", ItemType::Helmet},
                                          {"Trouser", ItemType::Trouser},
                                          {"Consumables", ItemType::Consumables},
                                          {"Spell", ItemType::Spell},
                                          {"Ring", ItemType::Ring},
                                          {"Neck", ItemType::Neck}});
}

ItemGrade ParseGrade(const DataTable::Row& row) {
  // The label's number is cast straight to ItemGrade, so the order of the labels must match the
  // values of the enum.
  if (int g = GradeFromLabel(row.Text("itemGrade")); g >= 0) return static_cast<ItemGrade>(g);
  // No value is returned after this call, so the function relies on Refuse not returning.
  row.Refuse("itemGrade", "is not a grade (LEGEND, SPECIAL, RARE, ADVANCE, NORMAL, MYTH or the Korean label)");
}

}  // namespace

std::filesystem::path ItemDatabase::DefaultTable() { return DataDir() / "items.tsv"; }

std::vector<Item> ItemDatabase::LoadTable(const std::filesystem::path& file) {
  DataTable table = DataTable::Load(file);
  std::vector<Item> items;
  items.reserve(table.rows().size());
  for (const auto& row : table.rows()) {
    // The row's place in the file becomes its position in the vector, and counts and levels are
    // saved under that position. After 12 rows the next must say 12; a gap or a swap would hand
    // the saved units to other items.
    if (row.Int("index") != static_cast<int>(items.size()))
      row.Fail("index " + row.Text("index") + " out of order, expected " + std::to_string(items.size()));
    Item item;
    item.itemNumber = row.Int("itemNumber");
    item.itemType = ParseType(row);
    item.itemGrade = ParseGrade(row);
    item.itemName = row.Text("itemName");
    item.itemNameEng = row.Text("itemNameEng");
    item.itemImage = row.Text("itemImage");
    item.weight = row.Int("weight", kWeight);
    item.Damage = row.Int("Damage", kBonus);
    item.AttackSpeed = row.Int("AttackSpeed", kBonus);
    item.Critical = row.Int("Critical", kBonus);
    item.HP = row.Int("HP", kBonus);
    item.MovingSpeed = row.Int("MovingSpeed", kBonus);
    item.Avoidability = row.Int("Avoidability", kBonus);
    item.CriticalPower = row.Int("CriticalPower", kBonus);
    item.bullet = row.Int("bullet", kBonus);
    item.control = row.Int("control", kBonus);
    item.skill = row.Int("skill", kSkill);
    item.level = row.Int("level", kSkill);
    item.skill2 = row.Int("skill2", kSkill);
    item.level2 = row.Int("level2", kSkill);
    item.skill3 = row.Int("skill3", kSkill);
    item.level3 = row.Int("level3", kSkill);
    item.skill4 = row.Int("skill4", kSkill);
    item.level4 = row.Int("level4", kSkill);
    item.skill5 = row.Int("skill5", kSkill);
    item.level5 = row.Int("level5", kSkill);
    item.skill6 = row.Int("skill6", kSkill);
    item.level6 = row.Int("level6", kSkill);
    item.skill7 = row.Int("skill7", kSkill);
    item.level7 = row.Int("level7", kSkill);
    item.func = row.Text("func");
    item.funcEng = row.Text("funcEng");
    // The seventh skill slot carries the equipped spirits' digits.
    if (item.itemType != ItemType::Consumables && (item.skill7 != 0 || item.level7 != 0))
      row.Fail("skill7 and level7 hold the equipped spirits: an item leaves them 0");
    // Draws and drops pick gear by position.
    const int index = static_cast<int>(items.size());
    // The gear places run from 2 * 5 + 0 = 10 to 30 * 5 + 4 = 154. There the item number must have
    // the same remainder by 5 as the position: position 12 takes numbers ending in 2 or 7. Adding
    // 5 before the second remainder keeps a negative number in range, so -3 counts as 2.
    const bool gearPlace = index >= GearIndex(kFirstGearKind, 0) && index <= GearIndex(kLastGearKind, 4);
    if (gearPlace && (item.itemType == ItemType::Consumables || item.itemType == ItemType::Spell ||
                      item.itemType == ItemType::Equipment || (item.itemNumber % 5 + 5) % 5 != index % 5))
      row.Fail("index " + std::to_string(index) + " is the gear of tier " + std::to_string(index % 5) +
               ": item number " + std::to_string(item.itemNumber) + " does not fit it");
    // The tier carried by the number and the shown grade must agree.
    int expected = item.IsMyth() ? 5 : 4 - ((item.itemNumber % 5 + 5) % 5);
    // Tiers count up from normal while ItemGrade counts down from legend, hence the 4 minus the
    // tier: number 13 has tier 3 and expects 1, Special. A number ending in 6 expects 5, Myth.
    // Consumables may carry a grade that differs.
    if (item.itemType != ItemType::Consumables && static_cast<int>(item.itemGrade) != expected)
      row.Fail("itemGrade does not match the tier of item number " + std::to_string(item.itemNumber));
    items.push_back(std::move(item));
  }
  return items;
}

DataProblems ItemDatabase::CheckShipped() {
  DataProblems problems;
  // The loaded list is thrown away; only the problems gathered by TryLoad matter.
  TryLoad(problems, [] { LoadTable(DefaultTable()); });
  return problems;
}

void ItemDatabase::OnCreate() {
  // A list that is already filled is kept, since replacing it would leave the bag's and other
  // holders' pointers dangling. If the load throws, instance keeps its former value.
  if (itemDB.empty()) itemDB = LoadTable(DefaultTable());
  instance = this;
  State().saved.items = &ItemsSavedPart();
}

void ItemDatabase::OnDestroy() {
  // A database created later has already taken over instance, so an older one leaves both
  // registrations alone.
  if (instance != this) return;
  instance = nullptr;
  // The part is withdrawn only if it is still the registered one.
  if (State().saved.items == &ItemsSavedPart()) State().saved.items = nullptr;
}

int ItemDatabase::IndexOf(int itemNumber) const {
  for (size_t i = 0; i < itemDB.size(); ++i) {
    if (itemDB[i].itemNumber == itemNumber) return static_cast<int>(i);
  }
  return -1;
}

// The pointer leads into itemDB's own storage, so it holds only while the vector is neither
// resized nor replaced.
Item* ItemDatabase::FindByNumber(int itemNumber) {
  int index = IndexOf(itemNumber);
  return index < 0 ? nullptr : &itemDB[static_cast<size_t>(index)];
}

Item* ItemDatabase::At(int index) {
  // Accepts the -1 of a failed IndexOf as well as a position past the end, so a lookup's result
  // can be passed straight in.
  if (index < 0 || static_cast<size_t>(index) >= itemDB.size()) return nullptr;
  return &itemDB[static_cast<size_t>(index)];
}

}  // namespace game
