/*
 * Creates an object with a disc-shaped Look under a parent, placed in the parent's local
 * coordinates, and returns it so that the caller can add more to it.
 */
#include "campaign/Marks.h"

#include "platform/render/look.h"

namespace game::campaign_ui {

engine::GameObject& Disc(engine::Engine& e, const std::string& name, engine::GameObject* parent, engine::Vec3 local,
                         engine::Color color, float width, int order) {
  engine::GameObject& o = e.CreateObject(name, parent);
  o.transform.SetLocalPosition(local);
  engine::Look& look = o.AddComponent<engine::Look>();
  look.shape = engine::Look::Shape::Disc;
  look.color = color;
  look.width = width;
  look.order = order;
  return o;
}

}  // namespace game::campaign_ui
