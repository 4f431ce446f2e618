/*
 * Carries a save's rows between an encrypted store, a tab-separated text file and a test world,
 * and reports what a booted world holds under a stored key. ReadStoreRows and WriteSavedRecord
 * turn a store into the file; ReadSavedRecord and PutRows bring the file's rows back into
 * SaveStore. PutRows belongs before SavedRecordWorld::Boot, which loads progress, and LoadedValue
 * belongs after it, since it reads the live objects and not the store. The four cells of a
 * StoredRow are the shared format, with each value kept as text whatever its kind.
 */
#include "saved_record_fixture.h"

#include <algorithm>
#include <cctype>
#include <climits>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <stdexcept>

#include "campaign/TutorialMgr.h"
#include "state/StoredValue.h"
#include "platform/store/encrypted_store.h"
#include "state/GameState.h"

namespace game::testing {

namespace {

// A text no save holds: tells an absent or differently typed key.
constexpr const char* kAbsent = "\x01" "absent";

// Finds a key's type by probing, first as text, then as int, and takes what is left as bool. It
// expects a key that is in the store: an absent one would come out as bool "0".
std::string KindOf(const engine::EncryptedStore& store, const std::string& key, std::string& value) {
  std::string text = store.GetString(key, kAbsent);
  if (text != kAbsent) {
    value = text;
    return "text";
  }
  // Two reads with different defaults agree only if the store holds an int. One read would not do:
  // a stored INT_MIN would look the same as the default, while here it gives INT_MIN twice and is
  // still recognised.
  int low = store.GetInt(key, INT_MIN), high = store.GetInt(key, INT_MAX);
  if (low == high) {
    value = std::to_string(low);
    return "int";
  }
  value = store.GetBool(key, false) ? "1" : "0";
  return "bool";
}

}  // namespace

// The rows come back with an empty writer, since the store does not tell who wrote a key.
StoredRows ReadStoreRows(const engine::StoreOptions& options) {
  engine::EncryptedStore::OpenResult opened = engine::EncryptedStore::Open(options);
  // The status is checked before opened.store is used; any status but Ok ends in an exception
  // carrying the store's message.
  if (opened.status != engine::StoreStatus::Ok) throw std::runtime_error("the save did not open: " + opened.message);
  StoredRows rows;
  for (const std::string& key : opened.store->Keys()) {
    StoredRow row;
    row.key = key;
    row.kind = KindOf(*opened.store, key, row.value);
    rows.push_back(row);
  }
  opened.store->Close();
  // Sorting makes the result independent of the order Keys() gives. The order is that of the
  // characters, so "lev10" comes before "lev2".
  std::sort(rows.begin(), rows.end(), [](const StoredRow& a, const StoredRow& b) { return a.key < b.key; });
  return rows;
}

// A kind other than "int" or "bool" is stored as text. An "int" row must hold a number within
// int's range, or std::stoi throws before the flush; a "bool" row is true only for exactly "1".
void PutRows(const StoredRows& rows) {
  for (const StoredRow& row : rows) {
    if (row.kind == "int") {
      SaveStore::SetInt(row.key, std::stoi(row.value));
    } else if (row.kind == "bool") {
      SaveStore::SetBool(row.key, row.value == "1");
    } else {
      SaveStore::SetString(row.key, row.value);
    }
  }
  SaveStore::Flush();
}

std::filesystem::path SavedRecordFile() {
  // Built on the source directory set at compile time, so the tests find the file from whatever
  // directory they run in.
  return std::filesystem::path(TEST_SOURCE_DIR) / "game" / "data" / "saved_record.tsv";
}

StoredRows ReadSavedRecord(const std::filesystem::path& file) {
  std::ifstream in(file);
  if (!in) throw std::runtime_error("cannot read " + file.string());
  StoredRows rows;
  std::string line;
  while (std::getline(in, line)) {
    // Since '#' marks a comment line, a key that begins with it could not be read back.
    if (line.empty() || line[0] == '#') continue;
    std::istringstream cells(line);
    StoredRow row;
    std::getline(cells, row.key, '\t');
    std::getline(cells, row.kind, '\t');
    // An empty value between two tabs stays an empty text and the writer still lands in its own
    // cell. Cells missing at the end of a line are left empty.
    std::getline(cells, row.value, '\t');
    std::getline(cells, row.writer, '\t');
    rows.push_back(row);
  }
  return rows;
}

void WriteSavedRecord(const std::filesystem::path& file, const StoredRows& rows) {
  std::ofstream out(file);
  out << "# A save as the player record wrote it before its fields had tables: every stored\n"
         "# field set to a value of its own. Never regenerate it: existing saves hold these rows.\n"
         "# key\tkind\tvalue\twriter (saved: the record's Save; loaded: another writer, read by the\n"
         "# loads; kept: read by none of them)\n";
  // Cells are written without escaping, so a key or value must hold no tab or line break if
  // ReadSavedRecord is to return the same rows.
  for (const StoredRow& row : rows) out << row.key << '\t' << row.kind << '\t' << row.value << '\t' << row.writer << '\n';
}

void SavedRecordWorld::Boot() {
  if (!player) Create();
  engine::GameObject& director = engine.CreateObject("TutorialMgr");
  // Deactivated before the component is attached, so TutorialMgr is added to an inactive object
  // and its progress is loaded by the explicit call below, ahead of the base Boot.
  director.SetActive(false);
  story = &director.AddComponent<TutorialMgr>();
  story->LoadProgress();
  RecordWorld::Boot();
}

namespace {

std::string Int(int value) { return FormatStoredInt(value); }
std::string Float(float value) { return FormatStoredFloat(value); }

// `key` split into its name and the decimal index that ends it.
bool Split(const std::string& key, std::string& name, int& index) {
  size_t digits = key.size();
  while (digits > 0 && std::isdigit(static_cast<unsigned char>(key[digits - 1]))) --digits;
  // A key without a final digit, such as "gold", is no indexed key. An all-digit key passes with
  // an empty name: "160" gives "" and 160.
  if (digits == key.size()) return false;
  name = key.substr(0, digits);
  index = std::stoi(key.substr(digits));
  return true;
}

// An index outside the list gives nullopt, which also covers the -1 passed for a two-part key
// without an index.
template <class List>
std::optional<std::string> At(const List& list, int index) {
  if (index < 0 || static_cast<size_t>(index) >= list.size()) return std::nullopt;
  return Int(list[static_cast<size_t>(index)]);
}

// Reads the member `number` points to from the object at `index`; an empty slot counts as absent,
// like an index out of range.
template <class T>
std::optional<std::string> NumberAt(const std::vector<T*>& list, int index, int T::*number) {
  if (index < 0 || static_cast<size_t>(index) >= list.size() || !list[static_cast<size_t>(index)])
    return std::nullopt;
  return Int(list[static_cast<size_t>(index)]->*number);
}

}  // namespace

// Gives the value in the stored text format, or nullopt if the key matches no field or its index
// is out of range. A field holding 0 still gives a text, so the two cases stay distinct.
std::optional<std::string> LoadedValue(SavedRecordWorld& w, const std::string& key) {
  PlayerData& p = *w.player;
  using Read = std::function<std::string()>;
  // Built anew on each call because the lambdas refer to this call's world; a static table would
  // keep reading the first one.
  const std::map<std::string, Read> scalars = {
      {"dmg", [&] { return Float(p.dmg); }},
      {"dmgRev", [&] { return Float(p.dmgRev); }},
      {"attackspeed", [&] { return Float(p.attackspeed); }},
      {"attackspeedRev", [&] { return Float(p.attackspeedRev); }},
      {"maxHp", [&] { return Float(p.maxHp); }},
      {"maxHpRev", [&] { return Float(p.maxHpRev); }},
      {"deadPoint", [&] { return Int(p.deadPoint); }},
      {"bullet", [&] { return Float(p.bullet); }},
      {"gold", [&] { return Float(p.gold); }},
      {"gem", [&] { return Float(p.gem); }},
      {"energy", [&] { return Float(p.energy); }},
      {"energyForest", [&] { return Float(p.energyForest); }},
      {"energySoon", [&] { return Float(p.energySoon); }},
      {"energyTime", [&] { return FormatStoredDate(p.energyTime); }},
      {"energyTime2", [&] { return FormatStoredDate(p.energyTime2); }},
      {"movespeed", [&] { return Float(p.movespeed); }},
      {"movespeedRev", [&] { return Float(p.movespeedRev); }},
      {"critical", [&] { return Float(p.critical); }},
      {"avoid", [&] { return Float(p.avoid); }},
      {"criticalPower", [&] { return Float(p.criticalPower); }},
      {"control", [&] { return Float(p.control); }},
      {"skill", [&] { return Int(p.skill); }},
      {"skill2", [&] { return Int(p.skill2); }},
      {"skill3", [&] { return Int(p.skill3); }},
      {"skill4", [&] { return Int(p.skill4); }},
      {"skill5", [&] { return Int(p.skill5); }},
      {"skill6", [&] { return Int(p.skill6); }},
      {"skill7", [&] { return Int(p.skill7); }},
      {"level", [&] { return Float(p.level); }},
      {"level2", [&] { return Float(p.level2); }},
      {"level3", [&] { return Float(p.level3); }},
      {"level4", [&] { return Float(p.level4); }},
      {"level5", [&] { return Float(p.level5); }},
      {"level6", [&] { return Float(p.level6); }},
      {"level7", [&] { return Float(p.level7); }},
      {"myth", [&] { return Float(p.myth); }},
      {"magnetMode", [&] { return Int(p.magnetMode); }},
      {"totalLv", [&] { return Int(p.totalLv); }},
      {"PlayerCurrentExp", [&] { return Float(p.PlayerCurrentExp); }},
      {"PlayerLvUpExp", [&] { return Float(p.PlayerLvUpExp); }},
      {"PlayerLv", [&] { return Float(p.PlayerLv); }},
      {"charLv", [&] { return Int(p.charLv); }},
      {"monPt", [&] { return Float(p.monPt); }},
      {"elementCnt", [&] { return Float(p.elementCnt); }},
      {"miners", [&] { return Int(Miner::Instance().miners); }},
      {"statPt", [&] { return Int(p.statPt); }},
      {"itemPt", [&] { return Int(p.itemPt); }},
      {"fusionQ", [&] { return Int(p.fusionQ); }},
      {"artiQ", [&] { return Int(p.artiQ); }},
      {"artiQ2", [&] { return Int(p.artiQ2); }},
      {"axe", [&] { return Int(p.axe); }},
      {"auto", [&] { return Int(p.auto_); }},
      {"auto2", [&] { return Int(p.auto2); }},
      {"auto3", [&] { return Int(p.auto3); }},
      {"hard", [&] { return Int(p.hard); }},
      {"pack1", [&] { return Int(p.pack1); }},
      {"pack2", [&] { return Int(p.pack2); }},
      {"buffMode", [&] { return Int(p.buffMode); }},
      {"limited", [&] { return Int(p.limited); }},
      {"ad", [&] { return Int(p.ad); }},
      {"adPack", [&] { return Int(p.adPack); }},
      {"monsterKill", [&] { return Int(p.monsterKill); }},
      {"language", [&] { return Int(p.language); }},
      {"artifactSum", [&] { return Int(State().artifacts.artifactSum); }},
      {"charCnt", [&] { return Int(State().artifacts.charCnt); }},
      {"invco", [&] { return Int(static_cast<int>(w.bag->items.size())); }},
      {"elementInvco", [&] { return Int(static_cast<int>(w.storage->items.size())); }},
      {"equco", [&] { return Int(static_cast<int>(w.equipped->stocks.size())); }},
      {"fusco", [&] { return Int(static_cast<int>(w.fusion->stocks.size())); }},
  };
  // Whole names go first because some end in a digit: "skill2" or "pack1" would otherwise be split
  // into a name and an index. Only the matching lambda runs.
  if (auto found = scalars.find(key); found != scalars.end()) return found->second();

  std::string name;
  int i = 0;
  if (!Split(key, name, i)) return std::nullopt;
  // A bare number is an item's count, by its position in itemDB. Split yields no negative index,
  // so the upper bound is enough here and below.
  if (name.empty()) return i < static_cast<int>(w.items->itemDB.size()) ? std::optional(Int(w.items->itemDB[i].count))
                                                                       : std::nullopt;
  if (name == "lev" || name == "grade") {
    if (i >= static_cast<int>(w.items->itemDB.size())) return std::nullopt;
    const Item& entry = w.items->itemDB[static_cast<size_t>(i)];
    return Int(name == "lev" ? entry.lev : entry.grade);
  }
  if (name == "elementCnt") {
    if (i >= static_cast<int>(w.spirits->elementDB.size())) return std::nullopt;
    return Int(w.spirits->elementDB[static_cast<size_t>(i)].count);
  }
  if (name == "CouponUsed") {
    const int coupons[] = {p.CouponUsed1, p.CouponUsed2, p.CouponUsed3, p.CouponUsed4,  p.CouponUsed5, p.CouponUsed6,
                           p.CouponUsed7, p.CouponUsed8, p.CouponUsed9, p.CouponUsed10, p.CouponUsed11};
    // Coupons count from 1: "CouponUsed1" reads coupons[0], "CouponUsed11" reads coupons[10], and
    // 0 or 12 gives nullopt.
    return i >= 1 && i <= 11 ? std::optional(Int(coupons[i - 1])) : std::nullopt;
  }
  // Two-part keys: the first digit picks the array.
  if (name == "artifact" || name == "achieveStat") {
    // Taken from the key again because Split's number drops leading zeros: "achieveStat05" gave 5,
    // but its digits "05" mean array 0, index 5. Likewise "artifact312" is grade 3, index 12.
    std::string digits = key.substr(name.size());
    int which = digits[0] - '0';
    int index = digits.size() > 1 ? std::stoi(digits.substr(1)) : -1;
    if (name == "artifact") return which >= 1 && which <= 5 ? At(State().artifacts.Grade(which), index) : std::nullopt;
    const UnitKindArray* arrays[] = {&p.achieveStat0, &p.achieveStat1, &p.achieveStat2};
    return which >= 0 && which <= 2 ? At(*arrays[which], index) : std::nullopt;
  }
  if (name == "summonDone") return At(p.summonDone, i);
  if (name == "summonStat") return At(p.summonStat, i);
  if (name == "monLv") return At(p.monLv, i);
  if (name == "monGrade") return At(p.monGrade, i);
  if (name == "Score") return At(w.records.Score, i);
  if (name == "oldScore") return At(w.records.oldScore, i);
  if (name == "killedCnt") return At(w.records.killedCnt, i);
  if (name == "tut") {
    if (i >= StoryProgress::kSlots) return std::nullopt;
    return Int(State().story.Slot(i));
  }
  // These four lists hold pointers, and the value is the number of the item or element at that
  // position, not a count.
  if (name == "inv") return NumberAt(w.bag->items, i, &Item::itemNumber);
  if (name == "elementInv") return NumberAt(w.storage->items, i, &Element::elementNumber);
  if (name == "equ") return NumberAt(w.equipped->stocks, i, &Item::itemNumber);
  if (name == "fus") return NumberAt(w.fusion->stocks, i, &Item::itemNumber);
  return std::nullopt;
}

}  // namespace game::testing
