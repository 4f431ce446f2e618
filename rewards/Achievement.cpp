#include "rewards/Achievement.h"

#include "platform/runtime/engine.h"

namespace game {

Achievement& Achievement::Instance() { return engine::FindOrCreate<Achievement>(); }

void Achievement::OnCreate() {
  engine::Ref<Achievement> self = this;
  marks.showBadge = [self] {
    if (Achievement* board = self.get()) engine::ShowIfAlive(board->alarm, true);
  };
}

}  // namespace game
