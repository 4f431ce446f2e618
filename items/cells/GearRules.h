#pragma once
// The gear equip rules on the player record. Putting an item on adds its
// bonuses scaled by its enhancement level (1 + lev / 100), sets the skill
// options it carries (one carrier per skill slot: the option is set, not
// added), lights its trail and adds its equipment points; taking it off takes
// away exactly the bonus that was applied, clears the options it carries and
// takes the points back.
//
// The worn list (EquipData) keeps the bonus applied to each worn item, so an
// enhancement while worn (Grow) and the unequip agree to the hundredth.
namespace game {

class PlayerData;
struct Item;

// The stat changes of one worn item.
struct GearBonus {
  float dmg = 0, attackspeed = 0, maxHp = 0, bullet = 0, movespeed = 0, critical = 0, avoid = 0,
        criticalPower = 0, control = 0, currentControl = 0;

  GearBonus& operator+=(const GearBonus& o);
};

// Equipment points by grade: legend 5, special 4, rare 3, advanced 2, normal
// 1, myth 6.
int GradePoints(const Item& item);

// What `item` gives at `factor` (its level factor when it is put on; 0.01 x
// levels for the growth of an enhancement, which leaves the current command
// alone).
GearBonus BonusAt(const PlayerData& p, const Item& item, float factor);
void ApplyBonus(PlayerData& p, const GearBonus& bonus, float sign);

// Puts `item` on: its bonus at its level, its options, decorations, full
// health, equipment points (achievement 26 at 40), trail. Answers the bonus
// applied.
GearBonus EquipItem(PlayerData& p, const Item& item);
// Takes `item` off, subtracting `applied`.
void DeEquipItem(PlayerData& p, const Item& item, const GearBonus& applied);

}  // namespace game
