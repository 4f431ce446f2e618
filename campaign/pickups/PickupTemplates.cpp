/*
 * Builds the coin and health drops for the pool list. Both share one body, and each builder adds
 * the component that pays. RegisterPickupTemplates has to run before the pool list can build
 * either kind.
 */
#include "campaign/pickups/PickupTemplates.h"

#include "campaign/pickups/CoinGet.h"
#include "campaign/pickups/HpGet.h"
#include "core/PhysicsLayers.h"
#include "core/sound/SoundClips.h"
#include "platform/render/look.h"
#include "platform/runtime/game_object.h"
#include "platform/world/collider.h"
#include "platform/world/rigid_body.h"

namespace game {

namespace {

constexpr float kRadius = 0.6f;

void Body(engine::GameObject& root, engine::Color color) {
  root.SetLayer(layers::kPickup);
  engine::Look& look = root.AddComponent<engine::Look>();
  look.shape = engine::Look::Shape::Disc;
  look.color = color;
  // The disc is as wide as the trigger sphere, 1.2 units across, so what is seen matches what can
  // be touched.
  look.width = 2 * kRadius;
  look.order = 6;
  engine::RigidBody& body = root.AddComponent<engine::RigidBody>();
  // Kinematic, because FlightStep sets the position directly and physics forces must not move the
  // drop as well.
  body.SetKinematic(true);
  body.SetFreezeRotation(true);
  engine::Collider& collider = root.AddComponent<engine::Collider>();
  collider.SetSphere(kRadius);
  collider.SetTrigger(true);
}

}  // namespace

const std::vector<std::pair<std::string, PoolList::Builder>>& PickupTemplates() {
  static const std::vector<std::pair<std::string, PoolList::Builder>> templates = {
      {"CoinGet",
       [](engine::GameObject& root, const DataTable::Row&) {
         Body(root, {1.0f, 0.85f, 0.2f, 1});
         root.AddComponent<CoinGet>();
       }},
      {"HpGet",
       [](engine::GameObject& root, const DataTable::Row&) {
         Body(root, {1.0f, 0.3f, 0.35f, 1});
         root.AddComponent<HpGet>().hp = SoundClips::Shipped().Clip("hp");
       }},
  };
  return templates;
}

void RegisterPickupTemplates() {
  // Return::Itself matches the ReturnToPool call in each component's OnDisable.
  for (const auto& [kind, build] : PickupTemplates()) PoolList::RegisterTemplate(kind, build, PoolList::Return::Itself);
}

}  // namespace game
