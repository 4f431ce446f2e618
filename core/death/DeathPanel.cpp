#include "core/death/DeathPanel.h"

#include "core/death/GameOver.h"
#include "core/hud/Widgets.h"
#include "core/language/Translator.h"

namespace game {

namespace {

engine::Text& Bilingual(engine::Text& text, const char* english) {
  text.gameObject().AddComponent<Translator>(english);
  return text;
}

}  // namespace

GameOver& BuildDeathPanel(engine::Engine& e, engine::GameObject& canvas) {
  using namespace widgets;
  engine::GameObject& panel = Panel(e, "GameOver", canvas, kScreen, false);
  GameOver& over = panel.AddComponent<GameOver>();
  Bilingual(Label(e, "Title", Widget(e, "TitleBox", panel, {0.5f, 0.9f}, {900, 200}), "사망했습니다", 80), "You died");
  struct Way {
    const char* name;
    float y;
    const char* korean;
    const char* english;
    const char* call;
  };
  const Way ways[] = {
      {"ReviveAdBtn", 0.52f, "광고 보고 부활", "Revive after an ad", "ReviveAd"},
      {"ReviveGoldBtn", 0.42f, "1000 골드로 부활", "Revive for 1000 gold", "Gem"},
      {"TownBtn", 0.32f, "마을로 돌아가기", "Back to town", "Town"},
  };
  for (const Way& way : ways) {
    engine::Button& button = MakeButton(e, way.name, panel, {0.5f, way.y}, {700, 130}, way.korean);
    button.AddCall(over, way.call);
    if (engine::Text* label = ButtonLabel(button)) Bilingual(*label, way.english);
  }
  return over;
}

}  // namespace game
