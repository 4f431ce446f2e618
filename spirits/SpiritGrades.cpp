#include "spirits/SpiritGrades.h"

#include "core/record/GradeLabels.h"

namespace game {

namespace {

constexpr const char* kSlotEnglish[kGradeCount] = {
    "<color=orange>Legendary</color>", "<color=yellow>Special</color>", "<color=purple>Rare</color>",
    "<color=green>Advanced</color>",   "<color=white>Normal</color>",   "<color=red>Myth</color>"};
constexpr const char* kCellEnglish[kGradeCount] = {
    "<color=orange>LEGEN</color>", "<color=yellow>SPEC</color>", "<color=purple>RARE</color>",
    "<color=green>ADV</color>",    "<color=white>NORM</color>",  "<color=red>MYTH</color>"};
constexpr engine::Color kFrames[kGradeCount] = {{1, 0, 0, 1}, {1, 0.92156863f, 0.015686275f, 1}, {1, 0, 1, 1},
                                                {0, 1, 0, 1}, {1, 1, 1, 1},                     {1, 0, 0, 1}};

int Index(ElementGrade grade) {
  const int g = static_cast<int>(grade);
  return g >= 0 && g < kGradeCount ? g : static_cast<int>(ElementGrade::Normal);
}

}  // namespace

std::string_view SpiritColorTag(ElementGrade grade) { return kGradeColorTag[Index(grade)]; }

std::string SpiritGradeLabel(ElementGrade grade, SpiritScreen screen, int language) {
  const int g = Index(grade);
  if (language != 0) return screen == SpiritScreen::Cell ? kCellEnglish[g] : kSlotEnglish[g];
  std::string label(kGradeColorTag[g]);
  label += kGradeKorean[g];
  label += "</color>";
  return label;
}

engine::Color SpiritFrame(ElementGrade grade, SpiritScreen screen) {
  const int g = Index(grade);
  // The cells frame a myth spirit in magenta, the equip slots in red.
  if (screen == SpiritScreen::Cell && grade == ElementGrade::Myth) return {1, 0, 1, 1};
  return kFrames[g];
}

const std::string& SpiritName(const Element& spirit, int language) {
  return language == 0 || spirit.elementNameEng.empty() ? spirit.elementName : spirit.elementNameEng;
}

const std::string& SpiritFunc(const Element& spirit, int language) {
  return language == 0 || spirit.funcEng.empty() ? spirit.func : spirit.funcEng;
}

std::string ColoredSpiritName(const Element& spirit, int language) {
  std::string text(SpiritColorTag(spirit.elementGrade));
  text += SpiritName(spirit, language);
  text += "</color>";
  return text;
}

}  // namespace game
