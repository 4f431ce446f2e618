#pragma once
// The awakening panel. Each awakening step (charLv) is open once the hero has
// reached level charLv x 10 + 10; a step permanently adds command, maximum HP,
// evasion and mana, with a white flash, a camera shake and notices.
#include <array>

#include "platform/runtime/component.h"
#include "platform/runtime/engine.h"
#include "platform/runtime/ref.h"
#include "platform/runtime/routine.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace game {

class PlayerData;

class CharEffLv : public engine::Component {
 public:
  static void Methods(engine::MethodTable& t);

  // The hero level the step after `charLv` needs.
  static int RequiredLevel(int charLv) { return charLv * 10 + 10; }

  // ---- authored ----
  std::array<engine::Ref<engine::GameObject>, 6> tabEff, charEff;
  engine::Ref<engine::GameObject> upEff, avail;
  engine::Ref<engine::Text> Lv;
  engine::Ref<engine::Image> FadeInOutImg;
  engine::Ref<engine::Text> power, attackspeed, hp, bullet, time, avoid, moving, critical, criticalpower;
  // Seconds of scaled time between the flash's steps.
  float flashStep = 0.1f;

  // ---- state ----
  PlayerData* playerData = nullptr;

  void OnEnable() override;
  // The awakening button: takes one step when the hero's level allows it.
  void Upgrade();
  // The white flash: opaque, then fading out step by step.
  engine::Routine FadeInOut();

  // Builds the hidden panel under `canvas`.
  static CharEffLv& Build(engine::Engine& engine, engine::GameObject& canvas);

 private:
  void Refresh();
  void WriteLevel();
  void ShowSteps(bool auras);
  void WriteSummary();
};

}  // namespace game
