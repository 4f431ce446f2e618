#pragma once
// The game's scenes by build index: 0 the title, 1 the game world, 3 the
// loader between a run's end and the world. The program registers them and
// then loads scene 0.
//
// The game world is put together by parts, one per subsystem, each placing
// its own objects; a subsystem joins by adding its builder to the list in
// Scenes.cpp (one line) and declaring it below.
#include "campaign/Places.h"
#include "hero/HeroPart.h"
#include "platform/runtime/engine.h"

namespace game {

void RegisterScenes(engine::Engine& engine);

// The scenes' builders.
void BuildTitle(engine::Engine& engine);
void BuildWorld(engine::Engine& engine);
void BuildBetween(engine::Engine& engine);

// A part of the game world.
using WorldPart = void (*)(engine::Engine& engine);

// ---- parts of the game world ----
// The player record and the tables and storages it loads into.
void BuildPlayerRecordPart(engine::Engine& engine);
// The object pool with the authored pool list.
void BuildPoolPart(engine::Engine& engine);
// The game camera with its fade images.
void BuildCameraPart(engine::Engine& engine);
// The HUD: bars, currency texts, notices (data/hud.tsv).
void BuildHudPart(engine::Engine& engine);
// Reminders and the store-page version check.
void BuildRemindersPart(engine::Engine& engine);
// The sound manager and the options panel.
void BuildSoundPart(engine::Engine& engine);

}  // namespace game
