#pragma once
// Small helpers the two halves of the hero controller and the attack
// sequence share: showing a child of an authored object that may be unset,
// the stored options and the refusal texts.
#include <string_view>
#include <vector>

#include "state/SaveStore.h"
#include "platform/runtime/format.h"
#include "platform/runtime/game_object.h"
#include "platform/runtime/ref.h"

namespace game::hero {

inline void ShowChild(const engine::Ref<engine::GameObject>& parent, int index, bool shown) {
  engine::GameObject* p = parent.get();
  if (p == nullptr || index < 0 || index >= p->transform.childCount()) return;
  p->transform.GetChild(index)->gameObject().SetActive(shown);
}

// A stored 0/1 option; text that is not a whole number keeps `fallback`.
inline int StoredOption(std::string_view key, int fallback) {
  int value = fallback;
  if (!engine::Format::TryParseInt(SaveStore::GetString(key, engine::Format::Int(fallback)), value)) return fallback;
  return value;
}

}  // namespace game::hero
