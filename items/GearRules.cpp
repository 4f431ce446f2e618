/*
 * Puts an item's effects on the player record and takes them off again. AddGearStats serves both
 * directions through a sign, while the two entry points handle skill options, decorations,
 * equipment points and the trail. The bonuses are worked out from the item's level at the moment
 * of the call, so a worn item has to come off before its level changes and go back on afterwards,
 * or the difference stays in the stats.
 */
#include "items/GearRules.h"

#include "core/record/PlayerData.h"
#include "items/Item.h"
#include "platform/runtime/format.h"
#include "platform/runtime/game_object.h"
#include "state/AchievementMarks.h"

namespace game {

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
  // Reached only by a value outside the enum. With no default case above, the compiler can warn
  // when a new grade is left out.
  return {1, 1, 1, 1};
}

// Weapons, rings and the other types without a trail give nullptr, so callers must test the
// result.
PlayerData::Trail* TrailOf(PlayerData& p, const Item& item) {
  switch (item.itemType) {
    case ItemType::Shoes: return &p.boots;
    case ItemType::Glove: return &p.left;
    case ItemType::Armor: return &p.body;
    case ItemType::Helmet: return &p.head;
    case ItemType::Trouser: return &p.pants;
    default: return nullptr;
  }
}

// Child `index` of `parent`, or nullptr when there is none.
engine::GameObject* Child(engine::GameObject* parent, int index) {
  if (!parent || index < 0 || index >= parent->transform.childCount()) return nullptr;
  return &parent->transform.GetChild(index)->gameObject();
}

void AddGearStats(PlayerData& p, const Item& item, float sign) {
  // Each enhancement level adds 1 % to the bonuses: Damage 200 at lev 10 gives l = 1.1 and adds
  // 220; with sign -1 the same 220 goes out.
  float l = (1 + item.lev * 0.01f) * sign;
  p.dmg += l * item.Damage;
  // A percentage of the basic speed, not of the current one, so the amount does not depend on what
  // else is worn: basic 2 with AttackSpeed 15 at lev 0 adds 0.3.
  p.attackspeed += p.attackspeedBasic * 0.01f * item.AttackSpeed * l;
  p.maxHp += l * (item.HP * 5);
  p.bullet += l * item.bullet;
  p.movespeed += p.movespeedBasic * 0.01f * item.MovingSpeed * l;
  p.critical += l * item.Critical;
  p.avoid += l * item.Avoidability;
  p.criticalPower += l * item.CriticalPower;
  p.control += l * item.control;
  p.currentControl += l * item.control;
}

}  // namespace

void EquipItem(PlayerData& p, Item* item) {
  if (!item) return;
  AddGearStats(p, *item, 1);
  p.skill += item->skill;
  p.level += static_cast<float>(item->level);
  p.skill2 += item->skill2;
  p.level2 += static_cast<float>(item->level2);
  p.skill3 += item->skill3;
  p.level3 += static_cast<float>(item->level3);
  p.skill4 += item->skill4;
  p.level4 += static_cast<float>(item->level4);
  p.skill5 += item->skill5;
  p.level5 += static_cast<float>(item->level5);
  p.skill6 += item->skill6;
  p.level6 += static_cast<float>(item->level6);
  p.skill7 += item->skill7;
  p.level7 += static_cast<float>(item->level7);
  // The record's skill2 counts from 1 and picks a child of ShieldChar, so 3 shows child 2; skill3
  // does the same for HelmetChar.
  if (p.skill2 > 0) engine::ShowIfAlive(Child(p.ShieldChar.get(), p.skill2 - 1), true);
  if (p.skill3 > 0) engine::ShowIfAlive(Child(p.HelmetChar.get(), p.skill3 - 1), true);
  // Has to follow AddGearStats, so that health is refilled to the new maximum.
  p.currentHp = p.maxHp;
  p.totalLv += kGradePoints[static_cast<int>(item->itemGrade)];
  p.totalTxt = engine::Format::N1(p.totalLv * 2.5);
  // Eight legend pieces at 5 points each reach exactly 40.
  if (p.totalLv >= 40) markAchievement(26);
  if (PlayerData::Trail* trail = TrailOf(p, *item)) {
    trail->on = true;
    trail->startColor = EquipTrailColor(item->itemGrade);
  }
}

void DeEquipItem(PlayerData& p, Item* item) {
  if (!item) return;
  // Must run before the options are cleared: skill2 and skill3 still tell which decoration is lit,
  // and once they are 0 it could not be found.
  if (p.skill2 != 0) engine::ShowIfAlive(Child(p.ShieldChar.get(), p.skill2 - 1), false);
  if (p.skill3 != 0) engine::ShowIfAlive(Child(p.HelmetChar.get(), p.skill3 - 1), false);
  AddGearStats(p, *item, -1);
  // Options are cleared, not subtracted.
  auto clear = [](int from, int& skillField, int levelFrom, float& levelField) {
    // A slot the item leaves at 0 is not touched, so an option another item gave there survives.
    if (from != 0) skillField = 0;
    if (levelFrom != 0) levelField = 0;
  };
  clear(item->skill, p.skill, item->level, p.level);
  clear(item->skill2, p.skill2, item->level2, p.level2);
  clear(item->skill3, p.skill3, item->level3, p.level3);
  clear(item->skill4, p.skill4, item->level4, p.level4);
  clear(item->skill5, p.skill5, item->level5, p.level5);
  clear(item->skill6, p.skill6, item->level6, p.level6);
  clear(item->skill7, p.skill7, item->level7, p.level7);
  p.currentHp = p.maxHp;
  p.totalLv -= kGradePoints[static_cast<int>(item->itemGrade)];
  p.totalTxt = engine::Format::N1(p.totalLv * 2.5);
  if (PlayerData::Trail* trail = TrailOf(p, *item)) trail->on = false;
}

}  // namespace game
