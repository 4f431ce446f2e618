#pragma once
// The spirit equip rules on the player record: a worn spirit's ability code
// and level are packed as decimal digit slot-1 of skill7 and level7 (slots 1
// to 4), and its myth value is added; taking it off clears its digits.
namespace game {

class PlayerData;
struct Element;

void EquipElement(PlayerData& record, Element* spirit, int slot);
void DeEquipElement(PlayerData& record, Element* spirit, int slot);

}  // namespace game
