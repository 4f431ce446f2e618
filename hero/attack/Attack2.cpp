// The hero's shot: one run of the attack sequence of PlayerTargeting. It may
// walk towards a far target instead; otherwise it starts the cooldown, faces
// the target, rolls the four spirit slots in order (each proc spawns its
// pooled shot or effect, with up to two repeats at higher levels), fires the
// basic bullet and rolls the weapon's special skill.
#include <algorithm>
#include <string>

#include "core/language/Texts.h"
#include "state/GameState.h"
#include "core/pool/ObjectPooler.h"
#include "core/record/PlayerData.h"
#include "hero/Messages.h"
#include "hero/PlayerMovement.h"
#include "hero/PlayerTargeting.h"
#include "hero/targeting/HeroBits.h"
#include "platform/runtime/engine.h"
#include "platform/runtime/random.h"
#include "platform/world/animator.h"
#include "state/ArtifactEffects.h"

namespace game {

using hero::ShowChild;

namespace {

// Gap in seconds between a proc and its repeats, between rapid shots, and before the cast pose is
// dropped.
constexpr float kTick = 0.15f;
// Price of the basic bullet and also the least mana needed to shoot at all; below it the run turns
// to melee.
constexpr float kShotMana = 6;
constexpr float kMarkerHeight = 2;


// Lifetimes of the orbiting blades and the tornado by spirit level.
int BladeSeconds(float level) { return level < 3 ? 6 : level < 5 ? 8 : 10; }
int StormSeconds(float level) { return level < 3 ? 4 : level < 5 ? 6 : 8; }

}  // namespace

// Falls back to the hero's own position when there is no attack point.
engine::Vec3 PlayerTargeting::Muzzle() const {
  const engine::GameObject* muzzle = AttackPoint.get();
  return muzzle != nullptr ? muzzle->transform.position() : transform().position();
}

// Turns the hero's facing by `yaw` degrees about his own up axis. Muzzle and rotation are read
// afresh on each call, so a bullet fired after a wait leaves from where he stands then.
engine::GameObject* PlayerTargeting::Fire(std::string_view tag, float yaw) {
  const engine::Quat turn = transform().rotation() * engine::Quat::Euler(0, yaw, 0);
  return ObjectPooler::SpawnFromPool(tag, Muzzle(), turn);
}

// Fires one shot of a spirit: `shot` 0 is the proc itself, 1 and 2 are its repeats. Mana, 8 per
// level, is taken with shot 0 alone and after the spawning, so repeats are free; kinds 3 and 4
// take none.
bool PlayerTargeting::ProcShot(int slot, int kind, float level, int shot, float playerDmg) {
  PlayerData& data = Data();
  const bool first = shot == 0;
  engine::GameObject* spawned = nullptr;
  float damage = 0;
  switch (kind) {
    case 1: {
      // The meteor falls onto the target: nothing to aim at, no meteor.
      const engine::GameObject* body = TargetBody();
      if (body == nullptr) return false;
      Shake(0.1f, 0.15f);
      // The first meteor of slot 2 starts straight above the target; the others start 5 to the
      // side.
      const engine::Vec3 over = (slot == 2 && first) ? engine::Vec3{0, 15, 0} : engine::Vec3{5, 15, 0};
      spawned = ObjectPooler::SpawnFromPool("RevGolemBolt", body->transform.position() + over);
      damage = 1.3f + 0.2f * level;
      break;
    }
    case 2: {
      // Four novas at right angles; the second burst is turned by 45.
      if (!(shot == 2)) Shake(0.1f, 0.15f);
      // Bursts 0 and 2 point at 0, 90, 180 and 270 degrees, burst 1 at 45, 135, 225 and 315.
      const float start = shot == 1 ? 45.0f : 0.0f;
      damage = 0.6f + 0.2f * level;
      bool any = false;
      for (int i = 0; i < 4; ++i) {
        engine::GameObject* nova = Fire("PoisionNova", start + 90.0f * static_cast<float>(i));
        if (nova == nullptr) return any;
        nova->SendMessage(msg::Damage, damage * playerDmg);
        any = true;
      }
      if (first) {
        data.currentBullet -= 8 * level;
        ShowChild(effects, 3, true);
      }
      return true;
    }
    case 3: {
      if (ObjectPooler::SpawnFromPool("mp1", transform().position()) == nullptr) return false;
      // Heals 15% of maximum HP per level, capped at the maximum: with a maximum of 200 and level
      // 2, up to 60.
      data.currentHp = std::min(data.currentHp + data.maxHp * 0.15f * level, data.maxHp);
      ShowChild(effects, 3, true);
      return true;
    }
    case 4: {
      if (ObjectPooler::SpawnFromPool("mp", transform().position()) == nullptr) return false;
      data.currentBullet = std::min(data.currentBullet + data.bullet * 0.15f * level, data.bullet);
      ShowChild(effects, 3, true);
      return true;
    }
    case 5:
      Shake(0.1f, 0.2f);
      spawned = ObjectPooler::SpawnFromPool("meteoExp2", transform().position());
      damage = 1.4f + 0.2f * level;
      break;
    case 6:
      Shake(0.1f, 0.15f);
      spawned = Fire("PotatoIce");
      damage = level + 1;
      break;
    case 7:
      Shake(0.1f, 0.15f);
      spawned = Fire("PotatoAround");
      damage = 0.5f + 0.5f * level;
      break;
    case 8:
      Shake(0.1f, 0.15f);
      spawned = Fire("PotatoStorm");
      damage = 0.5f + 0.5f * level;
      break;
    case 9:
      Shake(0.1f, 0.15f);
      spawned = Fire("PotatoThunder");
      damage = 1.4f + 0.2f * level;
      break;
    default: return false;
  }
  if (spawned == nullptr) return false;
  // The factor becomes an amount here: kind 5 at level 3 has 1.4 + 0.6, so it sends twice the
  // hero's damage.
  spawned->SendMessage(msg::Damage, damage * playerDmg);
  if (kind == 6) spawned->SendMessage(msg::levSet, level);
  if (kind == 7) spawned->SendMessage(msg::TimeSet, BladeSeconds(level));
  if (kind == 8) spawned->SendMessage(msg::TimeSet, StormSeconds(level));
  if (first) {
    data.currentBullet -= 8 * level;
    ShowChild(effects, 3, true);
  }
  return true;
}

engine::Routine PlayerTargeting::Attack2() {
  PlayerMovement& movement = Movement();
  PlayerData& data = Data();

  // A target out of reach is walked to instead of shot at.
  if (const engine::GameObject* body = TargetBody(); body != nullptr && autoMove) {
    const engine::Vec3 p = body->transform.position();
    if (engine::Vec3::Distance(transform().position(), p) > kWalkReach) {
      // Leaves before the attack flag and the cooldown are touched, so a walk does not use up an
      // attack.
      movement.WalkTo(p, {p.x, kMarkerHeight, p.z - 1}, false);
      co_return;
    }
  }
  co_await engine::NextFrame();

  // Tested after the frame's wait because another run may have begun meanwhile. No wait lies
  // between the test and the set, so two runs cannot both pass.
  if (isAtk) co_return;
  isAtk = true;
  movement.moving = false;
  // Attack speed shortens the cooldown and `power` divides it: speed 1.5 with power 2 gives (2 -
  // 1.5) / 2 = 0.25.
  atkCool = (2 - data.attackspeed) / power;
  atkTime = atkCool;
  // The target is looked up again, since it may have changed or gone during the wait; without one
  // the hero keeps his facing.
  if (const engine::GameObject* body = TargetBody()) {
    const engine::Vec3 p = body->transform.position();
    transform().LookAt(p);
    // Keeps only the heading. Fire builds on this rotation, so a tilt towards a higher or lower
    // target would tilt the shots too.
    transform().SetEulerAngles({0, transform().eulerAngles().y, 0});
    if (engine::GameObject* m = point.get()) m->transform.SetPosition({p.x, kMarkerHeight, p.z - 1});
  }
  Shake(0.05f, 0.1f);
  ObjectPooler::SpawnFromPool("ShootClip", transform().position());
  if (engine::Animator* anim = movement.Anim.get()) anim->SetBool(playerCastHash, true);
  // Copied before the waits below, so the procs of one run share one damage value even if the
  // record changes.
  const float playerDmg = data.dmg;
  if (data.currentBullet < kShotMana) {
    ShortOfMana();
    MeleeAtk();
    co_return;
  }

  // The spirit slots, in order; each rolls on its own.
  const float procChance = 20 + 0.2f * static_cast<float>(ArtifactLevels(ArtifactEffect::kSpiritProc));
  // Kinds and levels are copied as well: a change of spirits during a wait takes effect with the
  // next run.
  const int kinds[4] = {element1, element2, element3, element4};
  const float levels[4] = {level1, level2, level3, level4};
  for (int slot = 1; slot <= 4; ++slot) {
    const int kind = kinds[slot - 1];
    const float level = levels[slot - 1];
    if (kind <= 0 || kind > 9) continue;
    // With 10 artifact levels procChance is 22, so a roll of 21 passes and 22 does not.
    if (!(static_cast<float>(engine::Random::Range(0, 100)) < procChance)) continue;
    ProcShot(slot, kind, level, 0, playerDmg);
    const bool repeats = kind == 1 || kind == 2 || kind == 5 || kind == 9;
    // Levels 3 and 4 repeat once, level 5 twice. The waits hold up the later slots and the basic
    // bullet: four repeating spirits at level 5 that all proc add 8 ticks, 1.2 s.
    if (repeats && level >= 3) {
      co_await engine::WaitSeconds(kTick);
      ProcShot(slot, kind, level, 1, playerDmg);
      if (level == 5) {
        co_await engine::WaitSeconds(kTick);
        ProcShot(slot, kind, level, 2, playerDmg);
      }
    }
  }

  // The basic bullet, then the weapon's special skill.
  data.currentBullet -= kShotMana;
  Fire("Potato");
  const int s = data.skill;
  const float L = data.level;
  // Chances are out of 1000 and each artifact level adds 5: base 300 with 10 levels gives 350, or
  // 35%.
  auto chanceOf = [](ArtifactEffect option, int base) { return base + 5 * ArtifactLevels(option); };
  int chance = -1;  // -1: no roll
  switch (s) {
    case 1: chance = chanceOf(ArtifactEffect::kSkillOption1, 300); break;
    case 2: chance = chanceOf(ArtifactEffect::kSkillOption2, 300); break;
    case 3: chance = chanceOf(ArtifactEffect::kSkillOption3, 300); break;
    case 4: chance = chanceOf(ArtifactEffect::kSkillOption4, 300); break;
    case 7: chance = chanceOf(ArtifactEffect::kSkillOption4, 600); break;
    default: break;
  }
  const bool known = s >= 1 && s <= 7;
  // Skills 5 and 6 keep chance -1 and pass without a roll; a skill outside 1 to 7 does nothing.
  const bool fires = known && (chance < 0 || engine::Random::Range(0, 1000) < chance);
  if (fires) {
    const float need = (s == 5 || s == 6) ? 3 * L : 5 * L;
    // Measured after the bullet is paid for: at L = 3 skill 1 needs 15, so 20 mana without procs
    // leaves 14 and the skill is refused, though the bullet has flown.
    if (data.currentBullet < need) {
      ShortOfMana();
    } else {
      const TextPair* const names[5] = {nullptr, &"hero.skill.multishot"_text, &"hero.skill.bone_spear"_text,
                                        &"hero.skill.bone_spirit"_text, &"hero.skill.rapid_shot"_text};
      // Skill 7 has no entry in the table, so the bound also keeps the index inside it.
      if (s <= 4) movement.Say(movement.Tr(*names[s]));
      data.currentBullet -= need;
      switch (s) {
        case 1: {
          Fire("Potato");
          const float pairs[5] = {15, 20, 10, 30, 5};
          for (int i = 0; i < 5; ++i) {
            // The first pair always flies and pair i needs level i + 1: level 1 makes 3 bullets
            // with the straight one, level 3 makes 7, level 5 makes 11.
            if (i > 0 && L < static_cast<float>(i + 1)) break;
            Fire("Potato", pairs[i]);
            Fire("Potato", -pairs[i]);
          }
          break;
        }
        case 2: Fire("LaserShot"); break;
        case 3: Fire("Potato2"); break;
        case 4:
          if (L == 1 || L == 2) {
            Fire("Potato");
            co_await engine::WaitSeconds(kTick);
            Fire("Potato");
            if (L == 2) {
              co_await engine::WaitSeconds(kTick);
              Fire("Potato");
            }
          }
          break;
        case 7:
          Fire("LaserShot");
          Fire("Potato2");
          break;
        default: break;
      }
      if (s != 5 && s != 6) ShowChild(effects, 3, true);
    }
  }

  co_await engine::WaitSeconds(kTick);
  // The animator is fetched again because it may have gone during the waits.
  if (engine::Animator* anim = movement.Anim.get()) anim->SetBool(playerCastHash, false);
}

}  // namespace game
