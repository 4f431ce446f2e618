#pragma once
// The full-screen panel of the simulated ad provider. While an ad is on
// screen it covers the whole view above every other canvas, so taps reach
// nothing below it, and counts down the seconds left. It is built in the
// frame update once the provider shows an ad and taken away in the first
// update after the ad has ended; a scene load that destroys it brings it back
// in the next update while the ad still runs. Each new ad writes a "panel"
// journal entry.
#include <string>

#include "platform/runtime/engine.h"
#include "platform/runtime/ref.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace app {

class AdPanel : public engine::EngineSystem {
 public:
  static constexpr int kSortOrder = 30000;  // above every canvas of the game

  explicit AdPanel(engine::Engine& engine);
  ~AdPanel() override;
  AdPanel(const AdPanel&) = delete;
  AdPanel& operator=(const AdPanel&) = delete;

  void OnUpdate(float delta) override;

  // The panel's root while it is up, else nullptr.
  engine::GameObject* panel() const { return root_.get(); }
  // The countdown text while it is up, else "".
  std::string Label() const;

 private:
  void Build();

  engine::Engine& engine_;
  engine::Ref<engine::GameObject> root_;
  engine::Ref<engine::Text> label_;
  bool wasShowing_ = false;
};

}  // namespace app
