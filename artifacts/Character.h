#pragma once
// The artifact collection's component. The levels and the resurrection tokens
// are the state's ArtifactRecord (State().artifacts); the collection's panel is
// built on this component.
#include "platform/runtime/component.h"
#include "state/ArtifactRecord.h"

namespace game {

class Character : public engine::Component {
 public:
  static Character& Instance();

  // The record it shows.
  ArtifactRecord& record() const;

  // Re-reads "charCnt"; an unreadable text keeps the count.
  void ReloadCharCnt() { record().ReadTokens(); }

 protected:
  void Start() override { ReloadCharCnt(); }
};

}  // namespace game
