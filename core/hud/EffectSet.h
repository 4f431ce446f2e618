#pragma once
// The notice service: toasts for failures, grants and hints, reward toasts,
// and the tutorial message panel. Callers pass the text already picked in
// the player's language. Toasts come from the pool ("ItemText" and
// "ItemText2") and time out on real time, so they also go away while the game
// is paused.
#include <string>
#include <string_view>
#include <vector>

#include "platform/runtime/component.h"
#include "platform/runtime/game_object.h"
#include "platform/runtime/ref.h"
#include "platform/ui/text.h"

namespace game {

class EffectSet : public engine::Component {
 public:
  // Find-or-create: the cached one, else the first in the scene, else a new
  // object "EffectSet".
  static EffectSet& Instance();

  // Distance between the rows of toasts shown at the same time, in reference
  // pixels.
  static constexpr float kToastSpacing = 120;

  // ---- authored ----
  // The notice area; every toast is moved under it.
  engine::Ref<engine::GameObject> textParent;
  // The tutorial message panel and its message line.
  engine::Ref<engine::GameObject> tutorial;
  engine::Ref<engine::Text> tutMsg;
  // The gem-gain and gold-gain marks flashed by currency grants.
  engine::Ref<engine::GameObject> gemGet, goldGet;

  // Shows one notice toast; two calls show two toasts.
  void TextSet(std::string_view text);
  // Shows one reward toast.
  void RewardSet(std::string_view text);
  // Shows the tutorial message panel with `text`; its own control hides it.
  void TutorialSet(std::string_view text);

  // The last text shown by any of the three, and how many were shown.
  std::string lastText;
  int shownCount = 0;

 private:
  // Spawns a toast of `tag`, and notes it in the journal as `kind`.
  void Show(std::string_view tag, std::string_view kind, std::string_view text);
  // The first row of the notice area that no showing toast holds (rows from
  // the top, as many as fit); when every row is held, the oldest toast's.
  int TakeRow(engine::GameObject& toast, const engine::GameObject& area, float toastHeight);

  struct Row {
    engine::Ref<engine::GameObject> toast;
    unsigned long shownAt = 0;
  };
  std::vector<Row> rows_;
  unsigned long shownSerial_ = 0;
};

}  // namespace game
