#pragma once
// A particle effect as game code drives it: playing or not, and its start
// colour. The desktop renderer draws it simply; nothing is simulated here.
#include "platform/runtime/component.h"
#include "platform/runtime/math.h"

namespace engine {

class ParticleEffect : public Component {
 public:
  Color startColor = Color::White();
  bool loop = false;
  bool playOnEnable = true;

  void Play() { playing_ = true; }
  void Stop() { playing_ = false; }
  bool isPlaying() const { return playing_ && isActiveAndEnabled(); }

  void OnEnable() override {
    if (playOnEnable) playing_ = true;
  }
  void OnDisable() override { playing_ = false; }

 private:
  bool playing_ = false;
};

}  // namespace engine
