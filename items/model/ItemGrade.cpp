/*
 * Turns a grade into what the screens show: a fixed tint, and a label text picked by screen and
 * language.
 */
#include "items/model/ItemGrade.h"

#include "core/language/Texts.h"

namespace game {

engine::Color GradeTint(ItemGrade g) {
  switch (g) {
    case ItemGrade::Legend: return {1, 0, 0, 1};
    case ItemGrade::Special: return {1, 0.92156863f, 0.015686275f, 1};
    case ItemGrade::Rare: return {1, 0, 1, 1};
    case ItemGrade::Advance: return {0, 1, 0, 1};
    case ItemGrade::Normal: return {1, 1, 1, 1};
    case ItemGrade::Myth: return {1, 0, 0, 1};
  }
  // Reached only by a value outside the enum, such as a bad cast, which is then tinted white like
  // normal.
  return {1, 1, 1, 1};
}

const std::string& GradeLabel(ItemGrade g, GradeScreen screen, int language) {
  const bool cell = screen == GradeScreen::Cell;
  switch (g) {
    case ItemGrade::Legend: return (cell ? "grade.cell.legend"_text : "grade.slot.legend"_text).In(language);
    case ItemGrade::Special: return (cell ? "grade.cell.special"_text : "grade.slot.special"_text).In(language);
    case ItemGrade::Rare: return (cell ? "grade.cell.rare"_text : "grade.slot.rare"_text).In(language);
    case ItemGrade::Advance: return (cell ? "grade.cell.advance"_text : "grade.slot.advance"_text).In(language);
    case ItemGrade::Myth: return (cell ? "grade.cell.myth"_text : "grade.slot.myth"_text).In(language);
    // Normal leaves the switch for the shared return below, which also serves a value outside the
    // enum, so every path yields a label.
    case ItemGrade::Normal: break;
  }
  return (cell ? "grade.cell.normal"_text : "grade.slot.normal"_text).In(language);
}

}  // namespace game
