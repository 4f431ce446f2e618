#pragma once
// The state layer: the plain records every subsystem reads and writes, below
// all of them. No UI, no components, no scene objects live here (references to
// objects that may die are engine::Ref handles).
//
// One GameState per world build, reached through State(): it belongs to the
// running engine and is made fresh when the world scene is built (ResetState),
// so that a reload of the world starts from the save as the components do.
// The components that load, show and change these records (PlayerData,
// TutorialMgr, MapScore, PlayerTargeting, Character) hold or forward to them.
//
// A test may make its own records; State() of a fresh engine is fresh.
#include "state/AchievementMarks.h"
#include "state/ArtifactRecord.h"
#include "state/Grants.h"
#include "state/LabyrinthRecord.h"
#include "state/PanelLevels.h"
#include "state/PlayerRecord.h"
#include "state/RoomRegistry.h"
#include "state/SavedParts.h"
#include "state/SharedFlags.h"
#include "state/StoryProgress.h"

namespace game {

struct GameState {
  PlayerRecord player;
  MineRecord mine;
  StoryProgress story;
  LabyrinthRecord labyrinth;
  RoomRegistry rooms;
  ArtifactRecord artifacts;
  AchievementMarks achievements;
  HeroLink hero;
  PanelLevels panels;
  Grants grants;
  SavedParts saved;
};

// The state of the running world (of the current engine).
GameState& State();
// A fresh state: every record at its defaults, nothing loaded.
void ResetState();

}  // namespace game
