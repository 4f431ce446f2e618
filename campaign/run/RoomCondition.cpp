#include "campaign/run/RoomCondition.h"

#include <algorithm>
#include <vector>

#include "campaign/PanelWidgets.h"
#include "core/sound/SoundManager.h"
#include "hero/PlayerTargeting.h"
#include "platform/world/collider.h"

namespace game {

using campaign_ui::ChildOf;

void RoomCondition::Methods(engine::MethodTable& t) { t.Method("Go", &RoomCondition::Go); }

void RoomCondition::Start() {
  NextGate = ChildOf(&gameObject(), kGateChild);
  if (!Opend) Opend = ChildOf(&gameObject(), kOpendChild);
  if (engine::GameObject* spot = NextGate.get()) Gate = spot->transform.position();
}

void RoomCondition::OnCopied(const engine::CopyMap& map) {
  map.Remap(NextGate);
  map.Remap(Opend);
}

engine::GameObject* RoomCondition::Monsters() const { return ChildOf(&gameObject(), kMonsterChild); }

void RoomCondition::OnTriggerEnter(engine::Collider& other) {
  PlayerTargeting& registry = PlayerTargeting::Instance();
  if (other.CompareTag("Player") || other.CompareTag("Summon")) {
    // Once, however often he or a unit steps out and back in (the list is
    // emptied when the hero moves on): a second entry of the hero would
    // stand among the allies the commands go to, and the list grew for as
    // long as units crowded a doorway.
    engine::GameObject* member = &other.gameObject();
    auto& list = registry.PlayerListInRoom;
    if (std::none_of(list.begin(), list.end(), [member](const auto& ref) { return ref.get() == member; }))
      list.emplace_back(member);
    if (other.CompareTag("Player")) Invoke("Go", kWakeDelay);
  } else if (other.CompareTag("Monster")) {
    if (engine::Transform* root = other.gameObject().transform.parent()) {
      // An enemy that steps out of the volume and back (a chase, a push)
      // stays one entry: its death takes one entry off, and a second would
      // be a dead monster the room counts and the hero goes on aiming at.
      engine::GameObject* enemy = &root->gameObject();
      auto& list = registry.MonsterList;
      if (std::none_of(list.begin(), list.end(), [enemy](const auto& ref) { return ref.get() == enemy; }))
        list.emplace_back(enemy);
    }
  }
}

void RoomCondition::Go() {
  playerInThisRoom = true;
  engine::GameObject* group = Monsters();
  if (!group) return;
  std::vector<engine::GameObject*> monsters;
  for (int i = 0; i < group->transform.childCount(); ++i) monsters.push_back(&group->transform.GetChild(i)->gameObject());
  for (engine::GameObject* monster : monsters) monster->SetActive(true);
}

void RoomCondition::SetOpen(bool open) {
  if (engine::GameObject* passage = Opend.get()) {
    passage->transform.SetPosition({Gate.x, 0.5f, open ? Gate.z : Gate.z - kHiddenOffset});
  }
  const int state = open ? 1 : 0;
  if (state == wayState_) return;
  wayState_ = state;
  if (engine::GameObject* door = ChildOf(&gameObject(), kDoorChild)) door->SetActive(!open);
  if (setWayOpen) setWayOpen(open);
}

void RoomCondition::PhysicsStep() {
  if (!playerInThisRoom) return;
  engine::GameObject* group = Monsters();
  const int n = group ? group->transform.childCount() : 0;
  if (n == 0 && !isClearRoom) {
    isClearRoom = true;
    SetOpen(true);
    SoundManager& sound = SoundManager::instance();
    sound.SFXPlay("open", sound.teleport);
  } else if (n > 0) {
    isClearRoom = false;
    SetOpen(false);
  }
}

void RoomCondition::OnTriggerExit(engine::Collider& other) {
  if (!other.CompareTag("Player")) return;
  if (!isClearRoom) {
    // He stepped back out of a room that still holds monsters (the door on
    // is shut, so it lies ahead of him): the room waits for him. Not woken
    // yet, its monsters sleep until a second after he is back; a fight
    // already begun goes on. Switched off, it could never be entered again
    // and the area could not be finished.
    if (!playerInThisRoom) CancelInvoke("Go");
    return;
  }
  // A cleared room left behind is done with for the rest of the scene.
  CancelInvoke("Go");
  gameObject().SetActive(false);
  playerInThisRoom = false;
  isClearRoom = false;
}

}  // namespace game
