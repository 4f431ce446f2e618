/*
 * Keeps one 32-bit row per layer, where bit b of row a set means the two touch. Set writes both
 * rows of a pair, so the matrix stays symmetric; TouchOnly and Load go through it. Accepted edits
 * raise version_ even when no bit changes, and the queries only read.
 */
#include "platform/world/layer_matrix.h"

#include <charconv>
#include <string>

#include "platform/runtime/log.h"

namespace engine {

void LayerMatrix::Reset() {
  for (uint32_t& row : rows_) row = ~0u;
  ++version_;
}

void LayerMatrix::Set(int a, int b, bool touch) {
  if (a < 0 || a >= kLayers || b < 0 || b >= kLayers) {
    log::Warning("layer pair " + std::to_string(a) + "/" + std::to_string(b) + " out of range 0..31");
    return;
  }
  if (touch) {
    rows_[a] |= 1u << b;
    rows_[b] |= 1u << a;
  } else {
    rows_[a] &= ~(1u << b);
    rows_[b] &= ~(1u << a);
  }
  ++version_;
}

void LayerMatrix::TouchOnly(int a, uint32_t touched) {
  // With touched 0x5, layer a ends up touching 0 and 2 only; version_ rises by 32, once per Set.
  for (int b = 0; b < kLayers; ++b) Set(a, b, (touched >> b) & 1u);
}

bool LayerMatrix::Touches(int a, int b) const {
  // A layer out of range counts as touching, like the default state.
  if (a < 0 || a >= kLayers || b < 0 || b >= kLayers) return true;
  return (rows_[a] >> b) & 1u;
}

bool LayerMatrix::TouchesAny(int a) const {
  if (a < 0 || a >= kLayers) return true;
  return rows_[a] != 0;
}

namespace {
bool NextInt(std::string_view& text, int& out) {
  // from_chars skips no blanks itself, so they go first; \r covers lines ending in \r\n.
  size_t start = text.find_first_not_of(" \t\r");
  if (start == std::string_view::npos) return false;
  text.remove_prefix(start);
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
  if (ec != std::errc()) return false;
  text.remove_prefix(static_cast<size_t>(end - text.data()));
  return true;
}
}  // namespace

bool LayerMatrix::Load(std::string_view text) {
  bool ok = true;
  int lineNo = 0;
  while (!text.empty()) {
    size_t eol = text.find('\n');
    std::string_view line = text.substr(0, eol);
    text = eol == std::string_view::npos ? std::string_view() : text.substr(eol + 1);
    ++lineNo;
    if (size_t hash = line.find('#'); hash != std::string_view::npos) line = line.substr(0, hash);
    if (line.find_first_not_of(" \t\r") == std::string_view::npos) continue;
    int a = -1, b = -1;
    std::string_view rest = line;
    bool good = NextInt(rest, a) && NextInt(rest, b) && rest.find_first_not_of(" \t\r") == std::string_view::npos &&
                a >= 0 && a < kLayers && b >= 0 && b < kLayers;
    if (!good) {
      log::Warning("layer matrix line " + std::to_string(lineNo) + " is not two layers 0..31: '" +
                   std::string(line) + "'");
      ok = false;
      continue;
    }
    // Lines can only part layers, never join them again: call Reset first to load a matrix afresh.
    Set(a, b, false);
  }
  return ok;
}

}  // namespace engine
