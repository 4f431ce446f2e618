#pragma once
#include <string_view>

#include "core/record/GradeLabels.h"

namespace game {

// Grade of an item, in the order the save and the tables use. The Korean
// label is the text shown in Korean mode.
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

}  // namespace game
