/*
 * Interns strings: equal texts get the same id, which indexes a table that only grows.
 */
#include "platform/runtime/name.h"

#include <deque>
#include <unordered_map>

namespace engine {
namespace {

struct NameTable {
  std::unordered_map<std::string_view, uint32_t> ids;
  std::deque<std::string> texts{std::string()};  // stable storage; [0] is empty
};

NameTable& Table() {
  static NameTable table;
  return table;
}

}  // namespace

Name::Name(std::string_view text) {
  if (text.empty()) return;
  NameTable& table = Table();
  auto it = table.ids.find(text);
  if (it != table.ids.end()) {
    id_ = it->second;
    return;
  }
  table.texts.emplace_back(text);
  id_ = static_cast<uint32_t>(table.texts.size() - 1);
  // The key must view the stored copy, not the caller's text, which may vanish. Appending to a
  // deque leaves existing strings in place, so keys stay valid.
  table.ids.emplace(table.texts.back(), id_);
}

const std::string& Name::str() const { return Table().texts[id_]; }

}  // namespace engine
