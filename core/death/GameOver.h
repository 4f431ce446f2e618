#pragma once
// The death panel's component: the three ways on after the hero has died.
// A revive after a rewarded ad, a revive for 1000 gold, or the town (the
// world reloaded). A scene allows one death screen: `isDead` is set at the
// first death and by each revive, so a later death in the same scene goes
// straight back to the town.
#include "platform/runtime/component.h"
#include "platform/runtime/ref.h"

namespace game {

class PlayerData;

class GameOver : public engine::Component {
 public:
  // The cached one, else the first in the scene (the death panel, shown or
  // hidden), else a new object "GameOver".
  static GameOver& Instance();
  static void Methods(engine::MethodTable& t);

  // The hero has already died once in this scene.
  bool isDead = false;
  engine::Ref<PlayerData> playerData;

  // The revive granted after a rewarded ad.
  void Ad();
  // The panel's ad choice, through the ad service: its reward revives 1 s of
  // real time after the ad (also while the game is paused); with ads removed
  // at once.
  void ReviveAd();
  // The revive for 1000 gold; refused with a notice when gold is short.
  void Gem();
  // Back to the town: saves, resumes and reloads the world.
  void Town();

  // Time scale back to 1, unless the death panel is up: what ends a pause of
  // its own (a level-up) never runs the game under the death screen.
  static void ResumeTime();
  // Whether the death panel is up.
  static bool PanelUp();

  void Start() override;

 private:
  void Revive();
  PlayerData& Data();
};

}  // namespace game
