#include "army/shots/ArmyShotTemplates.h"

#include "army/shots/RevSlowBolt.h"
#include "hero/projectiles/ShotRules.h"
#include "platform/render/look.h"
#include "platform/runtime/game_object.h"
#include "platform/world/collider.h"
#include "platform/world/rigid_body.h"

namespace game {

namespace {

// A trigger on a kinematic body, on the shots' layer: it meets enemies and
// walls, never the hero, his allies or another shot. Enemies push themselves
// back from what is tagged "Potato".
void BoltBody(engine::GameObject& root, const DataTable::Row&) {
  root.SetTag("Potato");
  root.SetLayer(shots::kLayer);
  engine::Look& look = root.AddComponent<engine::Look>();
  look.shape = engine::Look::Shape::Disc;
  look.color = {0.8f, 0.6f, 1.0f, 1};
  look.width = 0.6f;
  look.order = 7;
  engine::RigidBody& body = root.AddComponent<engine::RigidBody>();
  body.SetKinematic(true);
  body.SetFreezeRotation(true);
  engine::Collider& collider = root.AddComponent<engine::Collider>();
  collider.SetSphere(0.3f);
  collider.SetTrigger(true);
  root.AddComponent<RevSlowBolt>();
}

}  // namespace

const std::vector<std::pair<std::string, PoolList::Builder>>& ArmyShotTemplates() {
  static const std::vector<std::pair<std::string, PoolList::Builder>> templates = {{"RevSlowBolt", BoltBody}};
  return templates;
}

void RegisterArmyShotTemplates() {
  for (const auto& [kind, build] : ArmyShotTemplates()) PoolList::RegisterTemplate(kind, build, PoolList::Return::Itself);
}

}  // namespace game
