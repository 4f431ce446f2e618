/*
 * Builds the scene the army tests act on: SetUp starts the world, and the other helpers then reach
 * the hero, the targeting registry and the pools through a tag lookup and singletons, so they need
 * that start first. Raised units are listed in PlayerListInRoom and enemies in MonsterList, both
 * placed relative to where the hero stands at the call. Probes on enemy bodies and pooled copies
 * record the messages that reach them, for the tests to read later.
 */
#include "army_fixture.h"

#include "army/AlliedTwin.h"
#include "hero/UnitHolder.h"
#include "core/pool/ObjectPooler.h"
#include "core/record/PlayerData.h"
#include "hero/Messages.h"
#include "hero/PlayerTargeting.h"
#include "platform/world/collider.h"
#include "platform/world/rigid_body.h"

namespace game::testing {

void Probe::Methods(engine::MethodTable& t) {
  t.Method(msg::DamageSet, &Probe::DamageSet);
  t.Method(msg::Damage, &Probe::Damage);
  t.Method(msg::TimeSet, &Probe::TimeSet);
  t.Method(msg::MeleeOff, &Probe::MeleeOff);
}

// Amount and style are pushed together, so damageSet[i] and styles[i] belong to the same message.
void Probe::DamageSet(DamageSetArgs args) {
  damageSet.push_back(args.amount);
  styles.push_back(args.textStyle);
  order.push_back(msg::DamageSet);
}

void Probe::Damage(float value) {
  damage.push_back(value);
  order.push_back(msg::Damage);
}

void Probe::TimeSet(int seconds) {
  timeSet.push_back(seconds);
  order.push_back(msg::TimeSet);
}

void Probe::MeleeOff() {
  ++meleeOff;
  order.push_back(msg::MeleeOff);
}

void ArmyWorld::SetUp() {
  WorldTest::SetUp();
  StartWorld();
}

engine::GameObject& ArmyWorld::Hero() { return *engine_->FindObjectWithTag("Player"); }
PlayerTargeting& ArmyWorld::Targeting() { return PlayerTargeting::Instance(); }
PlayerData& ArmyWorld::Player() { return PlayerData::Instance(); }
engine::GameObject& ArmyWorld::Holder() { return *UnitHolder(); }

RaisedUnit& ArmyWorld::Raise(int mon, std::string_view unitClass, engine::Vec3 offset) {
  engine::GameObject* group = MakeUnitGroup(*engine_, UnitHolder(), mon, unitClass);
  EXPECT_NE(group, nullptr);
  engine::GameObject& unit = *group->children()[0];
  // Placed before SetActive(true), so whatever runs on activation already finds the unit at its
  // spot.
  unit.transform.SetPosition(Hero().transform.position() + offset);
  unit.SetActive(true);
  Targeting().PlayerListInRoom.push_back(&unit);
  return *UnitOf(unit);
}

engine::GameObject& ArmyWorld::Enemy(engine::Vec3 offset, bool target) {
  engine::GameObject& root = engine_->CreateObject("EnemyRoot");
  // The inactive twin takes index 0, which makes the body child 1, where tests look for the Probe.
  engine_->CreateObject("Twin", &root).SetActive(false);
  engine::GameObject& body = engine_->CreateObject("Body", &root);
  body.SetTag("Monster");
  body.transform.SetPosition(Hero().transform.position() + offset);
  body.AddComponent<engine::RigidBody>().SetKinematic(true);
  body.AddComponent<engine::Collider>().SetSphere(0.5f);
  body.AddComponent<Probe>();
  Targeting().MonsterList.push_back(&root);
  // The root was appended just above, so its index is size - 1: as third entry it gives idxAtk 2.
  // With target false the earlier choice stays.
  if (target) Targeting().idxAtk = static_cast<int>(Targeting().MonsterList.size()) - 1;
  return root;
}

void ArmyWorld::ProbePool(const std::string& tag) {
  // The template too, for the copies a busy pool makes later.
  for (const Pool& pool : ObjectPooler::inst->pools) {
    if (pool.tag == tag && pool.prefab->GetComponent<Probe>() == nullptr) pool.prefab->AddComponent<Probe>();
  }
  // Copies already made don't gain what was added to the template, so they are handled one by one;
  // the null check keeps a repeated call from adding a second Probe.
  for (engine::GameObject* copy : ObjectPooler::GetAllPools(tag)) {
    if (copy->GetComponent<Probe>() == nullptr) copy->AddComponent<Probe>();
  }
}

std::vector<Probe*> ArmyWorld::Probes(const std::string& tag) { return ObjectPooler::GetAllPools<Probe>(tag); }

}  // namespace game::testing
