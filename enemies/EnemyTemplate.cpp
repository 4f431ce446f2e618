/*
 * Guards and navigates the three-child layout of an enemy template. Check throws while a template
 * is being made; the part accessors go through Child, which logs and returns nullptr for a live
 * object. The twin hooks sit in one process-wide object that SetTwinHooks replaces as a whole, and
 * a hook that is not set is skipped.
 */
#include "enemies/EnemyTemplate.h"

#include "platform/runtime/log.h"

namespace game {

namespace {

EnemyTemplate::TwinHooks& Hooks() {
  static EnemyTemplate::TwinHooks hooks;
  return hooks;
}

const char* PartName(int index) {
  switch (index) {
    case EnemyTemplate::kTwin:
      return "allied twin";
    case EnemyTemplate::kBody:
      return "enemy body";
    case EnemyTemplate::kRaiseEffect:
      return "raise effect";
  }
  return "child";
}

}  // namespace

void EnemyTemplate::SetTwinHooks(TwinHooks hooks) { Hooks() = std::move(hooks); }

void EnemyTemplate::FillTwin(engine::GameObject& twin, int kind, std::string_view unitClass) {
  // Calling an empty std::function would throw, hence the test. The hook's success flag is not
  // passed on, so a failed fill does not stop the template's build.
  if (Hooks().fill) Hooks().fill(twin, kind, unitClass);
}

void EnemyTemplate::RecordCharge(engine::GameObject& twin, float cost) {
  if (Hooks().recordCharge) Hooks().recordCharge(twin, cost);
}

// Tests the number of children, not what they are: a root with two children fails at index 2 with
// "no raise effect (child 2 of 2)", but parts in the wrong order pass.
void EnemyTemplate::Check(const engine::GameObject& root) {
  const int count = static_cast<int>(root.children().size());
  for (int index : {kTwin, kBody, kRaiseEffect}) {
    if (index >= count) {
      throw EnemyTemplateError(root.name() + ": no " + PartName(index) + " (child " + std::to_string(index) +
                               " of " + std::to_string(count) + ")");
    }
  }
}

engine::GameObject* EnemyTemplate::Child(const engine::GameObject& parent, int index, const char* what) {
  const auto& children = parent.children();
  // The negative test must stay, because the cast to size_t below would turn -1 into a huge index.
  if (index < 0 || index >= static_cast<int>(children.size())) {
    engine::log::Error(parent.name() + ": no " + what + " (child " + std::to_string(index) + ")");
    return nullptr;
  }
  return children[static_cast<size_t>(index)];
}

engine::GameObject* EnemyTemplate::Twin(const engine::GameObject& root) { return Child(root, kTwin, PartName(kTwin)); }

engine::GameObject* EnemyTemplate::Body(const engine::GameObject& root) { return Child(root, kBody, PartName(kBody)); }

engine::GameObject* EnemyTemplate::RaiseEffect(const engine::GameObject& root) {
  return Child(root, kRaiseEffect, PartName(kRaiseEffect));
}

engine::GameObject* EnemyTemplate::RootOf(const engine::GameObject& body) { return body.parent(); }

// Climbs parent by parent and stops at the first gap. Unlike Child it logs nothing, so the caller
// has to handle nullptr.
engine::GameObject* EnemyTemplate::RoomOf(const engine::GameObject& body) {
  engine::GameObject* root = body.parent();
  engine::GameObject* group = root ? root->parent() : nullptr;
  return group ? group->parent() : nullptr;
}

}  // namespace game
