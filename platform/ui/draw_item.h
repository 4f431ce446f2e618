#pragma once
// What the renderer draws for one visible widget, in screen pixels (origin
// bottom-left, y up). The UI system lists them back to front.
#include <string>
#include <vector>

#include "platform/runtime/math.h"
#include "platform/ui/image.h"
#include "platform/ui/rich_text.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_box.h"

namespace engine {

class GameObject;

struct DrawItem {
  enum class Kind { Image, Text };
  Kind kind = Kind::Image;
  const GameObject* object = nullptr;  // the widget's object, valid during the frame
  UiBox rect;
  bool clipped = false;  // inside a scroll view: draw only within `clip`
  UiBox clip;
  Color color;
  bool worldSpace = false;
  int sortOrder = 0;  // of its canvas
  // Image
  std::string sprite;
  FillMethod fillMethod = FillMethod::None;
  float fillAmount = 1;
  // Text. Each run's colour is final: the text's colour and alpha are
  // already applied (untagged runs are `color`, tagged runs take the tag's
  // rgb and the tag alpha times the text alpha), so multiply nothing more.
  std::vector<TextRun> runs;
  float fontSize = 0;  // screen pixels
  TextAlign alignment = TextAlign::MiddleCenter;
  bool wrap = false;  // break lines to the width of `rect`
};

}  // namespace engine
