#pragma once
#include <string_view>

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

inline constexpr std::string_view kItemGradeKorean[] = {"전설", "특별", "희귀", "고급", "일반", "신화"};
inline constexpr std::string_view kItemGradeEnglish[] = {"LEGEND", "SPECIAL", "RARE", "ADVANCE", "NORMAL", "MYTH"};
inline constexpr std::string_view kItemGradeColorTag[] = {"<color=orange>", "<color=yellow>", "<color=purple>",
                                                          "<color=green>",  "<color=white>",  "<color=red>"};

inline std::string_view KoreanLabel(ItemGrade g) { return kItemGradeKorean[static_cast<int>(g)]; }
inline std::string_view ColorTag(ItemGrade g) { return kItemGradeColorTag[static_cast<int>(g)]; }

}  // namespace game
