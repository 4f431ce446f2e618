/*
 * Builds the pooled shot objects in code: each table entry pairs a template kind with a builder,
 * which Make forms from a component type, a contact kind, a size and a colour. Body gives the
 * object its parts and the shot component goes on last. RegisterHeroShotTemplates passes the whole
 * table to the pool list.
 */
#include "hero/projectiles/ShotTemplates.h"

#include "hero/projectiles/ExpAtk.h"
#include "hero/projectiles/LaserShot.h"
#include "hero/projectiles/Nova.h"
#include "hero/projectiles/PlayerWeapon.h"
#include "hero/projectiles/PlayerWeaponAround.h"
#include "hero/projectiles/PlayerWeaponIce.h"
#include "hero/projectiles/PlayerWeaponSpirit.h"
#include "hero/projectiles/PlayerWeaponThunder.h"
#include "hero/projectiles/PlayerWeaponTornado.h"
#include "hero/projectiles/RevGolemBolt.h"
#include "hero/projectiles/ShotRules.h"
#include "platform/render/look.h"
#include "platform/runtime/game_object.h"
#include "platform/world/collider.h"
#include "platform/world/rigid_body.h"

namespace game {

namespace {

// The choice must match the shot's handler: PlayerWeapon and PlayerWeaponIce react in
// OnCollisionEnter and so are Solid, while a shot that reacts in OnTriggerEnter or OnTriggerStay
// needs Trigger.
enum class Contact { Solid, Trigger };

// Bullets that end on impact touch solidly and need a moving body; the
// others pass through as trigger volumes on a kinematic body.
void Body(engine::GameObject& root, Contact contact, float radius, engine::Color color, engine::Look::Shape shape) {
  root.SetTag("Potato");
  root.SetLayer(shots::kLayer);
  engine::Look& look = root.AddComponent<engine::Look>();
  look.shape = shape;
  look.color = color;
  // The look is sized by diameter and the collider by radius, so both cover the same area: radius
  // 0.3 draws 0.6 wide.
  look.width = 2 * radius;
  look.order = 7;
  engine::RigidBody& body = root.AddComponent<engine::RigidBody>();
  body.SetKinematic(contact == Contact::Trigger);
  // Impacts cannot spin the shot.
  body.SetFreezeRotation(true);
  body.SetMass(0.05f);
  engine::Collider& collider = root.AddComponent<engine::Collider>();
  collider.SetSphere(radius);
  collider.SetTrigger(contact == Contact::Trigger);
}

// The settings are captured by value because the builder runs after Make has returned. The data
// row is not used, so size and colour come only from the table below.
template <class Shot>
PoolList::Builder Make(Contact contact, float radius, engine::Color color,
                       engine::Look::Shape shape = engine::Look::Shape::Disc) {
  return [=](engine::GameObject& root, const DataTable::Row&) {
    Body(root, contact, radius, color, shape);
    // Added after Body, so the rigid body that Steer looks up is already on the object.
    root.AddComponent<Shot>();
  };
}

}  // namespace

const std::vector<std::pair<std::string, PoolList::Builder>>& HeroShotTemplates() {
  using S = engine::Look::Shape;
  // Built on the first call and kept for the whole run, so the returned reference stays valid.
  static const std::vector<std::pair<std::string, PoolList::Builder>> templates = {
      {"PlayerWeapon", Make<PlayerWeapon>(Contact::Solid, 0.3f, {1.0f, 0.95f, 0.75f, 1})},
      {"PlayerWeaponIce", Make<PlayerWeaponIce>(Contact::Solid, 0.35f, {0.55f, 0.85f, 1.0f, 1})},
      {"PlayerWeaponSpirit", Make<PlayerWeaponSpirit>(Contact::Trigger, 0.45f, {0.85f, 0.85f, 1.0f, 1})},
      {"PlayerWeaponThunder", Make<PlayerWeaponThunder>(Contact::Trigger, 0.4f, {1.0f, 1.0f, 0.3f, 1})},
      {"PlayerWeaponTornado", Make<PlayerWeaponTornado>(Contact::Trigger, 1.5f, {0.7f, 0.9f, 0.8f, 0.7f}, S::Ring)},
      {"PlayerWeaponAround", Make<PlayerWeaponAround>(Contact::Trigger, 0.7f, {0.9f, 0.9f, 0.95f, 1}, S::Box)},
      {"LaserShot", Make<LaserShot>(Contact::Trigger, 0.5f, {1.0f, 0.5f, 0.9f, 1})},
      {"Nova", Make<Nova>(Contact::Trigger, 0.8f, {0.45f, 0.9f, 0.3f, 0.9f})},
      {"ExpAtk", Make<ExpAtk>(Contact::Trigger, 5.0f, {1.0f, 0.5f, 0.2f, 0.35f}, S::Ring)},
      {"RevGolemBolt", Make<RevGolemBolt>(Contact::Trigger, 1.0f, {1.0f, 0.35f, 0.15f, 1})},
  };
  return templates;
}

void RegisterHeroShotTemplates() {
  for (const auto& [kind, build] : HeroShotTemplates()) PoolList::RegisterTemplate(kind, build, PoolList::Return::Itself);
}

}  // namespace game
