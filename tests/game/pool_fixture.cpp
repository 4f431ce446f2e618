/*
 * Builds a scene with one pooler and reads its state back. AddPool and LoadAuthoredPools change
 * the pooler's list, so both come before the first frame, which fills the pooler that Idle and
 * Copies then count in.
 */
#include "pool_fixture.h"

#include "core/pool/PoolList.h"
#include "scenes/Scenes.h"

namespace game::testing {

PoolWorld::PoolWorld()
    : root(engine.CreateObject("ObjectPooler")), pooler(root.AddComponent<ObjectPooler>()) {}

engine::GameObject& PoolWorld::AddPool(const std::string& tag, int size,
                                       const std::function<void(engine::GameObject&)>& equip) {
  engine::GameObject& prefab = engine.CreateTemplate(tag);
  equip(prefab);
  pooler.pools.push_back(Pool{tag, &prefab, size});
  return prefab;
}

void PoolWorld::LoadAuthoredPools() {
  RegisterSubsystems();
  // Replaces the list, so pools added before with AddPool are gone.
  pooler.pools = PoolList::Load(engine, PoolList::DefaultFile());
}

size_t PoolWorld::Idle(const std::string& tag) const {
  auto it = pooler.poolDictionary.find(tag);
  return it == pooler.poolDictionary.end() ? 0 : it->second.size();
}

size_t PoolWorld::Copies(const std::string& tag) const {
  size_t n = 0;
  for (const engine::Ref<engine::GameObject>& copy : pooler.spawnObjects) n += copy && copy->name() == tag ? 1 : 0;
  return n;
}

}  // namespace game::testing
