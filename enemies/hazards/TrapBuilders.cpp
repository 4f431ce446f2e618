/*
 * Assembles the traps from plain parts: Part makes an object on the attack layer, Paint gives it a
 * look and Trigger a touch volume, and the trap's own component goes on top. The laser and skull
 * roots are created switched off and activated last, because their components read fields and
 * children when enabled. Child order is a contract with those components, which find their parts
 * by index.
 */
#include "enemies/hazards/TrapBuilders.h"

#include "core/sound/SoundClips.h"
#include "enemies/EnemySpawn.h"
#include "enemies/hazards/Laser.h"
#include "enemies/hazards/LaserDmg.h"
#include "enemies/hazards/LaserHit.h"
#include "enemies/hazards/SkullAttack.h"
#include "platform/render/look.h"
#include "platform/runtime/engine.h"
#include "platform/world/collider.h"

namespace game {

namespace {

engine::GameObject& Part(engine::Engine& e, const char* name, engine::GameObject* parent, bool on) {
  engine::GameObject& part = e.CreateObject(name, parent);
  part.SetLayer(EnemyTemplates::kEnemyAttackLayer);
  part.SetActive(on);
  return part;
}

void Paint(engine::GameObject& part, engine::Look::Shape shape, engine::Color color, float width, float depth,
           int order) {
  engine::Look& look = part.AddComponent<engine::Look>();
  look.shape = shape;
  look.color = color;
  look.width = width;
  look.depth = depth;
  look.order = order;
}

void Trigger(engine::GameObject& part, engine::Vec3 size, engine::Vec3 center = {}) {
  engine::Collider& collider = part.AddComponent<engine::Collider>();
  collider.SetBox(size, center);
  collider.SetTrigger(true);
}

}  // namespace

engine::GameObject& BuildLaserTrap(engine::Engine& e, engine::GameObject* parent, engine::Vec3 at, float attackTime,
                                   float length) {
  engine::GameObject& root = Part(e, "Laser", parent, false);
  root.transform.SetPosition(at);
  Paint(root, engine::Look::Shape::Disc, {0.6f, 0.2f, 0.2f, 1}, 1.2f, 1.2f, 3);
  // Created first although Laser does not look it up: without it the warning and core beams would
  // slide from indices 1 and 2 to 0 and 1.
  engine::GameObject& origin = Part(e, "BoltGenPosition", &root, true);
  origin.transform.SetLocalPosition({0, 2, 0});
  // Centred half a length ahead, a beam of 12 reaches from the trap at 0 to 12 along its facing.
  const engine::Vec3 beamCenter{0, 0, length / 2};
  engine::GameObject& warning = Part(e, "LaserEffect", &root, false);
  warning.transform.SetLocalPosition(beamCenter);
  Paint(warning, engine::Look::Shape::Box, {1.0f, 0.3f, 0.3f, 0.35f}, 0.3f, length, 6);
  engine::GameObject& core = Part(e, "LaserCore", &root, false);
  core.transform.SetLocalPosition(beamCenter);
  Paint(core, engine::Look::Shape::Box, {1.0f, 0.15f, 0.15f, 0.9f}, 0.8f, length, 6);
  // The volume matches the painted core in width and length; the warning beam gets none and so
  // does no harm.
  Trigger(core, {0.8f, 3, length});
  core.AddComponent<LaserDmg>();
  Laser& laser = root.AddComponent<Laser>();
  laser.attackTime = attackTime;
  laser.BoltGenPosition = &origin;
  root.SetActive(true);
  return root;
}

engine::GameObject& BuildSkullTrap(engine::Engine& e, engine::GameObject* parent, engine::Vec3 at, float attackTime,
                                   float radius) {
  engine::GameObject& root = Part(e, "SkullAttack", parent, false);
  root.transform.SetPosition(at);
  engine::GameObject& danger = Part(e, "Danger", &root, false);
  // Mark and skull are both 2 x radius across, so a radius of 2 covers 4 units.
  Paint(danger, engine::Look::Shape::Ring, {1.0f, 0.2f, 0.1f, 0.8f}, 2 * radius, 2 * radius, 2);
  engine::GameObject& skull = Part(e, "Skull", &root, false);
  Paint(skull, engine::Look::Shape::Disc, {0.9f, 0.9f, 0.8f, 1}, 2 * radius, 2 * radius, 6);
  // The volume is a square box around a round look, so its corners reach past the disc.
  Trigger(skull, {2 * radius, 3, 2 * radius});
  skull.AddComponent<LaserDmg>();
  SkullAttack& attack = root.AddComponent<SkullAttack>();
  attack.attackTime = attackTime;
  attack.clip = SoundClips::Shipped().Clip("skullClip");
  root.SetActive(true);
  return root;
}

engine::GameObject& BuildTrapFloor(engine::Engine& e, engine::GameObject* parent, engine::Vec3 at, engine::Vec3 size,
                                   int trapDmg) {
  // Can be built switched on, as LaserHit reads TrapDmg at each contact and not when enabled.
  engine::GameObject& floor = Part(e, "TrapFloor", parent, true);
  floor.transform.SetPosition(at);
  Paint(floor, engine::Look::Shape::Box, {0.5f, 0.1f, 0.5f, 0.5f}, size.x, size.z, 1);
  Trigger(floor, {size.x, 3, size.z});
  floor.AddComponent<LaserHit>().TrapDmg = trapDmg;
  return floor;
}

}  // namespace game
