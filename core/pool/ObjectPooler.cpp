#include "core/pool/ObjectPooler.h"

#include <algorithm>

#include "core/sound/SoundClips.h"
#include "platform/device/audio_clip_library.h"
#include "core/sound/SoundManager.h"
#include "platform/runtime/engine.h"

namespace game {

engine::Ref<ObjectPooler> ObjectPooler::inst;

namespace {
constexpr double kSpawnSoundGap = 0.1;  // seconds of game time
// A tag's sound objects made at its first sound, at most.
constexpr int kMaxSpawnSoundObjects = 64;

// A tag sounds at most once in kSpawnSoundGap, so no more of its sounds
// overlap than its clip's length holds gaps, and one for the frame the
// oldest ends in: their objects are made with the first sound instead of
// one at a time as a fight grows. False while the effects are off.
bool ReserveSpawnSounds(std::string_view tag, const engine::AudioClip& clip) {
  SoundManager* sound = engine::FindExisting<SoundManager>();
  if (sound == nullptr) return false;
  const double overlap = clip.length > 0 ? clip.length / kSpawnSoundGap : 0;
  return sound->ReserveOneShots(tag, std::min(kMaxSpawnSoundObjects, static_cast<int>(overlap) + 2));
}
}  // namespace

void ObjectPooler::OnCreate() { inst = this; }

void ObjectPooler::OnDestroy() {
  if (inst.get() == this) inst = nullptr;
}

void ObjectPooler::Start() {
  spawnObjects.clear();
  poolDictionary.clear();
  queued_.clear();
  spawnSounds_.clear();
  for (const Pool& pool : pools) {
    if (const engine::AudioClip* clip = SoundClips::Shipped().Clip("pool." + pool.tag)) spawnSounds_[pool.tag].clip = clip;
    auto [it, added] = poolDictionary.try_emplace(pool.tag);
    if (!added) {
      // The rest of the list gets no queue: a repeated tag is an authoring error.
      engine::log::Error("Pool with tag " + pool.tag + " is listed twice; the pools after it are not filled.");
      return;
    }
    if (pool.prefab == nullptr) {
      engine::log::Error("Pool with tag " + pool.tag + " has no template.");
      continue;
    }
    it->second.Reserve(static_cast<size_t>(pool.size > 0 ? pool.size : 0));
    for (int i = 0; i < pool.size; ++i) ArrangePool(CreateNewObject(pool.tag, *pool.prefab));
  }
}

engine::GameObject& ObjectPooler::CreateNewObject(const std::string& tag, const engine::GameObject& prefab) {
  engine::GameObject& copy = engine().Instantiate(prefab, &gameObject());
  copy.SetName(tag);
  State(copy);
  if (auto queue = poolDictionary.find(tag); queue != poolDictionary.end()) queue->second.Adopt();
  // Switching it off runs its return component, which queues it.
  copy.SetActive(false);
  return copy;
}

void ObjectPooler::ArrangePool(engine::GameObject& copy) {
  DropDestroyed();
  const std::vector<engine::GameObject*>& children = gameObject().children();
  size_t index = 0;
  bool seen = false;
  for (; index + 1 < children.size(); ++index) {
    const bool namesake = children[index]->name() == copy.name();
    if (seen && !namesake) break;
    seen = seen || namesake;
  }
  copy.transform.SetSiblingIndex(static_cast<int>(index));
  spawnObjects.insert(spawnObjects.begin() + static_cast<std::ptrdiff_t>(std::min(index, spawnObjects.size())),
                      engine::Ref<engine::GameObject>(&copy));
}

engine::GameObject* ObjectPooler::_SpawnFromPool(std::string_view tag, engine::Vec3 position, engine::Quat rotation) {
  auto it = poolDictionary.find(tag);
  if (it == poolDictionary.end()) {
    engine::log::Error(NoPoolText(tag));
    return nullptr;
  }
  PoolQueue& queue = it->second;
  engine::GameObject* copy = TakeIdle(queue, tag);
  if (copy == nullptr) {
    for (const Pool& pool : pools) {
      if (pool.tag != tag) continue;
      if (pool.prefab != nullptr) ArrangePool(CreateNewObject(pool.tag, *pool.prefab));
      break;
    }
    copy = TakeIdle(queue, tag);
    if (copy == nullptr) {
      engine::log::Error("Pool with tag " + std::string(tag) +
                         " has no idle copy: its template does not return itself when switched off.");
      return nullptr;
    }
  }
  copy->transform.SetPosition(position);
  copy->transform.SetRotation(rotation);
  copy->SetActive(true);
  // A tag sounds at most once in kSpawnSoundGap: thirty hits in a second are
  // one rattle, not thirty sound objects.
  auto sound = spawnSounds_.find(tag);
  if (sound != spawnSounds_.end()) {
    const double now = engine().time().time;
    if (sound->second.last < 0 || now - sound->second.last >= kSpawnSoundGap) {
      if (!sound->second.reserved) sound->second.reserved = ReserveSpawnSounds(tag, *sound->second.clip);
      sound->second.last = now;
      PlayClip(tag, sound->second.clip);
    }
  }
  return copy;
}

engine::GameObject* ObjectPooler::SpawnFromPool(std::string_view tag, engine::Vec3 position) {
  return SpawnFromPool(tag, position, engine::Quat::Identity());
}

engine::GameObject* ObjectPooler::SpawnFromPool(std::string_view tag, engine::Vec3 position, engine::Quat rotation) {
  ObjectPooler* pooler = inst.get();
  if (pooler == nullptr) {
    engine::log::Error(NoPoolText(tag));
    return nullptr;
  }
  return pooler->_SpawnFromPool(tag, position, rotation);
}

ObjectPooler::CopyState& ObjectPooler::State(engine::GameObject& obj) {
  CopyState& state = queued_[&obj];
  if (state.object.get() != &obj) state = CopyState{&obj, false};
  return state;
}

engine::GameObject* ObjectPooler::TakeIdle(PoolQueue& queue, std::string_view tag) {
  while (!queue.empty()) {
    if (engine::GameObject* copy = queue.Dequeue()) {
      State(*copy).queued = false;
      return copy;
    }
    // Destroyed while idle, with the parent its last user gave it.
    engine::log::Warning("An idle copy of '" + std::string(tag) + "' was destroyed; the pool forgets it.");
  }
  return nullptr;
}

void ObjectPooler::DropDestroyed() {
  std::erase_if(spawnObjects, [](const engine::Ref<engine::GameObject>& copy) { return copy.get() == nullptr; });
  std::erase_if(queued_, [](const auto& entry) { return entry.second.object.get() == nullptr; });
}

void ObjectPooler::Enqueue(engine::GameObject& obj, PoolQueue& queue) {
  CopyState& state = State(obj);
  if (state.queued) {
    // A second return of an idle copy would hand it out twice later.
    engine::log::Warning("'" + obj.name() + "' is already waiting in its pool; the second return is ignored.");
    return;
  }
  state.queued = true;
  queue.Enqueue(&obj);
}

void ObjectPooler::ReturnToPool(engine::GameObject& obj) {
  // An object being destroyed (the scene ending) must not be handed out again.
  if (obj.destroyPending()) return;
  ObjectPooler* pooler = inst.get();
  if (pooler == nullptr) {
    engine::log::Error(NoPoolText(obj.name()));
    return;
  }
  auto it = pooler->poolDictionary.find(obj.name());
  if (it == pooler->poolDictionary.end()) {
    engine::log::Error(NoPoolText(obj.name()));
    return;
  }
  pooler->Enqueue(obj, it->second);
}

bool ObjectPooler::IsQueued(const engine::GameObject& copy) const {
  auto it = queued_.find(&copy);
  return it != queued_.end() && it->second.object.get() == &copy && it->second.queued;
}

std::vector<engine::GameObject*> ObjectPooler::GetAllPools(std::string_view tag) {
  std::vector<engine::GameObject*> out;
  ObjectPooler* pooler = inst.get();
  if (pooler == nullptr || !pooler->poolDictionary.count(tag)) {
    engine::log::Error(NoPoolText(tag));
    return out;
  }
  for (const engine::Ref<engine::GameObject>& ref : pooler->spawnObjects) {
    engine::GameObject* copy = ref.get();
    if (copy != nullptr && copy->name() == tag) out.push_back(copy);
  }
  return out;
}

void ObjectPooler::GetSpawnObjectsInfo() {
  for (const Pool& pool : pools) {
    size_t count = 0;
    for (const engine::Ref<engine::GameObject>& copy : spawnObjects) count += copy && copy->name() == pool.tag ? 1 : 0;
    engine::log::Info(pool.tag + " count : " + std::to_string(count));
  }
}

}  // namespace game
