/*
 * Turns a spirit's grade and language into what the screens show: colour tag, grade label, frame
 * colour and coloured name. Each grade lookup goes through Index first, so the tables are never
 * read out of bounds. The functions keep no state between calls; SpiritName and SpiritFunc return
 * references into the Element passed in, so that Element must outlive the result.
 */
#include "spirits/SpiritGrades.h"

#include "core/language/Texts.h"
#include "core/record/GradeLabels.h"
#include "items/model/ItemGrade.h"

namespace game {

namespace {

// Indexed by grade number, in the same order as kSlot below: legend 0 and myth 5 share red, so the
// two look alike in an equip slot.
constexpr engine::Color kFrames[kGradeCount] = {{1, 0, 0, 1}, {1, 0.92156863f, 0.015686275f, 1}, {1, 0, 1, 1},
                                                {0, 1, 0, 1}, {1, 1, 1, 1},                     {1, 0, 0, 1}};

// A grade outside 0 to kGradeCount - 1 reads as Normal, so a bad record gets a plain look.
int Index(ElementGrade grade) {
  const int g = static_cast<int>(grade);
  return g >= 0 && g < kGradeCount ? g : static_cast<int>(ElementGrade::Normal);
}

}  // namespace

std::string_view SpiritColorTag(ElementGrade grade) { return kGradeColorTag[Index(grade)]; }

std::string SpiritGradeLabel(ElementGrade grade, SpiritScreen screen, int language) {
  const int g = Index(grade);
  // The storage cells read as the bag's cells do; the equip slots name the
  // grade in full in English.
  if (screen == SpiritScreen::Cell) return GradeLabel(static_cast<ItemGrade>(g), GradeScreen::Cell, language);
  static const TextPair* const kSlot[kGradeCount] = {
      &"spirit.grade.legend"_text, &"spirit.grade.special"_text, &"spirit.grade.rare"_text,
      &"spirit.grade.advance"_text, &"spirit.grade.normal"_text, &"spirit.grade.myth"_text};
  return kSlot[g]->In(language);
}

engine::Color SpiritFrame(ElementGrade grade, SpiritScreen screen) {
  const int g = Index(grade);
  // The cells frame a myth spirit in magenta, the equip slots in red.
  if (screen == SpiritScreen::Cell && grade == ElementGrade::Myth) return {1, 0, 1, 1};
  return kFrames[g];
}

// Language 0 takes elementName; another language takes the English name, falling back to
// elementName when that is empty.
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
