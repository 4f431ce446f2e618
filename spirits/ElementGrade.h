#pragma once
#include <string_view>

#include "core/record/GradeLabels.h"

namespace game {

// Grade of a spirit; same values as the item grades.
enum class ElementGrade {
  Legend = 0,   // 전설
  Special = 1,  // 특별
  Rare = 2,     // 희귀
  Advance = 3,  // 고급
  Normal = 4,   // 일반
  Myth = 5,     // 신화
};

inline std::string_view KoreanLabel(ElementGrade g) { return kGradeKorean[static_cast<int>(g)]; }

}  // namespace game
