#include "army/ArmyPart.h"

#include "army/AlliedTwin.h"
#include "army/UnitHolder.h"
#include "army/shots/RevSlowBolt.h"
#include "core/pool/ObjectPooler.h"
#include "platform/render/look.h"
#include "platform/world/collider.h"
#include "platform/world/rigid_body.h"

namespace game {

namespace {

void EquipBolt(engine::GameObject& bolt) {
  if (bolt.GetComponent<RevSlowBolt>() != nullptr) return;
  // Enemies push themselves back from what is tagged "Potato".
  bolt.SetTag("Potato");
  bolt.SetLayer(kUnitLayer);
  engine::Look& look = bolt.AddComponent<engine::Look>();
  look.shape = engine::Look::Shape::Disc;
  look.color = {0.55f, 1.0f, 0.95f, 1};
  look.width = 0.5f;
  look.order = 8;
  engine::RigidBody& body = bolt.AddComponent<engine::RigidBody>();
  body.SetKinematic(true);
  engine::Collider& collider = bolt.AddComponent<engine::Collider>();
  collider.SetSphere(0.3f);
  collider.SetTrigger(true);
  bolt.AddComponent<RevSlowBolt>();
}

}  // namespace

void EquipArmyShots(engine::Engine& engine) {
  ObjectPooler* pooler = engine.FindObjectOfType<ObjectPooler>();
  if (pooler == nullptr) return;
  for (const Pool& pool : pooler->pools) {
    if (pool.tag == "RevMageBolt" && pool.prefab != nullptr) EquipBolt(*pool.prefab);
  }
}

void BuildArmyPart(engine::Engine& engine) {
  EnsureUnitHolder(engine);
  EquipArmyShots(engine);
}

}  // namespace game
