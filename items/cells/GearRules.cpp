/*
 * Turns an item's stats into changes on the hero's running totals, and back again when the item
 * comes off. `BonusAt` computes a bonus, `ApplyBonus` adds or subtracts it, and `EquipItem` and
 * `DeEquipItem` wrap the two with skill options, decorations, health, points and trail.
 * `EquipItem` returns the bonus it added; the caller has to keep it and hand it to `DeEquipItem`,
 * which does not compute it again.
 */
#include "items/cells/GearRules.h"

#include "core/record/PlayerData.h"
#include "items/model/Item.h"
#include "platform/runtime/format.h"
#include "platform/runtime/game_object.h"
#include "state/AchievementMarks.h"

namespace game {

namespace {

// Myth is black here but red in `RestoredTrailColor`, so the two tables are not interchangeable.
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

// Points into `p` itself. Types without a trail, such as a weapon or a ring, give nullptr, and
// both callers then skip the trail.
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

// Options count from 1 and children from 0, so option 3 is child 2. Option 0 means no decoration.
void ShowDecorations(PlayerData& p, bool shown) {
  if (p.skill2 > 0) engine::ShowIfAlive(Child(p.ShieldChar.get(), p.skill2 - 1), shown);
  if (p.skill3 > 0) engine::ShowIfAlive(Child(p.HelmetChar.get(), p.skill3 - 1), shown);
}

// Skill slots 1 to 6: the option and its level of each. The seventh holds the
// equipped spirits' digits (spirits/), which no item carries (the item table
// refuses it).
struct SkillSlot {
  int Item::*skill;
  int Item::*level;
  int PlayerRecord::*heroSkill;
  float PlayerRecord::*heroLevel;
};

}  // namespace

GearBonus& GearBonus::operator+=(const GearBonus& o) {
  dmg += o.dmg;
  attackspeed += o.attackspeed;
  maxHp += o.maxHp;
  bullet += o.bullet;
  movespeed += o.movespeed;
  critical += o.critical;
  avoid += o.avoid;
  criticalPower += o.criticalPower;
  control += o.control;
  currentControl += o.currentControl;
  return *this;
}

// The table is indexed by the numeric value of `ItemGrade`, so reordering that enum would change
// the points. A value outside 0 to 5 gives 0.
int GradePoints(const Item& item) {
  static constexpr int kPoints[] = {5, 4, 3, 2, 1, 6};
  const int g = static_cast<int>(item.itemGrade);
  return g >= 0 && g < 6 ? kPoints[g] : 0;
}

GearBonus BonusAt(const PlayerData& p, const Item& item, float l) {
  GearBonus b;
  b.dmg = l * static_cast<float>(item.Damage);
  b.attackspeed = p.attackspeedBasic * 0.01f * static_cast<float>(item.AttackSpeed) * l;
  b.maxHp = l * static_cast<float>(item.HP * 5);
  b.bullet = l * static_cast<float>(item.bullet);
  b.movespeed = p.movespeedBasic * 0.01f * static_cast<float>(item.MovingSpeed) * l;
  b.critical = l * static_cast<float>(item.Critical);
  b.avoid = l * static_cast<float>(item.Avoidability);
  b.criticalPower = l * static_cast<float>(item.CriticalPower);
  b.control = l * static_cast<float>(item.control);
  b.currentControl = b.control;
  return b;
}

// `sign` is 1 to put a bonus on and -1 to take the same bonus off.
void ApplyBonus(PlayerData& p, const GearBonus& b, float sign) {
  p.dmg += sign * b.dmg;
  p.attackspeed += sign * b.attackspeed;
  p.maxHp += sign * b.maxHp;
  p.bullet += sign * b.bullet;
  p.movespeed += sign * b.movespeed;
  p.critical += sign * b.critical;
  p.avoid += sign * b.avoid;
  p.criticalPower += sign * b.criticalPower;
  p.control += sign * b.control;
  p.currentControl += sign * b.currentControl;
}

namespace {

const SkillSlot kSkillSlots[] = {
    {&Item::skill, &Item::level, &PlayerRecord::skill, &PlayerRecord::level},
    {&Item::skill2, &Item::level2, &PlayerRecord::skill2, &PlayerRecord::level2},
    {&Item::skill3, &Item::level3, &PlayerRecord::skill3, &PlayerRecord::level3},
    {&Item::skill4, &Item::level4, &PlayerRecord::skill4, &PlayerRecord::level4},
    {&Item::skill5, &Item::level5, &PlayerRecord::skill5, &PlayerRecord::level5},
    {&Item::skill6, &Item::level6, &PlayerRecord::skill6, &PlayerRecord::level6},
};

}  // namespace

GearBonus EquipItem(PlayerData& p, const Item& item) {
  const GearBonus bonus = BonusAt(p, item, item.LevelFactor());
  ApplyBonus(p, bonus, 1);
  // One carrier per skill slot: a second option would read as another skill.
  for (const SkillSlot& s : kSkillSlots) {
    // A zero means the item does not carry this option, so what another item has set stays.
    if (item.*s.skill != 0) p.record.*s.heroSkill = item.*s.skill;
    if (item.*s.level != 0) p.record.*s.heroLevel = static_cast<float>(item.*s.level);
  }
  ShowDecorations(p, true);
  // Comes after `ApplyBonus`, so that the refill reaches the raised maximum.
  p.currentHp = p.maxHp;
  p.totalLv += GradePoints(item);
  p.totalTxt = engine::Format::N1(p.totalLv * 2.5);
  // Tested after this item's points are in: eight legend pieces at 5 points reach 40.
  if (p.totalLv >= 40) markAchievement(26);
  if (PlayerData::Trail* trail = TrailOf(p, item)) trail->Show(true, EquipTrailColor(item.itemGrade));
  return bonus;
}

void DeEquipItem(PlayerData& p, const Item& item, const GearBonus& applied) {
  // Hidden before the options are cleared, because the piece to hide is found by its option
  // number.
  ShowDecorations(p, false);
  // Uses the recorded bonus, since the item's level may have risen after it was put on.
  ApplyBonus(p, applied, -1);
  // Options are cleared, not subtracted.
  for (const SkillSlot& s : kSkillSlots) {
    if (item.*s.skill != 0) p.record.*s.heroSkill = 0;
    if (item.*s.level != 0) p.record.*s.heroLevel = 0;
  }
  // What the other worn gear still gives stays on the hero.
  ShowDecorations(p, true);
  p.currentHp = p.maxHp;
  p.totalLv -= GradePoints(item);
  p.totalTxt = engine::Format::N1(p.totalLv * 2.5);
  if (PlayerData::Trail* trail = TrailOf(p, item)) trail->Hide();
}

}  // namespace game
