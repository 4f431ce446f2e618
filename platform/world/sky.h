#pragma once
// The sky of a scene: which sky material is shown and its float values by
// name (the renderer turns the sky by "_Rotation", in degrees).
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/runtime/component.h"

namespace engine {

class Sky : public Component {
 public:
  std::string material;

  void SetFloat(std::string_view name, float value) {
    for (auto& [key, v] : floats_) {
      if (key == name) {
        v = value;
        return;
      }
    }
    floats_.emplace_back(std::string(name), value);
  }
  // 0 when never set.
  float GetFloat(std::string_view name) const {
    for (const auto& [key, v] : floats_) {
      if (key == name) return v;
    }
    return 0;
  }

 private:
  std::vector<std::pair<std::string, float>> floats_;
};

}  // namespace engine
