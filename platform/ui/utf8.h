#pragma once
// Character counts and cuts of UTF-8 text that never split a character. A
// malformed byte counts as one character of its own, so any input is safe.
#include <cstddef>
#include <string>
#include <string_view>

namespace engine::utf8 {

size_t Length(std::string_view text);
// The first `count` characters.
std::string_view Prefix(std::string_view text, size_t count);
// The byte length of the last character (0 for empty text).
size_t LastCharBytes(std::string_view text);

}  // namespace engine::utf8
