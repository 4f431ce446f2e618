#pragma once
// What an enemy knows of the room it stands in: whether the room is awake and
// which template a summoner in it calls. The labyrinth's room (RoomCondition,
// campaign/run/) is one; the enemies, below the campaign, see only this part
// of it. The room is three levels above an enemy's body (EnemyTemplate).
#include "platform/runtime/component.h"
#include "platform/runtime/game_object.h"
#include "platform/runtime/ref.h"

namespace game {

class EnemyRoom : public engine::Component {
 public:
  // Child 3 of the room: the monster group, one enemy template root per child.
  static constexpr int kMonsterChild = 3;

  // The hero has been in this room for 1 s (enemies idle until then).
  bool playerInThisRoom = false;
  // The template a summoner in this room raises.
  engine::Ref<engine::GameObject> summonee;
};

}  // namespace game
