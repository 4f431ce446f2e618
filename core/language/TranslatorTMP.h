#pragma once
// Language widget for world-space rich text (the overhead and floating texts): each time its object is switched on while
// texts are shown in English, the text on the same object takes its English
// twin `eng`. In Korean the authored content stays; it never switches back.
#include <string>

#include "platform/runtime/component.h"

namespace game {

class TranslatorTMP : public engine::Component {
 public:
  TranslatorTMP() = default;
  explicit TranslatorTMP(std::string english) : eng(std::move(english)) {}

  const std::string& english() const { return eng; }

  // ---- engine hooks ----
  void OnEnable() override;

 private:
  // The English twin (a text), authored with the scene.
  std::string eng;
};

}  // namespace game
