#pragma once
// The shared services' parts of the game world. The scene assembly
// (scenes/Scenes.cpp) lists them among the subsystems' parts, in build order.
#include "platform/runtime/engine.h"

namespace game {

// The canvas of the panels that pause the game, above the HUD, the hero's
// controls and the options; the subsystems' panels go under it between the
// HUD part and the death panel.
inline constexpr const char* kPanelCanvas = "PanelCanvas";

// The player record (it reads the saved language, so it comes before any
// language widget is switched on).
void BuildPlayerRecordPart(engine::Engine& engine);
// The object pool with the authored pool list.
void BuildPoolPart(engine::Engine& engine);
// The game camera with its fade images.
void BuildCameraPart(engine::Engine& engine);
// The HUD: bars, currency texts, notices (data/hud.tsv), linked to the record
// and the hero, and the canvas of the panels that pause the game
// ("PanelCanvas") with the level-up panel.
void BuildHudPart(engine::Engine& engine);
// After the panels of the subsystems: the rewarded-ad service, the death
// panel (the last panel, covering the whole view) and the notices' canvas
// above every panel.
void BuildAdsAndDeathPart(engine::Engine& engine);
// Reminders and the store-page version check.
void BuildRemindersPart(engine::Engine& engine);
// The sound manager and the options panel.
void BuildSoundPart(engine::Engine& engine);

}  // namespace game
