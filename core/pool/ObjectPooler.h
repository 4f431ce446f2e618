#pragma once
// The scene's pool of ready-made short-lived objects (shots, sparks, drops,
// floating numbers, toasts), keyed by tag. Every copy is made when the pooler
// starts; a queue found empty grows by one copy for good. A copy is named like
// its tag and goes back to that queue by itself when it is switched off (its
// template's return component calls ReturnToPool).
//
// Failures (a tag without a pool, a missing component) are logged as errors
// with the texts below and hand out nothing: a caller that gets nullptr stops
// there.
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/pool/Pool.h"
#include "core/pool/PoolQueue.h"
#include "platform/runtime/component.h"
#include "platform/runtime/game_object.h"
#include "platform/runtime/log.h"
#include "platform/runtime/math.h"
#include "platform/runtime/ref.h"

namespace engine {
struct AudioClip;
}

namespace game {

class ObjectPooler : public engine::Component {
 public:
  // The note for makers of pooled templates.
  static constexpr std::string_view INFO =
      "풀에 넣는 템플릿은 켜진 상태여야 하고, 루트 오브젝트에는 꺼질 때 ObjectPooler.ReturnToPool을 "
      "부르고 자기 지연 호출을 취소하는 컴포넌트가 정확히 하나 있어야 합니다. 복사본의 이름은 태그와 "
      "같아야 하며 바꾸면 돌아오지 못합니다.";

  static std::string NoPoolText(std::string_view tag) {
    return "Pool with tag " + std::string(tag) + " doesn't exist.";
  }
  static constexpr const char* kComponentNotFound = "Component not found";

  // The scene's pooler; every static operation acts on it. Empty when none.
  static engine::Ref<ObjectPooler> inst;

  // ---- authored ----
  std::vector<Pool> pools;

  // ---- state ----
  // Every copy made, in the order the copies stand among this object's children.
  // A copy destroyed with a parent its last user gave it reads as empty and is
  // dropped the next time a copy is made.
  std::vector<engine::Ref<engine::GameObject>> spawnObjects;
  struct StringHash {
    using is_transparent = void;
    size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
  };
  std::unordered_map<std::string, PoolQueue, StringHash, std::equal_to<>> poolDictionary;

  // ---- static operations ----
  // An idle copy of `tag` at `position` (identity rotation), switched on: its
  // enable handlers have run when this returns. nullptr when it fails.
  static engine::GameObject* SpawnFromPool(std::string_view tag, engine::Vec3 position);
  static engine::GameObject* SpawnFromPool(std::string_view tag, engine::Vec3 position, engine::Quat rotation);
  // The same, handing out the copy's component T. A copy without one is
  // switched off again (so it goes back) and nothing is handed out.
  template <class T>
  static T* SpawnFromPool(std::string_view tag, engine::Vec3 position) {
    return SpawnFromPool<T>(tag, position, engine::Quat::Identity());
  }
  template <class T>
  static T* SpawnFromPool(std::string_view tag, engine::Vec3 position, engine::Quat rotation);

  // Puts `obj` back into the queue named like it. Called by the return
  // components of pooled objects when they are switched off.
  static void ReturnToPool(engine::GameObject& obj);

  // Every copy of `tag` ever made, idle or in use, in `spawnObjects` order
  // (destroyed ones left out).
  static std::vector<engine::GameObject*> GetAllPools(std::string_view tag);
  template <class T>
  static std::vector<T*> GetAllPools(std::string_view tag);

  // ---- inner operations ----
  engine::GameObject* _SpawnFromPool(std::string_view tag, engine::Vec3 position, engine::Quat rotation);
  engine::GameObject& CreateNewObject(const std::string& tag, const engine::GameObject& prefab);
  void ArrangePool(engine::GameObject& copy);
  // Logs "<tag> count : <copies>" for each pool entry.
  void GetSpawnObjectsInfo();

  // Whether `copy` is idle in its queue now.
  bool IsQueued(const engine::GameObject& copy) const;

  void OnCreate() override;
  void Start() override;
  void OnDestroy() override;

 private:
  void Enqueue(engine::GameObject& obj, PoolQueue& queue);
  // The longest idle live copy of the queue; destroyed ones are dropped.
  engine::GameObject* TakeIdle(PoolQueue& queue, std::string_view tag);
  // Forgets copies that have been destroyed.
  void DropDestroyed();

  // Copies this pooler has seen, and whether each waits in its queue now. The
  // reference tells a live copy from a destroyed one whose address came back.
  struct CopyState {
    engine::Ref<engine::GameObject> object;
    bool queued = false;
  };
  CopyState& State(engine::GameObject& obj);
  std::unordered_map<const engine::GameObject*, CopyState> queued_;
  // The sound a tag's copy makes when it is taken (data/sounds.tsv slot
  // "pool." + tag), for the tags that have one.
  struct SpawnSound {
    const engine::AudioClip* clip = nullptr;
    double last = -1;  // game time it last sounded
    bool reserved = false;  // its sound objects made (ReserveSpawnSounds)
  };
  std::unordered_map<std::string, SpawnSound, StringHash, std::equal_to<>> spawnSounds_;
};

template <class T>
T* ObjectPooler::SpawnFromPool(std::string_view tag, engine::Vec3 position, engine::Quat rotation) {
  engine::GameObject* copy = SpawnFromPool(tag, position, rotation);
  if (copy == nullptr) return nullptr;
  if (T* component = copy->GetComponent<T>()) return component;
  copy->SetActive(false);
  engine::log::Error(kComponentNotFound);
  return nullptr;
}

template <class T>
std::vector<T*> ObjectPooler::GetAllPools(std::string_view tag) {
  std::vector<T*> out;
  std::vector<engine::GameObject*> copies = GetAllPools(tag);
  if (copies.empty()) {
    if (inst && inst->poolDictionary.count(tag)) {
      engine::log::Error("Pool with tag " + std::string(tag) + " has no copies.");
    }
    return out;
  }
  if (copies.front()->GetComponent<T>() == nullptr) {
    engine::log::Error(kComponentNotFound);
    return out;
  }
  out.reserve(copies.size());
  for (engine::GameObject* copy : copies) out.push_back(copy->GetComponent<T>());
  return out;
}

}  // namespace game
