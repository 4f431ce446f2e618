/*
 * Splits a text with colour tags into runs of one colour. ParseRichText walks the raw text,
 * gathering plain characters in a pending string and keeping the open tags' colours on a stack.
 * ReadTag decides at each '<' whether a colour tag starts there and leaves the colour value to
 * ParseTagColor. StripRichText joins the same runs, so shown and stripped text agree on what
 * counts as a tag.
 */
#include "platform/ui/rich_text.h"

#include <cctype>

namespace engine {

namespace {

struct NamedColor {
  std::string_view name;
  unsigned rgb;
};

// The colour names texts may use.
constexpr NamedColor kNamed[] = {
    {"aqua", 0x00ffff},   {"black", 0x000000},  {"blue", 0x0000ff},     {"brown", 0xa52a2a},
    {"cyan", 0x00ffff},   {"darkblue", 0x0000a0}, {"fuchsia", 0xff00ff}, {"green", 0x008000},
    {"grey", 0x808080},   {"gray", 0x808080},   {"lightblue", 0xadd8e6}, {"lime", 0x00ff00},
    {"magenta", 0xff00ff}, {"maroon", 0x800000}, {"navy", 0x000080},    {"olive", 0x808000},
    {"orange", 0xffa500}, {"purple", 0x800080}, {"red", 0xff0000},      {"silver", 0xc0c0c0},
    {"teal", 0x008080},   {"white", 0xffffff},  {"yellow", 0xffff00},
};

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Strips quotes as well as spaces, so color="red" reads like color=red. The cast to unsigned char
// is needed because isspace is undefined for negative values, which UTF-8 bytes can be.
std::string_view Trim(std::string_view s) {
  while (!s.empty() && (std::isspace(static_cast<unsigned char>(s.front())) || s.front() == '"' || s.front() == '\''))
    s.remove_prefix(1);
  while (!s.empty() && (std::isspace(static_cast<unsigned char>(s.back())) || s.back() == '"' || s.back() == '\''))
    s.remove_suffix(1);
  return s;
}

// Takes 0xRRGGBB: 0xffa500 gives 1, 0.647, 0.
Color FromRgb(unsigned rgb, float alpha = 1.0f) {
  return {((rgb >> 16) & 0xff) / 255.0f, ((rgb >> 8) & 0xff) / 255.0f, (rgb & 0xff) / 255.0f, alpha};
}

bool EqualsNoCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
  }
  return true;
}

// A tag starting at raw[i] == '<': its length and what it does.
enum class TagKind { None, Open, Close };
// The caller may use length only for Open and Close, and color only for Open; length can be set
// even when the result is None.
TagKind ReadTag(std::string_view raw, size_t i, size_t& length, Color& color) {
  size_t end = raw.find('>', i);
  if (end == std::string_view::npos) return TagKind::None;
  std::string_view body = raw.substr(i + 1, end - i - 1);
  length = end - i + 1;
  if (EqualsNoCase(Trim(body), "/color")) return TagKind::Close;
  size_t eq = body.find('=');
  if (eq == std::string_view::npos || !EqualsNoCase(Trim(body.substr(0, eq)), "color")) return TagKind::None;
  std::optional<Color> c = ParseTagColor(Trim(body.substr(eq + 1)));
  if (!c) return TagKind::None;
  color = *c;
  return TagKind::Open;
}

}  // namespace

std::optional<Color> ParseTagColor(std::string_view value) {
  value = Trim(value);
  if (!value.empty() && value.front() == '#') {
    std::string_view hex = value.substr(1);
    if (hex.size() != 6 && hex.size() != 8) return std::nullopt;
    // Alpha starts at 255, so six digits give an opaque colour; with eight, "80" gives 128 / 255,
    // about 0.5.
    unsigned v[4] = {0, 0, 0, 255};
    for (size_t k = 0; k < hex.size() / 2; ++k) {
      int hi = HexDigit(hex[2 * k]);
      int lo = HexDigit(hex[2 * k + 1]);
      if (hi < 0 || lo < 0) return std::nullopt;
      v[k] = static_cast<unsigned>(hi * 16 + lo);
    }
    return Color{v[0] / 255.0f, v[1] / 255.0f, v[2] / 255.0f, v[3] / 255.0f};
  }
  for (const NamedColor& n : kNamed) {
    if (EqualsNoCase(value, n.name)) return FromRgb(n.rgb);
  }
  return std::nullopt;
}

std::vector<TextRun> ParseRichText(std::string_view raw, Color base) {
  std::vector<TextRun> runs;
  std::vector<Color> stack;
  std::string pending;
  // Only the innermost tag counts, and alphas of nested tags don't multiply: a tag alpha of 0.5
  // over a base alpha of 0.5 gives 0.25.
  auto current = [&] {
    if (stack.empty()) return base;
    Color c = stack.back();
    c.a *= base.a;
    return c;
  };
  auto flush = [&] {
    if (pending.empty()) return;
    Color c = current();
    // Merging keeps a tag pair with nothing inside from splitting the text:
    // "a<color=red></color>b" is one run, "ab".
    if (!runs.empty() && runs.back().color == c) {
      runs.back().text += pending;
    } else {
      runs.push_back({pending, c});
    }
    pending.clear();
  };
  for (size_t i = 0; i < raw.size();) {
    if (raw[i] == '<') {
      size_t length = 0;
      Color color;
      TagKind kind = ReadTag(raw, i, length, color);
      if (kind == TagKind::Open) {
        // Flush before the stack changes, since the pending text still belongs to the previous
        // colour.
        flush();
        stack.push_back(color);
        i += length;
        continue;
      }
      if (kind == TagKind::Close) {
        flush();
        if (!stack.empty()) stack.pop_back();
        i += length;
        continue;
      }
    }
    // A '<' that starts no colour tag is kept and the scan goes on right behind it, so in
    // "<b<color=red>" the second '<' still opens a tag.
    pending += raw[i];
    ++i;
  }
  flush();
  return runs;
}

std::string StripRichText(std::string_view raw) {
  std::string out;
  for (const TextRun& run : ParseRichText(raw)) out += run.text;
  return out;
}

}  // namespace engine
