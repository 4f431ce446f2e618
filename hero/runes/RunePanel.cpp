/*
 * Builds the rune manager, its panel on a separate canvas and the HUD button that opens it, and
 * returns the manager. Each row's widgets are handed to the manager by rune index, so it can later
 * rewrite texts and switch glows without searching the scene. The start buttons call Activate
 * through a lambda carrying the index; the other buttons name a method on the manager or on Buff.
 * Finally two closers are registered with the state's panel levels, one for the panel and one for
 * the help popup.
 */
#include "hero/runes/RunePanel.h"

#include <string>

#include "core/hud/Widgets.h"
#include "core/language/Texts.h"
#include "hero/runes/Buff.h"
#include "hero/runes/BuffOn.h"
#include "platform/ui/canvas.h"
#include "platform/ui/ui_rect.h"
#include "state/GameState.h"

namespace game {

BuffOn& BuildRunes(engine::Engine& e, engine::GameObject& hud) {
  using widgets::Button;
  using widgets::Line;
  using widgets::Picture;
  BuffOn& runes = e.CreateObject("BuffOn").AddComponent<BuffOn>();

  engine::GameObject& canvas = e.CreateObject("BuffCanvas");
  canvas.AddComponent<engine::Canvas>().sortOrder = kRuneSortOrder;
  Buff& buff = canvas.AddComponent<Buff>();
  engine::GameObject& panel = widgets::Panel(e, "BuffPop", canvas, widgets::kScreen, false);
  buff.buffPop = &panel;
  Line(e, "Title", panel, {0.5f, 0.95f}, {700, 100}, 56, "runes.title"_text);
  // The position here is the rune index passed to Activate, so the order must stay the manager's:
  // attack 0, legion 1, speed 2, critical 3, memory 4.
  const TextPair* const names[BuffOn::kRunes] = {&"runes.name.attack"_text, &"runes.name.legion"_text,
                                                 &"runes.name.speed"_text, &"runes.name.critical"_text,
                                                 &"runes.name.memory"_text};

  for (int i = 0; i < BuffOn::kRunes; ++i) {
    const std::string name = "Rune" + std::to_string(i);
    // Rows step down by 0.145: rune 0 sits at 0.83 and rune 4 at 0.83 - 0.58 = 0.25, which leaves
    // the bottom free for the Front banner at 0.07.
    engine::GameObject& row = widgets::Widget(e, name.c_str(), panel, {0.5f, 0.83f - 0.145f * i}, {1000, 250});
    row.AddComponent<engine::Image>().color = {0.12f, 0.12f, 0.16f, 1};
    engine::GameObject& glow = Picture(e, "Glow", row, {0.1f, 0.5f}, {190, 190}, {1, 0.9f, 0.4f, 0.45f}).gameObject();
    glow.SetActive(false);
    runes.activeEff[i] = &glow;
    runes.buffImg[i] = &Picture(e, "Icon", row, {0.1f, 0.5f}, {140, 140}, {0.35f, 0.35f, 0.4f, 1});
    Line(e, "Name", row, {0.43f, 0.8f}, {560, 60}, 38, *names[i]);
    runes.buffLvTxt[i] = &Line(e, "Lv", row, {0.43f, 0.5f}, {560, 60}, 32);
    runes.buffExpTxt[i] = &Line(e, "Exp", row, {0.43f, 0.2f}, {560, 60}, 32);
    runes.buffTime[i] = &Line(e, "Time", row, {0.86f, 0.8f}, {220, 60}, 34);
    const std::string start = "BuffStart" + std::to_string(i);
    // The listener keeps a Ref and tests it on each click, so a click after the manager is gone
    // does nothing. The index is captured by value, which gives each button its own rune.
    engine::Ref<BuffOn> self = &runes;
    Button(e, start.c_str(), row, {0.86f, 0.38f}, {220, 110}, i == 4 ? "runes.start_ad"_text : "runes.start"_text)
        .AddListener([self, i] {
          if (BuffOn* r = self.get()) r->Activate(i);
        });
  }

  // AddCall finds the method by its text name, so renaming helpPop, helpClose, close or Pop means
  // changing the string here too.
  Button(e, "BuffHelp", panel, {0.1f, 0.95f}, {110, 110}, "?", "?").AddCall(runes, "helpPop");
  Button(e, "BuffClose", panel, {0.9f, 0.95f}, {110, 110}, "X", "X").AddCall(buff, "close");
  engine::GameObject& front = widgets::Widget(e, "Front", panel, {0.5f, 0.07f}, {800, 120});
  front.AddComponent<engine::Image>().color = {0.45f, 0.3f, 0.05f, 0.95f};
  Line(e, "Text", front, {0.5f, 0.5f}, {780, 110}, 44, "runes.awakens"_text);
  front.SetActive(false);
  runes.front = &front;

  engine::GameObject& help = widgets::Panel(e, "BuffHelpPop", panel, {940, 900}, false);
#include "core/hud/Widgets.h"
#include "core/language/Texts.h"
  Button(e, "BuffHelpClose", help, {0.5f, 0.1f}, {240, 100}, "X", "X").AddCall(runes, "helpClose");
  runes.help = &help;
  buff.help = &help;
  engine::Ref<Buff> buffRef = &buff;
  engine::Ref<BuffOn> runesRef = &runes;
  engine::Ref<engine::GameObject> helpRef = &help;
  PanelLevels& levels = State().panels;
  levels.AddPanelCloser([buffRef] {
    if (Buff* b = buffRef.get(); b != nullptr && b->Shown()) b->close();
  });
  levels.AddPopupCloser([runesRef, helpRef] {
    // The popup is a child of the panel, so the test is activeInHierarchy: a popup left switched
    // on under a closed panel does not count as open.
    const engine::GameObject* shown = helpRef.get();
    if (BuffOn* r = runesRef.get(); r != nullptr && shown != nullptr && shown->activeInHierarchy()) r->helpClose();
  });

  // The HUD's rune button, a gap under the options button, with the rune hint;
  // shaped as the options and goals buttons, so that it wears their picture.
  engine::Button& open = Button(e, "BuffBtn", hud, {1, 1}, {190, 76}, "runes.button"_text);
  // Button got only the anchor and size; Place repeats both and adds the offset from the corner.
  open.gameObject().GetComponent<engine::UiRect>()->Place({1, 1}, {190, 76}, {-105, -345});
  open.AddCall(buff, "Pop");
  // Being a child of the button, the hint moves and disappears with it.
  engine::GameObject& hint = Picture(e, "ReqBuff", open.gameObject(), {1, 1}, {30, 30}, {0.9f, 0.15f, 0.15f, 1}).gameObject();
  hint.SetActive(false);
  runes.reqBuff = &hint;
  return runes;
}

}  // namespace game
