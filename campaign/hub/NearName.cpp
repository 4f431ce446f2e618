/*
 * Start looks up the look and the player once; Update then tests their distance and fills or
 * empties the label.
 */
#include "campaign/hub/NearName.h"

#include "platform/render/look.h"
#include "platform/runtime/engine.h"

namespace game {

void NearName::Start() {
  look_ = GetComponent<engine::Look>();
  if (engine::Look* look = look_.get()) {
    look->labelStyle = engine::Look::LabelStyle::Name;
    look->labelHeight = kHeight;
  }
  hero_ = engine().FindObjectWithTag("Player");
  Update();
}

void NearName::Update() {
  engine::Look* look = look_.get();
  if (look == nullptr) return;
  bool near = false;
  if (const engine::GameObject* hero = hero_.get()) {
    const engine::Vec3 d = hero->transform.position() - transform().position();
    // Squared ground distance, height ignored: at reach 6, offsets of 3 and 5 give 34 <= 36, which
    // is near.
    near = d.x * d.x + d.z * d.z <= reach * reach;
  }
  if (near != !look->label.empty()) look->label = near ? name : std::string();
}

bool NearName::shown() const {
  const engine::Look* look = look_.get();
  return look != nullptr && !look->label.empty();
}

}  // namespace game
