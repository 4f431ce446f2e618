#pragma once
// A one-line text entry. The text is kept within the content type and the
// character limit: whatever arrives (typed or set by code) is filtered to the
// allowed characters and cut to the limit, counted in characters (a Korean
// syllable is one). Tapping the field selects it; while selected it takes
// typed text (UiSystem::TypeText), and losing the selection ends the edit.
// The optional text widget shows the text, the optional placeholder is shown
// only while the text is empty.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/runtime/ref.h"
#include "platform/ui/selectable.h"

namespace engine {

class Graphic;
class Text;

enum class InputContentType {
  Standard,       // anything
  IntegerNumber,  // digits, a leading '-'
  DecimalNumber,  // digits, one '.', a leading '-'
};

class InputField : public Selectable {
 public:
  InputContentType contentType = InputContentType::Standard;
  Ref<Text> textComponent;
  Ref<Graphic> placeholder;
  std::vector<std::function<void(const std::string&)>> onValueChanged;
  std::vector<std::function<void(const std::string&)>> onEndEdit;

  const std::string& text() const { return text_; }
  void SetText(std::string_view value);
  void SetTextWithoutNotify(std::string_view value);

  // 0: no limit. Lowering it cuts the current text.
  int characterLimit() const { return characterLimit_; }
  void SetCharacterLimit(int limit);

  bool isFocused() const { return focused_; }
  // Typed characters, added at the end (only while focused and usable).
  void Type(std::string_view typed);
  // Removes the last character (while focused and usable).
  void Backspace();

  void OnSelect() override;
  void OnDeselect() override;
  void OnCopied(const CopyMap& map) override;

 protected:
  void OnEnable() override { UpdateDisplay(); }

 private:
  std::string Clean(std::string_view value) const;
  void Apply(std::string value, bool notify);
  void UpdateDisplay();

  std::string text_;
  int characterLimit_ = 0;
  bool focused_ = false;
};

}  // namespace engine
