// The scene's object pool and the lifetime components of pooled objects.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/pool/Deactive.h"
#include "core/pool/DeactiveValue.h"
#include "core/pool/ObjectPooler.h"
#include "core/pool/PoolerBasic.h"
#include "core/pool/PoolerForest.h"
#include "core/pool/PoolerTime.h"
#include "core/pool/TextPool.h"
#include "core/pool/TextPool2.h"
#include "platform/runtime/log.h"
#include "platform/runtime/time.h"
#include "pool_fixture.h"

namespace game::testing {
namespace {

using engine::GameObject;
using engine::Vec3;

// Counts its switch-ons.
class EnableProbe : public engine::Component {
 public:
  void OnEnable() override { ++enables; }
  int enables = 0;
};

TEST(ObjectPoolTest, EmptyQueuesGrowByOneCopyPerSpawnAndKeepThem) {
  PoolWorld w;
  w.AddPool<PoolerForest>("Hit", 0);
  w.AddPool<PoolerForest>("Spark", 2);
  w.Start();
  EXPECT_EQ(w.Idle("Hit"), 0u);
  EXPECT_EQ(w.Copies("Hit"), 0u);
  EXPECT_EQ(w.Idle("Spark"), 2u);

  GameObject* first = ObjectPooler::SpawnFromPool("Hit", Vec3{1, 2, 3});
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->name(), "Hit");
  EXPECT_TRUE(first->activeSelf());
  EXPECT_EQ(first->transform.position(), (Vec3{1, 2, 3}));
  EXPECT_EQ(w.Copies("Hit"), 1u);

  std::vector<GameObject*> out;
  for (int i = 0; i < 5; ++i) out.push_back(ObjectPooler::SpawnFromPool("Spark", Vec3{}));
  EXPECT_EQ(w.Copies("Spark"), 5u);  // two made at start, one more for each of three empty spawns
  for (GameObject* copy : out) copy->SetActive(false);
  EXPECT_EQ(w.Idle("Spark"), 5u);
  for (int i = 0; i < 5; ++i) ObjectPooler::SpawnFromPool("Spark", Vec3{});
  EXPECT_EQ(w.Copies("Spark"), 5u);
  EXPECT_EQ(w.Idle("Spark"), 0u);
}

// The queue is first in, first out: copies returned as b, c, a come out as b, c, a. A stack would
// hand out a first.
TEST(ObjectPoolTest, HandsOutTheLongestIdleCopyFirst) {
  PoolWorld w;
  w.AddPool<PoolerForest>("mp", 3);
  w.Start();
  GameObject* a = ObjectPooler::SpawnFromPool("mp", Vec3{});
  GameObject* b = ObjectPooler::SpawnFromPool("mp", Vec3{});
  GameObject* c = ObjectPooler::SpawnFromPool("mp", Vec3{});
  b->SetActive(false);
  c->SetActive(false);
  a->SetActive(false);
  EXPECT_EQ(ObjectPooler::SpawnFromPool("mp", Vec3{}), b);
  EXPECT_EQ(ObjectPooler::SpawnFromPool("mp", Vec3{}), c);
  EXPECT_EQ(ObjectPooler::SpawnFromPool("mp", Vec3{}), a);
}

TEST(ObjectPoolTest, SpawnedCopyHasRunItsEnableHandlerAndComesBackAfterOneSecondOfGameTime) {
  PoolWorld w;
  w.AddPool("Hit", 1, [](GameObject& root) {
    root.AddComponent<PoolerBasic>();
    root.AddComponent<EnableProbe>();
  });
  w.Start();
  // Half a second passes before the spawn so that a delay left from creation would show: it would
  // end 0.5 s after the spawn and fail the check at 0.95 s.
  w.Run(0.5f);
  const engine::Quat turned = engine::Quat::Euler(0, 90, 0);
  GameObject* hit = ObjectPooler::SpawnFromPool("Hit", Vec3{4, 0, 0}, turned);
  ASSERT_NE(hit, nullptr);
  EXPECT_EQ(hit->GetComponent<EnableProbe>()->enables, 2);  // once at creation, once now
  EXPECT_TRUE(hit->GetComponent<PoolerBasic>()->IsInvoking("DeactiveDelay"));
  EXPECT_NEAR(hit->transform.eulerAngles().y, 90, 1e-3);
  EXPECT_FALSE(w.pooler.IsQueued(*hit));

  w.Run(0.95f);
  EXPECT_TRUE(hit->activeSelf());
  // One more frame must be enough, which pins the lifetime to between 0.95 s and one frame later.
  w.Run(PoolWorld::kFrame);
  EXPECT_FALSE(hit->activeSelf());
  EXPECT_TRUE(w.pooler.IsQueued(*hit));
  EXPECT_FALSE(hit->GetComponent<PoolerBasic>()->IsInvoking());
}

// At time scale 0 the toast ends between 2.9 and 3.05 s and the reward by 5.05 s, while hit and
// blast do not age at all. After the resume they still have their full 1 s and 2 s: at 1.05 s hit
// is gone, at 2.05 s blast too.
TEST(ObjectPoolTest, TextLifetimesRunOnRealTimeWhileGameLifetimesStopWhenPaused) {
  PoolWorld w;
  w.AddPool<TextPool>("ItemText", 1);
  w.AddPool<TextPool2>("ItemText2", 1);
  w.AddPool<PoolerBasic>("Hit", 1);
  w.AddPool("GolemExp", 1, [](GameObject& root) { root.AddComponent<PoolerTime>(2.0f); });
  w.Start();
  engine::Time::SetTimeScale(0);
  GameObject* toast = ObjectPooler::SpawnFromPool("ItemText", Vec3{});
  GameObject* reward = ObjectPooler::SpawnFromPool("ItemText2", Vec3{});
  GameObject* hit = ObjectPooler::SpawnFromPool("Hit", Vec3{});
  GameObject* blast = ObjectPooler::SpawnFromPool("GolemExp", Vec3{});

  w.Run(2.9f);
  EXPECT_TRUE(toast->activeSelf());
  w.Run(0.15f);
  EXPECT_FALSE(toast->activeSelf());
  EXPECT_EQ(w.Idle("ItemText"), 1u);
  EXPECT_TRUE(reward->activeSelf());
  w.Run(2.0f);
  EXPECT_FALSE(reward->activeSelf());
  EXPECT_EQ(w.Idle("ItemText2"), 1u);
  EXPECT_TRUE(hit->activeSelf());
  EXPECT_TRUE(blast->activeSelf());

  engine::Time::SetTimeScale(1);
  w.Run(1.05f);
  EXPECT_FALSE(hit->activeSelf());
  EXPECT_TRUE(blast->activeSelf());
  w.Run(1.0f);
  EXPECT_FALSE(blast->activeSelf());
}

// The toast returns after 2 s of its 3 s and is shown again. A routine surviving from the first
// showing would hide it 1 s into the second; it is instead visible at 2 s and gone at 3.05 s, with
// no routine left running.
TEST(ObjectPoolTest, ShowingANoticeAgainRestartsItsLifetime) {
  PoolWorld w;
  w.AddPool<TextPool>("ItemText", 1);
  w.Start();
  GameObject* toast = ObjectPooler::SpawnFromPool("ItemText", Vec3{});
  w.Run(2.0f);
  toast->SetActive(false);
  EXPECT_EQ(ObjectPooler::SpawnFromPool("ItemText", Vec3{}), toast);
  w.Run(2.0f);
  EXPECT_TRUE(toast->activeSelf());
  w.Run(1.05f);
  EXPECT_FALSE(toast->activeSelf());
  EXPECT_EQ(toast->GetComponent<TextPool>()->RunningRoutineCount(), 0);
}

// The error count runs through the whole test: Nope, Nope2, beamRenamed and the missing PoolerTime
// make 4, and the typed listing adds the fifth. Another failing call added in between shifts the
// numbers after it.
TEST(ObjectPoolTest, FailuresNameTheTagAndHandOutNothing) {
  PoolWorld w;
  w.AddPool<PoolerForest>("beam", 1);
  w.Start();
  engine::log::Capture log;

  EXPECT_EQ(ObjectPooler::SpawnFromPool("Nope", Vec3{}), nullptr);
  EXPECT_TRUE(log.Contains("Pool with tag Nope doesn't exist."));
  EXPECT_TRUE(ObjectPooler::GetAllPools("Nope2").empty());
  EXPECT_TRUE(log.Contains("Pool with tag Nope2 doesn't exist."));

  // A copy renamed while in use cannot find its way back.
  GameObject* marker = ObjectPooler::SpawnFromPool("beam", Vec3{});
  // The return looks up the queue by the object's name, which must therefore equal the tag.
  marker->SetName("beamRenamed");
  marker->SetActive(false);
  EXPECT_TRUE(log.Contains("Pool with tag beamRenamed doesn't exist."));
  EXPECT_EQ(w.Idle("beam"), 0u);
  marker->SetName("beam");
  marker->SetActive(true);
  marker->SetActive(false);
  EXPECT_EQ(w.Idle("beam"), 1u);

  // Typed forms: a copy without the component goes straight back.
  EXPECT_EQ(ObjectPooler::SpawnFromPool<PoolerTime>("beam", Vec3{}), nullptr);
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 4);
  EXPECT_TRUE(log.Contains("Component not found"));
  EXPECT_EQ(w.Idle("beam"), 1u);
  EXPECT_FALSE(marker->activeSelf());
  EXPECT_TRUE(ObjectPooler::GetAllPools<PoolerTime>("beam").empty());
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 5);
  std::vector<PoolerForest*> typed = ObjectPooler::GetAllPools<PoolerForest>("beam");
  ASSERT_EQ(typed.size(), 1u);
  EXPECT_EQ(typed[0], marker->GetComponent<PoolerForest>());
  PoolerForest* spawned = ObjectPooler::SpawnFromPool<PoolerForest>("beam", Vec3{});
  ASSERT_NE(spawned, nullptr);
  EXPECT_TRUE(spawned->gameObject().activeSelf());
}

// Two coins are made at the start and the third spawn grows the pool. The new copy is placed after
// the second CoinUp, not behind HpUp, and spawnObjects keeps the same order as the root's
// children.
TEST(ObjectPoolTest, ListsEveryCopyOfATagInUseOrNotWithNamesakesStandingTogether) {
  PoolWorld w;
  w.AddPool<PoolerForest>("CoinUp", 2);
  w.AddPool<PoolerForest>("HpUp", 1);
  w.Start();
  std::vector<GameObject*> coins;
  for (int i = 0; i < 3; ++i) coins.push_back(ObjectPooler::SpawnFromPool("CoinUp", Vec3{}));
  std::vector<GameObject*> listed = ObjectPooler::GetAllPools("CoinUp");
  EXPECT_EQ(listed.size(), 3u);
  for (GameObject* coin : coins) EXPECT_NE(std::find(listed.begin(), listed.end(), coin), listed.end());

  // The grown copy joined the end of its namesakes, before the other tag.
  std::vector<std::string> order;
  for (GameObject* child : w.root.children()) order.push_back(child->name());
  EXPECT_EQ(order, (std::vector<std::string>{"CoinUp", "CoinUp", "CoinUp", "HpUp"}));
  ASSERT_EQ(w.pooler.spawnObjects.size(), 4u);
  for (size_t i = 0; i < 4; ++i) EXPECT_EQ(w.pooler.spawnObjects[i], w.root.children()[i]);
}

TEST(ObjectPoolTest, ACopyIsNeverQueuedTwice) {
  // Two return components: every switch-off returns the copy twice.
  PoolWorld w;
  w.AddPool("Potion", 1, [](GameObject& root) {
    root.AddComponent<PoolerBasic>();
    root.AddComponent<PoolerForest>();
  });
  engine::log::Capture log;
  w.Start();
  EXPECT_EQ(w.Idle("Potion"), 1u);
  // Creating the copy already switches it off once: one component's return queues it, and the
  // other's is refused with this one warning.
  EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1);
  GameObject* first = ObjectPooler::SpawnFromPool("Potion", Vec3{});
  GameObject* second = ObjectPooler::SpawnFromPool("Potion", Vec3{});
  // A copy queued twice would be handed to two users at once; here the second spawn finds the
  // queue empty and makes a new object.
  EXPECT_NE(first, second);
  EXPECT_TRUE(first->activeSelf());
  first->SetActive(false);
  EXPECT_EQ(w.Idle("Potion"), 1u);
}

TEST(ObjectPoolTest, CopiesDestroyedWithTheParentTheirUserGaveThemAreForgotten) {
  // The target marker is made a child of its enemy and stays there when it
  // goes back; the enemy's death destroys it with the enemy.
  PoolWorld w;
  w.AddPool("beam", 1, [](GameObject& root) { root.AddComponent<PoolerTime>(1.5f); });
  w.Start();
  GameObject& enemy = w.engine.CreateObject("Enemy");
  GameObject& boss = w.engine.CreateObject("Boss");
  GameObject* idle = ObjectPooler::SpawnFromPool("beam", Vec3{0, 20, 0});
  GameObject* inUse = ObjectPooler::SpawnFromPool("beam", Vec3{0, 20, 0});  // grown
  idle->transform.SetParent(&enemy.transform, true);
  // The variable names tell the state at the time of destruction. inUse is returned first and idle
  // follows after its 1.5 s, so the next spawn takes inUse and leaves idle in the queue.
  inUse->SetActive(false);
  w.Run(1.6f);
  ASSERT_TRUE(w.pooler.IsQueued(*idle));
  ASSERT_EQ(ObjectPooler::SpawnFromPool("beam", Vec3{0, 20, 0}), inUse);
  inUse->transform.SetParent(&boss.transform, true);
  w.engine.Destroy(&enemy);
  w.engine.Destroy(&boss);
  // Gives the engine a frame to carry out the destructions before the pool is asked.
  w.Run(PoolWorld::kFrame);
  EXPECT_TRUE(ObjectPooler::GetAllPools("beam").empty());

  engine::log::Capture log;
  // The queue still holds the destroyed copy. The spawn passes over it, reports it and makes a new
  // one under the pool's root, and spawnObjects no longer counts the two dead copies.
  GameObject* next = ObjectPooler::SpawnFromPool("beam", Vec3{1, 0, 0});
  ASSERT_NE(next, nullptr);
  EXPECT_TRUE(next->activeInHierarchy());
  EXPECT_EQ(next->transform.parent(), &w.root.transform);
  EXPECT_TRUE(log.Contains("An idle copy of 'beam' was destroyed"));
  EXPECT_EQ(ObjectPooler::GetAllPools("beam"), (std::vector<GameObject*>{next}));
  EXPECT_EQ(w.pooler.spawnObjects.size(), 1u);
}

// One copy is made at the start and each of the two failed spawns makes another, none of which can
// enter the queue, so three copies exist. The capture opens after Start() and therefore sees just
// the two spawn errors.
TEST(ObjectPoolTest, TemplateWithoutReturnComponentCannotBeSpawned) {
  PoolWorld w;
  w.AddPool("LaserShot", 1, [](GameObject&) {});
  w.Start();
  engine::log::Capture log;
  EXPECT_EQ(ObjectPooler::SpawnFromPool("LaserShot", Vec3{}), nullptr);
  EXPECT_EQ(ObjectPooler::SpawnFromPool("LaserShot", Vec3{}), nullptr);
  EXPECT_EQ(w.Copies("LaserShot"), 3u);
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 2);
}

// Tags must be unique. Filling goes in the order the pools were added and ends at the second Hit:
// the first keeps its one idle copy, and RangeHit gets no queue, so it could not be spawned.
TEST(ObjectPoolTest, RepeatedTagStopsTheFillingThere) {
  PoolWorld w;
  w.AddPool<PoolerForest>("Hit", 1);
  w.AddPool<PoolerForest>("Hit", 1);
  w.AddPool<PoolerForest>("RangeHit", 1);
  engine::log::Capture log;
  w.Start();
  EXPECT_EQ(w.Idle("Hit"), 1u);
  EXPECT_EQ(w.pooler.poolDictionary.count("RangeHit"), 0u);
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
}

// Both objects are toggled at 1 s. The popup's first delay would end at 1.5 s but restarts and
// runs to 2.5 s, so it is visible at 2.05 s and gone at 2.55 s. The panel is already hidden at
// 2.05 s, since the toggle does not restart its delay.
TEST(ObjectPoolTest, AutoHideComponents) {
  engine::Engine e;
  GameObject& plain = e.CreateObject("panel");
  plain.AddComponent<Deactive>();
  GameObject& valued = e.CreateObject("popup");
  valued.AddComponent<DeactiveValue>(1.5f);
  e.Run(1.0f, PoolWorld::kFrame);
  for (GameObject* o : {&plain, &valued}) {
    o->SetActive(false);
    o->SetActive(true);
  }
  // Deactive keeps its first pending hide; DeactiveValue starts over.
  e.Run(1.05f, PoolWorld::kFrame);
  EXPECT_FALSE(plain.activeSelf());
  EXPECT_TRUE(valued.activeSelf());
  e.Run(0.5f, PoolWorld::kFrame);
  EXPECT_FALSE(valued.activeSelf());
}

}  // namespace
}  // namespace game::testing
