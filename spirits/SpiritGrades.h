#pragma once
// How a spirit's grade reads: the colour tag, the grade labels of the equip
// slots and of the storage cells, and the frame colours behind them.
#include <string>

#include "platform/runtime/math.h"
#include "spirits/Element.h"

namespace game {

enum class SpiritScreen { Cell, EquipSlot };

// "<color=orange>" ... by grade.
std::string_view SpiritColorTag(ElementGrade grade);
// The grade label of a cell or an equip slot: the coloured Korean grade name
// in Korean, the screen's English label in English.
std::string SpiritGradeLabel(ElementGrade grade, SpiritScreen screen, int language);
// The frame colour of a cell or an equip slot.
engine::Color SpiritFrame(ElementGrade grade, SpiritScreen screen);
// The spirit's name and ability text in the language shown (the database
// keeps both; nothing writes one over the other).
const std::string& SpiritName(const Element& spirit, int language);
const std::string& SpiritFunc(const Element& spirit, int language);
// The grade's colour tag, the name and "</color>".
std::string ColoredSpiritName(const Element& spirit, int language);

}  // namespace game
