#pragma once
// A text of the HUD as a game component sees it: the value it last showed
// and the widget that shows it. The widget may be unset (a bare scene); the
// value is kept either way, so the component reads back what it showed.
#include <string>
#include <string_view>

#include "platform/runtime/ref.h"
#include "platform/ui/text.h"

namespace game {

class HudText {
 public:
  engine::Ref<engine::Text> widget;

  void Set(std::string value) {
    value_ = std::move(value);
    if (engine::Text* t = widget.get()) t->SetText(value_);
  }
  HudText& operator=(std::string value) {
    Set(std::move(value));
    return *this;
  }
  const std::string& value() const { return value_; }

 private:
  std::string value_;
};

}  // namespace game
