/*
 * Holds the text of the entry and passes what arrives through one path. SetText, Type and
 * SetCharacterLimit clean the whole resulting text with Clean, then Apply stores it, refreshes the
 * widgets and last calls the listeners. Type and Backspace work only while the field is focused,
 * which OnSelect and OnDeselect switch.
 */
#include "platform/ui/input_field.h"

#include "platform/ui/graphic.h"
#include "platform/ui/text.h"
#include "platform/ui/utf8.h"

namespace engine {

std::string InputField::Clean(std::string_view value) const {
  std::string out;
  if (contentType == InputContentType::Standard) {
    out = std::string(value);
  } else {
    bool dot = false;
    for (char c : value) {
      if (c >= '0' && c <= '9') {
        // Other characters are dropped, not refused: "1-2" becomes "12".
        out += c;
      } else if (c == '-' && out.empty()) {
        out += c;
      } else if (c == '.' && contentType == InputContentType::DecimalNumber && !dot) {
        dot = true;
        out += c;
      }
    }
  }
  // The cut follows the filter, so dropped characters use up no room: with limit 3, "1a2b3" gives
  // "123".
  if (characterLimit_ > 0) out = std::string(utf8::Prefix(out, static_cast<size_t>(characterLimit_)));
  return out;
}

void InputField::Apply(std::string value, bool notify) {
  bool changed = value != text_;
  text_ = std::move(value);
  UpdateDisplay();
  if (!changed || !notify) return;
  // Runs over a copy, so a handler may change the list.
  std::vector<std::function<void(const std::string&)>> handlers = onValueChanged;
  for (auto& h : handlers) {
    if (h) h(text_);
  }
}

void InputField::SetText(std::string_view value) { Apply(Clean(value), true); }
void InputField::SetTextWithoutNotify(std::string_view value) { Apply(Clean(value), false); }

void InputField::SetCharacterLimit(int limit) {
  characterLimit_ = limit < 0 ? 0 : limit;
  Apply(Clean(text_), true);
}

void InputField::Type(std::string_view typed) {
  if (!focused_ || !IsUsable()) return;
  SetText(text_ + std::string(typed));
}

void InputField::Backspace() {
  if (!focused_ || !IsUsable() || text_.empty()) return;
  std::string shorter = text_.substr(0, text_.size() - utf8::LastCharBytes(text_));
  Apply(std::move(shorter), true);
}

void InputField::OnSelect() { focused_ = IsUsable(); }

void InputField::OnDeselect() {
  // Without focus no edit was open, so onEndEdit stays silent.
  if (!focused_) return;
  focused_ = false;
  std::vector<std::function<void(const std::string&)>> handlers = onEndEdit;
  for (auto& h : handlers) {
    if (h) h(text_);
  }
}

void InputField::OnCopied(const CopyMap& map) {
  map.Remap(textComponent);
  map.Remap(placeholder);
}

void InputField::UpdateDisplay() {
  if (Text* t = textComponent.get()) t->SetText(text_);
  if (Graphic* p = placeholder.get()) p->SetEnabled(text_.empty());
}

}  // namespace engine
