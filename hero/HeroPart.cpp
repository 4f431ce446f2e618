#include "hero/HeroPart.h"

#include "campaign/Places.h"
#include "hero/PlayerMovement.h"
#include "platform/render/look.h"

namespace game {

void BuildHeroPart(engine::Engine& engine) {
  engine::GameObject& hero = engine.CreateObject("Player");
  hero.SetTag("Player");
  // The hero's own layer.
  hero.SetLayer(3);
  hero.transform.SetPosition(Places::StartOf("Town"));
  engine::Look& look = hero.AddComponent<engine::Look>();
  look.shape = engine::Look::Shape::Disc;
  look.color = {0.3f, 0.64f, 1.0f, 1};
  look.width = 1.6f;
  look.order = 5;
  hero.AddComponent<PlayerMovement>();
}

}  // namespace game
