#pragma once
// Touches, the mouse and the device's back key, as the game reads them each
// frame.
//
// Frame rule: the engine calls BeginFrame() at the start of every frame and
// then feeds that frame's events (the desktop window from its event queue,
// tests and scripts through the source calls below). Edge states (a touch's
// Began/Ended phase, GetMouseButtonDown/Up, BackKeyDown) hold for the rest of
// that frame and are cleared by the next BeginFrame(). An event fed between two
// BeginFrame() calls is visible at once.
//
// A finger that goes down and up within one frame is still seen: it reports
// Began in that frame and Ended in the next one, so a tap never vanishes.
#include <vector>

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
  int fingerId = -1;
  float x = 0;  // screen pixels, origin bottom-left as the game's screen points
  float y = 0;
  TouchPhase phase = TouchPhase::Canceled;
};

class Input {
 public:
  static constexpr int kMouseButtons = 3;

  // Rolls the edge states over to a new frame.
  void BeginFrame();

  // Reading.
  int TouchCount() const { return static_cast<int>(touches_.size()); }
  // Touch i in the order the fingers went down; out of range gives a
  // Canceled touch with finger id -1.
  Touch GetTouch(int index) const;
  bool GetMouseButton(int button) const;
  bool GetMouseButtonDown(int button) const;
  bool GetMouseButtonUp(int button) const;
  float MouseX() const { return mouseX_; }
  float MouseY() const { return mouseY_; }
  bool BackKeyDown() const { return backDown_; }

  // Source: fingers. A finger id already down is moved instead of pressed
  // again; releasing or moving an unknown finger does nothing.
  void TouchDown(int fingerId, float x, float y);
  void TouchMove(int fingerId, float x, float y);
  void TouchUp(int fingerId);
  void TouchCancel(int fingerId);
  // One finger down and up at (x, y) in this frame (finger id: the lowest free).
  void Tap(float x, float y);

  // Source: mouse.
  void MouseMove(float x, float y);
  void MouseDown(int button, float x, float y);
  void MouseUp(int button, float x, float y);
  // Button 0 down and up at (x, y) in this frame.
  void Click(float x, float y);

  // Source: the back key (Escape on the desktop).
  void PressBack() { backDown_ = true; }

  // Everything released, no edges (focus lost, tests).
  void Clear();

 private:
  struct Finger {
    Touch touch;
    bool endNextFrame = false;
  };
  Finger* FindLive(int fingerId);
  static bool ValidButton(int button) { return button >= 0 && button < kMouseButtons; }

  std::vector<Finger> fingers_;
  std::vector<Touch> touches_;  // the readable copy of fingers_
  void Publish();

  bool held_[kMouseButtons] = {};
  bool down_[kMouseButtons] = {};
  bool up_[kMouseButtons] = {};
  float mouseX_ = 0;
  float mouseY_ = 0;
  bool backDown_ = false;
};

}  // namespace engine
