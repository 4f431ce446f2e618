/*
 * Builds the pieces that enemy-like objects have in common and handles a tap on one of them.
 * TargetButton wires a button to its handler's Select method, and SelectAsTarget does the shared
 * work of such a tap through the hero's targeting lists. StandingBody lays out the children of a
 * target that stays put, and LeaveNothingSolid later opens up a fallen body.
 */
#include "enemies/EnemyParts.h"

#include "core/pool/ObjectPooler.h"
#include "enemies/EnemySpawn.h"
#include "hero/PlayerTargeting.h"
#include "platform/render/look.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/slider.h"
#include "platform/ui/ui_rect.h"
#include "platform/world/collider.h"
#include "platform/world/rigid_body.h"

namespace game {

engine::Slider& OverheadSlider(engine::Engine& e, const char* name, engine::GameObject& canvas, engine::Vec2 size,
                               engine::Vec2 position, engine::Color color) {
  engine::GameObject& slider = e.CreateObject(name, &canvas);
  slider.AddComponent<engine::UiRect>().Place({0.5f, 0.5f}, size, position);
  engine::Image& track = slider.AddComponent<engine::Image>();
  track.color = {0, 0, 0, 0.6f};
  // Neither image takes taps, so the bar does not block a target button beneath it.
  track.raycastTarget = false;
  engine::GameObject& fill = e.CreateObject("Fill", &slider);
  engine::UiRect& fillRect = fill.AddComponent<engine::UiRect>();
  fillRect.Stretch();
  engine::Image& fillImage = fill.AddComponent<engine::Image>();
  fillImage.color = color;
  fillImage.raycastTarget = false;
  engine::Slider& value = slider.AddComponent<engine::Slider>();
  value.interactable = false;
  value.fillRect = &fillRect;
  // Starts full without telling listeners of a change.
  value.SetValueWithoutNotify(1);
  return value;
}

engine::GameObject& TargetButton(engine::Engine& e, engine::GameObject& canvas, engine::Component& handler) {
  engine::GameObject& target = e.CreateObject("AtkBtn", &canvas);
  target.AddComponent<engine::UiRect>().Place({0.5f, 0.5f}, {100, 100}, kOverBody);
  // Alpha 0 hides the image, but unlike the slider's images it stays a raycast target, so the
  // button can be tapped.
  target.AddComponent<engine::Image>().color = {1, 1, 1, 0};
  target.AddComponent<engine::Button>().AddCall(handler, "Select");
  return target;
}

engine::GameObject& StandingBody(engine::Engine& e, engine::GameObject& root, const char* name, engine::Color color,
                                 float width) {
  // The order of creation fixes the child indexes: twin 0, body 1, raise effect 2. Moving one of
  // these calls would shift them.
  e.CreateObject("Twin", &root).SetActive(false);
  engine::GameObject& body = e.CreateObject(name, &root);
  body.SetTag("Monster");
  body.SetLayer(EnemyTemplates::kEnemyLayer);
  engine::Look& look = body.AddComponent<engine::Look>();
  look.shape = engine::Look::Shape::Disc;
  look.color = color;
  look.width = width;
  look.order = 5;
  engine::RigidBody& rb = body.AddComponent<engine::RigidBody>();
  rb.SetFreezeRotation(true);
  rb.SetMass(1000);
  rb.SetDrag(50);
  // Half the width as radius matches the drawn disc: a width of 3 gives a sphere of 1.5.
  body.AddComponent<engine::Collider>().SetSphere(width / 2);
  e.CreateObject("RaiseEffect", &root).SetActive(false);
  return body;
}

void SelectAsTarget(engine::Transform& body, const engine::GameObject* root, bool stopAtRefusal) {
  if (engine::GameObject* beam = ObjectPooler::SpawnFromPool("beam", body.position() + engine::Vec3{0, 20, 0})) {
    beam->transform.SetParent(&body);
  }
  PlayerTargeting& targeting = PlayerTargeting::Instance();
  // Stays -1 when root is null or not in the list. With rooms listed as A, B, C and root B, the
  // loop below leaves 1; the first match wins.
  targeting.idxAtk = -1;
  for (size_t i = 0; i < targeting.MonsterList.size(); ++i) {
    if (root != nullptr && targeting.MonsterList[i].get() == root) {
      targeting.idxAtk = static_cast<int>(i);
      break;
    }
  }
  // The allied units (every member after the hero) turn to the new target.
  for (size_t i = 1; i < targeting.PlayerListInRoom.size(); ++i) {
    engine::GameObject* member = targeting.PlayerListInRoom[i].get();
    // An empty slot counts as a refusal as well, so with stopAtRefusal it ends the round and later
    // allies get no message.
    const bool sent = member != nullptr && member->SendMessage("startFSM");
    if (!sent && stopAtRefusal) break;
  }
}

void LeaveNothingSolid(engine::GameObject& body) {
  // Covers the colliders on the body object itself; those on its children are not asked for.
  for (engine::Collider* collider : body.GetComponents<engine::Collider>()) collider->SetTrigger(true);
}

}  // namespace game
