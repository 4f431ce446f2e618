#include "enemies/bosses/BossDwarf.h"

#include "core/pool/ObjectPooler.h"
#include "enemies/bosses/BossProfiles.h"
#include "hero/PlayerTargeting.h"
#include "platform/runtime/engine.h"
#include "platform/runtime/log.h"
#include "platform/world/animator.h"
#include "core/StoryHooks.h"
#include "state/GameState.h"

namespace game {

BossDwarf::BossDwarf() : EnemyKind(BossProfile(EnemyClass::BossDwarf, 5, false)) {}

void BossDwarf::Shoot() {
  if (engine::Animator* anim = Anim.get()) anim->SetTrigger(attackHash);
  if (engine::GameObject* thunder = ObjectPooler::SpawnFromPool(
          "EnemyPotatoThunder", transform().position() + engine::Vec3{0, 1, 0}, transform().rotation())) {
    thunder->SendMessage("Damage", dmg);
  }
}

void BossDwarf::Empty() {
  if (monNum == 0) {
    Die();
    return;
  }
  engine::GameObject* root = Root();
  engine::Engine& e = engine::Engine::Current();
  // The devil takes the dwarf's place in the room's monster group, awake at
  // once (the room woke long ago); its "Monster" body inside the room's
  // volume registers it with the room.
  if (engine::GameObject* prototype = devil.get(); prototype && root) {
    engine::Engine::Batch batch(e);
    engine::GameObject& copy =
        e.Instantiate(*prototype, transform().position(), engine::Quat::Identity(), root->parent());
    copy.SetActive(true);
  } else {
    engine::log::Error("BossDwarf: the story dwarf has no devil to leave behind");
  }
  if (!State().story.campaignEnded()) CallStoryHook("TutBoss2");
  dead = true;
  PlayerTargeting::Instance().RemoveMonster(root);
  if (root != nullptr) e.Destroy(root);
}

}  // namespace game
