#pragma once
// The dwarf king: a ranged boss that calls down thunder. The story dwarf
// (monNum not 0) does not die when its bar runs out: its devil takes its
// place in the room, the director's story hook TutBoss2 plays while the last story
// slot is still 0, and the dwarf leaves without a kill, experience or drops.
#include "enemies/kinds/EnemyKind.h"

namespace game {

class BossDwarf : public EnemyKind<MageFSM> {
 public:
  BossDwarf();

  // The template of the devil that replaces the story dwarf (authored; not
  // part of the dwarf's own tree).
  engine::Ref<engine::GameObject> devil;

  void Shoot() override;

 protected:
  void Empty() override;
};

}  // namespace game
