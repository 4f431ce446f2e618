/*
 * Builds the failure screen as a canvas, a panel and a button, and hooks that button to the
 * component's QuitBtn, which asks both the device and the engine to quit.
 */
#include "core/record/BuildFailurePanel.h"

#include "core/hud/Widgets.h"
#include "core/language/Texts.h"
#include "platform/device/services.h"
#include "platform/runtime/engine.h"
#include "platform/runtime/journal.h"
#include "platform/ui/canvas.h"
#include "platform/ui/ui_rect.h"
#include "state/SaveStore.h"

namespace game {

namespace {

// Above every layer of the world's screen, the camera's fades too.
constexpr int kSortOrder = 200;

}  // namespace

// Show's button names this method by the same string, so the two must change together.
void BuildFailurePanel::Methods(engine::MethodTable& t) { t.Method("QuitBtn", &BuildFailurePanel::QuitBtn); }

BuildFailurePanel& BuildFailurePanel::Show(engine::Engine& e) {
  using namespace widgets;
  int language = SaveStore::GetInt("language", -1);
  // Anything but 0 or 1 counts as no choice: a missing setting reads as -1 and falls through to
  // the system language, Korean giving 0 and any other giving 1.
  if (language != 0 && language != 1) language = engine::Services::Get().device->SystemLanguage() == "Korean" ? 0 : 1;
  engine::GameObject& root = e.CreateObject("BuildFailure");
  root.AddComponent<engine::Canvas>().sortOrder = kSortOrder;
  engine::GameObject& panel = Panel(e, "Panel", root, kScreen, true);
  // Added before the button is made, because the button's call needs this component as its target.
  BuildFailurePanel& component = panel.AddComponent<BuildFailurePanel>();
  const std::string& text = "build_failed.message"_text.In(language);
  engine::Text& message = Label(e, "Message", panel, text, 40);
  message.gameObject().GetComponent<engine::UiRect>()->Place({0.5f, 0.6f}, {920, 900});
  MakeButton(e, "QuitBtn", panel, {0.5f, 0.12f}, {360, 120}, "save_error.quit_button"_text.In(language))
      .AddCall(component, "QuitBtn");
  engine::Journal::Write("panel", text);
  return component;
}

void BuildFailurePanel::QuitBtn() {
  engine::Services::Get().device->RequestQuit();
  engine().Quit();
}

}  // namespace game
