#pragma once
// The layout of an enemy template. Every labyrinth enemy is the body (child 1)
// of a template root that also holds its allied twin (child 0, off until the
// enemy is raised) and the raise effect (child 2, off until a raise). The root
// sits in its room's monster group, so the room is three levels above the body,
// and the room registry lists the roots.
//
// Templates are checked when they are made (Check throws, naming the template
// and the missing part); code that reaches a part of a live enemy goes
// through the accessors, which answer nullptr, with an error logged, instead
// of indexing past the children.
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/runtime/game_object.h"

namespace game {

class EnemyTemplateError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class EnemyTemplate {
 public:
  static constexpr int kTwin = 0;
  static constexpr int kBody = 1;
  static constexpr int kRaiseEffect = 2;
  // Under the body's canvas: the speech bubble.
  static constexpr int kSpeechBubble = 3;

  // Throws EnemyTemplateError "<template>: <what is missing>" when the root
  // lacks one of its three children.
  static void Check(const engine::GameObject& root);

  // The root's children; nullptr (and an error naming the root) when missing.
  static engine::GameObject* Twin(const engine::GameObject& root);
  static engine::GameObject* Body(const engine::GameObject& root);
  static engine::GameObject* RaiseEffect(const engine::GameObject& root);

  // The template root of a body (its parent), the room above it (three
  // levels up: body, root, monster group, room); nullptr when missing.
  static engine::GameObject* RootOf(const engine::GameObject& body);
  static engine::GameObject* RoomOf(const engine::GameObject& body);

  // Child `index` of `parent`, or nullptr with an error naming `what`.
  static engine::GameObject* Child(const engine::GameObject& parent, int index, const char* what);

  // The allied twin is the army's: it sets how a template's twin is filled
  // and how a raise's charge is noted on it (its registration, before the
  // first scene). Until then a twin stays an empty object and a charge is
  // noted nowhere.
  struct TwinHooks {
    // Fills `twin` (switched off) as the raised unit of kind `kind` standing
    // as class `unitClass` (empty: the kind's own); false when it could not.
    std::function<bool(engine::GameObject& twin, int kind, std::string_view unitClass)> fill;
    // Called right after a raise charged `cost` command points: the unit
    // gives exactly that back when it dies.
    std::function<void(engine::GameObject& twin, float cost)> recordCharge;
  };
  static void SetTwinHooks(TwinHooks hooks);
  static void FillTwin(engine::GameObject& twin, int kind, std::string_view unitClass);
  static void RecordCharge(engine::GameObject& twin, float cost);
};

}  // namespace game
