#pragma once
// The game's scenes by build index: 0 the title, 1 the game world, 3 the
// loader between a run's end and the world. The program registers them and
// then loads scene 0.
//
// This is the one place that names every subsystem. The game world is put
// together by parts, one or more per subsystem, each placing its own objects
// and living in its subsystem; a subsystem joins by adding its part to the
// list in Scenes.cpp (one line), in build order. What a subsystem registers
// with the layers below it (its pool templates, its hooks) it registers in
// RegisterSubsystems.
#include "platform/runtime/engine.h"

namespace game {

// Registers the subsystems (once per process) and the scenes.
void RegisterScenes(engine::Engine& engine);

// Has each subsystem register with the layers below it what they build or
// call on its behalf: the pool's templates by kind. Once per process; every
// later call does nothing. RegisterScenes calls it; a test or tool that uses
// the pool list or the templates without the scenes calls it first.
void RegisterSubsystems();

// The game world (scene 1).
void BuildWorld(engine::Engine& engine);

// A part of the game world.
using WorldPart = void (*)(engine::Engine& engine);

}  // namespace game
