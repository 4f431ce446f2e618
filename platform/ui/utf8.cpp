/*
 * Walks UTF-8 text from the front in CharBytes steps, so counting, cutting and measuring agree on
 * where characters begin.
 */
#include "platform/ui/utf8.h"

namespace engine::utf8 {

namespace {

// The byte length of the character starting at text[i] (1 for a malformed one).
size_t CharBytes(std::string_view text, size_t i) {
  unsigned char lead = static_cast<unsigned char>(text[i]);
  // The lead byte's high bits give the length: 0xC3 >> 5 is 6, so two bytes.
  size_t n = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 1;
  // A sequence cut off by the end counts as one byte, which also keeps the loop below inside the
  // text.
  if (i + n > text.size()) return 1;
  for (size_t k = 1; k < n; ++k) {
    if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) return 1;
  }
  return n;
}

}  // namespace

size_t Length(std::string_view text) {
  size_t count = 0;
  for (size_t i = 0; i < text.size(); i += CharBytes(text, i)) ++count;
  return count;
}

std::string_view Prefix(std::string_view text, size_t count) {
  size_t i = 0;
  for (size_t c = 0; c < count && i < text.size(); ++c) i += CharBytes(text, i);
  return text.substr(0, i);
}

size_t LastCharBytes(std::string_view text) {
  size_t last = 0;
  for (size_t i = 0; i < text.size(); i += CharBytes(text, i)) last = i;
  return text.empty() ? 0 : text.size() - last;
}

}  // namespace engine::utf8
