/*
 * Moves raised units between their parent and one persistent holder by changing their transform
 * parent. Park creates the holder on demand, while Restore only looks for an existing one and,
 * finding none, still switches on the units already under the parent.
 */
#include "campaign/run/SummonSave.h"

#include <vector>

#include "platform/runtime/engine.h"

namespace game {

namespace {

// The holder is marked by a component so that it is found also while it is
// off or renamed, and never mistaken for another object of that name.
struct SummonSaveMark : engine::Component {};

}  // namespace

engine::GameObject* SummonSave::Existing(engine::Engine& engine) {
  for (engine::GameObject* root : engine.roots()) {
    if (root->GetComponent<SummonSaveMark>()) return root;
  }
  return nullptr;
}

engine::GameObject& SummonSave::Holder(engine::Engine& engine) {
  if (engine::GameObject* holder = Existing(engine)) return *holder;
  engine::GameObject& holder = engine.CreateObject(kName);
  holder.AddComponent<SummonSaveMark>();
  engine.DontDestroyOnLoad(&holder);
  return holder;
}

int SummonSave::Park(engine::Engine& engine, engine::GameObject& units) {
  engine::GameObject& holder = Holder(engine);
  int parked = 0;
  // Counts down because SetParent takes the child out of this list: counting up, the next unit
  // would slide into the freed index and be skipped.
  for (int i = units.transform.childCount() - 1; i >= 0; --i) {
    engine::GameObject& unit = units.transform.GetChild(i)->gameObject();
    if (unit.transform.childCount() == 0) continue;
    // Has to be read before the unit is switched off, since an inactive unit makes its body
    // inactive in the hierarchy too.
    if (!unit.transform.GetChild(0)->gameObject().activeInHierarchy()) continue;
    unit.SetActive(false);
    unit.transform.SetParent(&holder.transform);
    ++parked;
  }
  return parked;
}

int SummonSave::Restore(engine::Engine& engine, engine::GameObject& units) {
  int restored = 0;
  if (engine::GameObject* holder = Existing(engine)) {
    for (int i = holder->transform.childCount() - 1; i >= 0; --i) {
      holder->transform.GetChild(i)->SetParent(&units.transform);
      ++restored;
    }
  }
  // Gathers the units first, so that whatever switching one on sets off cannot disturb the walk
  // over the children.
  std::vector<engine::GameObject*> all;
  for (int i = 0; i < units.transform.childCount(); ++i) all.push_back(&units.transform.GetChild(i)->gameObject());
  for (engine::GameObject* unit : all) unit->SetActive(true);
  return restored;
}

}  // namespace game
