#include "core/record/PlayerData.h"

#include <cmath>
#include <string>

#include "core/hud/EffectSet.h"
#include "core/language/Texts.h"
#include "core/record/DifficultyCaption.h"
#include "state/SaveStore.h"
#include "state/StoredValue.h"
#include "items/EquipData.h"
#include "items/FusionData.h"
#include "items/GearSlot.h"
#include "items/Inventory.h"
#include "items/ItemDatabase.h"
#include "platform/runtime/engine.h"
#include "platform/runtime/format.h"
#include "state/AchievementMarks.h"
#include "rewards/Miner.h"
#include "spirits/ElementDatabase.h"
#include "spirits/ElementInventory.h"
#include "state/GameState.h"

namespace game {

namespace {

// Speed a running dash lends the hero; it is never stored.
float DashShare() { return State().hero.dashShare; }

std::string Key(std::string_view prefix, int index) {
  std::string key(prefix);
  key += std::to_string(index);
  return key;
}

// Each read is its own failure scope: a text that does not parse leaves the
// field as it was and returns false, so that a group can stop there.
bool ReadInt(std::string_view key, std::string_view fallback, int& field) {
  auto value = ParseStoredInt(SaveStore::GetString(key, fallback));
  if (!value) return false;
  field = *value;
  return true;
}

bool ReadFloat(std::string_view key, std::string_view fallback, float& field) {
  auto value = ParseStoredFloat(SaveStore::GetString(key, fallback));
  if (!value) return false;
  field = *value;
  return true;
}

bool ReadDate(std::string_view key, const engine::DateTime& fallback, engine::DateTime& field) {
  auto value = ParseStoredDate(SaveStore::GetString(key, FormatStoredDate(fallback)));
  if (!value) return false;
  field = *value;
  return true;
}

void WriteInt(std::string_view key, int value) { SaveStore::SetString(key, FormatStoredInt(value)); }
void WriteFloat(std::string_view key, float value) { SaveStore::SetString(key, FormatStoredFloat(value)); }

// A list count from the file, bounded: a negative or huge count (a damaged
// file) must neither crash nor make the load run without end.
int BoundedCount(std::string_view key, size_t limit) {
  int n = SaveStore::GetInt(key, 0);
  if (n < 0) {
    engine::log::Warning("PlayerData: \"" + std::string(key) + "\" holds " + std::to_string(n) + ", read as 0");
    return 0;
  }
  if (static_cast<size_t>(n) > limit) {
    engine::log::Warning("PlayerData: \"" + std::string(key) + "\" holds " + std::to_string(n) + ", only " +
                         std::to_string(limit) + " entries are read");
    return static_cast<int>(limit);
  }
  return n;
}

// The stored number of list entry `key`, or nullopt when it does not parse.
// Every entry below a list's count is written with the count, so an absent
// one means the count itself is damaged: it is skipped rather than read as
// the default item, which would put items the player never had into the
// bag, the gear slots or the smithy.
std::optional<int> StoredNumber(const std::string& key) { return ParseStoredInt(SaveStore::GetString(key, "")); }

// Child `index` of `parent`, or nullptr when there is none.
engine::GameObject* Child(engine::GameObject* parent, int index) {
  if (!parent || index < 0 || index >= parent->transform.childCount()) return nullptr;
  return &parent->transform.GetChild(index)->gameObject();
}

constexpr int kDigitWeight[] = {1, 10, 100, 1000};

int Digit(int packed, int slot) { return (packed / kDigitWeight[slot - 1]) % 10; }

}  // namespace

PlayerData& PlayerData::Instance() { return engine::FindOrCreate<PlayerData>(); }

void PlayerData::Methods(engine::MethodTable& t) {
  t.Method("Load", &PlayerData::Load);
  t.Method("Save", &PlayerData::Save);
  t.Method("PlayerExpCalc", &PlayerData::PlayerExpCalc);
  t.Method("GoldGet", &PlayerData::GoldGet);
  t.Method("GemGet", &PlayerData::GemGet);
  t.Method("Gem50", &PlayerData::Gem50);
  t.Method("Gold50", &PlayerData::Gold50);
  t.Method("HpPotion", &PlayerData::HpPotion);
  t.Method("MpPotion", &PlayerData::MpPotion);
  t.Method("Auto", &PlayerData::Auto);
  t.Method("BuffMode", &PlayerData::BuffMode);
  t.Method("Item", &PlayerData::MagnetItem);
  t.Method("Tester", &PlayerData::Tester);
  t.Method("Quit", &PlayerData::Quit);
  t.Method("getOff", &PlayerData::getOff);
  t.Method("getOffGold", &PlayerData::getOffGold);
  t.Routine("PlayerLevelUp", &PlayerData::PlayerLevelUp);
  t.Routine("Show", &PlayerData::Show);
  t.Routine("limitedBuyOff", &PlayerData::limitedBuyOff);
  t.Routine("Refill", &PlayerData::Refill);
}

void PlayerData::OnCreate() { language = SaveStore::GetInt("language", 0); }

void PlayerData::Start() {
  itemDatabase_ = ItemDatabase::instance;
  inventory_ = Inventory::instance;
  equipData_ = &EquipData::Instance();
  fusionData_ = &FusionData::Instance();
  elementInventory_ = ElementInventory::instance;
  elementDatabase_ = ElementDatabase::instance;
  StartRoutine("Refill");
  Invoke("Load", 0.3f);
  StartRoutine("limitedBuyOff");
  StartRoutine("Show");
}

std::array<int*, 11> PlayerData::Coupons() {
  return {&CouponUsed1, &CouponUsed2, &CouponUsed3, &CouponUsed4, &CouponUsed5, &CouponUsed6,
          &CouponUsed7, &CouponUsed8, &CouponUsed9, &CouponUsed10, &CouponUsed11};
}

// ---- rune shares ----

float PlayerData::DmgRuneShare() const {
  if (!runeLevels) return 0;
  RuneLevels r = runeLevels();
  return (0.4f + 0.1f * r.AppliedLevel(0)) * dmgBasic * r.buffActive[0];
}

float PlayerData::MoveRuneShare() const {
  if (!runeLevels) return 0;
  RuneLevels r = runeLevels();
  return (0.1f + 0.01f * r.AppliedLevel(2)) * movespeedBasic * r.buffActive[2];
}

float PlayerData::CriticalRuneShare() const {
  if (!runeLevels) return 0;
  RuneLevels r = runeLevels();
  return (0.3f + 0.02f * r.AppliedLevel(3)) * criticalPowerBasic * r.buffActive[3];
}

// ---- load ----

void PlayerData::Load() {
  // Services created after this record started are picked up here.
  if (!itemDatabase_) itemDatabase_ = ItemDatabase::instance;
  if (!inventory_) inventory_ = Inventory::instance;
  if (!elementInventory_) elementInventory_ = ElementInventory::instance;
  if (!elementDatabase_) elementDatabase_ = ElementDatabase::instance;
  if (!equipData_) equipData_ = &EquipData::Instance();
  if (!fusionData_) fusionData_ = &FusionData::Instance();
  ArtifactRecord::Fields().Load(State().artifacts);
  for (size_t i = 0; i < summonDone.size(); ++i) ReadInt(Key("summonDone", static_cast<int>(i)), "0", summonDone[i]);

  engine::ShowIfAlive(equip, true);

  if (ReadFloat("dmg", "30.1", dmg)) dmgRune.Add(dmg, DmgRuneShare());
  ReadFloat("dmgRev", "0.1", dmgRev);
  ReadFloat("attackspeed", "1.01", attackspeed);
  ReadFloat("attackspeedRev", "0.1", attackspeedRev);
  ReadFloat("maxHp", "1000.1", maxHp);
  ReadFloat("maxHpRev", "0.1", maxHpRev);
  ReadInt("deadPoint", "0", deadPoint);
  ReadFloat("bullet", "125.1", bullet);
  ReadFloat("gold", "1000.2", gold);
  ReadFloat("gem", "30.3", gem);
  ReadFloat("energy", "20.1", energy);
  ReadFloat("energyForest", "1.1", energyForest);
  ReadFloat("energySoon", "0", energySoon);

  engine::DateTime now = engine::Clock::Now();
  // A start that does not parse, or lies in the future, would pay out at
  // once or hold the tickets back: the interval starts afresh instead.
  if (!ReadDate("energyTime", now, energyTime) || energyTime > now) {
    energyTime = now;
    SaveStore::SetString("energyTime", FormatStoredDate(energyTime));
  }
  ReadDate("energyTime2", now.AddHours(-3), energyTime2);

  if (ReadFloat("movespeed", "7.1", movespeed)) moveRune.Add(movespeed, MoveRuneShare());
  ReadFloat("movespeedRev", "0.1", movespeedRev);

  ReadFloat("critical", "10.1", critical);
  ReadFloat("avoid", "10.1", avoid);
  if (ReadFloat("criticalPower", "90.1", criticalPower)) criticalRune.Add(criticalPower, CriticalRuneShare());
  ReadFloat("control", "30.1", control);

  ReadInt("skill", "0", skill);
  ReadFloat("level", "0", level);
  ReadInt("skill2", "0", skill2);
  ReadFloat("level2", "0", level2);
  ReadInt("skill3", "0", skill3);
  ReadFloat("level3", "0", level3);
  ReadInt("skill4", "0", skill4);
  ReadFloat("level4", "0", level4);
  ReadInt("skill5", "0", skill5);
  ReadFloat("level5", "0", level5);
  ReadInt("skill6", "0", skill6);
  ReadFloat("level6", "0", level6);
  ReadInt("skill7", "0", skill7);
  ReadFloat("level7", "0", level7);
  ReadFloat("myth", "0", myth);

  ReadInt("magnetMode", "0", magnetMode);
  ReadInt("totalLv", "0", totalLv);
  ReadFloat("PlayerCurrentExp", "0", PlayerCurrentExp);
  ReadFloat("PlayerLvUpExp", "15", PlayerLvUpExp);
  ReadFloat("PlayerLv", "0", PlayerLv);
  ReadInt("charLv", "0", charLv);
  ReadFloat("monPt", "0", monPt);
  ReadFloat("elementCnt", "0", elementCnt);

  ReadInt("miners", "0", Miner::Instance().miners);

  ReadInt("statPt", "0", statPt);
  ReadInt("itemPt", "0", itemPt);
  ReadInt("fusionQ", "0", fusionQ);

  // Groups: a failure skips the rest of its group.
  ReadInt("artiQ", "0", artiQ) && ReadInt("artiQ2", "0", artiQ2) && ReadInt("axe", "0", axe) &&
      ReadInt("auto", "0", auto_);
  ReadInt("auto2", "0", auto2) && ReadInt("auto3", "0", auto3);
  ReadInt("hard", "1", hard) && ReadInt("pack1", "0", pack1);
  ReadInt("pack2", "0", pack2);

  RepairMoveSpeed();

  for (int i = 0; i < kUnitKinds; ++i) {
    ReadInt(Key("achieveStat0", i), "0", achieveStat0[i]);
    ReadInt(Key("achieveStat1", i), "0", achieveStat1[i]);
    ReadInt(Key("achieveStat2", i), "0", achieveStat2[i]);
    ReadInt(Key("monLv", i), "0", monLv[i]);
    ReadInt(Key("monGrade", i), "0", monGrade[i]);
  }

  LoadLists();

  ReadInt("buffMode", "0", buffMode);
  ReadInt("limited", "0", limited);
  ReadInt("ad", "0", ad);
  ReadInt("adPack", "0", adPack);
  {
    auto coupons = Coupons();
    for (int i = 0; i < 11; ++i) {
      if (!ReadInt(Key("CouponUsed", i + 1), "0", *coupons[i])) break;
    }
  }

  engine::ShowIfAlive(equip, false);

  LabyrinthRecord::Fields().Load(State().labyrinth);
  ReadInt("monsterKill", "0", monsterKill);
  for (int i = 0; i < kSummonStatEntries; ++i) ReadInt(Key("summonStat", i), "0", summonStat[i]);

  LoadEquipped();
  RunLoadRepairs();
  loaded_ = true;
}

void PlayerData::RepairMoveSpeed() {
  // What the dash adds while it lasts: a speed left in by a save during a
  // dash is taken out again.
  float boost = skill3 == 1 ? 50 * (1 + 0.1f * level3) : 50;
  auto change = [this](float amount) {
    movespeed += amount;
    if (changeAgentSpeed) changeAgentSpeed(amount);
  };
  if (movespeed >= 57) change(-boost);
  if (movespeed < 8 && hard >= 40) {
    change(boost);
    if (movespeed > 30) change(30 - movespeed);
  }
}

void PlayerData::LoadLists() {
  // Bag: each stored number, looked up in the database and granted once.
  if (itemDatabase_ && inventory_) {
    int n = BoundedCount("invco", itemDatabase_->itemDB.size());
    for (int i = 0; i < n; ++i) {
      auto number = StoredNumber(Key("inv", i));
      if (!number) continue;
      Item* item = itemDatabase_->FindByNumber(*number);
      if (!item || inventory_->AddItem(item, 1)) continue;
      // The bag starts every scene at its first capacity, while the saved bag
      // may have filled cells bought later: a cell the player already had is
      // put back rather than dropped from the bag for good.
      if (!inventory_->Contains(item)) {
        inventory_->items.push_back(item);
        item->count = 1;
      }
    }
  }
  // Spirit storage: cells only, the counts follow.
  if (elementDatabase_ && elementInventory_) {
    int n = BoundedCount("elementInvco", elementDatabase_->elementDB.size());
    for (int i = 0; i < n; ++i) {
      auto number = StoredNumber(Key("elementInv", i));
      if (!number) continue;
      if (Element* spirit = elementDatabase_->FindByNumber(*number)) elementInventory_->AddItem(spirit);
    }
  }
  // Item database values replace the counts the bag just set.
  if (itemDatabase_) {
    for (size_t p = 0; p < itemDatabase_->itemDB.size(); ++p) {
      Item& entry = itemDatabase_->itemDB[p];
      int position = static_cast<int>(p);
      ReadInt(std::to_string(position), "0", entry.count);
      ReadInt(Key("lev", position), "0", entry.lev);
      ReadInt(Key("grade", position), "0", entry.grade);
    }
    // A magic key that is owned always comes back into the bag.
    Item* key = itemDatabase_->At(160);
    if (inventory_ && key && key->count != 0 && !inventory_->Contains(key)) inventory_->items.push_back(key);
  }
  if (elementDatabase_) {
    for (size_t p = 0; p < elementDatabase_->elementDB.size(); ++p)
      ReadInt(Key("elementCnt", static_cast<int>(p)), "0", elementDatabase_->elementDB[p].count);
  }
  // Synthesis cells.
  if (itemDatabase_ && fusionData_) {
    int n = BoundedCount("fusco", itemDatabase_->itemDB.size());
    for (int i = 0; i < n; ++i) {
      auto number = StoredNumber(Key("fus", i));
      if (!number) continue;
      if (Item* item = itemDatabase_->FindByNumber(*number)) {
        fusionData_->stocks.push_back(item);
        if (redrawFusionSlots) redrawFusionSlots();
      }
    }
  }
}

void PlayerData::LoadEquipped() {
  if (!itemDatabase_ || !equipData_) return;
  int n = BoundedCount("equco", itemDatabase_->itemDB.size());
  for (int i = 0; i < n; ++i) {
    auto number = StoredNumber(Key("equ", i));
    if (!number) continue;
    Item* item = itemDatabase_->FindByNumber(*number);
    if (!item) continue;
    equipData_->stocks.push_back(item);
    ShowGearCell(item);
  }
}

void PlayerData::ShowGearCell(Item* item) {
  GearSlot slot = GearSlotForNumber(item->itemNumber);
  if (slot == GearSlot::None) return;  // a spell book: in the list, without a cell
  int cell = static_cast<int>(slot);
  engine::ShowIfAlive(Child(gearSlots[static_cast<size_t>(cell)].get(), 0), true);
  if (showEquipCell) showEquipCell(cell, item);
  Trail* trail = nullptr;
  switch (slot) {
    case GearSlot::Armor: trail = &body; break;
    case GearSlot::Glove: trail = &left; break;
    case GearSlot::Shoes: trail = &boots; break;
    case GearSlot::Helmet: trail = &head; break;
    case GearSlot::Trouser: trail = &pants; break;
    default: break;
  }
  if (trail) {
    trail->on = true;
    trail->startColor = RestoredTrailColor(item->itemGrade);
  }
}

void PlayerData::RunLoadRepairs() {
  if (elementReset) elementReset();

  for (int k = 0; k < 6; ++k) engine::ShowIfAlive(charEff[static_cast<size_t>(k)], charLv == k || (k == 5 && charLv >= 6));

  currentControl = control;
  currentHp = maxHp;
  currentBullet = bullet;

  if (PlayerLv < 3) {
    engine::ShowIfAlive(req1, true);
    engine::ShowIfAlive(req2, true);
  }
  if (PlayerLv < 5) engine::ShowIfAlive(req2, true);

  isAuto = auto2 == 1;
  engine::ShowIfAlive(autoAlarm, isAuto);

  // Old difficulty values; the store keeps its text until the story writes "hard".
  if (hard == 5) hard = 10;
  if (hard == 20) hard = 40;
  if (const char* caption = DifficultyCaption(hard, language)) showDif = caption;

  if (PlayerLv > 2) {
    SaveStore::SetString("auto3", "1");
    auto3 = 1;
  }

  if (skill >= 8 || skill2 >= 6 || skill3 >= 6) {
    skill = 7;
    skill2 = 5;
    skill3 = 5;
    level = level2 = level3 = 6;
  }

  if (skill2 >= 1) engine::ShowIfAlive(Child(ShieldChar.get(), skill2 - 1), true);
  if (skill3 >= 1) engine::ShowIfAlive(Child(HelmetChar.get(), skill3 - 1), true);
}

// ---- save ----

void PlayerData::Save() {
  if (!SaveStore::IsLoaded()) {
    EffectSet::Instance().TextSet("record.save_refused"_text.ko);
    return;
  }
  if (!loaded_) {
    engine::log::Warning("PlayerData.Save: refused, the record has not been loaded yet");
    return;
  }
  WriteFloat("dmg", dmgRune.Without(dmg, DmgRuneShare()));
  WriteFloat("dmgRev", dmgRev);
  WriteFloat("attackspeed", attackspeed);
  WriteFloat("attackspeedRev", attackspeedRev);
  WriteFloat("maxHp", maxHp);
  WriteFloat("maxHpRev", maxHpRev);
  WriteFloat("bullet", bullet);
  WriteFloat("gold", gold);
  WriteFloat("gem", gem);
  WriteFloat("energy", energy);
  WriteFloat("energyForest", energyForest);
  WriteFloat("movespeed", moveRune.Without(movespeed - DashShare(), MoveRuneShare()));
  WriteFloat("movespeedRev", movespeedRev);
  WriteFloat("critical", critical);
  WriteFloat("avoid", avoid);
  WriteFloat("criticalPower", criticalRune.Without(criticalPower, CriticalRuneShare()));
  WriteFloat("control", control);
  WriteInt("skill", skill);
  WriteFloat("level", level);
  WriteInt("skill2", skill2);
  WriteFloat("level2", level2);
  WriteInt("skill3", skill3);
  WriteFloat("level3", level3);
  WriteInt("skill4", skill4);
  WriteFloat("level4", level4);
  WriteInt("skill5", skill5);
  WriteFloat("level5", level5);
  WriteInt("skill6", skill6);
  WriteFloat("level6", level6);
  WriteInt("skill7", skill7);
  WriteFloat("level7", level7);
  WriteFloat("myth", myth);
  WriteInt("totalLv", totalLv);
  WriteFloat("energySoon", energySoon);
  WriteFloat("PlayerCurrentExp", PlayerCurrentExp);
  WriteFloat("PlayerLvUpExp", PlayerLvUpExp);
  WriteFloat("PlayerLv", PlayerLv);
  {
    auto coupons = Coupons();
    for (int i = 0; i < 11; ++i) WriteInt(Key("CouponUsed", i + 1), *coupons[i]);
  }
  WriteInt("buffMode", buffMode);
  WriteInt("limited", limited);
  WriteInt("ad", ad);
  WriteFloat("elementCnt", elementCnt);
  WriteInt("statPt", statPt);
  WriteInt("itemPt", itemPt);
  WriteFloat("monPt", monPt);
  WriteInt("fusionQ", fusionQ);
  WriteInt("artiQ", artiQ);
  WriteInt("artiQ2", artiQ2);

  LabyrinthRecord::Fields().Save(State().labyrinth);
  for (int i = 0; i < kSummonStatEntries; ++i) WriteInt(Key("summonStat", i), summonStat[i]);
  WriteInt("monsterKill", monsterKill);

  int bagCount = 0;
  if (inventory_) {
    for (const Item* item : inventory_->items) {
      if (item) WriteInt(Key("inv", bagCount++), item->itemNumber);
    }
  }
  int storageCount = 0;
  if (elementInventory_) {
    for (const Element* spirit : elementInventory_->items) {
      if (spirit) WriteInt(Key("elementInv", storageCount++), spirit->elementNumber);
    }
  }
  if (itemDatabase_) {
    for (size_t p = 0; p < itemDatabase_->itemDB.size(); ++p) {
      int position = static_cast<int>(p);
      WriteInt(std::to_string(position), itemDatabase_->itemDB[p].count);
      WriteInt(Key("lev", position), itemDatabase_->itemDB[p].lev);
    }
  }
  if (elementDatabase_) {
    for (size_t p = 0; p < elementDatabase_->elementDB.size(); ++p)
      WriteInt(Key("elementCnt", static_cast<int>(p)), elementDatabase_->elementDB[p].count);
  }
  if (inventory_) SaveStore::SetInt("invco", bagCount);
  if (elementInventory_) SaveStore::SetInt("elementInvco", storageCount);

  if (equipData_) {
    int count = 0;
    for (const Item* item : equipData_->stocks) {
      if (item) WriteInt(Key("equ", count++), item->itemNumber);
    }
    SaveStore::SetInt("equco", count);
  }
  if (fusionData_) {
    int count = 0;
    for (const Item* item : fusionData_->stocks) {
      if (item) WriteInt(Key("fus", count++), item->itemNumber);
    }
    SaveStore::SetInt("fusco", count);
  }
  SaveStore::Flush();
}

// ---- gear equip rules ----

namespace {

// Equipment points by grade: legend 5, special 4, rare 3, advanced 2,
// normal 1, myth 6.
constexpr int kGradePoints[] = {5, 4, 3, 2, 1, 6};

engine::Color EquipTrailColor(ItemGrade grade) {
  switch (grade) {
    case ItemGrade::Legend: return {1, 0, 0, 1};
    case ItemGrade::Special: return {1, 0.92156863f, 0.015686275f, 1};
    case ItemGrade::Rare: return {1, 0, 1, 1};
    case ItemGrade::Advance: return {0, 1, 0, 1};
    case ItemGrade::Normal: return {1, 1, 1, 1};
    case ItemGrade::Myth: return {0, 0, 0, 1};
  }
  return {1, 1, 1, 1};
}

}  // namespace

PlayerData::Trail* PlayerData::TrailOf(const Item& item) {
  switch (item.itemType) {
    case ItemType::Shoes: return &boots;
    case ItemType::Glove: return &left;
    case ItemType::Armor: return &body;
    case ItemType::Helmet: return &head;
    case ItemType::Trouser: return &pants;
    default: return nullptr;
  }
}

void PlayerData::AddGearStats(const Item& item, float sign) {
  float l = (1 + item.lev * 0.01f) * sign;
  dmg += l * item.Damage;
  attackspeed += attackspeedBasic * 0.01f * item.AttackSpeed * l;
  maxHp += l * (item.HP * 5);
  bullet += l * item.bullet;
  movespeed += movespeedBasic * 0.01f * item.MovingSpeed * l;
  critical += l * item.Critical;
  avoid += l * item.Avoidability;
  criticalPower += l * item.CriticalPower;
  control += l * item.control;
  currentControl += l * item.control;
}

void PlayerData::EquipItem(Item* item) {
  if (!item) return;
  AddGearStats(*item, 1);
  skill += item->skill;
  level += static_cast<float>(item->level);
  skill2 += item->skill2;
  level2 += static_cast<float>(item->level2);
  skill3 += item->skill3;
  level3 += static_cast<float>(item->level3);
  skill4 += item->skill4;
  level4 += static_cast<float>(item->level4);
  skill5 += item->skill5;
  level5 += static_cast<float>(item->level5);
  skill6 += item->skill6;
  level6 += static_cast<float>(item->level6);
  skill7 += item->skill7;
  level7 += static_cast<float>(item->level7);
  if (skill2 > 0) engine::ShowIfAlive(Child(ShieldChar.get(), skill2 - 1), true);
  if (skill3 > 0) engine::ShowIfAlive(Child(HelmetChar.get(), skill3 - 1), true);
  currentHp = maxHp;
  totalLv += kGradePoints[static_cast<int>(item->itemGrade)];
  totalTxt = engine::Format::N1(totalLv * 2.5);
  if (totalLv >= 40) markAchievement(26);
  if (Trail* trail = TrailOf(*item)) {
    trail->on = true;
    trail->startColor = EquipTrailColor(item->itemGrade);
  }
}

void PlayerData::DeEquipItem(Item* item) {
  if (!item) return;
  if (skill2 != 0) engine::ShowIfAlive(Child(ShieldChar.get(), skill2 - 1), false);
  if (skill3 != 0) engine::ShowIfAlive(Child(HelmetChar.get(), skill3 - 1), false);
  AddGearStats(*item, -1);
  // Options are cleared, not subtracted.
  auto clear = [](int from, int& skillField, int levelFrom, float& levelField) {
    if (from != 0) skillField = 0;
    if (levelFrom != 0) levelField = 0;
  };
  clear(item->skill, skill, item->level, level);
  clear(item->skill2, skill2, item->level2, level2);
  clear(item->skill3, skill3, item->level3, level3);
  clear(item->skill4, skill4, item->level4, level4);
  clear(item->skill5, skill5, item->level5, level5);
  clear(item->skill6, skill6, item->level6, level6);
  clear(item->skill7, skill7, item->level7, level7);
  currentHp = maxHp;
  totalLv -= kGradePoints[static_cast<int>(item->itemGrade)];
  totalTxt = engine::Format::N1(totalLv * 2.5);
  if (Trail* trail = TrailOf(*item)) trail->on = false;
}

// ---- spirit equip rules ----

void PlayerData::EquipElement(Element* spirit, int slot) {
  if (spirit && slot >= 1 && slot <= 4) {
    int packedLevel = static_cast<int>(std::lround(level7));
    // Each slot is one decimal digit: a code or level above 9, or a slot that
    // is not empty, would spill into the next slot.
    bool fits = spirit->skill7 >= 0 && spirit->skill7 <= 9 && spirit->level7 >= 0 && spirit->level7 <= 9 &&
                skill7 >= 0 && packedLevel >= 0 && Digit(skill7, slot) == 0 && Digit(packedLevel, slot) == 0;
    if (fits) {
      int w = kDigitWeight[slot - 1];
      skill7 += spirit->skill7 * w;
      level7 += static_cast<float>(spirit->level7 * w);
      myth += static_cast<float>(spirit->myth);
    } else {
      engine::log::Warning("PlayerData.EquipElement: spirit " + std::to_string(spirit->elementNumber) +
                           " does not fit spirit slot " + std::to_string(slot));
    }
  }
  if (elementReset) elementReset();
}

void PlayerData::DeEquipElement(Element* spirit, int slot) {
  if (spirit && slot >= 1 && slot <= 4 && skill7 >= 0 && level7 >= 0) {
    int w = kDigitWeight[slot - 1];
    int packedLevel = static_cast<int>(std::lround(level7));
    int code = Digit(skill7, slot);
    int lv = Digit(packedLevel, slot);
    bool held = code == spirit->skill7 && lv == spirit->level7;
    if (!held)
      engine::log::Warning("PlayerData.DeEquipElement: spirit slot " + std::to_string(slot) +
                           " did not hold spirit " + std::to_string(spirit->elementNumber) + "; the slot is cleared");
    // Clearing the slot's digits keeps the other slots intact even when the
    // packed values were out of step.
    skill7 -= code * w;
    level7 = static_cast<float>(packedLevel - lv * w);
    // Its myth value was added only if it was packed in (see EquipElement).
    if (held) myth -= static_cast<float>(spirit->myth);
  }
  if (elementReset) elementReset();
}

}  // namespace game
