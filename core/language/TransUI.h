#pragma once
// Language widget for UI rich text: each time its object is switched on while
// texts are shown in English, the text on the same object takes its English
// twin `eng`. In Korean the authored content stays; it never switches back.
#include <string>

#include "platform/runtime/component.h"

namespace game {

class TransUI : public engine::Component {
 public:
  TransUI() = default;
  explicit TransUI(std::string english) : eng(std::move(english)) {}

  const std::string& english() const { return eng; }

  // ---- engine hooks ----
  void OnEnable() override;

 private:
  // The English twin (a text), authored with the scene.
  std::string eng;
};

}  // namespace game
