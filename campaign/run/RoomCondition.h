#pragma once
// One room of a labyrinth area. Its trigger volume fills the hero
// controller's room registry: the hero and raised units ("Player",
// "Summon") into PlayerListInRoom, each enemy's root (the parent of a
// "Monster" collider) into MonsterList, once however often it comes in. One second after the hero comes in
// the room wakes: its monsters are switched on. While awake, an empty
// monster group opens the way on; the hero leaving a cleared room switches it
// off for the rest of the scene, while a room he steps back out of before it
// is clear waits for him.
//
// Room object layout:
//   the room object: this component and its trigger volume
//   child 0  the door: the solid blocker of the way on while monsters live
//   child 1  the open passage (`Opend`), moved onto the way-on spot when clear
//   child 2  the way-on spot (`NextGate`)
//   child 3  the monster group: one enemy template root per child, all off
//            until the room wakes
#include <functional>

#include "enemies/EnemyRoom.h"
#include "platform/runtime/component.h"
#include "platform/runtime/game_object.h"
#include "platform/runtime/math.h"
#include "platform/runtime/ref.h"

namespace game {

class RoomCondition : public EnemyRoom {
 public:
  static void Methods(engine::MethodTable& t);

  static constexpr float kWakeDelay = 1.0f;
  // Where the open passage waits while the room is not clear: this far below
  // the way-on spot along z.
  static constexpr float kHiddenOffset = 100;
  // The monster group, kMonsterChild (3), and what the enemies read
  // (playerInThisRoom, summonee) are EnemyRoom's.
  static constexpr int kDoorChild = 0, kOpendChild = 1, kGateChild = 2;

  // The room's monsters are all gone.
  bool isClearRoom = false;
  // The way-on spot and its position, taken when the room starts.
  engine::Ref<engine::GameObject> NextGate;
  engine::Vec3 Gate{};
  // The open passage.
  engine::Ref<engine::GameObject> Opend;
  // The door's way on the navigation mesh opens and closes with it (set by
  // the area builder; may be empty).
  std::function<void(bool open)> setWayOpen;

  // Wakes the room; called by name 1 s after the hero enters.
  void Go();
  // The monster group (child 3), or null.
  engine::GameObject* Monsters() const;

  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;
  void OnCopied(const engine::CopyMap& map) override;

  // ---- engine hooks ----
  void Start() override;
  void PhysicsStep() override;

 private:
  void SetOpen(bool open);
  int wayState_ = -1;  // the door: -1 not set yet, 0 closed, 1 open
};

}  // namespace game
