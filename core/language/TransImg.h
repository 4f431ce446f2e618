#pragma once
// Language widget for picture: each time its object is switched on while
// texts are shown in English, the image on the same object takes its English
// twin `eng`. In Korean the authored content stays; it never switches back.
#include <string>

#include "platform/runtime/component.h"

namespace game {

class TransImg : public engine::Component {
 public:
  TransImg() = default;
  explicit TransImg(std::string english) : eng(std::move(english)) {}

  const std::string& english() const { return eng; }

  // ---- engine hooks ----
  void OnEnable() override;

 private:
  // The English twin (a picture), authored with the scene.
  std::string eng;
};

}  // namespace game
