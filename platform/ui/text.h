#pragma once
// A text widget. `text` keeps the raw string with its rich-text colour tags;
// plainText() is what the player reads and runs() what the renderer draws.
#include <string>
#include <vector>

#include "platform/ui/graphic.h"
#include "platform/ui/rich_text.h"

namespace engine {

enum class TextAlign {
  UpperLeft, UpperCenter, UpperRight,
  MiddleLeft, MiddleCenter, MiddleRight,
  LowerLeft, LowerCenter, LowerRight,
};

class Text : public Graphic {
 public:
  std::string text;
  float fontSize = 40;  // reference pixels
  TextAlign alignment = TextAlign::MiddleCenter;
  bool richText = true;  // false: tags are shown as written
  // Lines longer than the rectangle break between words (or, for a word
  // wider than the rectangle, between characters); false: they run on.
  bool wrap = true;

  void SetText(std::string value) { text = std::move(value); }
  std::string plainText() const;
  std::vector<TextRun> runs() const;
};

}  // namespace engine
