#pragma once
// The death-token exchange: each control takes one death token for gold, a
// memory fragment, summoning stones, awakening stones or enchantment stones,
// replays the click effect, toasts, stores and flushes. Without a token it
// only says so.
#include "platform/runtime/component.h"
#include "platform/runtime/game_object.h"
#include "platform/runtime/ref.h"
#include "platform/ui/text.h"

namespace game {

class PlayerData;

class Soul : public engine::Component {
 public:
  static void Methods(engine::MethodTable& t);

  static constexpr float kEffectTime = 2.0f;

  engine::Ref<PlayerData> playerData;
  engine::Ref<engine::Text> count;
  engine::Ref<engine::GameObject> soul, clickEff, alarm, alarmMap, alarmIn;

  void gold();
  void memory();
  void control();
  void mp();
  void dmg();
  void close();
  void OffEff();

  void OnEnable() override;

 private:
  // Takes one token and replays the effect; false (toast only) without one.
  bool Take();
  PlayerData& Record();
};

}  // namespace game
