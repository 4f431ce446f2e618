/*
 * Pairs each shot kind with a builder that dresses an empty template root. Make covers the kinds
 * whose shooter sends the damage, and LaserShotBody covers the one that reads it from its data
 * row. Both go through Body for the shared look and physics, then add the shot's own component.
 * RegisterEnemyShotTemplates hands the whole list to the pool list.
 */
#include "enemies/shots/EnemyShotTemplates.h"

#include "core/record/DataTable.h"
#include "enemies/shots/EnemyLaserShot.h"
#include "enemies/shots/EnemyNova.h"
#include "enemies/shots/EnemyShotRules.h"
#include "enemies/shots/EnemyThunder.h"
#include "enemies/shots/EnemyWeaponTornado.h"
#include "enemies/shots/GolemBolt.h"
#include "enemies/shots/SlowBolt.h"
#include "platform/render/look.h"
#include "platform/runtime/game_object.h"
#include "platform/world/collider.h"
#include "platform/world/rigid_body.h"

namespace game {

namespace {

// The laser shot's damage (data/README.md).
constexpr float kMostDamage = 1e6f;

void Body(engine::GameObject& root, float radius, engine::Color color, engine::Look::Shape shape) {
  root.SetLayer(enemy_shots::Layer());
  engine::Look& look = root.AddComponent<engine::Look>();
  look.shape = shape;
  look.color = color;
  // The width is a diameter, so the drawn shape matches the trigger sphere: radius 0.8 gives width
  // 1.6.
  look.width = 2 * radius;
  look.order = 7;
  engine::RigidBody& body = root.AddComponent<engine::RigidBody>();
  // Kinematic, so impacts do not push the shot; its motion comes from the velocity the shot sets
  // or, for GolemBolt, from its Fall routine.
  body.SetKinematic(true);
  body.SetFreezeRotation(true);
  engine::Collider& collider = root.AddComponent<engine::Collider>();
  collider.SetSphere(radius);
  collider.SetTrigger(true);
}

template <class Shot>
PoolList::Builder Make(float radius, engine::Color color, engine::Look::Shape shape = engine::Look::Shape::Disc) {
  // Captures by value, because the builder is stored and runs after Make's arguments are gone.
  return [=](engine::GameObject& root, const DataTable::Row&) {
    Body(root, radius, color, shape);
    root.AddComponent<Shot>();
  };
}

// The laser shot is sent no damage: its row's `value` is the damage it deals.
void LaserShotBody(engine::GameObject& root, const DataTable::Row& row) {
  // Read from the row, so two rows of this kind can deal different damage.
  const float damage = row.Positive("value", kMostDamage);
  Body(root, 0.5f, {1.0f, 0.35f, 0.35f, 1}, engine::Look::Shape::Disc);
  root.AddComponent<EnemyLaserShot>().dmg = damage;
}

}  // namespace

const std::vector<std::pair<std::string, PoolList::Builder>>& EnemyShotTemplates() {
  using S = engine::Look::Shape;
  // Built on the first call and kept for the whole run, so the returned reference stays valid.
  static const std::vector<std::pair<std::string, PoolList::Builder>> templates = {
      {"SlowBolt", Make<SlowBolt>(0.3f, {1.0f, 0.5f, 0.5f, 1})},
      {"EnemyThunder", Make<EnemyThunder>(0.4f, {1.0f, 0.65f, 0.65f, 1})},
      {"EnemyLaserShot", LaserShotBody},
      {"EnemyNova", Make<EnemyNova>(0.8f, {1.0f, 0.4f, 0.4f, 0.9f})},
      {"EnemyWeaponTornado", Make<EnemyWeaponTornado>(1.5f, {1.0f, 0.55f, 0.55f, 0.7f}, S::Ring)},
      {"GolemBolt", Make<GolemBolt>(1.0f, {1.0f, 0.3f, 0.1f, 1})},
  };
  return templates;
}

void RegisterEnemyShotTemplates() {
  // Return::Itself fits because each of these shots returns itself to the pool in OnDisable.
  for (const auto& [kind, build] : EnemyShotTemplates()) PoolList::RegisterTemplate(kind, build, PoolList::Return::Itself);
}

}  // namespace game
