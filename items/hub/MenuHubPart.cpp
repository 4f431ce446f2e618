#include "items/hub/MenuHubPart.h"

#include "items/hub/InventoryUI.h"
#include "platform/ui/canvas.h"
#include "platform/ui/ui_rect.h"

namespace game {

namespace {
// Over the rune panel (18), under the panels that pause the game (20), the
// notices (40) and the popups (50).
constexpr int kHubSortOrder = 19;
}  // namespace

void BuildMenuHubPart(engine::Engine& e) {
  engine::GameObject& canvas = e.CreateObject("CanvasUI");
  canvas.AddComponent<engine::Canvas>().sortOrder = kHubSortOrder;
  canvas.AddComponent<engine::UiRect>().Stretch();
  canvas.AddComponent<InventoryUI>();
}

}  // namespace game
