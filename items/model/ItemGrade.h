#pragma once
// Grade of an item, in the order the save and the tables use, and how each
// screen shows it: the colour tag of names, the tint of cells and slots, the
// grade label (the Korean label in Korean mode; in English the bag's cells
// write it short, the gear slots in full).
#include <string>
#include <string_view>

#include "core/record/GradeLabels.h"
#include "platform/runtime/math.h"

namespace game {

enum class ItemGrade {
  Legend = 0,   // 전설
  Special = 1,  // 특별
  Rare = 2,     // 희귀
  Advance = 3,  // 고급
  Normal = 4,   // 일반
  Myth = 5,     // 신화
};

inline std::string_view KoreanLabel(ItemGrade g) { return kGradeKorean[static_cast<int>(g)]; }
inline std::string_view ColorTag(ItemGrade g) { return kGradeColorTag[static_cast<int>(g)]; }

// The tint of a bag cell and a gear slot: legend and myth red, special yellow,
// rare magenta, advanced green, normal white.
engine::Color GradeTint(ItemGrade g);

enum class GradeScreen { Cell, Slot };
// The coloured grade label of a bag cell or a gear slot in `language`.
const std::string& GradeLabel(ItemGrade g, GradeScreen screen, int language);

}  // namespace game
