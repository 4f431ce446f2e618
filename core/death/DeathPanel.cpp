/*
 * Builds the hidden death panel from the HUD widgets: a title and three buttons that call methods
 * of the GameOver component on the panel. Each text is created in Korean and carries its English
 * twin in a Translator.
 */
#include "core/death/DeathPanel.h"

#include "core/death/GameOver.h"
#include "core/hud/Widgets.h"
#include "core/language/Texts.h"
#include "core/language/Translator.h"

namespace game {

namespace {

// Returns the text it was given, with the Translator added to that text's own object.
engine::Text& Bilingual(engine::Text& text, const std::string& english) {
  text.gameObject().AddComponent<Translator>(english);
  return text;
}

}  // namespace

GameOver& BuildDeathPanel(engine::Engine& e, engine::GameObject& canvas) {
  using namespace widgets;
  engine::GameObject& panel = Panel(e, "GameOver", canvas, kScreen, false);
  GameOver& over = panel.AddComponent<GameOver>();
  const TextPair& title = "death.title"_text;
  Bilingual(Label(e, "Title", Widget(e, "TitleBox", panel, {0.5f, 0.9f}, {900, 200}), title.ko, 80), title.en);
  struct Way {
    const char* name;
    float y;
    const TextPair& label;
    const char* call;
  };
  const Way ways[] = {
      {"ReviveAdBtn", 0.52f, "death.revive_ad"_text, "ReviveAd"},
      {"ReviveGoldBtn", 0.42f, "death.revive_gold"_text, "Gem"},
      {"TownBtn", 0.32f, "death.town"_text, "Town"},
  };
  for (const Way& way : ways) {
    engine::Button& button = MakeButton(e, way.name, panel, {0.5f, way.y}, {700, 130}, way.label.ko);
    // The call is stored by name, so each name in the table has to be registered in
    // GameOver::Methods.
    button.AddCall(over, way.call);
    if (engine::Text* label = ButtonLabel(button)) Bilingual(*label, way.label.en);
  }
  return over;
}

}  // namespace game
