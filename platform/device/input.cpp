/*
 * Turns touch, mouse and back-key events into state the game can poll during a frame. Touch calls
 * edit fingers_, the working list, and Publish() then rebuilds touches_, the copy that readers
 * see. BeginFrame() has to run before a frame's events are fed, because it drops finished touches
 * and wipes the edge flags that those events set.
 */
#include "platform/device/input.h"

#include <algorithm>

namespace engine {

void Input::BeginFrame() {
  // Removal comes before the phase roll-over: a postponed release becomes Ended in the loop below
  // and must stay readable for this frame.
  fingers_.erase(std::remove_if(fingers_.begin(), fingers_.end(),
                                [](const Finger& f) {
                                  return f.touch.phase == TouchPhase::Ended ||
                                         f.touch.phase == TouchPhase::Canceled;
                                }),
                 fingers_.end());
  for (Finger& finger : fingers_) {
    if (finger.endNextFrame) {
      finger.touch.phase = TouchPhase::Ended;
      finger.endNextFrame = false;
    } else {
      finger.touch.phase = TouchPhase::Stationary;
    }
  }
  for (int b = 0; b < kMouseButtons; ++b) down_[b] = up_[b] = false;
  backDown_ = false;
  Publish();
}

void Input::Publish() {
  touches_.clear();
  for (const Finger& finger : fingers_) touches_.push_back(finger.touch);
}

Touch Input::GetTouch(int index) const {
  if (index < 0 || index >= TouchCount()) return Touch{};
  return touches_[static_cast<size_t>(index)];
}

bool Input::GetMouseButton(int button) const { return ValidButton(button) && held_[button]; }
bool Input::GetMouseButtonDown(int button) const { return ValidButton(button) && down_[button]; }
bool Input::GetMouseButtonUp(int button) const { return ValidButton(button) && up_[button]; }

// Fingers that are over, or only waiting to end, are skipped, so an id pressed again at once gets
// a new entry beside the old one. The pointer goes stale when fingers_ changes size.
Input::Finger* Input::FindLive(int fingerId) {
  for (Finger& finger : fingers_) {
    bool over = finger.touch.phase == TouchPhase::Ended || finger.touch.phase == TouchPhase::Canceled ||
                finger.endNextFrame;
    if (finger.touch.fingerId == fingerId && !over) return &finger;
  }
  return nullptr;
}

void Input::TouchDown(int fingerId, float x, float y) {
  if (FindLive(fingerId) != nullptr) {
    TouchMove(fingerId, x, y);
    return;
  }
  Finger finger;
  finger.touch = Touch{fingerId, x, y, TouchPhase::Began};
  fingers_.push_back(finger);
  Publish();
}

void Input::TouchMove(int fingerId, float x, float y) {
  Finger* finger = FindLive(fingerId);
  if (finger == nullptr) return;
  finger->touch.x = x;
  finger->touch.y = y;
  // A move in the frame of the press updates the position but keeps Began, otherwise the game
  // would miss the press.
  if (finger->touch.phase != TouchPhase::Began) finger->touch.phase = TouchPhase::Moved;
  Publish();
}

void Input::TouchUp(int fingerId) {
  Finger* finger = FindLive(fingerId);
  if (finger == nullptr) return;
  if (finger->touch.phase == TouchPhase::Began) {
    finger->endNextFrame = true;  // keep Began visible for this frame
  } else {
    finger->touch.phase = TouchPhase::Ended;
  }
  Publish();
}

void Input::TouchCancel(int fingerId) {
  Finger* finger = FindLive(fingerId);
  if (finger == nullptr) return;
  finger->touch.phase = TouchPhase::Canceled;
  Publish();
}

void Input::Tap(float x, float y) {
  int id = 0;
  // Finishing fingers count as taken here, unlike in FindLive(). With ids 0 and 1 still listed the
  // tap gets 2, so two taps in one frame stay apart.
  while (std::any_of(fingers_.begin(), fingers_.end(),
                     [id](const Finger& f) { return f.touch.fingerId == id; })) {
    ++id;
  }
  TouchDown(id, x, y);
  TouchUp(id);
}

void Input::MouseMove(float x, float y) {
  mouseX_ = x;
  mouseY_ = y;
}

void Input::MouseDown(int button, float x, float y) {
  MouseMove(x, y);
  // A repeated press while the button is held gives no second edge, though the position has
  // already moved.
  if (!ValidButton(button) || held_[button]) return;
  held_[button] = true;
  down_[button] = true;
}

void Input::MouseUp(int button, float x, float y) {
  MouseMove(x, y);
  if (!ValidButton(button) || !held_[button]) return;
  held_[button] = false;
  up_[button] = true;
}

void Input::Click(float x, float y) {
  MouseDown(0, x, y);
  MouseUp(0, x, y);
}

void Input::Clear() {
  fingers_.clear();
  touches_.clear();
  for (int b = 0; b < kMouseButtons; ++b) held_[b] = down_[b] = up_[b] = false;
  backDown_ = false;
}

}  // namespace engine
