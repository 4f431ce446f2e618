#pragma once
// The gear equip rules on the player record: putting an item on adds its
// bonuses at its current enhancement level, its skill options and its
// equipment points, and lights its trail; taking it off takes the same
// amounts away and clears the options it gave.
namespace game {

class PlayerData;
struct Item;

void EquipItem(PlayerData& record, Item* item);
void DeEquipItem(PlayerData& record, Item* item);

}  // namespace game
