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

  static constexpr const char* kStepKorean = "흑마법을 각성하여 온 몸에 힘이 흘러들어옵니다.";
  static constexpr const char* kStepEnglish = "Awakening black magic, power flows through the body.";
  static constexpr const char* kHpKorean = "베스티쿠오렐 체력 +100%";
  static constexpr const char* kHpEnglish = "Vestiquorel HP +100%";
  static constexpr const char* kAvoidKorean = "베스티쿠오렐 회피율 +3%.";
  static constexpr const char* kAvoidEnglish = "Vestiquorel evasion rate +3%.";
  static constexpr const char* kBulletKorean = "베스티쿠오렐 마력 +50%";
  static constexpr const char* kBulletEnglish = "Vestiquorel Magic +50%";
  static constexpr const char* kControlKorean = "베스티쿠오렐 지휘력 +50%.";
  static constexpr const char* kControlEnglish = "Vestiquorel Command +50%.";
  static constexpr const char* kNeedLevelKorean = "레벨에 도달하여야만 각성 가능합니다.";
  static constexpr const char* kNeedLevelEnglish = "Required Level: <color=red>";  // + level + "</color>"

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
