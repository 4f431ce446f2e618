#pragma once
// Interned names for calls, messages and routines by name. Comparing two Names
// is an integer compare; keep hot-path names in a static Name.
#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

class Name {
 public:
  Name() = default;
  Name(std::string_view text);
  Name(const char* text) : Name(std::string_view(text)) {}
  Name(const std::string& text) : Name(std::string_view(text)) {}

  uint32_t id() const { return id_; }
  const std::string& str() const;
  bool empty() const { return id_ == 0; }
  bool operator==(const Name& other) const { return id_ == other.id_; }

 private:
  uint32_t id_ = 0;  // 0 is the empty name
};

}  // namespace engine
