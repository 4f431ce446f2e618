/*
 * Builds the level-up panel in code and handles its closing button. Build lays out a heading,
 * three caption-and-value rows and the button, then gives the record its links to the panel and
 * the value labels, so the level-up routine can fill and show them through the record alone. The
 * button reaches Close by its registered name, and Close ends the pause which that routine began.
 */
#include "core/progression/LevelUpPanel.h"

#include "core/death/GameOver.h"
#include "core/hud/Widgets.h"
#include "core/language/Texts.h"
#include "core/language/Translator.h"
#include "core/record/PlayerData.h"

namespace game {

void LevelUpPanel::Methods(engine::MethodTable& t) { t.Method("Close", &LevelUpPanel::Close); }

void LevelUpPanel::Close() {
  gameObject().SetActive(false);
  GameOver::ResumeTime();
  PlayerData::Instance().Save();
}

LevelUpPanel& LevelUpPanel::Build(engine::Engine& e, engine::GameObject& canvas, PlayerData& record) {
  using namespace widgets;
  engine::GameObject& panel = Panel(e, "levelUp", canvas, {900, 900}, false);
  LevelUpPanel& component = panel.AddComponent<LevelUpPanel>();
  const TextPair& heading = "levelup.title"_text;
  engine::Text& title = Label(e, "Title", Widget(e, "TitleBox", panel, {0.5f, 0.85f}, {800, 120}), heading.ko, 70);
  title.gameObject().AddComponent<Translator>(heading.en);
  struct Line {
    const char* name;
    float y;
    const TextPair& caption;
    HudText* value;
  };
  // Steps of 0.13 on the 900-high panel put the rows 117 apart, which leaves 17 between rows 100
  // high.
  const Line lines[] = {
      {"levGem", 0.65f, "levelup.gems"_text, &record.levGem},
      {"levGold", 0.52f, "levelup.gold"_text, &record.levGold},
      {"levEnergy", 0.39f, "levelup.tickets"_text, &record.levEnergy},
  };
  for (const Line& line : lines) {
    engine::GameObject& row = Widget(e, line.name, panel, {0.5f, line.y}, {760, 100});
    engine::Text& caption =
        Label(e, "Caption", Widget(e, "CaptionBox", row, {0.25f, 0.5f}, {380, 100}), line.caption.ko);
    caption.gameObject().AddComponent<Translator>(line.caption.en);
    // Starts blank; the level-up routine fills it through the record's HudText, with "+6" gems at
    // level 10, for example.
    line.value->widget = &Label(e, "Value", Widget(e, "ValueBox", row, {0.75f, 0.5f}, {380, 100}), "");
  }
  const TextPair& okText = "levelup.ok"_text;
  engine::Button& ok = MakeButton(e, "CloseBtn", panel, {0.5f, 0.15f}, {400, 120}, okText.ko);
  ok.AddCall(component, "Close");
  if (engine::Text* label = ButtonLabel(ok)) label->gameObject().AddComponent<Translator>(okText.en);
  record.levelUp = &panel;
  return component;
}

}  // namespace game
