#pragma once
// The summoner's health bar, which also runs its waves. Each time it is
// switched on it fills its hit points (factor 100) and starts the wave loop:
// every 0.3 s the wave timer falls by one nominal frame; when it has run out
// a wave of the room's `summonee` is called at `gen` (1, 2, 3 or 5 monsters
// by the area), unless the room already holds more than 14 monsters or five
// waves came; after the fifth wave the summoner's hit points drop to 0.
#include "enemies/bars/HpBar.h"

namespace engine {
class Slider;
}  // namespace engine

namespace game {

class PlayerTargeting;
class EnemyRoom;

class SummonHpBar : public HpBar {
 public:
  static void Methods(engine::MethodTable& t);

  static constexpr int kFactor = 100;
  static constexpr float kHeight = 5;
  static constexpr int kWaves = 5;
  // More monsters than this in the room and no wave comes.
  static constexpr int kCrowd = 14;

  SummonHpBar() : HpBar(kFactor, kHeight) { Delay50 = engine::WaitSeconds(0.3f); }

  // ---- authored ----
  engine::Ref<engine::Slider> timeSlider;
  // Where the called monsters appear.
  engine::Ref<engine::GameObject> gen;
  // ---- state ----
  float summonCool = 3;
  float summonTime = 0;
  // Waves called so far; kept across switch-offs.
  int max = 0;
  engine::Ref<PlayerTargeting> playerTargeting;
  engine::Ref<EnemyRoom> room;

  // How many monsters a wave calls in area `stage`.
  static int WaveSize(int stage);

  // The wave loop.
  engine::Routine UpdateExc();

  void Start() override {}
  void OnEnable() override;
  void PhysicsStep() override {}
  void OnCopied(const engine::CopyMap& map) override;

 private:
  void Wave();
  void Show();
};

}  // namespace game
