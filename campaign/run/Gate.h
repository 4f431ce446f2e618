#pragma once
// A gate volume between two rooms: while the hero stands in it the grade
// clock holds.
#include "platform/runtime/component.h"
#include "platform/runtime/ref.h"

namespace game {

class StageMgr;

class Gate : public engine::Component {
 public:
  engine::Ref<StageMgr> stageMgr;  // cached when the gate is switched on

  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;

  // ---- engine hooks ----
  void OnEnable() override;
};

}  // namespace game
