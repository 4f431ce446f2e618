#pragma once
// Plays an AnimatorController on an object: parameter values by name or by
// hash, the current state of its state machine and the playback speed. The
// state machine is updated once a frame, after the frame updates and
// routines (LateUpdate), on scaled time.
//
// Asking for a parameter the controller does not have logs a warning and
// reads as 0/false.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/runtime/component.h"
#include "platform/world/animator_controller.h"

namespace engine {

class Animator : public Component {
 public:
  Animator() = default;
  explicit Animator(std::shared_ptr<const AnimatorController> controller) { SetController(std::move(controller)); }

  // Parameter hashes, for code that keeps them instead of names.
  static int StringToHash(std::string_view name);

  void SetController(std::shared_ptr<const AnimatorController> controller);
  const AnimatorController* controller() const { return controller_.get(); }

  void SetBool(std::string_view name, bool value) { Set(Find(name, name), value ? 1.0f : 0.0f); }
  void SetBool(int hash, bool value) { Set(Find(hash), value ? 1.0f : 0.0f); }
  bool GetBool(std::string_view name) const { return Get(Find(name, name)) != 0; }
  bool GetBool(int hash) const { return Get(Find(hash)) != 0; }
  void SetTrigger(std::string_view name) { Set(Find(name, name), 1); }
  void SetTrigger(int hash) { Set(Find(hash), 1); }
  void ResetTrigger(std::string_view name) { Set(Find(name, name), 0); }
  void ResetTrigger(int hash) { Set(Find(hash), 0); }
  // A trigger that is set and not consumed yet.
  bool IsTriggerSet(std::string_view name) const { return Get(Find(name, name)) != 0; }
  void SetInteger(std::string_view name, int value) { Set(Find(name, name), static_cast<float>(value)); }
  int GetInteger(std::string_view name) const { return static_cast<int>(Get(Find(name, name))); }
  void SetFloat(std::string_view name, float value) { Set(Find(name, name), value); }
  float GetFloat(std::string_view name) const { return Get(Find(name, name)); }

  float speed() const { return speed_; }
  void SetSpeed(float speed);

  // The current state's name; empty without a controller.
  const std::string& currentState() const;
  bool IsInState(std::string_view name) const { return currentState() == name; }
  // Seconds the current state has played (times the speeds).
  float stateTime() const { return stateTime_; }
  // Puts the machine in a state at once; false when there is none of that name.
  bool Play(std::string_view state);

  // Runs the state machine by `delta` seconds (the engine does this).
  void Advance(float delta);
  void LateUpdate() override;

 private:
  struct Resolved {
    int from = -1;  // -1: any state
    int to = 0;
    std::vector<int> params;
  };
  int Find(std::string_view key, std::string_view shown) const;
  int Find(int hash) const;
  void Set(int index, float value);
  float Get(int index) const;
  bool Holds(size_t transition) const;

  std::shared_ptr<const AnimatorController> controller_;
  std::vector<int> hashes_;
  std::vector<float> values_;
  std::vector<Resolved> transitions_;
  // Per state: the least exit time of the transitions tried there (from it
  // or from any state); infinity when none has one.
  std::vector<float> leastExit_;
  int state_ = -1;
  // The last update found no transition to take, and since then neither a
  // parameter nor the state changed: until the state has played to its least
  // exit time, no transition can hold, and the update has nothing to test.
  bool settled_ = false;
  float stateTime_ = 0;
  float speed_ = 1;
};

}  // namespace engine
