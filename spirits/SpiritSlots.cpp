#include "spirits/SpiritSlots.h"

#include <cmath>
#include <string>

#include "core/record/PlayerData.h"
#include "platform/runtime/log.h"
#include "spirits/Element.h"

namespace game {

namespace {

constexpr int kDigitWeight[] = {1, 10, 100, 1000};

int Digit(int packed, int slot) { return (packed / kDigitWeight[slot - 1]) % 10; }

}  // namespace

void EquipElement(PlayerData& p, Element* spirit, int slot) {
  if (spirit && slot >= 1 && slot <= 4) {
    int packedLevel = static_cast<int>(std::lround(p.level7));
    // Each slot is one decimal digit: a code or level above 9, or a slot that
    // is not empty, would spill into the next slot.
    bool fits = spirit->skill7 >= 0 && spirit->skill7 <= 9 && spirit->level7 >= 0 && spirit->level7 <= 9 &&
                p.skill7 >= 0 && packedLevel >= 0 && Digit(p.skill7, slot) == 0 && Digit(packedLevel, slot) == 0;
    if (fits) {
      int w = kDigitWeight[slot - 1];
      p.skill7 += spirit->skill7 * w;
      p.level7 += static_cast<float>(spirit->level7 * w);
      p.myth += static_cast<float>(spirit->myth);
    } else {
      engine::log::Warning("PlayerData.EquipElement: spirit " + std::to_string(spirit->elementNumber) +
                           " does not fit spirit slot " + std::to_string(slot));
    }
  }
  if (p.elementReset) p.elementReset();
}

void DeEquipElement(PlayerData& p, Element* spirit, int slot) {
  if (spirit && slot >= 1 && slot <= 4 && p.skill7 >= 0 && p.level7 >= 0) {
    int w = kDigitWeight[slot - 1];
    int packedLevel = static_cast<int>(std::lround(p.level7));
    int code = Digit(p.skill7, slot);
    int lv = Digit(packedLevel, slot);
    bool held = code == spirit->skill7 && lv == spirit->level7;
    if (!held)
      engine::log::Warning("PlayerData.DeEquipElement: spirit slot " + std::to_string(slot) +
                           " did not hold spirit " + std::to_string(spirit->elementNumber) + "; the slot is cleared");
    // Clearing the slot's digits keeps the other slots intact even when the
    // packed values were out of step.
    p.skill7 -= code * w;
    p.level7 = static_cast<float>(packedLevel - lv * w);
    // Its myth value was added only if it was packed in (see EquipElement).
    if (held) p.myth -= static_cast<float>(spirit->myth);
  }
  if (p.elementReset) p.elementReset();
}

}  // namespace game
