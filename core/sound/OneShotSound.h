#pragma once
// The object of one sound effect: carries its own audio source, so that
// effects overlap freely. It is switched off when its clip has played (Done,
// which stops what is left of it) and kept for the next effect of its name;
// destroying it stops its sound too.
#include "platform/device/audio_source.h"
#include "platform/runtime/component.h"
#include "platform/runtime/game_object.h"

namespace game {

class OneShotSound : public engine::Component {
 public:
  static void Methods(engine::MethodTable& t) { t.Method("Done", &OneShotSound::Done); }
  engine::AudioSource source;
  void Done() {
    source.Stop();
    gameObject().SetActive(false);
  }
};

}  // namespace game
