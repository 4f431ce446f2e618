#pragma once
// The level-up panel of the world's HUD: shown by the level-up routine with
// the gems, gold and ticket it granted, while the game is paused. Until the
// level-up card slot takes the panel over, its button closes it, resumes the
// game (unless the death screen holds it) and saves.
#include "core/hud/HudText.h"
#include "platform/runtime/component.h"
#include "platform/runtime/engine.h"

namespace game {

class PlayerData;

class LevelUpPanel : public engine::Component {
 public:
  static void Methods(engine::MethodTable& t);

  // Closes the panel, resumes the game and saves.
  void Close();

  // Builds the hidden panel under `canvas` and links it and its lines to
  // the record.
  static LevelUpPanel& Build(engine::Engine& engine, engine::GameObject& canvas, PlayerData& record);
};

}  // namespace game
