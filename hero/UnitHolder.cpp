#include "hero/UnitHolder.h"

#include "platform/runtime/engine.h"

namespace game {

namespace {

engine::GameObject* HolderOf(engine::GameObject* hero) {
  engine::GameObject* parent = hero ? hero->parent() : nullptr;
  if (parent == nullptr || parent->children().size() < 2) return nullptr;
  return parent->children()[1];
}

}  // namespace

engine::GameObject* UnitHolder() {
  if (!engine::Engine::HasCurrent()) return nullptr;
  engine::Engine& engine = engine::Engine::Current();
  if (engine::GameObject* holder = HolderOf(engine.FindObjectWithTag("Player"))) return holder;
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
