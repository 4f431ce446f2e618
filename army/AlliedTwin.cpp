/*
 * Turns a bare scene object into a raised unit: first the parts shared by all classes, then the
 * unit component with its health bar and, for melee classes, a hitbox child, and last the stats
 * from the kind's table row. BuildAlliedTwin does this both for the enemy templates, through the
 * registered hooks, and for MakeUnitGroup. Other code then reaches the unit by its base type
 * RaisedUnit, as RecordCharge does to note the cost paid.
 */
#include "army/AlliedTwin.h"

#include <string>

#include "state/UnitProgress.h"
#include "army/melee/RevivedGolem.h"
#include "army/melee/RevivedZombie.h"
#include "army/melee/RevivedZombieBoss.h"
#include "army/ranged/RevivedBossBetrayer.h"
#include "army/ranged/RevivedBossDark.h"
#include "army/ranged/RevivedBossDwarf.h"
#include "army/ranged/RevivedMage.h"
#include "army/ranged/RevivedMageGolem.h"
#include "army/units/AllyTable.h"
#include "army/units/RevivedMageHpBar.h"
#include "army/units/RevivedZombieHpBar.h"
#include "army/units/UnitAnimations.h"
#include "enemies/EnemyTemplate.h"
#include "enemies/units/UnitTable.h"
#include "hero/MeleeDmg.h"
#include "platform/render/look.h"
#include "platform/runtime/engine.h"
#include "platform/world/animator.h"
#include "platform/world/collider.h"
#include "platform/world/nav_agent.h"
#include "platform/world/rigid_body.h"

namespace game {

namespace {

// The melee hitbox: a trigger in front of the unit.
engine::GameObject& AddHitbox(engine::GameObject& unit, float reach) {
  engine::GameObject& area = unit.engine().CreateObject("MeleeAtkArea", &unit);
  area.SetTag("PlayerMeelee");
  area.SetLayer(kUnitLayer);
  // The sphere's radius is half the reach and its centre lies as far ahead, so it spans from the
  // unit's origin to its full reach: a reach of 2 gives radius 1 at z = 1, covering 0 to 2.
  area.transform.SetLocalPosition({0, 0, reach * 0.5f});
  engine::Collider& trigger = area.AddComponent<engine::Collider>();
  trigger.SetSphere(reach * 0.5f);
  trigger.SetTrigger(true);
  area.AddComponent<MeleeDmg>().who = MeleeDmg::kAlly;
  return area;
}

template <class T>
T& AddMelee(engine::GameObject& twin, float reach) {
  twin.AddComponent<RevivedZombieHpBar>();
  T& unit = twin.AddComponent<T>();
  unit.meleeAtkArea = &AddHitbox(twin, reach);
  return unit;
}

template <class T>
T& AddRanged(engine::GameObject& twin) {
  twin.AddComponent<RevivedMageHpBar>();
  return twin.AddComponent<T>();
}

// A name that matches none of the tests becomes a RevivedBossDwarf, so the caller has to reject
// unknown classes first.
RaisedUnit& AddUnit(engine::GameObject& twin, std::string_view cls, const AllyTemplate& row) {
  if (cls == "RevivedZombie") return AddMelee<RevivedZombie>(twin, 2);
  if (cls == "RevivedZombieBoss") {
    RevivedZombieBoss& boss = AddMelee<RevivedZombieBoss>(twin, 2);
    engine::GameObject& effect = twin.engine().CreateObject("AtkEff", &twin);
    engine::Look& flash = effect.AddComponent<engine::Look>();
    flash.shape = engine::Look::Shape::Ring;
    flash.color = {1, 0.8f, 0.3f, 1};
    flash.width = 3;
    flash.order = 8;
    // The ring starts hidden; the boss keeps the pointer to it in atkEff.
    effect.SetActive(false);
    boss.atkEff = &effect;
    return boss;
  }
  if (cls == "RevivedGolem") {
    RevivedGolem& golem = AddMelee<RevivedGolem>(twin, 2.1f);
    golem.monNum = row.monNum;
    return golem;
  }
  if (cls == "RevivedMage") return AddRanged<RevivedMage>(twin);
  if (cls == "RevivedMageGolem") return AddRanged<RevivedMageGolem>(twin);
  if (cls == "RevivedBossBetrayer") return AddRanged<RevivedBossBetrayer>(twin);
  if (cls == "RevivedBossDark") return AddRanged<RevivedBossDark>(twin);
  return AddRanged<RevivedBossDwarf>(twin);
}

}  // namespace

bool BuildAlliedTwin(engine::GameObject& twin, int mon, std::string_view unitClass) {
  // Both checks come before the first change to the twin, so a false return leaves it untouched.
  // This one also guards the table index below.
  if (mon < 0 || mon >= kUnitKinds) return false;
  const AllyTemplate& row = AllyTable::Shipped()[static_cast<size_t>(mon)];
  // A given class replaces only the behaviour: kind 3 as "RevivedGolem" is a golem with the stats
  // of row 3.
  const std::string_view cls = unitClass.empty() ? std::string_view(AllyTable::ClassOf(mon)) : unitClass;
  if (!UnitTable::IsTwinClass(cls)) return false;

  // Every fifth kind (4, 9, 14 and so on) is a captain, with a wider disc and a larger collider.
  const bool captain = mon % 5 == 4;
  // This picks only the disc's colour; AddUnit chooses the ranged or melee parts by class name.
  const bool ranged = AllyTable::IsRanged(cls);
  twin.SetTag("Summon");
  twin.SetLayer(kUnitLayer);
  engine::Look& look = twin.AddComponent<engine::Look>();
  look.shape = engine::Look::Shape::Disc;
  look.color = ranged ? engine::Color{0.72f, 0.55f, 1.0f, 1} : engine::Color{0.5f, 0.9f, 0.45f, 1};
  look.width = captain ? 1.8f : 1.1f;
  look.order = 5;
  engine::RigidBody& body = twin.AddComponent<engine::RigidBody>();
  body.SetFreezeRotation(true);
  body.SetDrag(8);
  twin.AddComponent<engine::Collider>().SetSphere(captain ? 0.8f : 0.5f);
  engine::NavAgent& agent = twin.AddComponent<engine::NavAgent>();
  // The row's speed is stored twice, here and on the unit below, so both start out equal.
  agent.speed = row.moveSpeed;
  twin.AddComponent<engine::Animator>(UnitAnimations());

  RaisedUnit& unit = AddUnit(twin, cls, row);
  unit.mon = mon;
  unit.maxHp = row.maxHp;
  unit.currentHp = row.currentHp;
  unit.damage = row.damage;
  unit.attackCoolTime = row.attackCoolTime;
  unit.moveSpeed = row.moveSpeed;
  return true;
}

RaisedUnit* UnitOf(const engine::GameObject& unit) { return unit.GetComponent<RaisedUnit>(); }

// An object without a unit component is passed over silently, so the twin must be filled before
// its charge is recorded.
void RecordCharge(engine::GameObject& twin, float cost) {
  if (RaisedUnit* unit = UnitOf(twin)) unit->chargedControl = cost;
}

engine::GameObject* MakeUnitGroup(engine::Engine& engine, engine::GameObject* holder, int mon,
                                  std::string_view unitClass) {
  engine::Engine::Batch batch(engine);
  engine::GameObject& group = engine.CreateObject("Unit" + std::to_string(mon), holder);
  // The group already exists here, so each failure has to destroy it. The kind is checked before
  // UnitTable is asked for its enemy class.
  if (mon < 0 || mon >= kUnitKinds) {
    engine.Destroy(&group);
    return nullptr;
  }
  // Named like the enemy of the kind, whose look it takes.
  engine::GameObject& twin = engine.CreateObject(std::string(EnemyClassName(UnitTable::Of(mon).enemyClass)), &group);
  // Switched off before it is filled, and left so for the caller to switch on.
  twin.SetActive(false);
  if (!BuildAlliedTwin(twin, mon, unitClass)) {
    engine.Destroy(&group);
    return nullptr;
  }
  return &group;
}

void RegisterAlliedTwins() {
  EnemyTemplate::SetTwinHooks({[](engine::GameObject& twin, int kind, std::string_view unitClass) {
                                 return BuildAlliedTwin(twin, kind, unitClass);
                               },
                               RecordCharge});
}

}  // namespace game
