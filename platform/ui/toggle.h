#pragma once
// An on/off switch: a click flips it; changes call onValueChanged with the
// new state. The optional graphic (a check mark) is shown only while on.
#include <functional>
#include <vector>

#include "platform/runtime/ref.h"
#include "platform/ui/selectable.h"

namespace engine {

class Graphic;

class Toggle : public Selectable {
 public:
  Ref<Graphic> graphic;
  std::vector<std::function<void(bool)>> onValueChanged;

  bool isOn() const { return isOn_; }
  void SetIsOn(bool on);
  void SetIsOnWithoutNotify(bool on);

  void OnPointerClick(const PointerEvent& e) override;
  void OnCopied(const CopyMap& map) override;

 protected:
  void OnEnable() override { UpdateGraphic(); }

 private:
  void UpdateGraphic();
  bool isOn_ = false;
};

}  // namespace engine
