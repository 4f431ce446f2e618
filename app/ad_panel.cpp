/*
 * Polls the simulated ad provider once an update and keeps a black canvas that catches taps in
 * step with it. OnUpdate runs the whole cycle: it destroys the panel when no ad shows, calls Build
 * when root_ has gone null, and rewrites the countdown. The constructor registers the object with
 * the engine and the destructor removes it, so the engine must outlive it.
 */
#include "app/ad_panel.h"

#include <cmath>

#include "core/language/DisplayLanguage.h"
#include "core/language/Texts.h"
#include "platform/device/services.h"
#include "platform/runtime/game_object.h"
#include "platform/runtime/journal.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_rect.h"

namespace app {

using game::operator""_text;

AdPanel::AdPanel(engine::Engine& engine) : engine_(engine) { engine_.AddSystem(this); }

AdPanel::~AdPanel() { engine_.RemoveSystem(this); }

std::string AdPanel::Label() const {
  const engine::Text* text = label_.get();
  return text != nullptr ? text->text : std::string();
}

void AdPanel::Build() {
  engine::GameObject& root = engine_.CreateObject("SimulatedAd");
  root.AddComponent<engine::Canvas>().sortOrder = kSortOrder;
  root.AddComponent<engine::UiRect>().Stretch();
  root.AddComponent<engine::Image>().color = engine::Color::Black();  // takes every tap
  engine::GameObject& label = engine_.CreateObject("Label", &root);
  label.AddComponent<engine::UiRect>().Place({0.5f, 0.5f}, {900, 300});
  engine::Text& text = label.AddComponent<engine::Text>();
  text.fontSize = 96;
  text.raycastTarget = false;
  root_ = &root;
  label_ = &text;
}

void AdPanel::OnUpdate(float) {
  const engine::SimulatedAdProvider* ads = engine::Services::Get().simulatedAds;
  const bool showing = ads != nullptr && ads->IsShowing();
  if (!showing) {
    if (engine::GameObject* root = root_.get()) engine_.Destroy(root);
    root_ = nullptr;
    label_ = nullptr;
    wasShowing_ = false;
    return;
  }
  if (!wasShowing_) engine::Journal::Write("panel", "ad");
  // Kept apart from root_, so a panel rebuilt in the middle of an ad writes no second journal
  // entry.
  wasShowing_ = true;
  if (root_.get() == nullptr) Build();
  // Rounded up: 4.2 seconds left shows 5.
  const int seconds = static_cast<int>(std::ceil(ads->RemainingSeconds()));
  if (engine::Text* text = label_.get()) text->SetText("ads.countdown"_text.In(game::DisplayLanguage()) + std::to_string(seconds));
}

}  // namespace app
