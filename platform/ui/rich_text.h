#pragma once
// Rich-text colour tags in texts: "<color=green>" ... "</color>", with a
// colour name or "#RRGGBB" / "#RRGGBBAA"; tags nest. A tag that is not a
// colour tag, or names an unknown colour, is ordinary text. A closing tag
// without an open one is dropped; an open tag left unclosed colours the rest.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/runtime/math.h"

namespace engine {

struct TextRun {
  std::string text;
  Color color;
  bool operator==(const TextRun&) const = default;
};

// The text cut into runs of one colour each; untagged parts take `base`.
// A tag colour keeps its own rgb and takes its alpha times base's alpha.
// Empty runs are left out; neighbours of the same colour are merged.
std::vector<TextRun> ParseRichText(std::string_view raw, Color base = Color::White());
// The text as shown, without the tags.
std::string StripRichText(std::string_view raw);
// "green", "#00ff00", "#00ff0080" -> the colour; nothing when unknown.
std::optional<Color> ParseTagColor(std::string_view value);

}  // namespace engine
