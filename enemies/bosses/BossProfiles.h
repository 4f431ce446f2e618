#pragma once
// What the named bosses share on top of the ranged kinds: boss-tier deaths,
// the first death test 2 s after the start, melee blows pushing at 10 with
// the hero's number style and bullets that do not push.
#include "enemies/kinds/EnemyKind.h"

namespace game {

KindProfile BossProfile(EnemyClass c, float attackRange, bool bossArtifacts);

}  // namespace game
