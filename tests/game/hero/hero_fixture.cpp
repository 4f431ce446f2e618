/*
 * Boots the shared world, keeps pointers to the hero and his parts, and gives the tests helpers to
 * place enemies, set up a fight and read back what happened. SetUp has to run first, because the
 * other helpers work through the pointers it fills. Enemies built here record their hits, which
 * tests reach from the root through EnemyOf.
 */
#include "hero_fixture.h"

#include "core/pool/ObjectPooler.h"
#include "platform/ui/text.h"
#include "platform/world/animator.h"
#include "platform/world/camera.h"
#include "platform/world/collider.h"
#include "platform/world/nav_agent.h"
#include "platform/world/rigid_body.h"
#include "platform/world/screen.h"

namespace game::testing {

// Messages find their handler by name, so a new handler has to be entered here too.
void TestEnemy::Methods(engine::MethodTable& t) {
  t.Method("DamageSet", &TestEnemy::DamageSet);
  t.Method("Freeze", &TestEnemy::Freeze);
  t.Method("Stun", &TestEnemy::Stun);
}

float TestEnemy::Total() const {
  float sum = 0;
  for (const DamageSetArgs& h : hits) sum += h.amount;
  return sum;
}

void HeroWorld::SetUp() {
  WorldTest::SetUp();
  StartWorld();
  hero = engine_->FindObjectWithTag("Player");
  ASSERT_NE(hero, nullptr);
  movement = hero->GetComponent<PlayerMovement>();
  targeting = hero->GetComponent<PlayerTargeting>();
  data = engine_->FindObjectOfType<PlayerData>();
  ASSERT_TRUE(movement && targeting && data);
}

engine::GameObject& HeroWorld::AddEnemy(engine::Vec3 at, bool listed) {
  engine::Engine& e = *engine_;
  engine::GameObject& root = e.CreateObject("Enemy");
  root.transform.SetPosition(at);
  // The twin must be created before the body: EnemyOf takes child 1, and swapping the two would
  // hand it an object without a TestEnemy.
  engine::GameObject& twin = e.CreateObject("Twin", &root);
  twin.SetActive(false);
  engine::GameObject& body = e.CreateObject("Body", &root);
  body.SetTag("Monster");
  body.AddComponent<engine::RigidBody>().SetKinematic(true);
  body.AddComponent<engine::Collider>().SetSphere(1.0f);
  body.AddComponent<TestEnemy>();
  // The list holds the root, not the body. An unlisted enemy can still be struck by contact, but
  // targeting does not know of it.
  if (listed) targeting->MonsterList.push_back(&root);
  return root;
}

TestEnemy& HeroWorld::EnemyOf(engine::GameObject& root) const {
  return *root.transform.GetChild(1)->gameObject().GetComponent<TestEnemy>();
}

void HeroWorld::EnterFight(engine::Vec3 at) {
  hero->transform.SetPosition(at);
  // In spite of its name, true is the value that permits fighting: Dash refuses while it is false.
  // Level 10 also clears the dash's level 3.
  targeting->isTown = true;
  data->PlayerLv = 10;
}

void HeroWorld::QuietFight(engine::Vec3 at) {
  EnterFight(at);
  targeting->StopRoutine(engine::Name("autoMode"));
  targeting->isAuto2 = false;
  targeting->autoMove = true;
}

int HeroWorld::InUse(const char* tag) {
  int n = 0;
  // Copies may already be out when a test begins, so callers compare with a count taken earlier.
  for (engine::GameObject* copy : ObjectPooler::GetAllPools(tag)) n += copy->activeSelf() ? 1 : 0;
  return n;
}

engine::Vec2 HeroWorld::ScreenOf(engine::Vec3 world) const {
  const engine::Vec3 p = movement->cameraSet->WorldToScreenPoint(world);
  return {p.x, p.y};
}

bool HeroWorld::Walking() const {
  const engine::NavAgent* agent = movement->agent.get();
  return agent != nullptr && agent->enabled() && agent->hasPath();
}

std::string HeroWorld::Speech() const {
  engine::GameObject* canvas = movement->playerCanvas.get();
  // A text of its own for a missing canvas keeps a test that expects silence, the empty string,
  // from passing by accident.
  if (canvas == nullptr || canvas->transform.childCount() == 0) return "<no canvas>";
  engine::GameObject& line = canvas->transform.GetChild(0)->gameObject();
  if (!line.activeSelf()) return "";
  return line.GetComponent<engine::Text>()->text;
}

}  // namespace game::testing
