#pragma once
// The six grades shared by items and spirits, in the order the saves and the
// tables use: their Korean labels (shown in Korean mode), English labels and
// colour tags.
#include <string_view>

namespace game {

inline constexpr int kGradeCount = 6;
inline constexpr std::string_view kGradeKorean[kGradeCount] = {"전설", "특별", "희귀", "고급", "일반", "신화"};
inline constexpr std::string_view kGradeEnglish[kGradeCount] = {"LEGEND", "SPECIAL", "RARE", "ADVANCE", "NORMAL", "MYTH"};
inline constexpr std::string_view kGradeColorTag[kGradeCount] = {"<color=orange>", "<color=yellow>", "<color=purple>",
                                                                 "<color=green>",  "<color=white>",  "<color=red>"};

// The grade index of a label, Korean or English; -1 when it is neither.
inline int GradeFromLabel(std::string_view label) {
  for (int g = 0; g < kGradeCount; ++g) {
    if (label == kGradeEnglish[g] || label == kGradeKorean[g]) return g;
  }
  return -1;
}

}  // namespace game
