#include "hero/UnitHolder.h"

#include "platform/runtime/engine.h"
#include "platform/runtime/ref.h"

namespace game {

namespace {

engine::GameObject* HolderOf(engine::GameObject* hero) {
  engine::GameObject* parent = hero ? hero->parent() : nullptr;
  if (parent == nullptr || parent->children().size() < 2) return nullptr;
  return parent->children()[1];
}

// The hero as the tag search finds him (the active object tagged "Player"),
// kept while he is still that: every fallen enemy asks for the holder, and a
// search walks the whole world.
engine::GameObject* Hero(engine::Engine& engine) {
  static engine::Ref<engine::GameObject> kept;
  engine::GameObject* hero = kept.get();
  if (hero == nullptr || &hero->engine() != &engine || !hero->activeInHierarchy() || !hero->CompareTag("Player")) {
    hero = engine.FindObjectWithTag("Player");
    kept = hero;
  }
  return hero;
}

}  // namespace

engine::GameObject* UnitHolder() {
  if (!engine::Engine::HasCurrent()) return nullptr;
  engine::Engine& engine = engine::Engine::Current();
  if (engine::GameObject* holder = HolderOf(Hero(engine))) return holder;
  return engine.FindObject("Summon");
}

engine::GameObject* EnsureUnitHolder(engine::Engine& engine) {
  engine::GameObject* hero = engine.FindObjectWithTag("Player");
  if (hero == nullptr) return nullptr;
  if (engine::GameObject* holder = HolderOf(hero)) return holder;
  if (hero->parent() != nullptr) return nullptr;
  engine::GameObject& set = engine.CreateObject("PlayerSet");
  hero->transform.SetParent(&set.transform);
  hero->transform.SetSiblingIndex(0);
  engine::GameObject& holder = engine.CreateObject("Summon", &set);
  return &holder;
}

}  // namespace game
