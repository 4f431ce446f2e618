#pragma once
#include <string_view>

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

inline constexpr std::string_view kElementGradeKorean[] = {"전설", "특별", "희귀", "고급", "일반", "신화"};
inline constexpr std::string_view kElementGradeEnglish[] = {"LEGEND", "SPECIAL", "RARE", "ADVANCE", "NORMAL", "MYTH"};

inline std::string_view KoreanLabel(ElementGrade g) { return kElementGradeKorean[static_cast<int>(g)]; }

}  // namespace game
