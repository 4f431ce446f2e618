#pragma once
// The object of one sound effect: carries its own audio source, so that
// effects overlap freely; destroying the object stops what is left of it.
#include "platform/device/audio_source.h"
#include "platform/runtime/component.h"

namespace game {

class OneShotSound : public engine::Component {
 public:
  engine::AudioSource source;
};

}  // namespace game
