#pragma once
// The golem: a boss-tier melee enemy whose landed blow makes a ground blast
// (monNum 0) or fires a laser (monNum 1); any monNum but 0 is the story
// golem, which rewards nothing and hands over to the story when beaten.
#include "enemies/kinds/EnemyKind.h"

namespace game {

class EnemyGolem : public EnemyKind<EnemyMeleeFSM> {
 public:
  // The story golem whose landed blow fires a laser (the story dwarf's devil).
  static constexpr int kLaserStoryGolem = 1;

  EnemyGolem();

  static void Methods(engine::MethodTable& t);
  void MeleeOff() override;
  // The ground blast with its shake.
  void Effect();

 protected:
  void Empty() override;
};

}  // namespace game
