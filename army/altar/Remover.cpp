/*
 * Opens a panel when the player walks into the trigger, then destroys the unit groups under the
 * summon holder and rewrites the player's currentControl to match. All and Except are the two ways
 * to do it, and both end in Finish, which starts the delayed Closing. The flag active lets one
 * dismissal through per entry: OnTriggerEnter clears it, and whichever button comes first sets it.
 */
#include "army/altar/Remover.h"

#include <vector>

#include "army/AlliedTwin.h"
#include "army/altar/AltarRules.h"
#include "army/altar/PanelBack.h"
#include "army/units/RaisedUnit.h"
#include "core/camera/CameraMovement.h"
#include "core/hud/EffectSet.h"
#include "core/language/Texts.h"
#include "core/sound/SoundManager.h"
#include "platform/runtime/engine.h"
#include "platform/world/collider.h"
#include "state/GameState.h"

namespace game {

namespace {

const std::string& Pick(const TextPair& text) { return text.In(State().player.language); }

// The raised unit a group of the holder carries, or null.
RaisedUnit* UnitIn(engine::GameObject& group) {
  // A group can stand without a child, so the count is checked before GetChild(0).
  if (group.transform.childCount() == 0) return nullptr;
  return UnitOf(group.transform.GetChild(0)->gameObject());
}

// The children are copied into a list first, so the callers can destroy groups without walking the
// holder's own child list as it changes.
std::vector<engine::GameObject*> Groups(engine::GameObject* holder) {
  std::vector<engine::GameObject*> groups;
  if (holder == nullptr) return groups;
  for (int i = 0; i < holder->transform.childCount(); ++i) groups.push_back(&holder->transform.GetChild(i)->gameObject());
  return groups;
}

}  // namespace

void Remover::Methods(engine::MethodTable& t) {
  t.Method("All", &Remover::All);
  t.Method("Except", &Remover::Except);
  t.Method("close", &Remover::close);
  t.Routine("Closing", &Remover::Closing);
}

void Remover::OnTriggerEnter(engine::Collider& other) {
  if (!other.CompareTag("Player")) return;
  SetPanelBack(kBackPanel);
  active = false;
  CameraMovement::Instance().uiCameraOff();
  engine::ShowIfAlive(pop, true);
  SoundManager::instance().SFXPlay("Heal", heal);
}

void Remover::All() {
  if (active) return;
  active = true;
  for (engine::GameObject* group : Groups(summon.get())) {
    // Groups that carry no raised unit are left where they are.
    if (UnitIn(*group) != nullptr) engine().Destroy(group);
  }
  PlayerRecord& player = State().player;
  player.currentControl = player.control;
  Finish(eff1.get(), true);
}

void Remover::Except() {
  if (active) return;
  active = true;
  PlayerRecord& player = State().player;
  // Counts down from the full pool instead of adding refunds up. With control 100 and one living
  // captain charged 30, the result is 70.
  player.currentControl = player.control;
  for (engine::GameObject* group : Groups(summon.get())) {
    RaisedUnit* unit = UnitIn(*group);
    if (unit == nullptr) continue;
    if (!altar::IsCaptain(unit->mon)) {
      engine().Destroy(group);
      continue;
    }
    // A captain or boss stays, holding what it was charged; a dead one holds
    // nothing any more.
    if (!unit->dead && unit->chargedControl > 0) player.currentControl -= unit->chargedControl;
  }
  Finish(eff2.get(), false);
}

void Remover::Finish(engine::GameObject* effect, bool all) {
  State().rooms.PlayerListInRoom.clear();
  if (effect != nullptr) effect->SetActive(true);
  SoundManager::instance().SFXPlay("Heal", heal);
  EffectSet::Instance().TextSet(Pick(all ? "army.remove.all"_text : "army.remove.except"_text));
  // A Closing still waiting from an earlier dismissal would hide the panel too soon, so it is
  // stopped and the three seconds count from this one.
  StopAllRoutines();
  StartRoutine(Closing());
}

void Remover::close() {
  SetPanelBack(kBackNothing);
  engine::ShowIfAlive(pop, false);
  CameraMovement::Instance().uiCameraOn();
}

engine::Routine Remover::Closing() {
  co_await engine::WaitRealtime(3);
  engine::ShowIfAlive(eff1, false);
  engine::ShowIfAlive(eff2, false);
  engine::ShowIfAlive(pop, false);
  // The panel is gone: so is its back level.
  SetPanelBack(kBackNothing);
  CameraMovement::Instance().uiCameraOn();
}

}  // namespace game
