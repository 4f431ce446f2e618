#pragma once
// The room registry every fighter reads: who is in the room the hero is in.
//   PlayerListInRoom  the hero and the allied units in the current room; a
//                     room's volume appends whoever enters ("Player" or
//                     "Summon"); a dying unit removes itself; emptied whenever
//                     the hero is teleported.
//   MonsterList       the living enemies of the room: each entry an enemy
//                     root, whose child 1 is the body. A dying enemy removes
//                     its root and sets idxAtk to -1. Not emptied at teleports.
//   idxAtk            index of the hero's target in MonsterList, -1 for none.
// Entries may be destroyed before anyone removes them (the hero's targeting
// reads them safely). `isTown` is true while the hero is in a fight area (a
// labyrinth area or the training arena): set on area entry, cleared only by a
// load of the world. The hero's targeting (PlayerTargeting) forwards to it.
#include <vector>

#include "platform/runtime/game_object.h"
#include "platform/runtime/ref.h"

namespace game {

struct RoomRegistry {
  std::vector<engine::Ref<engine::GameObject>> PlayerListInRoom;
  std::vector<engine::Ref<engine::GameObject>> MonsterList;
  int idxAtk = -1;
  bool isTown = false;
};

}  // namespace game
