/*
 * Gives the shown text in two forms, parsing colour tags only while richText is set.
 */
#include "platform/ui/text.h"

namespace engine {

std::string Text::plainText() const { return richText ? StripRichText(text) : text; }

std::vector<TextRun> Text::runs() const {
  if (!richText) {
    if (text.empty()) return {};
    return {TextRun{text, color}};
  }
  return ParseRichText(text, color);
}

}  // namespace engine
